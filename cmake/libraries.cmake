find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# fmt's shared library takes a new name with each version, and every Debian release has its own:
# built into the program from its headers, it leaves a package built on Debian 12 installable on 13.
find_package(fmt REQUIRED)
# Built from its headers, fmt also serves clang: Debian's library is compiled by g++, whose name for
# one of its functions clang spells otherwise.
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

pkg_check_modules(Crypto REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Egl REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(Fonts REQUIRED IMPORTED_TARGET freetype2 harfbuzz)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(OpenAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(Png REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(Rsvg REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
pkg_check_modules(SndFile REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
