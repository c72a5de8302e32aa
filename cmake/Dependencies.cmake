# The system's libraries. Their packages are listed in tools/packages.txt.

find_package(PkgConfig REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(pugixml REQUIRED)
pkg_check_modules(fonts REQUIRED IMPORTED_TARGET freetype2 harfbuzz)
find_package(GTest REQUIRED)
pkg_check_modules(graphics REQUIRED IMPORTED_TARGET glesv2 libzstd sdl2 SDL2_image)
pkg_check_modules(bullet REQUIRED IMPORTED_TARGET bullet-float64)
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl>=7.87)
pkg_check_modules(openal REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(sndfile REQUIRED IMPORTED_TARGET sndfile)
