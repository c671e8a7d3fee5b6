#pragma once
// The skill trees as data: per element page (0 earth, 1 water, 2 fire, 3 wind) the skills of its
// nodes in node order, where each stands in the tree window and the nodes each needs; the fixed
// nodes of the mind page; the seven rebirth skills of each element with their places and the
// node each needs; the final skill of each element. The skill window walks the trees to offer the
// skills that follow a learned one; the tree windows lay their nodes out by them.
#include <array>
#include <cstdint>

struct TElementTreeNode {
  uint16_t SkillId = 0;
  // The nodes it needs, -1 for none; with both set either one is enough.
  int8_t Need1 = -1;
  int8_t Need2 = -1;
  int16_t X = 0;  // the node's place in the tree window
  int16_t Y = 0;
};

// Nodes 0..14 (wind 0..13); the final-skill placeholder that closes each page is not listed.
constexpr int32_t ElementTreeNodes = 15;
using TElementTree = std::array<TElementTreeNode, ElementTreeNodes>;
extern const std::array<TElementTree, 4> ElementTrees;
extern const std::array<int32_t, 4> ElementTreeSizes;
// Whether a node of an element page is a leaf: no node of the page needs it.
bool IsElementTreeLeaf(int32_t page, int32_t node);

// The final-skill placeholder that closes each element page, where it stands, and the final
// skill of each element, which a general or the child shows as the placeholder.
constexpr uint16_t FinalSkillPlaceholder = 14026;
constexpr int16_t PlaceholderX = 300, PlaceholderY = 160;
extern const std::array<uint16_t, 4> FinalTreeSkills;
bool IsFinalTreeSkill(uint16_t id);
// Whether the generals and the child of a character show their final skills themselves: the
// first eight ids of the FinalSkillOwners setting.
bool FinalSkillsUnlocked(int32_t characterId);

// The mind page's sixteen fixed nodes (skill 0: an empty node) and its free slots 16..61.
struct TMindNode {
  uint16_t SkillId = 0;
  int16_t X = 0;
  int16_t Y = 0;
};
constexpr int32_t MindFixedNodes = 16, MindNodes = 62;
extern const std::array<TMindNode, MindFixedNodes> MindTreeNodes;
// The place of a free mind slot 16..61: six at the top row, then five rows of eight.
TMindNode MindSlotPlace(int32_t slot);

// The rebirth skills R1..R7 of each element page.
extern const std::array<std::array<uint16_t, 7>, 4> RebirthTreeSkills;
// The 28 rebirth nodes 1..28 (index 0 unused) of the rebirth page, seven per element group: the
// skill, its place and the node it needs (0: a complete line of the group's element tree).
struct TRebirthNode {
  uint16_t SkillId = 0;
  int16_t X = 0;
  int16_t Y = 0;
  uint8_t Needs = 0;
};
extern const std::array<TRebirthNode, 29> RebirthNodes;
