# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64-posix). The
# posix thread model gives std::thread and std::mutex; everything is linked statically so the
# .exe files run under wine, or on Windows, without copying DLLs next to them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TALVERO_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TALVERO_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TALVERO_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${TALVERO_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TALVERO_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config looks only among the Windows libraries, never at the build machine's own.
set(ENV{PKG_CONFIG_LIBDIR} /usr/${TALVERO_MINGW_PREFIX}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# ctest and gtest_discover_tests start the test programs through wine.
find_program(TALVERO_WINE wine)
if(TALVERO_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TALVERO_WINE})
endif()
