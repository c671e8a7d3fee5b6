#pragma once
// The sky-fight lights above the map (TTq_SkyFight, global SkyFight), made by
// the start-up loader.
#include <string>

// Not built yet: the sky-fight lights: none is kept or drawn, and the server
// message changes nothing.
class TTq_SkyFight {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevPlayerLight(const std::string&) {}
  void Update() {}
  void DrawBack() {}
  void DrawFront() {}
  void Clear() {}
};

extern TTq_SkyFight* SkyFight;
