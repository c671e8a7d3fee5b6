# Unity batches: a target's files compiled a batch of them to a translation
# unit. Most of a small file's cost is what every file repeats (the client's
# headers, the code of the inline functions they use), so a batch costs far
# less than its files alone. The price is that a change to a header
# recompiles every batch holding a file that sees it: a batch that holds one
# such file among fifteen that do not recompiles all sixteen.
#
# So the files are batched with files that see the same of the headers below,
# the ones that most owners include: a change to one of them recompiles only
# the batches of the files that reach it. Which headers a file reaches is
# read from its quoted includes (all of them relative to the tree's root) when
# CMake configures; an include added since then only costs a batch that no
# longer fits, never a wrong build.
set(client_batch_apart world/characters/human.h ui/gr_basic.h)

# Sets out to the headers of client_batch_apart that the tree's file rel
# (relative to the root) includes, directly or through other headers of the
# tree. Each file is read once per configure.
function(client_reached_headers rel out)
  get_property(known GLOBAL PROPERTY "client_reach:${rel}" SET)
  if(known)
    get_property(reached GLOBAL PROPERTY "client_reach:${rel}")
    set(${out} "${reached}" PARENT_SCOPE)
    return()
  endif()
  # An include cycle ends here.
  set_property(GLOBAL PROPERTY "client_reach:${rel}" "")
  set(reached)
  if(rel IN_LIST client_batch_apart)
    list(APPEND reached ${rel})
  endif()
  if(EXISTS ${CMAKE_SOURCE_DIR}/${rel})
    file(STRINGS ${CMAKE_SOURCE_DIR}/${rel} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" included "${line}")
      client_reached_headers(${included} sub)
      list(APPEND reached ${sub})
    endforeach()
  endif()
  list(REMOVE_DUPLICATES reached)
  list(SORT reached)
  set_property(GLOBAL PROPERTY "client_reach:${rel}" "${reached}")
  set(${out} "${reached}" PARENT_SCOPE)
endfunction()

# Batches target's C++ files, size to a unit, in the order of their paths:
# files of one kind share batches, the kind being the headers of
# client_batch_apart a file reaches and, with BY_FOLDER, the file's folder.
# Files marked SKIP_UNITY_BUILD_INCLUSION, or listed after ALONE, are compiled
# alone. Must be called in the folder that creates the target (source file
# properties belong to a folder).
function(client_batches target size)
  cmake_parse_arguments(PARSE_ARGV 2 arg "BY_FOLDER" "" "ALONE")
  if(size LESS_EQUAL 1)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  list(SORT sources)
  set(kinds)
  foreach(f IN LISTS sources)
    if(NOT f MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(f ${f} ABSOLUTE)
    get_source_file_property(skip ${f} SKIP_UNITY_BUILD_INCLUSION)
    if(skip OR f IN_LIST arg_ALONE)
      continue()
    endif()
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${f})
    client_reached_headers(${rel} reached)
    set(kind)
    if(arg_BY_FOLDER)
      get_filename_component(kind ${rel} DIRECTORY)
    endif()
    foreach(h IN LISTS reached)
      get_filename_component(name ${h} NAME_WE)
      string(APPEND kind "_${name}")
    endforeach()
    string(REGEX REPLACE "[^A-Za-z0-9]+" "_" kind "${kind}")
    string(REGEX REPLACE "^_" "" kind "${kind}")
    if(kind STREQUAL "")
      set(kind files)
    endif()
    if(NOT kind IN_LIST kinds)
      list(APPEND kinds ${kind})
      set(count_${kind} 0)
    endif()
    math(EXPR batch "${count_${kind}} / ${size}")
    math(EXPR count_${kind} "${count_${kind}} + 1")
    set_source_files_properties(${f} PROPERTIES UNITY_GROUP ${kind}_${batch})
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
