#pragma once
// AddItemDescriptionRow: one goods row of an NPC shop list from the item
// table: the item's picture and name, what the item does and its price.
#include <cstdint>
#include <string>

class TQe_BiImgList;

// The description column's text: the effects with their bonuses, else a
// category word; the element; the level limit.
std::string ItemDescription(uint16_t itemId);
// Nothing for item 0.
void AddItemDescriptionRow(TQe_BiImgList& list, uint16_t itemId);
