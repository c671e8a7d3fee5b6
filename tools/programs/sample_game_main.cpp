// Writes the sample game folder:
//   sample_game FOLDER
#include <exception>
#include <iostream>

#include "tools/sample_game.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: sample_game FOLDER\n";
    return 2;
  }
  try {
    WriteSampleGame(argv[1]);
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return 0;
}
