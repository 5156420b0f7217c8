find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# At run time.
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2>=2.26 SDL2_image SDL2_ttf>=2.20 SDL2_mixer>=2.6)
# Only to survive the X error of a GL driver that cannot be loaded.
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)

# At build time.
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(ZLIB REQUIRED IMPORTED_TARGET zlib)
find_library(LAME_LIBRARY mp3lame REQUIRED)
find_file(MIVU_FONT Comfortaa-Bold.ttf REQUIRED
    PATHS /usr/share/fonts /usr/local/share/fonts $ENV{HOME}/.local/share/fonts
    PATH_SUFFIXES truetype/comfortaa comfortaa aajohan-comfortaa-fonts TTF)
