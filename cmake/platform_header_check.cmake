# Fails when a file outside the platform layer reaches the operating system
# past it: by including a header of the OS or of a platform library, or by the
# standard library's own roads to the system (the environment, sleeping,
# yielding the processor, file streams). ROOT is the tree to check.
#
# The call rules cover the client's folders, not their tests: tests are harness
# that write their fixtures and wait on real processes. spriteblit/ is a
# library of its own that knows nothing of the client's path resolver (its TGA
# reader opens the file name its caller gives), so the file rule leaves it out;
# nor does it know the client's environment helper, so it may read its own
# environment value (the forced blit path) with getenv.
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

# A name of the call rules, not part of a longer identifier.
set(before "(^|[^A-Za-z0-9_])")
set(after "([^A-Za-z0-9_]|$)")
set(system_calls "${before}(secure_getenv|getenv|sleep_for|sleep_until|usleep|nanosleep|clock_nanosleep|sleep|yield|sched_yield|pthread_yield)[ \t]*\\(")
set(waiting_calls "${before}(sleep_for|sleep_until|usleep|nanosleep|clock_nanosleep|sleep|yield|sched_yield|pthread_yield)[ \t]*\\(")
set(file_calls "${before}(fstream|ifstream|ofstream|basic_fstream|basic_ifstream|basic_ofstream|filebuf|fopen|freopen)${after}")

set(bad "")
function(check_file f regex)
  file(STRINGS "${f}" hits REGEX "${regex}")
  if(hits)
    file(RELATIVE_PATH rel "${ROOT}" "${f}")
    foreach(hit IN LISTS hits)
      string(STRIP "${hit}" hit)
      string(APPEND bad "\n  ${rel}: ${hit}")
    endforeach()
    set(bad "${bad}" PARENT_SCOPE)
  endif()
endfunction()

foreach(d ${client_dirs} ${test_dirs})
  file(GLOB_RECURSE files "${ROOT}/${d}/*.h" "${ROOT}/${d}/*.hpp" "${ROOT}/${d}/*.c" "${ROOT}/${d}/*.cpp")
  foreach(f ${files})
    check_file("${f}" "${pattern}")
  endforeach()
endforeach()

foreach(d ${client_dirs})
  file(GLOB_RECURSE files "${ROOT}/${d}/*.h" "${ROOT}/${d}/*.hpp" "${ROOT}/${d}/*.c" "${ROOT}/${d}/*.cpp")
  foreach(f ${files})
    if(d STREQUAL "spriteblit")
      check_file("${f}" "${waiting_calls}")
    else()
      check_file("${f}" "${system_calls}")
      check_file("${f}" "${file_calls}")
    endif()
  endforeach()
endforeach()

if(bad)
  message(FATAL_ERROR "Only platform/ may reach the operating system (its headers, the environment, "
    "sleeping, yielding, file streams):${bad}")
endif()
