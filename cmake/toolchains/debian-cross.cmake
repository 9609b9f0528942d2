# What the cross builds for Debian's ARM architectures share; the file per triple sets
# CMAKE_SYSTEM_PROCESSOR, ZF_CROSS_TRIPLE and ZF_CROSS_QEMU, then includes this one.
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${ZF_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${ZF_CROSS_TRIPLE}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${ZF_CROSS_TRIPLE})
# ARM has fused multiply-add (64-bit always, 32-bit from VFPv4) and GCC fuses by default;
# x86-64's baseline has none. Unfused arithmetic gives them the same results, which the game's
# physics and geometry are tested on.
set(CMAKE_C_FLAGS_INIT -ffp-contract=off)
set(CMAKE_CXX_FLAGS_INIT -ffp-contract=off)

set(ZF_CROSS_SYSROOT / CACHE PATH "The target's root: library prefix of the emulator")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZF_CROSS_SYSROOT)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ZF_CROSS_QEMU} -L ${ZF_CROSS_SYSROOT})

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
