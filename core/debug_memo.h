#pragma once
// The one road of diagnostic lines into the main window's hidden memo, for
// the subsystems that note what went wrong without holding the window.
#include <string>

// Adds the line to the memo; false while there is no memo to take it.
bool AddMemoLine(const std::string& line);
