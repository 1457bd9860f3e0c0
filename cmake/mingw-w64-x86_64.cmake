# Cross-building the Windows program (x86_64) on Linux with Debian's MinGW-w64.
# Everything is linked statically, so that Tablespin.exe and the test programs import only
# Windows' own DLLs and run on a bare Windows (or Wine) with nothing to install.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TABLESPIN_MINGW_PREFIX x86_64-w64-mingw32)
# The -posix flavour: GoogleTest needs std::mutex, which the win32-thread flavour lacks;
# its thread library is linked in statically like the rest.
set(CMAKE_C_COMPILER ${TABLESPIN_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TABLESPIN_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${TABLESPIN_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TABLESPIN_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
