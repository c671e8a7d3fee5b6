#pragma once
// TVenderManage (global VenderManage): the stall whose goods the player last
// asked to see (23/32).
#include <cstdint>

class TVenderManage {
 public:
  uint32_t ViewOwnerId = 0;
};

extern TVenderManage* VenderManage;
