# Libraries of the platform layer; only platform/ includes their headers,
# but clientlib links them for everyone.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(GTK3 REQUIRED IMPORTED_TARGET gtk+-3.0)
pkg_check_modules(WEBKIT REQUIRED IMPORTED_TARGET webkit2gtk-4.1)
# WebKitGTK is opened through GModule (without exporting the program's own symbols).
pkg_check_modules(GMODULE REQUIRED IMPORTED_TARGET gmodule-no-export-2.0)
pkg_check_modules(INIH REQUIRED IMPORTED_TARGET inih)
# The display asks SDL's X connection about direct rendering and sleeps on it;
# the toolkit starts without GL's drivers where they would draw in software.
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)

add_library(platform_deps INTERFACE)
target_link_libraries(platform_deps INTERFACE
  PkgConfig::SDL2 PkgConfig::GTK3 PkgConfig::GMODULE PkgConfig::INIH PkgConfig::X11
  PkgConfig::EGL Threads::Threads ${CMAKE_DL_LIBS})
# WebKitGTK's headers only: the library is loaded when the first web view is
# wanted (platform/web_kit_loader.cpp), so that the program starts without it.
target_include_directories(platform_deps INTERFACE ${WEBKIT_INCLUDE_DIRS})
# The leak check of the sanitizers (clang 14) cannot read the thread-local
# storage of a library loaded at run time once it has made threads: it fails
# as the program ends. Where it checks, the programs start with WebKitGTK
# loaded as before, and the load at run time finds it there.
if(CLIENT_SANITIZE OR CLIENT_FUZZ)
  target_link_libraries(platform_deps INTERFACE PkgConfig::WEBKIT)
endif()

# Sound output: MP3 decoding and MP3 tags.
pkg_check_modules(MPG123 REQUIRED IMPORTED_TARGET libmpg123)
pkg_check_modules(TAGLIB REQUIRED IMPORTED_TARGET taglib)
target_link_libraries(platform_deps INTERFACE PkgConfig::MPG123 PkgConfig::TAGLIB)

# Text output and Thai word breaking; libpng for the text goldens of the test kit.
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(HARFBUZZ REQUIRED IMPORTED_TARGET harfbuzz)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(LIBTHAI REQUIRED IMPORTED_TARGET libthai)
pkg_check_modules(LIBPNG REQUIRED IMPORTED_TARGET libpng)
target_link_libraries(platform_deps INTERFACE PkgConfig::FREETYPE PkgConfig::HARFBUZZ
  PkgConfig::FONTCONFIG PkgConfig::LIBTHAI PkgConfig::LIBPNG)

# JPEG pictures: libjpeg-turbo through its libjpeg interface.
pkg_check_modules(LIBJPEG REQUIRED IMPORTED_TARGET libjpeg)
target_link_libraries(platform_deps INTERFACE PkgConfig::LIBJPEG)
