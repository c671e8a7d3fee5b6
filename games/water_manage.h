#pragma once
// The water war on the map (TWaterManage, global WaterManage).
#include <cstdint>
#include <string>
#include <vector>

class TWaterManage {
 public:
  // Not built yet: the water war's state for a newly entered map and its marks and lights;
  // none is kept or animated.
  void CheckMap(uint16_t) {}
  void RefreshMap() {}
  void AnimateThingMarks() {}
  void AnimateThingLights() {}
  void UpdatePlayerMark() {}
  // Not built yet: the mark over the local player's target; the kind marked is only kept.
  uint8_t MarkedKind = 0;
  void SetPlayerMark(uint8_t kind) { MarkedKind = kind; }
  // The gain effects put on the map, at their pixel positions.
  struct TGainEffect {
    int32_t X = 0;
    int32_t Y = 0;
  };
  std::vector<TGainEffect> GainEffects;
  void AddEffect(int32_t x, int32_t y) { GainEffects.push_back({x, y}); }
  // The frame pass: the local player's ship is steered while the map is a sea battle (map mode
  // 2). Not built yet: drawing the gain effects and marks; nothing is drawn.
  void Draw();
  // Not built yet: what these server messages change; each is handed the whole body and changes
  // nothing.
  void RevWaterWar(const std::string&) {}
  void RevShips(const std::string&) {}
  void RevShipOf(const std::string&) {}
  void RevOwnShip(const std::string&) {}
  // The event NPC whose effect is shown, -1 for none.
  int32_t EffectNpc = -1;
  void ShowNpcEffect(uint16_t npc) { EffectNpc = npc; }
  // Not built yet: the boat icon of the local player's ship; only the last command (0 cruise,
  // 1 turn left, 2 turn right) is kept.
  uint8_t BoatCommand = 0;
  void SetBoatPicture(uint8_t command) { BoatCommand = command; }
  // Not built yet: the hull's outline by ship kind and heading; until it is known the hull
  // covers only the 20-pixel cell under the local player's ship.
  bool HullCovers(int32_t x, int32_t y) const;
  // The ground item that request 23/57 asks for while it is built, 0 otherwise.
  uint8_t PickupIndex = 0;
};

extern TWaterManage* WaterManage;
