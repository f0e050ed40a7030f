# Cross-compiling for 64-bit Windows with Debian's mingw-w64 GCC.
#
# The posix thread model (g++-mingw-w64-x86-64-posix): GCC 12's win32 model
# has no std::thread or std::mutex, and GoogleTest needs them. libgcc,
# libstdc++ and winpthread are linked statically, so a program runs with no
# DLL of the compiler beside it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TWNALO_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TWNALO_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TWNALO_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${TWNALO_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TWNALO_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Header-only libraries of the build machine (Debian's nlohmann-json3-dev),
# offered without the rest of its /usr/include: see mingw-host-packages/.
set(nlohmann_json_DIR ${CMAKE_CURRENT_LIST_DIR}/mingw-host-packages CACHE PATH
  "nlohmann-json's package configuration for the cross build" FORCE)
# {fmt} likewise, header-only.
set(fmt_DIR ${CMAKE_CURRENT_LIST_DIR}/mingw-host-packages CACHE PATH
  "{fmt}'s package configuration for the cross build" FORCE)
