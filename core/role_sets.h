#pragma once
// The 32 character animation sets the start-up loader makes (RoleShow001 ..
// RoleShow003kh), live until the main window is destroyed, and the picture
// indexes the character drawing keeps at hand.
#include <array>
#include <cstdint>

class Trole_show;

extern Trole_show* RoleShow001;
extern Trole_show* RoleShow001w;
extern Trole_show* RoleShow002;
extern Trole_show* RoleShow002h;
extern Trole_show* RoleShow002c;
extern Trole_show* RoleShowpdz2;
extern Trole_show* RoleShowpdz3;
extern Trole_show* RoleShowpdz1;
extern Trole_show* RoleShow002w;
extern Trole_show* RoleShow003;
extern Trole_show* RoleShow003h;
extern Trole_show* RoleShowpdz5;
extern Trole_show* RoleShowpdz6;
extern Trole_show* RoleShow003s;
extern Trole_show* RoleShowpdz4;
extern Trole_show* RoleShow003w;
extern Trole_show* RoleShow004;
extern Trole_show* RoleShow005;
extern Trole_show* RoleShow006;
extern Trole_show* RoleShow007;
extern Trole_show* RoleShow008;
extern Trole_show* RoleShow009;
extern Trole_show* RoleShow002b;
extern Trole_show* RoleShow002bh;
extern Trole_show* RoleShow002bc;
extern Trole_show* RoleShow003b;
extern Trole_show* RoleShow003bh;
extern Trole_show* RoleShow003bc;
extern Trole_show* RoleShow002k;
extern Trole_show* RoleShow002kh;
extern Trole_show* RoleShow003k;
extern Trole_show* RoleShow003kh;

// A set by its short name ("001", "pdz5", "003kh"); null for a name that is
// none of the 32.
Trole_show* RoleSetByName(const char* name);

// "L10151" .. "L10158", and "L10776", "L10775", "L10774", "L10777".
extern std::array<int32_t, 8> PreloadedPicsA;
extern std::array<int32_t, 4> PreloadedPicsB;
