# Cross toolchain: Debian's mingw-w64 for 32-bit Windows (i686), posix thread model
# (std::thread / std::mutex need it; the default "win32" alternative lacks them in GCC 12).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
set(TOOLCHAIN_PREFIX i686-w64-mingw32)

set(CMAKE_C_COMPILER   ${TOOLCHAIN_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TOOLCHAIN_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER  ${TOOLCHAIN_PREFIX}-windres)
set(CMAKE_AR           /usr/bin/${TOOLCHAIN_PREFIX}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB       /usr/bin/${TOOLCHAIN_PREFIX}-ranlib CACHE FILEPATH "")

# Look for headers/libraries only in the mingw sysroot and in the deps prefix
# (WINDEPS_PREFIX, passed with -D or from the environment); programs come from the build host.
if(NOT WINDEPS_PREFIX AND DEFINED ENV{WINDEPS_PREFIX})
  set(WINDEPS_PREFIX $ENV{WINDEPS_PREFIX})
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES WINDEPS_PREFIX)
set(CMAKE_FIND_ROOT_PATH /usr/${TOOLCHAIN_PREFIX} ${WINDEPS_PREFIX})
list(APPEND CMAKE_PREFIX_PATH ${WINDEPS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config must not see the build host's .pc files.
set(ENV{PKG_CONFIG_LIBDIR} "${WINDEPS_PREFIX}/lib/pkgconfig:/usr/${TOOLCHAIN_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
# Keep the sysroot's own -I/-L (from zlib.pc, freetype2.pc, libpng16.pc) out of the flags.
set(ENV{PKG_CONFIG_SYSTEM_INCLUDE_PATH} "/usr/${TOOLCHAIN_PREFIX}/include")
set(ENV{PKG_CONFIG_SYSTEM_LIBRARY_PATH} "/usr/${TOOLCHAIN_PREFIX}/lib")

# No libgcc_s_dw2-1.dll / libstdc++-6.dll / libwinpthread-1.dll to ship beside the programs.
# winpthread has to be pulled in whole (the driver adds -lpthread after our libraries, which would
# pick the import library); --exclude-libs keeps its symbols out of a DLL's automatic exports.
# A project that passes its own CMAKE_*_LINKER_FLAGS on the command line replaces these.
set(_mingw_static_rt "-static-libgcc -static-libstdc++ -Wl,-Bstatic,--whole-archive -lwinpthread -Wl,--no-whole-archive,-Bdynamic,--exclude-libs,libwinpthread.a")
set(CMAKE_EXE_LINKER_FLAGS_INIT    "${_mingw_static_rt}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${_mingw_static_rt}")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "${_mingw_static_rt}")

# Tests (ctest, gtest_discover_tests) and the build's own steps (packing the sample archive) run
# the .exe files through wine, with the settings of wine-run.sh beside this file (no debug
# output, null sound device, code page 1250) in the wine prefix of the build folder
# (KWZ_WINEPREFIX, default BUILD/wineprefix, which wine-session.sh prepares).
if(NOT KWZ_WINEPREFIX)
  set(KWZ_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KWZ_WINEPREFIX)
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  # The deps' DLLs and zlib1.dll are found through WINEPATH (see wine-run.sh).
  set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/env "WINEPREFIX=${KWZ_WINEPREFIX}" "LOCPATH=${WINDEPS_PREFIX}/lib/locale"
      "WINE_DLL_DIRS=${WINDEPS_PREFIX}/bin:/usr/${TOOLCHAIN_PREFIX}/lib" ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)
endif()
