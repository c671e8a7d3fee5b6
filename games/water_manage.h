#pragma once
// The water war on the map (TWaterManage, global WaterManage): the ship replies, the hull test
// and the frame pass at sea.
#include <cstdint>
#include <string>
#include <vector>

class TWaterManage {
 public:
  // Not built yet: the marks and lights of the floating items and the mark over the local
  // player's target; none is kept or animated.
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
  // The frame pass: on a sea map (lake-battle role 2) with the ship interface on, the local
  // player's ship is steered; on the other maps of a battlefield the ship's gauges show their
  // values at once.
  void Draw();
  // Not built yet: the ship-skill cooldowns; none runs.
  void UpdateSkillCooldowns() {}
  // Not built yet: the boat icon, the shots with their lights and numbers, the floating items'
  // marks and lights, the wrecks and the effects at sea; nothing is drawn.
  void RunBoatIcon() {}
  void RunShots() {}
  void UpdateItemMarks() {}
  void UpdateItemLights() {}
  void UpdateWrecks() {}
  void DrawWrecks() {}
  void DrawEffects() {}
  // Not built yet: of what leaving the sea frees (the shots, the boat icon, the target mark, the
  // wrecks, the effects) only the gain effects are held, and they are dropped.
  void ClearSea();
  // Not built yet: the land and sea layouts of the mini-map frame, the status bar and the chat
  // bar; the layout stays as it is. Called after a map entry (code 3) and a boarding.
  void UpdateSeaLayout() {}
  // A map change (code 12), after the map's roles are set: without a fighting ship the ship
  // record is emptied; on a battlefield's map the ship interface is on, the ship lying still;
  // the sea's lights and the target are dropped.
  void EnterMap();
  // Not built yet: the ship skills' shots (64/1); the body changes nothing.
  void RevWaterWar(const std::string&) {}
  // 15/13, the ships of the players in view: pairs of player id and ship id to the end;
  // 15/14, one player's ship; 15/15, the local player's ship (0 none) and its fighting-ship
  // slot. Each is handed the body from its sub-code on; players not in the table are skipped.
  void RevShipList(const std::string& data);
  void RevOtherShip(const std::string& data);
  void RevOwnShip(const std::string& data);
  // The event NPC whose effect is shown, -1 for none.
  int32_t EffectNpc = -1;
  void ShowNpcEffect(uint16_t npc) { EffectNpc = npc; }
  // Not built yet: the boat icon of the local player's ship; only the last command (0 cruise,
  // 1 turn left, 2 turn right) is kept.
  uint8_t BoatCommand = 0;
  void SetBoatPicture(uint8_t command) { BoatCommand = command; }
  // Whether a map point lies inside the local player's hull, by the size of the ship's figure
  // and the player's heading.
  bool PointInHull(int32_t x, int32_t y) const;
  // Whether the ship skill is in one of the ship's four slots, its reload time has passed since
  // that slot's last use and the ship carries the gunpowder it costs.
  bool BoatSkillReady(uint16_t skillId) const;
  // Not built yet: the range of a ship skill against the water-warfare target; every target
  // counts as in range.
  bool BoatSkillInRange(uint16_t) const { return true; }
  // Whether the water-warfare target, a map character, fights on the player's side (character
  // kind 17 or 35).
  bool TargetIsAllied() const;
  // Not built yet: the ship-skill shot at the water-warfare target (64/1); the skill is only kept.
  uint16_t UsedBoatSkill = 0;
  void UseBoatSkill(uint16_t skillId) { UsedBoatSkill = skillId; }
  // The ground item that request 23/57 asks for while it is built, 0 otherwise.
  uint8_t PickupIndex = 0;
};

extern TWaterManage* WaterManage;
