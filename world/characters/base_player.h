#pragma once
// TBasePlayer: the base of the players (the local player and the others):
// the party, followers, trail, stall and effect fields.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "world/characters/human.h"

class TFollowNpc;
class TCartNpc;
class TPetNpc;
class TLight;
class TVenderItem;

class TBasePlayer : public THuman {
 public:
  explicit TBasePlayer(int32_t pickId = 0);
  ~TBasePlayer() override;

  void Step() override;
  // Waypoints, trail and the party's dragging, then the movement update.
  void UpdateMove() override;
  void SetAction(uint8_t action) override;
  // Hidden players, party members in fights and disguised camp-war enemies get no texts.
  void DrawOverlay() override;
  // The stall's title over an open stall.
  void DrawStallSign();
  // The organisation emblem beside the organisation name, by the display option.
  void DrawLabel();
  // On a camp-war map a defender wearing item 23199 (or whose party leader wears it) is
  // unknown to an attacker.
  bool DisguisedInCampWar() const;
  // The stall's sign, title and goods view go.
  virtual void ClearStall();
  // Opens the stall under the sign "Stall<sign>"; the title keeps 14 characters.
  void OpenStall(const std::string& title, uint8_t sign);
  // The figure with the marks that belong to it: party mark and banner,
  // rising text, stall sign picture, ring light, waiting sign and the light
  // of action 59; nothing for players that are not shown.
  void DrawPlayer();
  // A text (and a number) rising over the head for about a second.
  void ShowRisingText(const std::string& text, int32_t number);
  void SetTeamMark() { TeamMark = 1; }
  void ClearTeamMark() { TeamMark = 0; }
  // The ring effect at the feet, played once.
  void StartRingLight();
  void StartWaiting();
  void StopWaiting() { Waiting = 0; }
  // Puts the character on the ship of the NPC record of the id, lying still; an id the NPC table
  // lacks changes nothing. The local player's ship skills go onto the shortcut bar.
  void SetShip(uint16_t npcId);
  // The first party place 0..4 that holds the player itself, 0 when none.
  uint8_t OwnMemberIndex() const;

  // The slot 1..4 whose present follower walks at that place behind the
  // player, 0 when none.
  int32_t FollowerSlotOfOrder(uint8_t order) const;
  // The slot 1..4 whose present follower has the id, 0 when none.
  int32_t FollowerIndexOfId(int32_t id) const;
  // The first slot 1..4 without a present follower, 0 when all are taken.
  int32_t FreeFollowerSlot() const;
  // The first slot 1..4 whose present follower is ridden, 0 when none.
  int32_t RiddenFollowerSlot() const;
  // Puts the NPC of the id into a slot 1..4 as the last in the line; false
  // when the slot is out of range or the id already follows the player. The
  // local player's new follower is set up from its NPC record and, when
  // announced, told to the player.
  bool AddFollower(int32_t slot, uint16_t npcId, bool announce);
  // Takes the follower of a slot 1..4 out of the line; the rest close up.
  void RemoveFollower(int32_t slot);
  void SetFollowerName(int32_t slot, const std::string& name);
  // Every present follower behind the given place moves up one.
  void RenumberFollowers(uint8_t order);
  // A fresh, absent follower object in the slot, picked as the one before.
  void ReplaceFollower(int32_t slot);
  // The followers walk to the trail points by their order; on water and
  // while ridden they stand on the player.
  void FollowTrail();
  // After the player was put on a point: the followers stand scattered
  // around it and the cart on it.
  void JumpWithFollowers(int32_t x, int32_t y);
  // A far player standing on its point each frame: it stands, and its
  // followers and cart are put around it again only when they no longer
  // stand where a jump to that point leaves them, since each jump draws
  // their places anew.
  void StayJumpedAt(int32_t x, int32_t y);
  // Staff always show the same figure, whatever the server sends.
  void ApplyStaffLook();
  // Mounts the present follower of the id; the speed NPC chooses the
  // walking speed. An id of no present follower changes nothing.
  void RideFollower(uint32_t mountId, uint32_t speedNpcId);
  // Gets off the ridden follower; the player stands.
  void Dismount();
  // Gets off the war chariot, which stays where the player stands; the player stands.
  void LeaveChariot();

  int32_t LeaderId = 0;
  int32_t SelectedMemberId = 0;
  std::array<TTeamMember, 5> Members{};  // 1..MemberCount
  uint8_t MemberCount = 0;
  uint8_t SiegeFlag = 0;  // 1 while the player takes part in a siege war
  std::array<std::unique_ptr<TFollowNpc>, 5> Followers;  // slots 1..4
  std::array<TWaypoint, 5> Trail{};                      // entry 0 the newest
  uint8_t BannerFrame = 0;
  uint32_t BannerTime = 0;
  uint8_t StallOpen = 0;
  std::string StallTitle;  // at most 14 characters
  int32_t StallPicture = -1;
  std::unique_ptr<TVenderItem> StallGoods;
  uint8_t TeamMark = 0;
  uint8_t Waiting = 0;
  int32_t WaitPicture = 0;
  uint8_t WaitFrame = 0;
  double WaitTime = 0;
  int32_t OrganNo = 0;
  uint8_t Hidden = 0;
  std::unique_ptr<TLight> RingLight;
  std::unique_ptr<TLight> PoseLight;
  std::unique_ptr<TCartNpc> Cart;
  std::unique_ptr<TPetNpc> Companion;
  uint16_t MapSpeed = 0;  // on the maps 49911..49915, in 1/500 pixel per ms
  // The mechanism companion's kind 1..4, which chooses its figure.
  uint8_t CompanionKind = 0;
  // The screen line that the marks over the figure stand on.
  int32_t MarkAnchorY() const;
  // Removes the player's side lights.
  void ClearSideLights();

 private:
  void WalkWaypoints();
  // The marks of DrawPlayer, each drawn only while it is on.
  void DrawTeamMark(int32_t y0);
  void DrawBanner(int32_t y0);
  void DrawRingLight();
  void DrawWaitingSign();
  void DrawPoseLight();
  void LeadTheParty();
  // The player's own part of a jump: it stands, on the ground of the point.
  void StandOnJumpPoint(int32_t x, int32_t y);
  // The followers present and the cart stand where a jump to the point
  // left them, and the trail lies scattered around it.
  bool RetinueJumpedTo(int32_t x, int32_t y) const;
};

// The picture name of stall sign n.
inline std::string StallSignName(uint8_t sign) {
  return "Stall" + std::to_string(sign);
}

// The race maps, where each player's speed is its own.
inline bool IsRaceMap(uint16_t mapNo) {
  return mapNo >= 49911 && mapNo <= 49915;
}
