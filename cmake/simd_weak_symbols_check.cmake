# Fails when an object of the blit kernels built for a wider instruction set
# (AVX2, AVX-512) defines a weak symbol that is not its own. A weak (inline or
# template) function built with -mavx2 or -mavx512* may be the copy the linker
# keeps for every caller, SSE2 and scalar paths included, which then run those
# instructions on processors without them. Only symbols that name the object's
# own lane type can be defined there alone.
# NM is the nm program, LIBRARY the kernels library, MEMBER the object and
# LANE_TYPE the name of its lane type (Avx2, Avx512).
execute_process(COMMAND ${NM} -A --format=posix --defined-only ${LIBRARY}
  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${LIBRARY}: ${errors}")
endif()

string(REPLACE "\n" ";" lines "${listing}")
set(own 0)
set(shared "")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "\\[${MEMBER}\\]: ([^ ]+) ([A-Za-z]) ")
    continue()
  endif()
  math(EXPR own "${own} + 1")
  set(name "${CMAKE_MATCH_1}")
  set(type "${CMAKE_MATCH_2}")
  # W: a weak function. Weak objects (V, u) hold no instructions; the
  # sanitizers' builds add type descriptors (_ZTI, _ZTS) of that kind.
  if(type STREQUAL "W" AND NOT name MATCHES "${LANE_TYPE}([^0-9]|$)" AND NOT name MATCHES "^_ZT[IS]")
    string(APPEND shared "\n  ${type} ${name}")
  endif()
endforeach()

if(own EQUAL 0)
  message(FATAL_ERROR "${MEMBER} has no symbols in ${LIBRARY}")
endif()
if(shared)
  message(FATAL_ERROR "${MEMBER} defines weak symbols that other objects may share:${shared}")
endif()
