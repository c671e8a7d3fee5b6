#pragma once
// The one road of diagnostic lines into the main window's hidden memo, for
// the subsystems that note what went wrong without holding the window.
#include <cstdint>
#include <string>

// Adds the line to the memo; false while there is no memo to take it.
bool AddMemoLine(const std::string& line);

// Adds the line to the memo and writes it to the log (the program's
// standard error): for what the player sees go wrong with no word on the
// screen.
void AddDiagnosticLine(const std::string& line);

// A game file whose reading stopped short, so that the player's black map
// or silent scene has a cause someone can find: one line naming the file as
// the file system has it, what was being read and the offset where the
// reading stopped, into the memo and the log (the program's standard error).
void NoteDamagedFile(const std::string& path, const std::string& what, uint64_t offset);
