# Cross toolchain for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix).
# Programs are linked fully static so that they run under Wine, or on Windows, without
# shipping libstdc++, libgcc or winpthread DLLs. Tests and other built programs are run
# through Wine (scripts/lib/wine-run.sh).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KAVELO_MINGW_TRIPLET x86_64-w64-mingw32)

# Prefer the posix thread model: it gives std::thread and std::mutex with GCC 12.
foreach(suffix -posix "")
    find_program(KAVELO_MINGW_CXX ${KAVELO_MINGW_TRIPLET}-g++${suffix})
    if(KAVELO_MINGW_CXX)
        break()
    endif()
endforeach()
if(NOT KAVELO_MINGW_CXX)
    message(FATAL_ERROR "No ${KAVELO_MINGW_TRIPLET}-g++ found: install g++-mingw-w64-x86-64-posix")
endif()
string(REGEX REPLACE "g\\+\\+(-posix)?$" "gcc\\1" KAVELO_MINGW_CC "${KAVELO_MINGW_CXX}")

set(CMAKE_C_COMPILER ${KAVELO_MINGW_CC})
set(CMAKE_CXX_COMPILER ${KAVELO_MINGW_CXX})
set(CMAKE_RC_COMPILER ${KAVELO_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${KAVELO_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

cmake_path(SET CMAKE_CROSSCOMPILING_EMULATOR NORMALIZE
    ${CMAKE_CURRENT_LIST_DIR}/../scripts/lib/wine-run.sh)
# List the tests of a GoogleTest program when ctest runs, not while building, so the
# build itself never needs Wine.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
