# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 compilers. The posix
# flavour is the one with std::thread and std::mutex, which Qt and GoogleTest need.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(GOTARIO_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${GOTARIO_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${GOTARIO_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${GOTARIO_MINGW_TRIPLET}-windres)
set(CMAKE_AR ${GOTARIO_MINGW_TRIPLET}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${GOTARIO_MINGW_TRIPLET}-gcc-ranlib-posix CACHE FILEPATH "")

# Libraries and headers come from the MinGW sysroot and the prefixes on
# CMAKE_PREFIX_PATH / CMAKE_FIND_ROOT_PATH; programs from the host.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${GOTARIO_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# Nothing of the compiler's own runtime is shipped beside the program.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
