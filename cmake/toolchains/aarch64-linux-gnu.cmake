# Cross build for 64-bit ARM Linux with Debian's cross compiler and its multiarch arm64 libraries
# (headers in /usr/include, libraries in /usr/lib/aarch64-linux-gnu). Programs and tests run
# under qemu, with the cross toolchain's sysroot as the emulator's library prefix.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(ZF_CROSS_TRIPLE aarch64-linux-gnu)

set(CMAKE_C_COMPILER ${ZF_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${ZF_CROSS_TRIPLE}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${ZF_CROSS_TRIPLE})

set(ZF_CROSS_SYSROOT /usr/${ZF_CROSS_TRIPLE} CACHE PATH "Library prefix of the emulator")
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L ${ZF_CROSS_SYSROOT})

# Only the target's own packages: pkg-config must not hand out the host's amd64 libraries.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${ZF_CROSS_TRIPLE}/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# Multiarch keeps both architectures under one root; the compiler picks the arm64 directories.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_FIND_ROOT_PATH /)
