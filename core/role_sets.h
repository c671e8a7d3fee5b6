#pragma once
// The 32 character animation sets the start-up loader makes (RoleShow001 ..
// RoleShow003kh), live until the main window is destroyed, and the picture
// indexes the character drawing keeps at hand.
#include <array>
#include <cstdint>

#include <string>
#include <vector>

#include "media/role_show.h"

// A set by its short name ("001", "pdz5", "003kh"); null for a name that is
// none of the 32.
Trole_show* RoleSetByName(const char* name);
// The short names of the 32 sets, in the order they are made.
std::vector<std::string> RoleSetNames();

// "L10151" .. "L10158", and "L10776", "L10775", "L10774", "L10777".
extern std::array<int32_t, 8> PreloadedPicsA;
extern std::array<int32_t, 4> PreloadedPicsB;
