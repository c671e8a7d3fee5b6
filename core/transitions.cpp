#include "core/main_window.h"

void TForm1::StartTransition(uint8_t kind) {
  if (OnTransitionDone) {
    auto done = std::move(OnTransitionDone);
    OnTransitionDone = nullptr;
    done();
  }
  TransKind = kind;
  ShowFrozen = 0;
  TransStep = 1;
  if (kind == 2) {
    TransStep = 15;
  } else if (kind == 4 || kind == 6 || kind == 8 || kind == 10 || kind == 12 || kind == 14) {
    TransStep = 20;
  }
}

// Not built yet: the steps' drawing. A transition ends at its first step, leaving
// the screen as its last step would, and tells whoever waits for it.
void TForm1::Transition() {
  if (TransKind == 0 || TransKind > 14) return;
  const uint8_t kind = TransKind;
  auto done = std::move(OnTransitionDone);
  OnTransitionDone = nullptr;
  if (kind == 1) {
    // A fade to black tells first, then freezes its dark frame: the world
    // stays hidden behind it until the next transition.
    if (done) done();
    if (StillBuf) CopyBufToStillBuf();
    ShowFrozen = 1;
    TransKind = 0;
    TransStep = 0;
    return;
  }
  TransKind = 0;
  TransStep = 0;
  ShowFrozen = 0;
  if (done) done();
}
