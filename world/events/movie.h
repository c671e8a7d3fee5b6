#pragma once
// TMovie: a story scene (the running one is CurrentMovie); MovieQueue holds
// the names of the scenes waiting to play.
#include <string>

#include "platform/string_list.h"

class TDXDraw;

// Not built yet: reading and playing scene files: nothing is drawn, and every scene ends at its
// first update.
class TMovie {
 public:
  explicit TMovie(TDXDraw* owner) : Owner(owner) {}
  TMovie(const TMovie&) = delete;
  TMovie& operator=(const TMovie&) = delete;

  TDXDraw* Owner;
  std::string Scene;

  // Plays sty\<name>.sty.
  void Play(const std::string& name) { Scene = name; }
  // Advances the scene; a scene that has ended sets the story-scene state
  // of FCtrl from 1 to 2, or from any other value to 0. Scene files are not
  // read yet, so every scene ends at its first update.
  void Update();
  void Draw() {}
  void SortActors() {}
};

extern TMovie* CurrentMovie;
extern TStringList* MovieQueue;
