# Fails when a file outside the platform layer includes a header of the OS or
# of a platform library. ROOT is the tree to check.
set(client_dirs app core spriteblit media ui world fight items hud social games)
set(test_dirs)
foreach(d ${client_dirs})
  list(APPEND test_dirs tests/${d})
endforeach()

set(forbidden
  "SDL" "gtk/" "gdk/" "glib" "gio/" "webkit" "JavaScriptCore" "ft2build" "freetype" "hb\\.h" "hb-" "harfbuzz"
  "fontconfig" "thai/" "jpeglib" "turbojpeg" "mpg123" "taglib" "ini\\.h" "INIReader" "pixman" "iconv"
  "X11/" "xcb" "unistd" "fcntl" "poll\\.h" "dlfcn" "spawn\\.h" "pthread" "signal\\.h" "termios" "dirent"
  "netinet/" "arpa/" "netdb" "sys/" "linux/" "windows\\.h" "winsock" "cairo" "pango")
list(JOIN forbidden "|" alternatives)
set(pattern "^[ \t]*#[ \t]*include[ \t]*[<\"](${alternatives})")

set(bad "")
foreach(d ${client_dirs} ${test_dirs})
  file(GLOB_RECURSE files "${ROOT}/${d}/*.h" "${ROOT}/${d}/*.hpp" "${ROOT}/${d}/*.c" "${ROOT}/${d}/*.cpp")
  foreach(f ${files})
    file(STRINGS "${f}" hits REGEX "${pattern}")
    if(hits)
      file(RELATIVE_PATH rel "${ROOT}" "${f}")
      list(APPEND bad "${rel}: ${hits}")
    endif()
  endforeach()
endforeach()

if(bad)
  list(JOIN bad "\n  " text)
  message(FATAL_ERROR "Only platform/ may include OS or platform library headers:\n  ${text}")
endif()
