#pragma once
// The water war on the map (TWaterManage, global WaterManage): the ship replies, the hull test,
// and what the client draws at sea that is not a character: the boat icon, the target mark, the
// floating items' lights and pick marks, the wrecks, the small effects and the ship gauges.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "fight/fight_number.h"
#include "games/sea_warfare.h"
#include "media/light.h"
#include "platform/clock.h"

// A sinking wreck: a light that keeps the map point it sinks at.
class TWreck : public TLight {
 public:
  int32_t MapX = 0;
  int32_t MapY = 0;
};

class TWaterManage {
 public:
  static constexpr size_t WreckSlots = 40;
  static constexpr size_t EffectSlots = 3;
  static constexpr size_t ItemSlots = 255;

  // The floating items' pick marks (stepped and drawn, under the characters) and lights (drawn;
  // stepped in UpdateItemLights), and the mark over the local player's target: called by the
  // frame tick only on a sea map.
  void AnimateThingMarks();
  void AnimateThingLights();
  void UpdatePlayerMark();
  // The mark over the local player's water-war target, made or dropped for its kind.
  void SetPlayerMark();
  // Whether the local player's water-war target is still there.
  bool TargetExists() const;
  std::unique_ptr<TLight> TargetMark;
  // The mark drawn once more, over the figures of the character pass.
  void DrawTargetMark();
  // A short effect at a screen point, in the first of three free slots (none free: none).
  void AddEffect(int32_t x, int32_t y);
  std::array<std::unique_ptr<TLight>, EffectSlots + 1> Effects{};  // 1..3
  // How many effect slots play.
  int32_t EffectCount() const;
  // The frame pass: on a sea map (lake-battle role 2) with the ship interface on, the local
  // player's ship is steered; on the other maps of a battlefield the ship's gauges show their
  // values at once.
  void Draw();
  // Each ship-skill slot whose reload time has passed since its last use is no longer busy;
  // the status bar's mirrored slots are refreshed.
  void UpdateSkillCooldowns();
  // The boat icon is restarted when its picture or frame range changed, and in every frame once
  // a turn's second is over, so that it stands on its first frame.
  void RunBoatIcon();
  // The shots in slot order: each waits for its delay, flies, then shows its impact or splash
  // and is freed once its light and numbers are done; a shot whose end is gone is freed.
  void RunShots();
  // The shots' lights keep their map points while the view scrolls, then are stepped and drawn.
  void RunShotLights();
  // The floating damage numbers follow their shots' map points; finished ones are freed.
  void RunNumbers();
  static constexpr size_t ShotSlots = 250;
  std::array<std::unique_ptr<TSeaWarfare>, ShotSlots + 1> Shots{};  // 1..250
  std::array<std::unique_ptr<TNumber>, ShotSlots + 1> SailorNumbers{};
  std::array<std::unique_ptr<TNumber>, ShotSlots + 1> ArmourNumbers{};
  // The first free shot slot 1..250, 0 when all are taken.
  size_t FreeShotSlot() const;
  // The shot and both of its numbers go.
  void FreeShot(size_t slot);
  int32_t ShotCount = 0;
  int32_t PendingSailorLoss = 0, PendingArmourLoss = 0, PendingArmsCost = 0;
  // Per ground-item slot 1..255: the pick mark of an item the player may take, and the item's
  // light in place of its picture.
  void UpdateItemMarks();
  void UpdateItemLights();
  std::array<std::unique_ptr<TLight>, ItemSlots + 1> ItemLights{};
  std::array<std::unique_ptr<TLight>, ItemSlots + 1> ItemMarks{};
  // The wrecks follow the view from their map points; ended ones are freed.
  void UpdateWrecks();
  void DrawWrecks();
  // An event NPC that starts to vanish (22/3) at sea leaves a wreck when it stands on the screen
  // and its NPC record gives a ship kind 1..6.
  void AddWreck(uint16_t npcSlot);
  std::array<std::unique_ptr<TWreck>, WreckSlots + 1> Wrecks{};  // 1..40
  int32_t WreckCount() const;
  void FreeFinishedEffects();
  void DrawEffects();
  // Leaving the sea: the shots, the boat icon, the target mark, the wrecks and the effects go;
  // the items' lights and marks stay.
  void ClearSea();
  // The land and sea layouts of the mini-map frame, the status bar and the chat bar by the
  // map's lake-battle role. Called after a map entry (code 3) and a boarding.
  void UpdateSeaLayout();
  // The ship gauges (sailors, armour, arms, jewel) inside the status bar's ship layout, on the
  // battlefield's head and sea maps only.
  void DrawShipStatus(int32_t x, int32_t y, int32_t sailors, int32_t armour, int32_t arms,
                      int32_t jewel, int32_t sailorMax, int32_t armourMax, int32_t armsMax,
                      int32_t jewelMax) const;
  // A map change (code 12), after the map's roles are set: without a fighting ship the ship
  // record is emptied; on a battlefield's map the ship interface is on, the ship lying still;
  // the sea's lights and the target are dropped.
  void EnterMap();
  // 64/1, handed the body from its sub-code on: kind 1 keeps the damage values of the attack
  // to come; kind 2 applies them, charges the attacker's arms, starts the skill's reload and
  // starts the shots, when the attack is to be seen.
  void RevShot(const std::string& data);
  // 15/13, the ships of the players in view: pairs of player id and ship id to the end;
  // 15/14, one player's ship; 15/15, the local player's ship (0 none) and its fighting-ship
  // slot. Each is handed the body from its sub-code on; players not in the table are skipped.
  void RevShipList(const std::string& data);
  void RevOtherShip(const std::string& data);
  void RevOwnShip(const std::string& data);
  // The boat icon of the local player's ship by its kind and the steering step: 1 a turn to
  // the right, 2 to the left (each plays its turn for a second), any other keeps its side still.
  void SetBoatPicture(uint8_t turn);
  std::unique_ptr<TLight> BoatIcon = std::make_unique<TLight>();
  uint8_t BoatFirstFrame = 1;
  uint8_t BoatLastFrame = 1;
  std::string BoatPicture;
  TDateTime BoatStamp = 0;
  // Whether a map point lies inside the local player's hull, by the size of the ship's figure
  // and the player's heading.
  bool PointInHull(int32_t x, int32_t y) const;
  // Whether the ship skill is in one of the ship's four slots, its reload time has passed since
  // that slot's last use and the ship carries the gunpowder it costs.
  bool BoatSkillReady(uint16_t skillId) const;
  // Whether the water-warfare target lies within the ship skill's range: 24 pixels a step of
  // range, and 50 more.
  bool BoatSkillInRange(uint16_t skillId) const;
  // Whether the water-warfare target, a map character, fights on the player's side (character
  // kind 17 or 35).
  bool TargetIsAllied() const;
  // The ship skill fired at the water-warfare target (64/1): nothing is sent without a target or
  // at one that is neither a player nor an event NPC.
  void UseBoatSkill(uint16_t skillId);
  // The ground item that request 23/57 asks for while it is built, 0 otherwise.
  uint8_t PickupIndex = 0;
};

extern TWaterManage* WaterManage;
