#pragma once
// TTardyMe (status 255 of TFaint): a small looping light hangs over the fighter's head and
// follows it.
#include <cstdint>

class TTardyMe {
 public:
  explicit TTardyMe(int32_t owner) : Owner(owner) {}
  ~TTardyMe();
  TTardyMe(const TTardyMe&) = delete;
  TTardyMe& operator=(const TTardyMe&) = delete;

  int32_t Owner = 0;
  uint8_t Step = 1;

  void Run();
};
