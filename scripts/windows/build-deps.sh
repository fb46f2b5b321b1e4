#!/usr/bin/env bash
# Cross-builds libjpeg-turbo, libpng, FreeType, SDL2, SQLite, libpq, libogg, Opus (+ nlohmann-json, GoogleTest) for i686-w64-mingw32 from
# Debian's source packages into CACHE/prefix (DLLs in prefix/bin, import and static libraries in
# prefix/lib, .pc and CMake package files). zlib comes from Debian's libz-mingw-w64-dev.
#   usage: build-deps.sh CACHE [JOBS]
# Idempotent: a package is rebuilt only when its stamp (source version + options) is missing, so
# CACHE can be kept between CI runs. Needs: install-deps.sh --windows (packages, deb-src lines).
set -euo pipefail
CACHE=$(mkdir -p "${1:?usage: build-deps.sh CACHE [JOBS]}" && cd "$1" && pwd)
JOBS=${2:-$(nproc)}
HERE=$(cd "$(dirname "$0")" && pwd)
TOOLCHAIN=$HERE/toolchain-i686-w64-mingw32.cmake
PREFIX=$CACHE/prefix SRC=$CACHE/src BUILD=$CACHE/build STAMPS=$CACHE/prefix/.stamps
mkdir -p "$PREFIX" "$SRC" "$BUILD" "$STAMPS"
export WINDEPS_PREFIX=$PREFIX
# Runtime libraries of the compiler linked in statically; zlib linked statically into the DLLs.
LDF="-static-libgcc -Wl,--exclude-libs,libz.a"
ZLIB="-DZLIB_LIBRARY=/usr/i686-w64-mingw32/lib/libz.a -DZLIB_INCLUDE_DIR=/usr/i686-w64-mingw32/include"
COMMON=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DWINDEPS_PREFIX="$PREFIX"
        -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_BUILD_TYPE=Release
        -DCMAKE_SHARED_LINKER_FLAGS="$LDF" -DCMAKE_EXE_LINKER_FLAGS="$LDF"
        -DCMAKE_MODULE_LINKER_FLAGS="$LDF")

# fetch SRCPKG: unpack the newest Debian source version that downloads; prints its directory.
fetch() {
  local pkg=$1 v dir
  for v in $(apt-cache showsrc "$pkg" | sed -n 's/^Version: //p' | sort -Vru); do
    dir=$(ls -d "$SRC/$pkg-$v.src" 2>/dev/null || true)
    if [ -z "$dir" ]; then
      rm -rf "$SRC/tmp" && mkdir -p "$SRC/tmp"
      if (cd "$SRC/tmp" && apt-get source -qq "$pkg=$v" >/dev/null 2>&1); then
        dir=$(find "$SRC/tmp" -mindepth 1 -maxdepth 1 -type d | head -1)
        mv "$dir" "$SRC/$pkg-$v.src"; dir="$SRC/$pkg-$v.src"
      else
        echo "  ($pkg $v: source not downloadable, trying an older one)" >&2; continue
      fi
      rm -rf "$SRC/tmp"
    fi
    echo "$dir"; return 0
  done
  echo "no source for $pkg (deb-src lines present? apt-get update run?)" >&2; return 1
}

# build NAME SRCPKG CMAKE-OPTIONS...: skipped when a stamp for the same options exists (whatever
# Debian's newest version is by then); the unpacked source is removed after a good build.
build() {
  local name=$1 pkg=$2; shift 2
  local dir ver key
  # The toolchain file counts by its content, not by where the checkout is: a fresh clone
  # (a CI run) finds the libraries that another clone built.
  key=$(printf '%s\n' "$pkg" "$@" "${COMMON[@]/#-DCMAKE_TOOLCHAIN_FILE=*/toolchain}" "$(cat "$TOOLCHAIN")" \
        | sha1sum | cut -c1-12)
  if [ -e "$STAMPS/$name-$key" ]; then echo "== $name $(cut -d' ' -f1 "$STAMPS/$name-$key"): up to date"; return; fi
  if [ -d "$pkg" ]; then  # a source tree on this machine (GoogleTest from Debian's googletest package)
    dir=$pkg; ver=$(dpkg-query -W -f='${Version}' "$(dpkg -S "$pkg/CMakeLists.txt" | cut -d: -f1)")
  else
    dir=$(fetch "$pkg"); ver=${dir##*/$pkg-}; ver=${ver%.src}
  fi
  echo "== $name $ver: building with $JOBS jobs"
  local t0=$SECONDS b=$BUILD/$name
  rm -rf "$b"
  cmake -S "$dir" -B "$b" "${COMMON[@]}" "$@" > "$BUILD/$name.configure.log" 2>&1 \
    || { tail -30 "$BUILD/$name.configure.log"; exit 1; }
  local t1=$SECONDS
  cmake --build "$b" -j "$JOBS" > "$BUILD/$name.build.log" 2>&1 || { tail -30 "$BUILD/$name.build.log"; exit 1; }
  cmake --install "$b" --strip > "$BUILD/$name.install.log" 2>&1 || { tail -30 "$BUILD/$name.install.log"; exit 1; }
  rm -f "$STAMPS/$name-"*; echo "$ver $*" > "$STAMPS/$name-$key"
  rm -rf "$b"; [ -d "$pkg" ] || rm -rf "$dir"
  echo "   $name $ver: $((SECONDS - t0)) s (configure $((t1 - t0)) s)"
}

# build_configure NAME SRCPKG CONFIGURE-OPTIONS...: as build, for a source built with its
# configure script (cross-compiled for the same host, into the same prefix).
build_configure() {
  local name=$1 pkg=$2; shift 2
  local dir ver key
  key=$(printf '%s\n' "$pkg" "$@" "$LDF" "$(cat "$TOOLCHAIN")" | sha1sum | cut -c1-12)
  if [ -e "$STAMPS/$name-$key" ]; then echo "== $name $(cut -d' ' -f1 "$STAMPS/$name-$key"): up to date"; return; fi
  dir=$(fetch "$pkg"); ver=${dir##*/$pkg-}; ver=${ver%.src}
  echo "== $name $ver: building with $JOBS jobs"
  local t0=$SECONDS b=$BUILD/$name
  rm -rf "$b" && mkdir -p "$b"
  (cd "$b" && "$dir/configure" --host=i686-w64-mingw32 --prefix="$PREFIX" \
     CC=i686-w64-mingw32-gcc-posix LDFLAGS="$LDF" "$@") > "$BUILD/$name.configure.log" 2>&1 \
    || { tail -30 "$BUILD/$name.configure.log"; exit 1; }
  make -C "$b" -j "$JOBS" > "$BUILD/$name.build.log" 2>&1 || { tail -30 "$BUILD/$name.build.log"; exit 1; }
  make -C "$b" install-strip > "$BUILD/$name.install.log" 2>&1 || { tail -30 "$BUILD/$name.install.log"; exit 1; }
  rm -f "$STAMPS/$name-"*; echo "$ver $*" > "$STAMPS/$name-$key"
  rm -rf "$b" "$dir"
  echo "   $name $ver: $((SECONDS - t0)) s"
}

build jpeg libjpeg-turbo -DENABLE_SHARED=ON -DENABLE_STATIC=ON -DWITH_SIMD=ON -DWITH_TURBOJPEG=OFF \
  -DCMAKE_ASM_NASM_COMPILER=nasm
build png libpng1.6 $ZLIB -DPNG_SHARED=ON -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_HARDWARE_OPTIMIZATIONS=ON
build freetype freetype $ZLIB -DBUILD_SHARED_LIBS=ON -DFT_REQUIRE_ZLIB=ON -DFT_REQUIRE_PNG=ON \
  -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build sdl2 libsdl2 -DSDL_SHARED=ON -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF
# Ogg and Opus: the patient's recorded answers, encoded by the host.
build ogg libogg -DBUILD_SHARED_LIBS=ON -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF
# libogg's module-definition file names its DLL ogg.dll, which its import library then asks for:
# the file takes that name.
if [ -e "$PREFIX/bin/libogg.dll" ]; then mv "$PREFIX/bin/libogg.dll" "$PREFIX/bin/ogg.dll"; fi
# Debian's Opus source lacks part of its CMake files: it is built with its configure script,
# without the fortified string calls that mingw-w64 has no library for (_FORTIFY_SOURCE=0).
# libtool leaves -static-libgcc out of LDFLAGS when it links a DLL: given with the compiler, it
# reaches the link, so that libopus-0.dll needs no libgcc_s_dw2-1.dll.
build_configure opus opus CC="i686-w64-mingw32-gcc-posix -static-libgcc" CPPFLAGS=-D_FORTIFY_SOURCE=0 \
  --disable-doc --disable-extra-programs --enable-shared --disable-static
# nlohmann/json (header only; the host's JSON), so that find_package(nlohmann_json) works in the
# cross build, which looks only in the prefix and the mingw sysroot.
build json nlohmann-json3 -DJSON_BuildTests=OFF -DJSON_Install=ON -DJSON_MultipleHeaders=ON
# GoogleTest and GoogleMock (static), from /usr/src/googletest (Debian's googletest package).
build gtest /usr/src/googletest -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON -DBUILD_SHARED_LIBS=OFF
# SQLite (the patients' records), a static library from Debian's sqlite3 source package: its
# single-file form (sqlite3.c, made on this machine by the source's own Makefile with tclsh)
# compiled by the cross compiler, found by CMake's FindSQLite3 in the prefix.
build_sqlite() {
  local opts="-O2 -DSQLITE_THREADSAFE=1 -DSQLITE_DEFAULT_FOREIGN_KEYS=0 -DSQLITE_DQS=0"
  local key dir ver b=$BUILD/sqlite
  key=$(printf '%s\n' sqlite3 "$opts" | sha1sum | cut -c1-12)
  if [ -e "$STAMPS/sqlite-$key" ]; then echo "== sqlite $(cut -d' ' -f1 "$STAMPS/sqlite-$key"): up to date"; return; fi
  dir=$(fetch sqlite3); ver=${dir##*/sqlite3-}; ver=${ver%.src}
  echo "== sqlite $ver: building"
  local t0=$SECONDS
  rm -rf "$b" && mkdir -p "$b"
  (cd "$b" && "$dir/configure" --disable-tcl > "$BUILD/sqlite.configure.log" 2>&1 \
     && make -j "$JOBS" sqlite3.c > "$BUILD/sqlite.build.log" 2>&1) \
    || { tail -30 "$BUILD/sqlite.configure.log" "$BUILD/sqlite.build.log"; exit 1; }
  # shellcheck disable=SC2086
  i686-w64-mingw32-gcc $opts -c "$b/sqlite3.c" -o "$b/sqlite3.o" >> "$BUILD/sqlite.build.log" 2>&1 \
    || { tail -30 "$BUILD/sqlite.build.log"; exit 1; }
  mkdir -p "$PREFIX/include" "$PREFIX/lib"
  i686-w64-mingw32-ar rcs "$PREFIX/lib/libsqlite3.a" "$b/sqlite3.o"
  cp "$b/sqlite3.h" "$dir/src/sqlite3ext.h" "$PREFIX/include/" 2>/dev/null || cp "$b/sqlite3.h" "$PREFIX/include/"
  rm -f "$STAMPS/sqlite-"*; echo "$ver $opts" > "$STAMPS/sqlite-$key"
  rm -rf "$b" "$dir"
  echo "   sqlite $ver: $((SECONDS - t0)) s"
}
build_sqlite
# libpq (a clinic's PostgreSQL server) as libpq.dll, from Debian's postgresql source package:
# PostgreSQL's own configure for the cross compiler, then only the client library and the
# headers a client includes. No OpenSSL: sslmode=require is refused by this build's libpq.
build_libpq() {
  local pkg opts="--without-readline --without-zlib --without-icu --without-openssl --without-ldap --without-gssapi"
  # The source of the Linux build's libpq (postgresql-15 on Debian 12).
  pkg=$(dpkg-query -W -f='${source:Package}' libpq-dev)
  local key dir ver b
  key=$(printf '%s\n' "$pkg" "$opts" | sha1sum | cut -c1-12)
  if [ -e "$STAMPS/libpq-$key" ]; then echo "== libpq $(cut -d' ' -f1 "$STAMPS/libpq-$key"): up to date"; return; fi
  dir=$(fetch "$pkg"); ver=${dir##*/$pkg-}; ver=${ver%.src}
  echo "== libpq $ver: building with $JOBS jobs"
  local t0=$SECONDS
  # shellcheck disable=SC2086
  (cd "$dir" && ./configure --host=i686-w64-mingw32 --prefix="$PREFIX" $opts > "$BUILD/libpq.configure.log" 2>&1 \
     && make -C src/interfaces/libpq -j "$JOBS" > "$BUILD/libpq.build.log" 2>&1) \
    || { tail -30 "$BUILD/libpq.configure.log" "$BUILD/libpq.build.log"; exit 1; }
  mkdir -p "$PREFIX/bin" "$PREFIX/lib" "$PREFIX/include"
  cp "$dir/src/interfaces/libpq/libpq.dll" "$PREFIX/bin/"
  i686-w64-mingw32-strip --strip-unneeded "$PREFIX/bin/libpq.dll"
  cp "$dir/src/interfaces/libpq/libpq.a" "$PREFIX/lib/libpq.dll.a"
  cp "$dir/src/interfaces/libpq/libpq-fe.h" "$dir/src/interfaces/libpq/libpq-events.h" \
     "$dir/src/include/postgres_ext.h" "$dir/src/include/pg_config_ext.h" "$PREFIX/include/"
  rm -f "$STAMPS/libpq-"*; echo "$ver $opts" > "$STAMPS/libpq-$key"
  rm -rf "$dir"
  echo "   libpq $ver: $((SECONDS - t0)) s"
}
build_libpq
# wine names Unix files in the encoding of its locale, and takes the ANSI code page (1250) from
# the locale's name: pl_PL.UTF-8 for both, made here when the system has not generated it.
# LOCPATH=$PREFIX/lib/locale points wine at it (wine-run.sh, the toolchain's test runner).
if [ ! -d "$PREFIX/lib/locale/pl_PL.UTF-8" ]; then
  mkdir -p "$PREFIX/lib/locale"
  localedef -i pl_PL -f UTF-8 "$PREFIX/lib/locale/pl_PL.UTF-8"
fi
echo "prefix: $PREFIX ($(du -sh "$PREFIX" | cut -f1)); cache: $(du -sh "$CACHE" | cut -f1)"
