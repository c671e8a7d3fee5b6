#pragma once
// The current mini-game (TSportManage, global SportManage).
#include <cstdint>

#include "platform/types.h"

class TSportManage {
 public:
  TSportManage() = default;
  ~TSportManage();
  TSportManage(const TSportManage&) = delete;
  TSportManage& operator=(const TSportManage&) = delete;
  // The current mini-game's kind, 0 while none runs.
  uint8_t GameKind = 0;
  // Makes the game object of the kind (1 big/small dice, 2 three dice, 3 chess-piece cards,
  // 4 lotto, 6 lotto machine) in its global, ending the game that ran; other kinds start none.
  void StartGame(uint8_t kind);
  // Frees the current game object and empties its global.
  void FreeGame();
  // Not built yet: the running game's frame and drawing; nothing moves or is drawn.
  void Update() {}
  void Draw() {}
  void DrawOver() {}
  // Not built yet: the running game's input; nothing is taken.
  void MouseMove(TShiftState, int32_t, int32_t) {}
  void MouseDown(TMouseButton, TShiftState, int32_t, int32_t) {}
  void MouseUp(TMouseButton, TShiftState, int32_t, int32_t) {}
  void Click() {}
  void DblClick() {}
};

extern TSportManage* SportManage;
