#pragma once
// The mini-game manager (TSportManage, global SportManage): which mini-game runs, its object,
// its frame calls and the main window's mouse handed on to it.
#include <cstdint>
#include <string>

#include "platform/types.h"

class TBaseSport;

class TSportManage {
 public:
  TSportManage() = default;
  virtual ~TSportManage();
  TSportManage(const TSportManage&) = delete;
  TSportManage& operator=(const TSportManage&) = delete;
  // The running game's kind, 0 while none runs: 1 big/small dice, 2 three dice, 3 chess-piece
  // cards, 4 lotto, 6 lotto machine, 255 the demonstration scene.
  uint8_t Kind = 0;
  // Makes the game object of a listed kind in its global; any other kind changes nothing. A game
  // still running is ended first, so that no object outlives its kind.
  void StartGame(uint8_t kind);
  // Frees the running game's object and empties its global; nothing while none runs.
  void FreeGame();
  // The player leaves the running game: asks the server (57/1) and holds event clicks until its
  // answer.
  void QuitGame();
  // The frame calls: the game's step, its drawing in the world layer and above the overlays.
  void Update();
  void Draw();
  void DrawOver();
  // The main window's mouse, handed to the running game by its kind.
  virtual void MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y);
  virtual void MouseMove(TShiftState shift, int32_t x, int32_t y);
  void Click();
  void DblClick();

 private:
  // The running game's object when it takes the mouse as a TBaseSport (kinds 2, 4, 255).
  TBaseSport* Sport() const;
  // Calls the running game's object, when there is one.
  template <typename F>
  void OnRunning(F&& call) const;
};

extern TSportManage* SportManage;

// A mini-game's picture of that pack kind, looked for in the packs when the store does not hold
// it yet; -1 when there is none.
int32_t SportPicture(const std::string& name, uint8_t kind);
