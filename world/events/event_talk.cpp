// The event talk with the server: the position checks and clicks that start
// it, the replies that hold, continue and end it, and what it draws.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/frame_globals.h"
#include "core/identity_window.h"
#include "core/main_window.h"
#include "core/mouse_records.h"
#include "core/protocol.h"
#include "core/time_helpers.h"
#include "core/wire_transport.h"
#include "games/back_ground.h"
#include "games/body_set.h"
#include "games/shi_ba_do_main.h"
#include "games/sport_manage.h"
#include "games/water_war_bank_form.h"
#include "games/water_war_inn_ask_form.h"
#include "games/water_war_inn_form.h"
#include "games/zm_chess_back_grd.h"
#include "hud/officer_view.h"
#include "items/announce_form.h"
#include "items/inn_ans_form.h"
#include "items/inn_ask_form.h"
#include "items/inn_fnpc_form.h"
#include "items/inter_form.h"
#include "items/leave_word_form.h"
#include "items/money_account_form.h"
#include "items/npc_upgrade_form.h"
#include "items/sale_menu.h"
#include "items/thing_account_form.h"
#include "items/thing_sale_form.h"
#include "items/ware_menu.h"
#include "media/picture_store.h"
#include "media/text_system.h"
#include "social/couple_list.h"
#include "social/wedding_friend_list.h"
#include "world/characters/follow_npc.h"
#include "world/characters/hum_manage.h"
#include "world/characters/human.h"
#include "world/events/event_manage.h"
#include "world/events/map_npc.h"
#include "world/map/map.h"
#include "world/player/player.h"

namespace {
constexpr uint32_t CheckIntervalMs = 200;
constexpr int32_t CheckDistance = 20;
// Counted from TalkTime, which EndTalk stamps when a touch talk ends, so a player who stays beside
// the NPC is not drawn into the same talk again for six seconds.
constexpr uint32_t TouchRepeatMs = 6000;
constexpr int32_t ZoneClickReach = 150;
constexpr int32_t MarkedNpcId = 38010;
constexpr int32_t TalkLines = 5;

template <typename T>
bool Shown(const T* window) {
  // A window that was never made counts as not shown, so the long list below needs no null checks
  // of its own.
  return window && window->Visible;
}

// The windows during which a click on a role starts nothing.
bool ClickBlockingWindowShown() {
  // This form blocks clicks even while invisible, as long as a rest step is under way or the
  // resting flag is set.
  if (INNAnsForm && (INNAnsForm->Visible || INNAnsForm->RestStep != 0 || INNAnsForm->Resting))
    return true;
  return Shown(Px_Undeviating) || Shown(MoneyAccountForm) || Shown(ThingAccountForm) ||
         Shown(ThingSaleForm) || Shown(INNAskForm) || Shown(INNFNpcForm) ||
         Shown(Qe_AnnounceForm) || Shown(Qe_LeaveWordForm) || Shown(Hx_WareMenu) ||
         Shown(Px_NPCUpgradeForm) || Shown(Px_WeddingFriendList) || Shown(Px_CoupleList) ||
         Shown(Hx_SaleMenu) || Shown(ShiBaDoMain) || Shown(Oy_BackGround) ||
         Shown(Oy_ZMChessBackGrd) || Shown(Ep_BodySet) || Shown(WaterWarBankForm) ||
         Shown(WaterWarInnForm) || Shown(WaterWarInnAskForm);
}

// Close enough to touch: 40 pixels on each axis, 20 on the maps of scene mode 0.
bool WithinReach(const THuman& a, const THuman& b) {
  const int32_t reach = Player && Player->SceneMode != 0 ? 40 : 20;
  return std::abs(a.X - b.X) <= reach && std::abs(a.Y - b.Y) <= reach;
}

bool InRect(int32_t x, int32_t y, int32_t left, int32_t top, int32_t width, int32_t height) {
  // The right and bottom edges are outside: left 100 with width 40 covers x 100 to 139. Two
  // adjoining rectangles therefore never both hold a point, and a rectangle of zero width or
  // height holds none.
  return x >= left && x < left + width && y >= top && y < top + height;
}

void Request(uint8_t subCode) {
  // Here sub code 1 follows a click on a role, 2 a touch, 3 an entered area and 4 a door; 6 asks
  // for the next step of a running talk. Without a connection nothing is sent.
  if (FConnect) FConnect->Send(20, subCode);
}

bool IdleOutsideFights() {
  return Player && Player->FightState == 0;
}
}  // namespace

// The role number indexes Roles without a check, so callers must pass the number of an entry they
// have already found present. A role number other than 0 in PendingValue also tells RunPending
// that the talk has an NPC to post.
void TEventManage::StartTalk(int32_t role, uint8_t kind, uint8_t subCode) {
  TalkMap = EventMap;
  PendingValue = uint16_t(role);
  TalkNpc = role;
  PendingKind = kind;
  TriggerObject = Roles[size_t(role)].get();
  // Set here and not on the server's answer, so that the later checks of the same Process pass,
  // and those of the next passes, start no second talk.
  EventRunning = true;
  Request(subCode);
}

// Kind 8 is a door walked into and kind 4 a door clicked; both send the same sub code.
// PendingValue, TalkNpc and PendingKind keep their values, and since EndTalk leaves PendingValue
// at 0, a door talk started after it posts no NPC in RunPending.
void TEventManage::StartDoorTalk(uint16_t door, uint8_t kind) {
  CurrentDoor = door;
  ZoneValue = door;
  DoorMap = EventMap;
  ZoneKind = kind;
  TriggerObject = Doors[door].get();
  EventRunning = true;
  Request(4);
}

// The order of the checks is their priority: a door comes before a touch and a touch before an
// area. Each start sets EventRunning, which closes the remaining start checks, so one pass starts
// at most one talk.
void TEventManage::Process() {
  if (!Player) return;
  const TPlayer& p = *Player;
  const bool due = TimePassed(CheckIntervalMs + 1, LastCheckTime);
  // The two axes are added: a move of 12 and 9 since the last pass makes 21 and triggers a pass,
  // while 10 and 10 makes 20 and still waits for the interval.
  const bool moved = std::abs(p.X - LastCheckX) + std::abs(p.Y - LastCheckY) > CheckDistance;
  if (!due && !moved) return;
  // A pass caused by movement alone leaves the time as it was, so it does not put off the next
  // timed pass.
  if (due) LastCheckTime = Now();
  LastCheckX = p.X;
  LastCheckY = p.Y;
  if (!EventShown && !EventRunning && !AwaitingReply && IdleOutsideFights()) CheckDoors();
  if (!EventRunning && !AwaitingReply && IdleOutsideFights()) CheckTouch();
  // Unlike the other checks, the chase goes on while a talk runs or the player fights, so that the
  // chaser can still walk home. Only an awaited reply halts it.
  if (ChaseActive == 1 && !AwaitingReply) CheckChase();
  if (!EventRunning && Caught == 0 && !AwaitingReply && IdleOutsideFights()) CheckAreas();
}

// EventStateA remembers the door the player stands in, so that entering starts a talk once. Where
// doors overlap, the lowest number wins; the other one starts when the player leaves the first but
// is still inside it.
void TEventManage::CheckDoors() {
  TPlayer& p = *Player;
  for (uint16_t i = 1; i <= std::min<size_t>(DoorCount, DoorLimit); ++i) {
    const TDoor* door = Doors[i].get();
    if (!door || door->EventCount == 0) continue;
    if (!InRect(p.X, p.Y, door->X, door->Y, MapCellSize * door->Columns, MapCellSize * door->Rows))
      continue;
    // Still inside the door entered last: it starts nothing again.
    if (p.EventStateA == i) return;
    p.EventStateA = i;
    StartDoorTalk(i, 8);
    if (MouseInfo) MouseInfo->SetWorldCursor(10);
    p.EventWordA = 0;
    p.EventWordB = 0;
    return;
  }
  // Reached only when the player is in no door with events; clearing the number lets the same door
  // start again on the next entry.
  p.EventStateA = 0;
}

// Starts a talk with the first role, in number order, whose NPC the player stands next to. Roles
// with a zone are passed over, so coming near them is not enough.
void TEventManage::CheckTouch() {
  const TPlayer& p = *Player;
  for (int32_t i = 1; i <= std::min<int32_t>(RoleCount, RoleLimit); ++i) {
    const TRole* role = Roles[size_t(i)].get();
    ::TMapNpc* npc = RoleNpc(i);
    if (!role || !npc || npc->Hidden() || role->HasZone() || role->EventCount == 0) continue;
    if (!WithinReach(*npc, p) || !TimePassed(TouchRepeatMs, npc->TalkTime)) continue;
    StartTalk(i, 2, 2);
    return;
  }
}

// While the player is in the chase area and not yet caught, the chaser is sent after him;
// otherwise it walks home. Leaving the area does not end the chase: ChaseActive stays 1 until the
// chaser is home, so a player who returns earlier is followed again.
void TEventManage::CheckChase() {
  ::TMapNpc* chaser = RoleNpc(ChaserIndex);
  const TRole* role = ChaserIndex >= 0 && ChaserIndex <= int32_t(RoleLimit)
                          ? Roles[size_t(ChaserIndex)].get()
                          : nullptr;
  // The NPC or its role is gone, so the whole chase state is reset; otherwise each pass would look
  // for the same absent chaser.
  if (!chaser || !role) {
    ChaserIndex = 0;
    ChaseActive = 0;
    Caught = 0;
    return;
  }
  const TPlayer& p = *Player;
  const TArea& area = role->ChaseArea;
  // All four edges count as inside here, unlike in InRect: with Left 100 and Width 40, x 140 still
  // belongs to the area.
  const bool inArea = p.X >= area.Left && p.X <= area.Left + area.Width && p.Y >= area.Top &&
                      p.Y <= area.Top + area.Height;
  if (inArea && Caught == 0) {
    if (!EventRunning && p.FightState == 0 && WithinReach(*chaser, p)) {
      Caught = 1;
      // A walk to its own position stops the chaser where it is. From the next pass on Caught
      // sends it home, and until it arrives CheckAreas stays closed.
      chaser->WalkStraightTo({chaser->X, chaser->Y});
    } else {
      // The aim is the player's position at this pass, so it is renewed on every pass while he
      // moves.
      chaser->WalkStraightTo({p.X, p.Y});
    }
    return;
  }
  // The role's position lacks the map offset that the NPC's coordinates include, so it is added
  // before the two are compared.
  const int32_t homeX = role->X + (Map ? Map->OffsetX : 0);
  const int32_t homeY = role->Y + (Map ? Map->OffsetY : 0);
  if (chaser->X == homeX && chaser->Y == homeY) {
    ChaseActive = 0;
    Caught = 0;
    chaser->Pose = role->Direction;
    return;
  }
  chaser->WalkStraightTo({homeX, homeY});
}

// Works like CheckDoors, with EventStateB holding the role whose area the player is in. The end of
// a talk does not clear it, so the player has to leave the area before it can start again.
void TEventManage::CheckAreas() {
  TPlayer& p = *Player;
  for (int32_t i = 1; i <= std::min<int32_t>(RoleCount, RoleLimit); ++i) {
    const TRole* role = Roles[size_t(i)].get();
    const ::TMapNpc* npc = RoleNpc(i);
    if (!role || !npc || npc->Hidden() || role->EventCount == 0) continue;
    const TArea& a = role->Area;
    if (!InRect(p.X, p.Y, a.Left, a.Top, a.Width, a.Height)) continue;
    if (p.EventStateB == i) return;
    p.EventStateB = uint16_t(i);
    StartTalk(i, 3, 3);
    return;
  }
  p.EventStateB = 0;
}

// A click that no window, team state or busy NPC blocks first wipes the old speech. Then it either
// asks for the next step of the running talk or starts a talk with the role under the mouse.
void TEventManage::MouseDown() {
  if (!Player) return;
  const TPlayer& p = *Player;
  if (ClickBlockingWindowShown() || p.TeamState == 2 || p.EventNpcBusy != 0) return;
  RestoreSpeakerPose();
  SpeechA.clear();
  SpeechB.clear();
  // A request for the next step is already waiting for RunPending; further clicks add nothing to
  // it.
  if (ReportPending) return;
  if (EventRunning && p.FightState == 0 && !AwaitingReply) {
    // A click during a talk asks for its next step.
    ReportPending = true;
    return;
  }
  if (AwaitingReply || p.FightState != 0 || !HumManage) return;
  if (HumManage->HoverValid == 0 || HumManage->HoverKind != 3) return;
  const int32_t index = HumManage->HoverIndex;
  ::TMapNpc* npc = RoleNpc(index);
  const TRole* role =
      index >= 1 && index <= int32_t(RoleLimit) ? Roles[size_t(index)].get() : nullptr;
  if (!npc || !role || role->EventCount == 0) return;
  // A role with a zone answers a click only if its NPC stands by default, the player's StallState
  // is 0, and both distances are below 150 pixels; at exactly 150 the click is ignored.
  if (role->HasZone() &&
      !(npc->DefaultAction() == ActStand && p.StallState == 0 &&
        std::abs(npc->X - p.X) < ZoneClickReach && std::abs(npc->Y - p.Y) < ZoneClickReach))
    return;
  // Set before the request goes out; EndTalk takes the mark off again.
  if (npc->Id == MarkedNpcId) npc->TalkMark = true;
  Swallow = 1;
  StartTalk(index, 1, 1);
}

bool TEventManage::ClickZone() {
  if (!fMouse) return false;
  // The mouse position is relative to the view and the doors are in map coordinates, so the view's
  // corner is added.
  const int32_t x = fMouse->X + (Map ? Map->ViewX : 0);
  const int32_t y = fMouse->Y + (Map ? Map->ViewY : 0);
  for (uint16_t i = 1; i <= std::min<size_t>(DoorCount, DoorLimit); ++i) {
    const TDoor* door = Doors[i].get();
    if (!door || door->EventCount == 0) continue;
    if (!InRect(x, y, door->X, door->Y, MapCellSize * door->Columns, MapCellSize * door->Rows))
      continue;
    StartDoorTalk(i, 4);
    Swallow = 1;
    return true;
  }
  return false;
}

// Sends the request for the next step that clicks and server replies only note in ReportPending.
// While a reply is awaited or a dialog is open the note is kept, and it goes out once both are
// over.
void TEventManage::RunPending() {
  const bool sceneEnded = FCtrl && FCtrl->MovieMode == 2 && Form1 && Form1->MovieStill != 0;
  // A scene that has come to a standstill asks for the next step by itself, without a click.
  if (!ReportPending && !AwaitingReply && sceneEnded && EventRunning) ReportPending = true;
  if (!ReportPending || AwaitingReply || DialogOpen) return;
  ReportPending = false;
  Request(6);
  if (PendingValue == 0) return;
  if (const ::TMapNpc* npc = RoleNpc(PendingValue); npc && Ym_OfficerView)
    Ym_OfficerView->AddPost(npc->Id, true);
}

// EventShown keeps CheckDoors closed until EndTalk, even when no talk is running.
void TEventManage::RevDoorsSuspended(const std::string&) {
  EventShown = true;
  AwaitingReply = false;
  ReportPending = true;
  if (Form1 && FCtrl && Form1->MovieStill == 0 && FCtrl->MovieMode == 2) Form1->MovieStill = 1;
}

void TEventManage::EndTalk(const std::string&) {
  DialogOpen = false;
  if (InterForm) InterForm->Hide();
  EventRunning = false;
  EventShown = false;
  ReportPending = false;
  AwaitingReply = false;
  if (Player) Player->MoveLocked = 0;
  // The touch wait begins at the end of the talk, so a long talk does not use it up. The kind then
  // becomes 1, so that a second end does not stamp the time anew.
  if (PendingKind == 2) {
    if (::TMapNpc* npc = MapNpcAt(TalkNpc)) {
      npc->TalkTime = Now();
      PendingKind = 1;
    }
  }
  SpeechA.clear();
  SpeechB.clear();
  if (Form1) Form1->MovieStill = 0;
  if (FCtrl) FCtrl->MovieMode = 0;
  PendingValue = 0;
  ::TMapNpc* npc = MapNpcAt(TalkNpc);
  if (npc && npc->Id == MarkedNpcId) npc->TalkMark = false;
}

void TEventManage::RevStepDone(const std::string&) {
  AwaitingReply = false;
  ReportPending = true;
}

// While AwaitingReply is set, no check, click or step request gets through; RevStepDone,
// RevDoorsSuspended and EndTalk clear it.
void TEventManage::RevTalkHeld(const std::string&) {
  EventRunning = true;
  AwaitingReply = true;
}

// The player and up to four followers, in slots 1 to 4, stop and face the speaker. The speaker
// turns to the player only if its category allows it and it stands by default.
void TEventManage::TurnToSpeaker() {
  ::TMapNpc* npc = MapNpcAt(SpeakerIndex);
  if (!npc || !Player) return;
  TPlayer& p = *Player;
  p.SetAction(ActStand);
  p.FacePoint(npc->X, npc->Y);
  for (size_t k = 1; k <= 4; ++k) {
    if (THuman* follower = p.Followers[k].get()) {
      follower->SetAction(ActStand);
      follower->FacePoint(npc->X, npc->Y);
    }
  }
  switch (npc->NpcCategory) {
    case 11:
    case 12:
    case 14:
    case 15:
    case 16:
    case 22:
    case 23:
    case 24:
      return;
    default:
      break;
  }
  if (npc->DefaultAction() != ActStand) return;
  npc->SetAction(ActStand);
  npc->FacePoint(p.X, p.Y);
}

void TEventManage::RestoreSpeakerPose() {
  if (FacingChanged != 0)
    if (::TMapNpc* npc = MapNpcAt(SpeakerIndex)) npc->Pose = SavedPose;
  // Cleared even if the NPC is gone, so that a pose saved from one speaker is not put on a later
  // one.
  FacingChanged = 0;
  SavedPose = 0;
}

void TEventManage::DrawIndicators() {
  if ((SportManage && SportManage->Kind != 0) || !PicDB || !Map) return;
  if (FrameTime - MarkerTick > MarkerInterval) {
    MarkerTick = FrameTime;
    MarkerFrame = uint8_t((MarkerFrame + 1) % 10);
  }
  const bool small = Player && Player->SceneMode == 0;
  // A reference, so that the index found is stored in the member and looked up once per size; a
  // negative result is tried again on the next draw.
  int32_t& picture = small ? SmallMarkerPicture : MarkerPicture;
  if (picture < 0) picture = PicDB->GetIndex(small ? "icon_indicator_s" : "icon_indicator");
  const int32_t width = small ? 10 : 20;
  const int32_t height = small ? 17 : 34;
  // The ten frames lie one below the other: frame 3 of the large marker takes rows 102 to 136,
  // that of the small one 51 to 68.
  const TRect frame{0, height * MarkerFrame, width, height * MarkerFrame + height};
  const uint16_t mapNo = Player ? Player->MapNo : 0;
  for (uint16_t i = 1; i <= std::min<size_t>(DoorCount, DoorLimit); ++i) {
    const TDoor* door = Doors[i].get();
    if (!door || door->Marker.Kind != 2 || (door->Marker.X == 0 && door->Marker.Y == 0)) continue;
    if (mapNo == 12003 && i == 7) continue;
    PicDB->DrawLightAlphaRect(picture, door->Marker.X + Map->OffsetX - Map->ViewX - width / 2,
                              door->Marker.Y + Map->OffsetY - Map->ViewY - 20, frame, MarkerLevel);
  }
}

// The name's length is taken off every line, since later lines are indented below the text and not
// the name. With LineWidth 30 and a name of 6, each line holds 24; five lines show 120, and what
// is beyond that is not drawn.
void TEventManage::DrawTalkText(const std::string& Name, const std::string& Text, int32_t Top,
                                int32_t Left, int32_t LineHeight, int32_t LineWidth) {
  if (!TextRenderer) return;
  // A line no wider than the name leaves no room for the text: one
  // character a piece, rather than pieces of no length that never end.
  const size_t piece = size_t(std::max<int32_t>(1, LineWidth - int32_t(Name.size())));
  constexpr uint16_t White = 0xFFFF;
  TPoint end{};
  for (int32_t k = 0; k < TalkLines; ++k) {
    const size_t from = size_t(k) * piece;
    // The first line is drawn even for an empty text, so the name still appears.
    if (from >= Text.size() && k > 0) break;
    const std::string part = from < Text.size() ? Text.substr(from, piece) : std::string();
    if (k == 0)
      TextRenderer->TextOut14(Left, Top + 1, 0, White, 0, 800, LineHeight, Name + ": " + part,
                              nullptr, 0, end);
    else
      TextRenderer->TextOut14(Left + 12 * int32_t(Name.size()), Top + 1 + LineHeight * k, 0, White,
                              0, 800, LineHeight, part, nullptr, 0, end);
  }
}
