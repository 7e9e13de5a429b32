# Builds Vantor for 64-bit ARM Linux (Debian arm64) on an x86-64 Debian
# machine: Debian's cross compiler, and the arm64 libraries installed
# side by side with the machine's own through multiarch
# (/usr/lib/aarch64-linux-gnu). scripts/cross-test.sh aarch64 installs both.
#
#   cmake -S . -B build/aarch64 -G Ninja \
#         -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
#
# The long double of this target is a 128-bit quad, not the x87 format, so
# the core computes with the soft back end (VANTOR_EXTENDED=soft).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Libraries, headers and CMake packages come from the arm64 multiarch
# folders, which CMake searches under / once CMAKE_LIBRARY_ARCHITECTURE is
# set; the cross compiler's own folder holds the C and C++ runtimes.
# Programs run during the build (Qt's moc and rcc) are the machine's own:
# the arm64 Qt packages point at them in /usr/lib/qt6/libexec.
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads the arm64 .pc files only.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")

# Test programs and the discovery of GoogleTest cases run under user-mode
# QEMU, with the arm64 multiarch loader and C library (libc6:arm64, which
# the arm64 libraries bring: /lib/ld-linux-aarch64.so.1). Not with
# `-L /usr/aarch64-linux-gnu`: that takes the cross compiler's loader, while
# the loader still finds the multiarch libc.so.6, a different build of the
# C library; with the two mixed, a program's first thread never starts.
find_program(VANTOR_QEMU_AARCH64 qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${VANTOR_QEMU_AARCH64})

