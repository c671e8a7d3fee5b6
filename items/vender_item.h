#pragma once
// TVenderItem: the goods view of one player's stall.
#include <cstdint>
#include <string>

// Not built yet: the goods list's cells and drawing, which the stall's goods message fills; the
// view keeps the stall's title and owner.
class TVenderItem {
 public:
  void Load(const std::string& title, int32_t ownerId) {
    Title = title;
    OwnerId = ownerId;
  }
  std::string Title;
  int32_t OwnerId = 0;
};
