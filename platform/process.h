#pragma once
// Starting another program of the game (the updater): never through a shell,
// only a file inside the program folder, with fixed arguments.
#include <string>
#include <vector>

// Starts AppPath + relativeFile with the given arguments, its working folder
// the program folder. Answers false when the file is missing, lies outside the
// program folder, or cannot be started. The started program is not waited for.
bool StartProgram(const std::string& relativeFile, const std::vector<std::string>& args = {});
