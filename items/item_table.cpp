#include "items/item_table.h"

#include <algorithm>

TFItem* FItem = nullptr;

const TItemRecord* TFItem::Record(uint16_t itemId) const {
  const auto it = Records.find(itemId);
  return it == Records.end() ? nullptr : &it->second;
}

std::string TFItem::GetName(uint16_t itemId) const {
  const TItemRecord* r = Record(itemId);
  if (!r) return {};
  const size_t n = std::min<size_t>((*r)[0], r->size() - 1);
  return std::string(reinterpret_cast<const char*>(r->data() + 1), n);
}
