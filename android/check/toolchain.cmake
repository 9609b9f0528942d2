# A stand-in for the NDK's android.toolchain.cmake, enough to configure android/app/jni on a
# machine without the NDK: the variables Gradle and the NDK set, with the host's compilers.
set(ANDROID ON)
set(ANDROID_ABI arm64-v8a)
set(ANDROID_PLATFORM android-24)
set(ANDROID_STL c++_shared)
