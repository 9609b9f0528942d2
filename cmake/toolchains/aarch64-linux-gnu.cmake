# Cross build for 64-bit ARM Linux with Debian's cross compiler and its multiarch arm64 libraries
# (headers in /usr/include, libraries in /usr/lib/aarch64-linux-gnu). Programs and tests run
# under qemu with the target's root as the emulator's library prefix: with multiarch that is "/"
# (its arm64 loader and libraries), with a debootstrap sysroot that folder. The cross compiler's
# own /usr/aarch64-linux-gnu is for linking only: its C library is an older build than the
# multiarch one, and a program loaded from it with the multiarch libraries hangs in its first
# thread.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(ZF_CROSS_TRIPLE aarch64-linux-gnu)

set(CMAKE_C_COMPILER ${ZF_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${ZF_CROSS_TRIPLE}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${ZF_CROSS_TRIPLE})
# ARM has fused multiply-add and GCC fuses by default; x86-64's baseline has none. Unfused
# arithmetic gives both the same results, which the game's physics and geometry are tested on.
set(CMAKE_C_FLAGS_INIT -ffp-contract=off)
set(CMAKE_CXX_FLAGS_INIT -ffp-contract=off)

set(ZF_CROSS_SYSROOT / CACHE PATH "The target's root: library prefix of the emulator")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZF_CROSS_SYSROOT)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L ${ZF_CROSS_SYSROOT})

# Only the target's own packages: pkg-config must not hand out the host's amd64 libraries.
set(ENV{PKG_CONFIG_LIBDIR}
    ${ZF_CROSS_SYSROOT}/usr/lib/${ZF_CROSS_TRIPLE}/pkgconfig:${ZF_CROSS_SYSROOT}/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
if(NOT ZF_CROSS_SYSROOT STREQUAL "/")
  set(ENV{PKG_CONFIG_SYSROOT_DIR} ${ZF_CROSS_SYSROOT})
endif()

# Multiarch keeps both architectures under one root, a sysroot the target's alone; either way
# the compiler picks the arm64 directories.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_FIND_ROOT_PATH ${ZF_CROSS_SYSROOT})
