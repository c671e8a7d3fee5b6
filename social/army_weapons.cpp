/*
 * Holds the siege-weapon tables and the small helpers that turn an NPC id into a kind or a picture
 * and draw a line of text. The kind number is the common index: a kind found by ArmyWeaponKindOf
 * selects the row in the id and cost tables, with entry 0 left as "none".
 */
#include "social/army_weapons.h"

#include "media/text_system.h"
#include "platform/types.h"
#include "ui/gr_basic.h"

namespace {
// Mixed into the NPC id of a siege-weapon picture's name, as the picture packs are made.
constexpr uint16_t ArmyWeaponPictureKey = 0x5A;
}  // namespace

// The ids do not rise with the kind: kind 5 is 37001 while kind 12 is 36005. A kind cannot be
// computed from an id, and moving an entry here means moving its cost row too.
const std::array<uint16_t, 23> ArmyWeaponNpcIds = {
    0,     36001, 36002, 36003, 36004, 37001, 37002, 37003, 37004, 37005, 37006, 37007,
    36005, 36006, 36007, 36008, 37016, 37017, 37018, 37019, 37020, 37021, 37022,
};

const std::array<const char*, 12> ArmyWeaponNames = {
    "",       "ทหารเดินเท้า", "ทหารศาสตรา", "ทหารเกราะเหล็ก", "ทหารเกราะแกร่ง", "รั้วไม้หนาม",
    "หอโจมตี", "รถทะลวง",    "รถดาบ",      "รถธนู",          "รถยิงก้อนหิน",     "หอธนู",
};

const std::array<const char*, 6> ArmyResourceNames = {"", "ทอง", "เสบียง", "แร่", "ไม้", "ผ้า"};

// The columns follow ArmyResourceNames, so kind 11 costs 1200, 1400, 200, 1000 and 400 of
// resources 1 to 5. The unit of kind n that a kind 11 + n also needs is not part of its row.
const std::array<std::array<int32_t, 6>, 23> ArmyWeaponCosts = {{
    {0, 0, 0, 0, 0, 0},
    {0, 30, 500, 0, 25, 25},
    {0, 100, 900, 0, 50, 50},
    {0, 250, 1400, 100, 100, 100},
    {0, 350, 1900, 200, 100, 100},
    {0, 200, 0, 0, 500, 100},
    {0, 300, 0, 200, 1500, 0},
    {0, 500, 0, 0, 1300, 1000},
    {0, 400, 0, 1400, 800, 0},
    {0, 700, 0, 500, 1000, 1000},
    {0, 700, 0, 1400, 1000, 800},
    {0, 1200, 1400, 200, 1000, 400},
    {0, 50, 500, 50, 30, 50},
    {0, 100, 900, 50, 50, 100},
    {0, 250, 1400, 150, 100, 150},
    {0, 350, 1900, 200, 100, 200},
    {0, 200, 0, 200, 1000, 100},
    {0, 700, 200, 300, 1500, 300},
    {0, 800, 300, 200, 1500, 1000},
    {0, 800, 300, 1500, 1000, 0},
    {0, 1000, 500, 1000, 1000, 1000},
    {0, 1000, 500, 1600, 1000, 800},
    {0, 1200, 1400, 1000, 1000, 1000},
}};

// A linear search from entry 1; the result 0 for a foreign id is still a valid index and leads to
// the all-zero cost row.
int32_t ArmyWeaponKindOf(uint16_t npcId) {
  for (int32_t k = 1; k <= ArmyWeaponKinds; ++k)
    if (npcId != 0 && ArmyWeaponNpcIds[size_t(k)] == npcId) return k;
  return 0;
}

std::string ArmyWeaponPictureName(uint16_t npcId) {
  // The mixing is an exclusive or: 36001 ^ 0x5A is 36091, which gives "icon_36091".
  return "icon_" + std::to_string(npcId ^ ArmyWeaponPictureKey);
}

int32_t ArmyWeaponPicture(uint16_t npcId) {
  return PictureNamed(ArmyWeaponPictureName(npcId));
}

void DrawArmyText(int32_t x, int32_t y, uint8_t style, uint16_t colour, int32_t width,
                  const std::string& text) {
  // Before the text renderer exists the call draws nothing. The end position that TextOut hands
  // back is dropped.
  if (!TextRenderer) return;
  TPoint end;
  TextRenderer->TextOut(x, y, style, colour, 0, width, 20, text, nullptr, 0, end);
}
