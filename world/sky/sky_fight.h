#pragma once
// TTq_SkyFight (global SkyFight): timed effects tied to places and players:
// the fixed light of maps 49901 and 49910, a one-shot light at the map's
// first event NPC, and the light effect over a player of message 23/113.
// Made once by the start-up loader.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "media/light.h"

class THuman;
class TTq_HoldMapLight;

// The light effect over one player: two lights in four stages.
class TTq_PlayerLight {
 public:
  // The character of the id: another player on the map, else the local player, else none.
  static THuman* FindPlayer(int32_t Id);
  // One frame of its stages; nothing while the player is not on the map.
  void Step();

  TLight LightA;
  TLight LightB;
  int32_t PlayerId = 0;
  int32_t Stage = 1;
  bool Done = false;
};

class TTq_SkyFight {
 public:
  TTq_SkyFight();
  ~TTq_SkyFight();
  TTq_SkyFight(const TTq_SkyFight&) = delete;
  TTq_SkyFight& operator=(const TTq_SkyFight&) = delete;

  // Every frame, also in fights.
  void Update();
  // Before the characters: the map's fixed light.
  void DrawBack();
  // After the clouds: the NPC's light and the player lights.
  void DrawFront();
  // Message 23/113: the player id at body offsets 2 to 5.
  void AddPlayerLight(const std::string& Body);
  void Clear();

  std::unique_ptr<TTq_HoldMapLight> HoldLight;
  std::unique_ptr<TTq_HoldMapLight> SecondLight;
  // Free slots hold none.
  std::vector<std::unique_ptr<TTq_PlayerLight>> PlayerLights;
  int32_t PlayerLightCount = 0;

 private:
  void UpdateHoldLight();
  void UpdateSecondLight();
  void UpdatePlayerLights();
};

extern TTq_SkyFight* SkyFight;
