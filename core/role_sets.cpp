/*
 * Makes, extends, looks up and frees the character animation sets, all driven by one table that
 * ties each global pointer to its short name and set number. LoadRoleSets fills the globals first
 * and then runs LoadRoleSetParts, which measures the installed pack, picks the merge script of
 * that level and adds the extra files to the sets it names. FreeRoleSets empties the same globals,
 * so a later lookup by name gives null.
 */
#include "core/role_sets.h"

#include <cstring>
#include <sstream>
#include <string>

#include "core/anim_pack_level.h"
#include "core/main_window.h"
#include "media/role_show.h"
#include "platform/files.h"

std::array<int32_t, 8> PreloadedPicsA{-1, -1, -1, -1, -1, -1, -1, -1};
std::array<int32_t, 4> PreloadedPicsB{-1, -1, -1, -1};

namespace {
struct TRoleSetEntry {
  Trole_show** global;
  const char* name;
  int32_t setNumber;
};

// In the order the sets are made.
const std::array<TRoleSetEntry, 32> RoleSets{{
    {&RoleShow001, "001", 1},      {&RoleShow001w, "001w", 3},    {&RoleShow002, "002", 21},
    {&RoleShow002h, "002h", 22},   {&RoleShow002c, "002c", 23},   {&RoleShowpdz2, "pdz2", 24},
    {&RoleShowpdz3, "pdz3", 25},   {&RoleShowpdz1, "pdz1", 26},   {&RoleShow002w, "002w", 27},
    {&RoleShow003, "003", 41},     {&RoleShow003h, "003h", 42},   {&RoleShowpdz5, "pdz5", 43},
    {&RoleShowpdz6, "pdz6", 44},   {&RoleShow003s, "003s", 45},   {&RoleShowpdz4, "pdz4", 46},
    {&RoleShow003w, "003w", 47},   {&RoleShow004, "004", 33},     {&RoleShow005, "005", 53},
    {&RoleShow006, "006", 34},     {&RoleShow007, "007", 54},     {&RoleShow008, "008", 35},
    {&RoleShow009, "009", 55},     {&RoleShow002b, "002b", 28},   {&RoleShow002bh, "002bh", 29},
    {&RoleShow002bc, "002bc", 30}, {&RoleShow003b, "003b", 48},   {&RoleShow003bh, "003bh", 49},
    {&RoleShow003bc, "003bc", 50}, {&RoleShow002k, "002k", 31},   {&RoleShow002kh, "002kh", 32},
    {&RoleShow003k, "003k", 51},   {&RoleShow003kh, "003kh", 52},
}};

// The extra files merged by animation pack level. A set's short name
// switches the set the following file names go to; "*" draws a loading
// frame at that point.
const std::array<const char*, 10> LevelMerges{
    "* 001 001_001 * 001 001_002 * 001 001_003 * 001 001_004 * 001 001_005 * 002h 002h_001 "
    "* 002c 002c_001 * 002c prdiz_02 * pdz5 003c_001 * pdz5 003c_002 * pdz5 003c_003 "
    "* pdz3 002s_001",
    "* 001 001_001 * 001 001_002 * 001 001_003 * 001 001_004 * 001 001_005 * 001 001_006 "
    "* 001 001_007 * 001 001_008 * 001w 001w_001 * pdz6 003e_001 * pdz6 003e_002 "
    "* pdz2 002e_001 * pdz5 003c_001 * 002c 002c_001 * 002w 002w_001 "
    "* 003w 003w_001 002w 002w_003 * 003w prdiz_05 *",
    "002w 002w_001 *",
    "* 001 001_006 * 001 001_007 * 001 001_003 * 001 001_004 * 001 001_005 * 001 001_006 "
    "* pdz2 002e_001 * pdz6 003e_001 * 002w 002w_001 * 003w 003w_001 *",
    "001 001_002 * 001 001_003 * pdz6 003e_001 *",
    "001 001_001 * 001 001_002 * 001 001_003 * 001 001_005 *",
    "001 001_001 * 001 001_002 001_003 001_004 001_005 001_006 001_007 "
    "* 001w 001w_001 001w_002 * 002w 002w_001 * pdz3 002s_001 003s prdiz_04 "
    "* 002c 002c_001 prdiz_02 pdz5 003c_001 003c_002 * pdz2 002e_001 pdz6 003e_002",
    "001 001_001 001_002 001_003 001_004 001_005 001_006 001_007 001_008 001_009 "
    "001w 001w_001 001w_002 * 002c 002c_001 pdz5 003c_001 * pdz2 002e_001 pdz6 003e_001 "
    "* 002w 002w_001 003w 003w_001 002w prdiz_03 * pdz2 002e_001 pdz6 003e_001",
    "001 001_001 001_002 001_003 001_004 001_005 001_006 pdz2 002e_001 002e_002 "
    "pdz6 003e_001 003e_002",
    "001 001_001 001_002 001_003 001_004 001_005 001_006 001_007 001_008 001_009 001_010 "
    "prdiz_1 001_012 001w 001w_001 001w_002 003w 003w_001 003w_002 prdiz_05 "
    "pdz5 003c_001 003c_002 003s prdiz_04 pdz6 003e_001 pdz2 002e_001 "
    "002c 002c_001 prdiz_02 002w 002w_001 prdiz_03",
};
}  // namespace

Trole_show* RoleSetByName(const char* name) {
  for (const TRoleSetEntry& set : RoleSets)
    if (std::strcmp(set.name, name) == 0) return *set.global;
  return nullptr;
}

std::vector<std::string> RoleSetNames() {
  std::vector<std::string> names;
  for (const TRoleSetEntry& set : RoleSets) names.emplace_back(set.name);
  return names;
}

void TForm1::LoadRoleSets() {
  // Every set must exist before the merge script runs. The script finds its targets through these
  // globals, and a set name whose global is still null would be taken for a file name and added to
  // the previous target. Running this again without FreeRoleSets would overwrite the only pointers
  // the table has to the old sets.
  for (const TRoleSetEntry& set : RoleSets) {
    DrawLoadingFrame();
    *set.global = new Trole_show(set.name, set.setNumber);
  }
  DrawLoadingFrame();
  LoadRoleSetParts();
}

void TForm1::LoadRoleSetParts() {
  // The size tells how much of the animation pack is installed; a missing
  // file reads as the smallest installation.
  const std::string mainFile = AppPath + "jma\\001.jma";
  SetAnimPackLevel(FileExists(mainFile) ? FileSize(mainFile) : -1);

  // SetAnimPackLevel has to come first, because the level chooses the script. LevelMerges has ten
  // entries, so AnimPackLevel must lie in 0..9 here.
  std::istringstream merges(LevelMerges[AnimPackLevel]);
  Trole_show* target = nullptr;
  std::string token;
  while (merges >> token) {
    if (token == "*") {
      DrawLoadingFrame();
    } else if (Trole_show* set = RoleSetByName(token.c_str())) {
      // The target stays in force until another set name comes, also across a "*". In the script
      // of level 2, "002w 002w_001 *", the first token selects the set RoleShow002w, the second is
      // no set name and is added to it as a file, and the star draws a frame. A file must
      // therefore never share its name with a set.
      target = set;
    } else if (target) {
      // A file name that comes before any set name has no target and is skipped.
      target->AddFile(token);
    }
  }
}

void TForm1::FreeRoleSets() {
  for (const TRoleSetEntry& set : RoleSets) {
    // Setting the pointer to null matters as much as the delete: DrawSet in the figure drawing
    // skips a null set, and a second call here deletes nothing.
    delete *set.global;
    *set.global = nullptr;
  }
}
