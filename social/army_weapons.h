#pragma once
// The siege-weapon tables that the army windows share: the NPC ids of the 22 weapon kinds, the
// names of kinds 1..11, the five resource names and each kind's five resource costs.
#include <array>
#include <cstdint>
#include <string>

constexpr int32_t ArmyWeaponKinds = 22;

// Entries 1..22; entry 0 is none.
extern const std::array<uint16_t, 23> ArmyWeaponNpcIds;
// Entries 1..11; a kind 11 + n needs one unit of kind n.
extern const std::array<const char*, 12> ArmyWeaponNames;
// Entries 1..5.
extern const std::array<const char*, 6> ArmyResourceNames;
// Entries [kind 1..22][resource 1..5]; kind 0 costs nothing.
extern const std::array<std::array<int32_t, 6>, 23> ArmyWeaponCosts;

// The kind 1..22 of a siege-weapon NPC id, 0 for any other id.
int32_t ArmyWeaponKindOf(uint16_t npcId);
// The picture index of a siege-weapon NPC: "icon_" and its id mixed with the picture packs'
// key, in decimal.
int32_t ArmyWeaponPicture(uint16_t npcId);
std::string ArmyWeaponPictureName(uint16_t npcId);

// A text of the army windows in the window's text style, width pixels wide.
void DrawArmyText(int32_t x, int32_t y, uint8_t style, uint16_t colour, int32_t width,
                  const std::string& text);
