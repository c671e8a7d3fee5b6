/*
 * Holds the skill trees as constant tables, with a few functions that read them. Links between
 * nodes are row numbers, not skill ids, so the order of rows is part of the data and moving one
 * breaks the links of its neighbours. The lookups keep no state and answer out-of-range input with
 * false or an empty node. FinalSkillsUnlocked is the one function that depends on something
 * outside the tables, the client settings.
 */
#include "hud/element_trees.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/settings.h"

// A need is the index of a row on the same page: on page 0, 10008 names 2, which is 10005. Each
// need points to an earlier row, so a walk in row order meets a node after what it needs.
// Inserting a row means renumbering the needs behind it. Only 13014 has two needs, rows 4 and 5.
// The empty last row of page 3 is padding for the fixed array size.
const std::array<TElementTree, 4> ElementTrees{{
    {{{10001, -1, -1, 296, 80},
      {10003, 0, -1, 241, 131},
      {10005, 1, -1, 182, 162},
      {10008, 2, -1, 158, 220},
      {10013, 3, -1, 135, 276},
      {10012, 3, -1, 183, 277},
      {10007, 2, -1, 206, 220},
      {10011, 6, -1, 260, 249},
      {10002, 0, -1, 351, 131},
      {10004, 8, -1, 419, 162},
      {10006, 9, -1, 482, 194},
      {10010, 10, -1, 401, 241},
      {10015, 11, -1, 320, 287},
      {10014, 11, -1, 367, 287},
      {10009, 10, -1, 447, 241}}},
    {{{11001, -1, -1, 296, 80},
      {11003, 0, -1, 241, 131},
      {11005, 1, -1, 187, 163},
      {11008, 2, -1, 139, 197},
      {11011, 3, -1, 187, 234},
      {11015, 4, -1, 221, 285},
      {11014, 4, -1, 270, 285},
      {11002, 0, -1, 351, 131},
      {11004, 7, -1, 419, 163},
      {11007, 8, -1, 397, 224},
      {11010, 9, -1, 345, 254},
      {11013, 10, -1, 398, 286},
      {11006, 8, -1, 445, 224},
      {11009, 12, -1, 498, 254},
      {11012, 13, -1, 445, 286}}},
    {{{12001, -1, -1, 296, 80},
      {12003, 0, -1, 241, 131},
      {12006, 1, -1, 176, 163},
      {12009, 2, -1, 126, 191},
      {12012, 3, -1, 176, 248},
      {12015, 4, -1, 241, 284},
      {12002, 0, -1, 351, 131},
      {12005, 6, -1, 389, 175},
      {12008, 7, -1, 341, 206},
      {12011, 8, -1, 341, 252},
      {12014, 9, -1, 389, 284},
      {12004, 6, -1, 450, 175},
      {12007, 11, -1, 499, 206},
      {12010, 12, -1, 499, 252},
      {12013, 13, -1, 450, 284}}},
    {{{13001, -1, -1, 296, 80},
      {13003, 0, -1, 241, 131},
      {13005, 1, -1, 176, 163},
      {13008, 2, -1, 125, 195},
      {13012, 3, -1, 177, 227},
      {13011, 3, -1, 223, 227},
      {13014, 4, 5, 199, 285},
      {13002, 0, -1, 351, 131},
      {13004, 7, -1, 419, 166},
      {13007, 8, -1, 356, 221},
      {13010, 9, -1, 306, 250},
      {13013, 10, -1, 356, 285},
      {13006, 8, -1, 405, 221},
      {13009, 12, -1, 474, 250},
      {}}},
}};

// The number of real rows per page, which keeps loops off the padding row of page 3. It has to
// change together with the rows above.
const std::array<int32_t, 4> ElementTreeSizes{15, 15, 15, 14};

// The bounds are tested before the tables are indexed, since a negative page or node would turn
// into a huge size_t. The padding row of page 3, node 14, lies past the size 14 and so is no leaf,
// although nothing needs it.
bool IsElementTreeLeaf(int32_t page, int32_t node) {
  if (page < 0 || page > 3 || node < 0 || node >= ElementTreeSizes[size_t(page)]) return false;
  const TElementTree& tree = ElementTrees[size_t(page)];
  // Both needs count. On page 3, node 5 appears only as the second need of node 6, and that alone
  // makes it no leaf; node 6 is needed by no row and is one.
  return std::none_of(
      tree.begin(), tree.begin() + ElementTreeSizes[size_t(page)],
      [node](const TElementTreeNode& n) { return n.Need1 == node || n.Need2 == node; });
}

// Indexed by element page like ElementTrees. None of these ids has a row in the trees, so a search
// there does not find them.
const std::array<uint16_t, 4> FinalTreeSkills{10016, 11016, 12016, 13015};

// Zero is the id of an empty node and is refused before the search.
bool IsFinalTreeSkill(uint16_t id) {
  return id != 0 &&
         std::find(FinalTreeSkills.begin(), FinalTreeSkills.end(), id) != FinalTreeSkills.end();
}

// Walks the comma-separated list without changing it. With "12,,34" the items are "12", an empty
// one and "34"; the empty one matches nobody but still uses up one of the eight places.
bool FinalSkillsUnlocked(int32_t characterId) {
  constexpr int32_t listed = 8;
  const std::string& owners = ClientSettings.FinalSkillOwners;
  size_t at = 0;
  for (int32_t k = 0; k < listed && at < owners.size(); ++k) {
    // The last item has no comma after it, so find returns npos and min turns that into the end of
    // the string.
    const size_t end = std::min(owners.find(',', at), owners.size());
    const std::string item = owners.substr(at, end - at);
    char* stop = nullptr;
    const long id = std::strtol(item.c_str(), &stop, 10);
    // When strtol reads no digits it returns 0 and leaves stop at the start. Without the first
    // test an empty item would match a character id of 0. Text after the digits is ignored, so
    // "12x" counts as 12.
    if (stop != item.c_str() && id == characterId) return true;
    // Steps over the comma. After the last item this lands one past the size, which ends the loop
    // before substr could be called with it.
    at = end + 1;
  }
  return false;
}

// The top node comes first, then three columns of five from top to bottom, at x 94, 139 and 184.
// Skill 14019 stands in two columns, so a skill id does not identify a single node here.
const std::array<TMindNode, MindFixedNodes> MindTreeNodes{{{14001, 139, 84},
                                                           {14005, 94, 130},
                                                           {14011, 94, 171},
                                                           {14019, 94, 212},
                                                           {14002, 94, 253},
                                                           {0, 94, 294},
                                                           {14004, 139, 130},
                                                           {14010, 139, 171},
                                                           {14019, 139, 212},
                                                           {14006, 139, 253},
                                                           {0, 139, 294},
                                                           {14003, 184, 130},
                                                           {20006, 184, 171},
                                                           {20007, 184, 212},
                                                           {14012, 184, 253},
                                                           {0, 184, 294}}};

// Slot 16 gives k 0 and stands at 229, 84. Slot 22 gives k 6, the first of the lower rows, at 229,
// 130. Slot 61 gives k 45, so row 4 and column 7, at 544, 294. The range test also keeps r within
// rowTops. Skill 0 is returned in each case, as only the place is known here.
TMindNode MindSlotPlace(int32_t slot) {
  constexpr int32_t topRow = 6, perRow = 8;
  constexpr std::array<int16_t, 5> rowTops{130, 171, 212, 253, 294};
  if (slot < MindFixedNodes || slot >= MindNodes) return {};
  const int32_t k = slot - MindFixedNodes;
  if (k < topRow) return {0, int16_t(229 + 45 * k), 84};
  const int32_t r = (k - topRow) / perRow, c = (k - topRow) % perRow;
  return {0, int16_t(229 + 45 * c), rowTops[size_t(r)]};
}

// The order within a page is the order of that page's group in RebirthNodes: skill s of page p is
// node 1 + 7 * p + s. For p 2 and s 3 that is node 18, 12025 in both tables, so the two must be
// edited together.
const std::array<std::array<uint16_t, 7>, 4> RebirthTreeSkills{{
    {10020, 10022, 10024, 10023, 10021, 10025, 10026},
    {11020, 11021, 11022, 11023, 11024, 11025, 11026},
    {12020, 12023, 12026, 12025, 12021, 12024, 12022},
    {13019, 13022, 13024, 13023, 13021, 13020, 13025},
}};

// Each group is a root with two lines of three below it: node 1 leads to 2, 3, 4 and also to 5, 6,
// 7. The fifth node of a group therefore needs the root and not the node before it. Row 0 stays
// empty so that a need of 0 can never mean a real node.
const std::array<TRebirthNode, 29> RebirthNodes{{{},
                                                 {10020, 125, 120, 0},
                                                 {10022, 100, 160, 1},
                                                 {10024, 100, 200, 2},
                                                 {10023, 100, 240, 3},
                                                 {10021, 148, 160, 1},
                                                 {10025, 148, 200, 5},
                                                 {10026, 148, 240, 6},
                                                 {11020, 237, 120, 0},
                                                 {11021, 213, 160, 8},
                                                 {11022, 213, 200, 9},
                                                 {11023, 213, 240, 10},
                                                 {11024, 262, 160, 8},
                                                 {11025, 262, 200, 12},
                                                 {11026, 262, 240, 13},
                                                 {12020, 350, 120, 0},
                                                 {12023, 326, 160, 15},
                                                 {12026, 326, 200, 16},
                                                 {12025, 326, 240, 17},
                                                 {12021, 375, 160, 15},
                                                 {12024, 375, 200, 19},
                                                 {12022, 375, 240, 20},
                                                 {13019, 464, 120, 0},
                                                 {13022, 440, 160, 22},
                                                 {13024, 440, 200, 23},
                                                 {13023, 440, 240, 24},
                                                 {13021, 487, 160, 22},
                                                 {13020, 487, 200, 26},
                                                 {13025, 487, 240, 27}}};
