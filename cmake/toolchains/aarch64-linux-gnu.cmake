# Cross build for 64-bit ARM Linux with Debian's cross compiler and its multiarch arm64 libraries
# (headers in /usr/include, libraries in /usr/lib/aarch64-linux-gnu). Programs and tests run
# under qemu with the target's root as the emulator's library prefix: with multiarch that is "/"
# (its arm64 loader and libraries), with a debootstrap sysroot that folder. The cross compiler's
# own /usr/aarch64-linux-gnu is for linking only: its C library is an older build than the
# multiarch one, and a program loaded from it with the multiarch libraries hangs in its first
# thread.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(ZF_CROSS_TRIPLE aarch64-linux-gnu)
set(ZF_CROSS_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
