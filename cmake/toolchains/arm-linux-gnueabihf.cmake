# Cross build for 32-bit ARM Linux (hard float, Debian's armhf: ARMv7, VFPv3-D16, Thumb-2), the
# ABI older phones run (the APK's armeabi-v7a), with Debian's cross compiler and its multiarch
# armhf libraries; programs and tests run under qemu-arm as in the 64-bit build.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(ZF_CROSS_TRIPLE arm-linux-gnueabihf)
set(ZF_CROSS_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
