# Unity batches: a target's files compiled a batch of them to a translation
# unit. Most of a small file's cost is what every file repeats (the client's
# headers, the code of the inline functions they use), so a batch costs far
# less than its files alone. The price is that a change to a header
# recompiles every batch holding a file that sees it: a batch that holds one
# such file among fifteen that do not recompiles all sixteen.
#
# So the files are batched with files that see the same of the headers below,
# the ones that most owners include: a change to one of them recompiles only
# the batches of the files that reach it. The player's header is one of them
# apart from the human's it includes: most of the fight's files see a
# character but not the local player. Which headers a file reaches is
# read from its quoted includes (all of them relative to the tree's root) when
# CMake configures; an include added since then only costs a batch that no
# longer fits, never a wrong build.
set(client_batch_apart world/characters/human.h world/player/player.h ui/gr_basic.h)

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

# Puts the files of one kind (rels, paths relative to the root, hashes and
# line counts in the client_batch_hash:/client_batch_lines: properties) into
# batches. A batch is the set of files whose path hash ends in the same bits:
# it starts as one batch and splits on the next bit of the hash while it
# holds more than size files or more than lines_cap lines. So a file's batch
# depends only on its own path and on the files whose hashes share its low
# bits: adding a file changes the one batch it falls into (or splits that
# one in two), never its neighbours in the sorted list.
function(client_split_batch group bits depth size lines_cap)
  set(rels ${ARGN})
  list(LENGTH rels count)
  set(lines 0)
  foreach(rel IN LISTS rels)
    get_property(n GLOBAL PROPERTY "client_batch_lines:${rel}")
    math(EXPR lines "${lines} + ${n}")
  endforeach()
  if(count LESS_EQUAL 1 OR depth GREATER_EQUAL 28 OR (count LESS_EQUAL size AND lines LESS_EQUAL lines_cap))
    if(bits STREQUAL "")
      set(bits 0)
    endif()
    foreach(rel IN LISTS rels)
      set_source_files_properties(${CMAKE_SOURCE_DIR}/${rel} PROPERTIES UNITY_GROUP ${group}_${bits})
    endforeach()
    return()
  endif()
  set(zeros)
  set(ones)
  foreach(rel IN LISTS rels)
    get_property(h GLOBAL PROPERTY "client_batch_hash:${rel}")
    math(EXPR bit "(${h} >> ${depth}) & 1")
    if(bit)
      list(APPEND ones ${rel})
    else()
      list(APPEND zeros ${rel})
    endif()
  endforeach()
  math(EXPR next "${depth} + 1")
  # The bits are written lowest first, so a split appends one letter.
  client_split_batch(${group} "${bits}a" ${next} ${size} ${lines_cap} ${zeros})
  client_split_batch(${group} "${bits}b" ${next} ${size} ${lines_cap} ${ones})
endfunction()

# Batches target's C++ files, at most size (and at most LINES lines, 2500 by
# default) to a unit: files of one kind share batches, the kind being the
# headers of client_batch_apart a file reaches and, with BY_FOLDER, the file's
# folder; within a kind the batch comes from a stable hash of the file's path
# (client_split_batch). Files marked SKIP_UNITY_BUILD_INCLUSION, or listed
# after ALONE, are compiled alone. Must be called in the folder that creates
# the target (source file properties belong to a folder). The kinds and their
# files are written to batches/<target>.txt in the build folder, one line a
# file ("kind path"), for the check that no two files of a kind share a
# file-local name (tools/local-names-check.sh).
function(client_batches target size)
  cmake_parse_arguments(PARSE_ARGV 2 arg "BY_FOLDER" "LINES" "ALONE")
  if(NOT arg_LINES)
    set(arg_LINES 2500)
  endif()
  set(manifest)
  if(size LESS_EQUAL 1)
    file(WRITE ${CMAKE_BINARY_DIR}/batches/${target}.txt "")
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
      set(files_${kind})
    endif()
    list(APPEND files_${kind} ${rel})
    string(MD5 digest "${rel}")
    string(SUBSTRING "${digest}" 0 7 digest)
    math(EXPR h "0x${digest}")
    set_property(GLOBAL PROPERTY "client_batch_hash:${rel}" ${h})
    file(STRINGS ${f} lines)
    list(LENGTH lines n)
    set_property(GLOBAL PROPERTY "client_batch_lines:${rel}" ${n})
    string(APPEND manifest "${kind} ${rel}\n")
  endforeach()
  foreach(kind IN LISTS kinds)
    client_split_batch(${kind} "" 0 ${size} ${arg_LINES} ${files_${kind}})
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/batches/${target}.txt "${manifest}")
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
