# A cross build cannot use the host's GoogleTest libraries, so it builds GoogleTest from
# the sources of Debian's googletest package and lets find_package(GTest) find that copy.
# Native builds use the installed libraries and skip this.
if(NOT CMAKE_CROSSCOMPILING)
    return()
endif()

set(KAVELO_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources for cross builds")
if(NOT EXISTS ${KAVELO_GTEST_SOURCE_DIR}/CMakeLists.txt)
    message(FATAL_ERROR "No GoogleTest sources in ${KAVELO_GTEST_SOURCE_DIR}: install googletest")
endif()

set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
include(FetchContent)
# Named gtest so that the redirect it sets up answers find_package(GTest).
FetchContent_Declare(gtest SOURCE_DIR ${KAVELO_GTEST_SOURCE_DIR} OVERRIDE_FIND_PACKAGE)
FetchContent_MakeAvailable(gtest)
