# Builds small trees and expects the check to refuse every one with a file
# outside platform/ that reaches the system past it, and a clean tree to pass.
file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/good/platform/display.cpp "#include <SDL.h>\n#include <fstream>\nstd::getenv(\"HOME\");\n")
file(WRITE ${WORK}/good/core/game.cpp
  "#include \"platform/display.h\"\n#include <vector>\nvoid Sleep(uint32_t ms);\nint GetenvCount = 0;\nSleep(100);\n")
# spriteblit/ reads the files its callers name and its own environment value;
# the other rules still hold there.
file(WRITE ${WORK}/good/spriteblit/read_tga.cpp "#include <fstream>\nstd::ifstream file(name);\n")
file(WRITE ${WORK}/good/spriteblit/blit_set.cpp "ChoosePath(std::getenv(\"SPRITEBLIT_PATH\"));\n")
file(WRITE ${WORK}/good/tests/core/fixture_test.cpp "std::ofstream(file) << bytes;\n")

set(trees)
macro(refused tree file text)
  file(WRITE ${WORK}/${tree}/${file} "${text}")
  list(APPEND trees ${tree})
  set(file_${tree} ${file})
endmacro()
refused(sdl core/game.cpp "#include <vector>\n  #include <SDL.h>\n")
refused(sdltest tests/ui/x_test.cpp "#include <SDL2/SDL_video.h>\n")
refused(getenv core/settings.cpp "const char* home = std::getenv(\"HOME\");\n")
refused(bare_getenv app/main.cpp "if (getenv (\"LANG\")) {}\n")
refused(sleep media/sound.cpp "std::this_thread::sleep_for(std::chrono::milliseconds(5));\n")
refused(usleep world/map.cpp "usleep(100);\n")
refused(yield core/wire.cpp "std::this_thread::yield();\n")
refused(ifstream media/pack.h "std::ifstream PackFile;\n")
refused(fopen ui/form.cpp "FILE* f = fopen(name, \"rb\");\n")
refused(spriteblit_sleep spriteblit/blit.cpp "std::this_thread::sleep_for(d);\n")
refused(spriteblit_sdl spriteblit/blit.cpp "#include <SDL.h>\n")

foreach(tree good ${trees})
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${WORK}/${tree} -P ${SOURCE}/cmake/platform_header_check.cmake
    RESULT_VARIABLE rc_${tree} OUTPUT_QUIET ERROR_VARIABLE err_${tree})
endforeach()
if(NOT rc_good EQUAL 0)
  message(FATAL_ERROR "clean tree refused: ${err_good}")
endif()
foreach(tree ${trees})
  if(rc_${tree} EQUAL 0 OR NOT err_${tree} MATCHES "${file_${tree}}")
    message(FATAL_ERROR "${tree} in ${file_${tree}} was not refused: ${err_${tree}}")
  endif()
endforeach()
