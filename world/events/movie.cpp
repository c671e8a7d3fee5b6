#include "world/events/movie.h"

#include "core/wire_transport.h"

TMovie* CurrentMovie = nullptr;
TStringList* MovieQueue = nullptr;

void TMovie::Update() {
  if (!FCtrl) return;
  FCtrl->MovieMode = FCtrl->MovieMode == 1 ? 2 : 0;
}
