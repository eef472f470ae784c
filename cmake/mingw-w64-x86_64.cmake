# Cross build for 64-bit Windows with Debian's mingw-w64 GCC (posix threads):
#   cmake -S . -B build-win --toolchain cmake/mingw-w64-x86_64.cmake -DWUSELIX_HOST_TOOLS=<native build>
# The generators run on the build machine, so they come from a native build (WUSELIX_HOST_TOOLS).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_prefix x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_prefix}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_prefix}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_prefix}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_prefix})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One self-contained program: libstdc++, libgcc and winpthread linked in, only system DLLs imported.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Test programs run through Wine on the build machine.
find_program(WUSELIX_WINE NAMES wine wine64 PATHS /usr/lib/wine)
if(WUSELIX_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${WUSELIX_WINE})
endif()
