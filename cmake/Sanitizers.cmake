# SPDX-FileCopyrightText: 2026 The Gotario developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds every target with AddressSanitizer and UndefinedBehaviorSanitizer,
# stopping at the first report. Read after project() through
# CMAKE_PROJECT_INCLUDE (the `asan` preset sets it), so the normal build does
# not know of it.
#
# The code is also compiled with libFuzzer's coverage instrumentation
# (fuzzer-no-link): the fuzz harnesses link the same libraries as the tests,
# and libFuzzer learns only from code that is instrumented. Executables without
# libFuzzer get the sanitizer runtime's empty coverage callbacks.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The sanitizer build needs clang (it has ${CMAKE_CXX_COMPILER_ID}): "
                        "configure it with `cmake --preset asan`, which chooses clang++.")
endif()

# clang's UBSan group holds float-cast-overflow (GCC's lacks it); named here
# because a double turned into an int out of its range is the fault it finds.
set(GOTARIO_SANITIZERS address,undefined,float-cast-overflow)
add_compile_options(-fsanitize=${GOTARIO_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer
                    -fsanitize=fuzzer-no-link)
add_link_options(-fsanitize=${GOTARIO_SANITIZERS} -fno-sanitize-recover=all)
