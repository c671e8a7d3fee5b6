# Builds a small tree with one file outside platform/ that includes SDL.h and
# expects the header check to refuse it, and a clean tree to pass.
file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/good/platform/display.cpp "#include <SDL.h>\n")
file(WRITE ${WORK}/good/core/game.cpp "#include \"platform/display.h\"\n#include <vector>\n")
file(WRITE ${WORK}/bad/core/game.cpp "#include <vector>\n  #include <SDL.h>\n")
file(WRITE ${WORK}/badtest/tests/ui/x_test.cpp "#include <SDL2/SDL_video.h>\n")

foreach(tree good bad badtest)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${WORK}/${tree} -P ${SOURCE}/cmake/platform_header_check.cmake
    RESULT_VARIABLE rc_${tree} OUTPUT_QUIET ERROR_VARIABLE err_${tree})
endforeach()
if(NOT rc_good EQUAL 0)
  message(FATAL_ERROR "clean tree refused: ${err_good}")
endif()
if(rc_bad EQUAL 0 OR NOT err_bad MATCHES "core/game.cpp")
  message(FATAL_ERROR "SDL.h in core/ was not refused")
endif()
if(rc_badtest EQUAL 0)
  message(FATAL_ERROR "SDL header in tests/ui was not refused")
endif()
