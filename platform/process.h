#pragma once
// Starting another program of the game (the updater): never through a shell,
// only a file inside the program folder, with fixed arguments.
#include <cstddef>
#include <string>
#include <vector>

// Starts AppPath + relativeFile with the given arguments, its working folder
// the program folder and every signal at its default disposition. Answers
// false when the file is missing, lies outside the program folder, or cannot
// be started. The game never waits for the started program; the main loop
// reaps it once it has ended (ReapStartedPrograms).
bool StartProgram(const std::string& relativeFile, const std::vector<std::string>& args = {});

// Collects the programs StartProgram started that have ended, without
// waiting and without touching any other child of the process. The main loop
// calls it every turn.
void ReapStartedPrograms();

// Started programs not reaped yet.
size_t StartedProgramsRunning();
