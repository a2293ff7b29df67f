# Every library is a Debian package; tools/packages.txt lists them.
find_package(Boost 1.81 REQUIRED COMPONENTS json)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(ZLIB REQUIRED)

pkg_check_modules(freetype REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(media REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer libpng libjpeg libmpg123 glesv2 x11 freetype2)
pkg_check_modules(zip REQUIRED IMPORTED_TARGET libzip)
