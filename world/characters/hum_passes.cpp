// The manager's per-frame passes over the character tables: construction,
// picking, clicks, movement, the draw list and the character and overlay
// passes.
#include <algorithm>
#include <string>

#include "core/wire_transport.h"
#include "games/sport_manage.h"
#include "games/water_manage.h"
#include "hud/option_form.h"
#include "items/gd_thing_manage.h"
#include "media/light.h"
#include "media/picture_store.h"
#include "platform/files.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/cart_npc.h"
#include "world/characters/follow_npc.h"
#include "world/characters/foreign_npc.h"
#include "world/characters/gar.h"
#include "world/characters/gar_npc.h"
#include "world/characters/hum_manage.h"
#include "world/characters/pet_npc.h"
#include "world/characters/players.h"
#include "world/events/event_manage.h"
#include "world/events/map_npc.h"
#include "world/map/ground_obj.h"
#include "world/map/map.h"
#include "world/player/player.h"

// Steps the characters of the map once per frame, lists them by depth and draws them, and turns
// picking ids into characters for the mouse. The ids share one number range whose ground part
// grows with the map, so Decode, ObjectPickId and the draw passes have to agree on its layout.
// BuildDrawList must run before DrawHumans and DrawOverlays, which walk the same sorted list. Its
// entries hold ids and not pointers, so both passes look each character up again and skip what has
// gone since. DrawHumans also frees NPCs that stop being present while they are drawn.
TSlotTable<TGarNpc, 201, THumManage> NpcHumans;
TSlotTable<TForeignNpc, 11, THumManage> ObjectHumans;

namespace {
// The last id of each fixed range: 0 is the local player, 1..800 other players, 801..900 event
// NPCs, 901..904 the local player's followers. Then come the map's g ground objects, 200 NPCs, 10
// object characters and the cart. With g = 100 these are 905..1004, 1005..1204, 1205..1214 and
// 1215.
constexpr int32_t LastPlayerPick = 800;
constexpr int32_t LastEventNpcPick = 900;
constexpr int32_t LastFollowerPick = 904;
constexpr int32_t NpcPicks = 200;
constexpr int32_t ObjectPicks = 10;

// A negative count is set back to 0 in EventManage itself, so a call matters even when its result
// is dropped. The cap keeps loops that start at 1 inside MapNpcs.
int32_t RoleCount() {
  if (!EventManage) return 0;
  if (EventManage->RoleCount < 0) EventManage->RoleCount = 0;
  return std::min<int32_t>(EventManage->RoleCount, int32_t(MapNpcCount) - 1);
}

int32_t LocalFollowerCount() {
  return Player ? std::min<int32_t>(Player->FollowerCount, 4) : 0;
}

// A slot can hold a player that is not present; the passes treat it like an empty one.
TPlayers* PresentPlayer(int32_t slot) {
  TPlayers* p = Players[size_t(slot)];
  return p && p->Present ? p : nullptr;
}

// The followers of a player in their walking order, present ones only.
template <typename F>
void ForFollowersByOrder(TBasePlayer& owner, F&& each) {
  const int32_t count = std::min<int32_t>(owner.FollowerCount, 4);
  for (int32_t order = 1; order <= count; ++order) {
    // Slot 0 means that no follower has this place in the order. Any other slot is used without a
    // null test, so it has to hold a follower.
    const int32_t slot = owner.FollowerSlotOfOrder(uint8_t(order));
    if (slot != 0) each(*owner.Followers[size_t(slot)]);
  }
}

// Gives -1 while there is no picture store, so a result of 0 or more also proves that PicDB
// exists.
int32_t ScaledPicture(const std::string& name) {
  return PicDB ? PicDB->GetIndex(name) : -1;
}
}  // namespace

THumManage::THumManage() {
  ShadowPicture = ScaledPicture("Shadow");
  // These two bitmaps have to be loaded before their indexes are asked for below.
  if (PicDB) {
    PicDB->LoadBitmap(AppPath + "pic\\", "Horse_Shadow", 0);
    PicDB->LoadBitmap(AppPath + "pic\\", "Monster_Shadow", 0);
  }
  HorseShadowPicture = ScaledPicture("Horse_Shadow");
  MonsterShadowPicture = ScaledPicture("Monster_Shadow");
  static const std::array<const char*, 12> counters = {
      "icon_KillEmyNum", "icon_DeadMan",   "icon_nopass",    "icon_DeadNum",
      "icon_DeadMan",    "icon_KillerNo1", "icon_KillerNo2", "icon_KillerNo3",
      "icon_Chop",       "icon_Alives",    "PersonaExp",     "TeamExp"};
  // The names count from 0 and the icons from 1, so the first name lands in CounterIcons[1].
  // Entries 2 and 5 share one picture.
  for (size_t i = 0; i < counters.size(); ++i) CounterIcons[i + 1] = ScaledPicture(counters[i]);
  BannerPicture = ScaledPicture("Banner");
  if (BannerPicture >= 0) {
    // The six frames are stacked, so a banner 120 pixels high has frames of 20.
    BannerFrameHeight = uint16_t(PicDB->GetHeight(BannerPicture) / 6);
    BannerWidth = uint16_t(PicDB->GetWidth(BannerPicture));
  }
  FanPicture = ScaledPicture("icon_Fan");
  if (FanPicture >= 0) {
    FanHeight = uint16_t(PicDB->GetHeight(FanPicture));
    FanWidth = uint16_t(PicDB->GetWidth(FanPicture));
  }
  HumPicture = ScaledPicture("Hum1");
  for (int32_t i = 1; i <= 7; ++i) {
    FacePictures[size_t(i)] = ScaledPicture("f00" + std::to_string(i));
    SmallFacePictures[size_t(i)] = ScaledPicture("sf00" + std::to_string(i));
  }
  for (int32_t i = 1; i <= 4; ++i)
    HeadPictures[size_t(i)] = ScaledPicture("head" + std::to_string(i));
  // The camp light plays only in camp wars, which start it where it shows.
  CampLight = std::make_unique<TLight>();
  GuestWarPicture = ScaledPicture("icon_GuestWar");
}

// NpcHumans and ObjectHumans are globals that outlive the manager, so they are emptied here. The
// player table is left alone; FreePlayerTable is separate.
THumManage::~THumManage() {
  ClearFireworks();
  ClearNpcs();
  ClearObjectHumans();
}

// Slot 0 is freed too, although the loops here start at 1. The count goes to 0 so that they stop
// at once.
void THumManage::ClearNpcs() {
  NpcHumans.FreeFrom(0);
  NpcCount = 0;
}

void THumManage::ClearObjectHumans() {
  ObjectHumans.FreeFrom(0);
  ObjectCount = 0;
}

// A negative id comes back invalid, with kind 0 and the index given. An id above the cart's is
// valid but also has kind 0, so callers must look at the kind as well as at Valid.
TPick THumManage::Decode(int32_t pickId, int32_t groundCount, int32_t index) {
  TPick pick{0, pickId, index, 0};
  if (pickId < 0) return pick;
  pick.Valid = 1;
  const int32_t g = groundCount;
  // The base is one less than the first id of a range, so table indexes start at 1. With 100
  // ground objects the id 1010 is an NPC, and 1010 - 1004 gives index 6.
  const auto in = [&](int32_t first, int32_t last, uint8_t kind, int32_t base) {
    if (pickId < first || pickId > last) return false;
    pick.Kind = kind;
    pick.Index = pickId - base;
    return true;
  };
  if (pickId == 0) {
    pick.Kind = PickSelf;
    // The first range that matches has already written kind and index, and ends the chain, so the
    // branch body is empty. On a map without ground objects that range runs from 905 to 904 and
    // matches nothing.
    pick.Index = 0;
  } else if (in(1, LastPlayerPick, PickPlayer, 0) ||
             in(LastPlayerPick + 1, LastEventNpcPick, PickEventNpc, LastPlayerPick) ||
             in(LastEventNpcPick + 1, LastFollowerPick, PickFollower, LastEventNpcPick) ||
             in(LastFollowerPick + 1, LastFollowerPick + g, PickGround, LastFollowerPick) ||
             in(LastFollowerPick + g + 1, LastFollowerPick + g + NpcPicks, PickNpc,
                LastFollowerPick + g) ||
             in(LastFollowerPick + g + NpcPicks + 1, LastFollowerPick + g + NpcPicks + ObjectPicks,
                PickObject, LastFollowerPick + g + NpcPicks)) {
  } else if (pickId == LastFollowerPick + g + NpcPicks + ObjectPicks + 1) {
    pick.Kind = PickCart;
    pick.Index = 1;
  }
  return pick;
}

// With 100 ground objects, index 3 gives 904 + 100 + 200 + 3 = 1207. The id depends on the current
// map, so one made under another ground count names something else.
int32_t THumManage::ObjectPickId(int32_t index) {
  return LastFollowerPick + MapGroundCount() + NpcPicks + index;
}

void THumManage::SetHoverObject(int32_t pickId) {
  // The old index goes in because Decode hands it back for ids that name no table entry.
  const TPick p = Decode(pickId, MapGroundCount(), HoverIndex);
  HoverValid = p.Valid;
  HoverId = pickId;
  HoverIndex = p.Index;
  HoverKind = p.Kind;
}

void THumManage::SetClickObject(int32_t pickId) {
  const TPick p = Decode(pickId, MapGroundCount(), ClickIndex);
  ClickValid = p.Valid;
  ClickId = pickId;
  ClickIndex = p.Index;
  ClickKind = p.Kind;
}

// Presence is not tested, so a caller may get a character that is in its table but not shown.
// Negative indexes are raised to 0, and player index 0 is the local player's own entry in Players.
THuman* THumManage::HumanOfPick(uint8_t kind, int32_t index) {
  switch (kind) {
    case PickSelf:
      return Player;
    case PickPlayer:
      return Players[size_t(std::max(index, 0))];
    case PickEventNpc:
      return MapNpcAt(index);
    case PickFollower:
      return Player && index >= 1 && index <= 4 ? Player->Followers[size_t(index)].get() : nullptr;
    case PickNpc:
      return NpcHumans[size_t(std::max(index, 0))];
    case PickObject:
      return ObjectHumans[size_t(std::max(index, 0))];
    case PickCart:
      return Player ? Player->Cart.get() : nullptr;
    default:
      return nullptr;
  }
}

// Takes the mark from the local player, its followers and cart, and from the characters of the
// four map tables. ClickHoveredHuman and DoubleClickHovered call it before they hand the click on,
// so a mark set by the click survives.
void THumManage::ClearSelections() {
  if (Player) {
    Player->Selected = 0;
    for (int32_t slot = 1; slot <= LocalFollowerCount(); ++slot)
      if (auto& f = Player->Followers[size_t(slot)]) f->Selected = 0;
    if (Player->Cart) Player->Cart->Selected = 0;
  }
  for (int32_t slot = 1; slot <= HighestPlayerSlot; ++slot)
    if (TPlayers* p = PresentPlayer(slot)) p->Selected = 0;
  for (int32_t i = 1; i <= RoleCount(); ++i)
    if (TMapNpc* npc = MapNpcs[size_t(i)]) npc->Selected = 0;
  for (int32_t i = 1; i <= std::min(NpcCount, NpcPicks); ++i)
    if (TGarNpc* npc = NpcHumans[size_t(i)]; npc && npc->Present) npc->Selected = 0;
  for (int32_t i = 1; i <= std::min(ObjectCount, ObjectPicks); ++i)
    if (TForeignNpc* o = ObjectHumans[size_t(i)]; o && o->Present) o->Selected = 0;
}

void THumManage::ClickHoveredHuman() {
  if (!FCtrl || FCtrl->InWorld == 0) return;
  // The old click is dropped first, so a click on empty ground leaves nothing clicked.
  SetClickObject(-1);
  ClearSelections();
  if (!HoverValid) return;
  // Decodes the hovered id afresh, which sets ClickKind and ClickIndex for the next line and for
  // whatever Click reads.
  SetClickObject(HoverId);
  if (THuman* clicked = HumanOfPick(ClickKind, ClickIndex)) clicked->Click();
}

void THumManage::DoubleClickHovered() {
  // The hovered id is taken over even when it is -1, which clears the clicked object.
  SetClickObject(HoverId);
  ClearSelections();
  if (!HoverValid) return;
  if (THuman* h = HumanOfPick(HoverKind, HoverIndex)) h->DoubleClick();
}

// The order of steps is fixed: the local player moves before its followers and cart, while those
// of other players move before their owners, who step in a second loop. Nothing moves while the
// world is paused.
void MoveAllHumans() {
  if (!Player || (FCtrl && FCtrl->WorldPaused)) return;
  Player->Step();
  ForFollowersByOrder(*Player, [](TFollowNpc& f) { f.Step(); });
  if (Player->Cart && Player->Cart->Present) Player->Cart->Step();
  // Without a manager the player loops run zero times, but the event NPCs below still step.
  const int32_t last = HumManage ? HumManage->HighestPlayerSlot : 0;
  for (int32_t slot = 1; slot <= last; ++slot) {
    TPlayers* p = PresentPlayer(slot);
    if (!p) continue;
    ForFollowersByOrder(*p, [](TFollowNpc& f) { f.Step(); });
    if (p->Cart && p->Cart->Present) p->Cart->Step();
  }
  for (int32_t slot = 1; slot <= last; ++slot)
    if (TPlayers* p = PresentPlayer(slot)) p->Step();
  for (int32_t i = 1; i <= RoleCount(); ++i)
    if (TMapNpc* npc = MapNpcs[size_t(i)]) npc->Step();
  if (!HumManage) return;
  for (int32_t i = 1; i <= std::min(HumManage->NpcCount, NpcPicks); ++i)
    if (TGarNpc* npc = NpcHumans[size_t(i)]; npc && npc->Present) npc->Step();
  for (int32_t i = 1; i <= std::min(HumManage->ObjectCount, ObjectPicks); ++i)
    if (TForeignNpc* o = ObjectHumans[size_t(i)]; o && o->Present) o->Step();
}

void THumManage::DrawListEntry(int32_t pickId, uint8_t kind, int32_t key) {
  // A full list drops further entries instead of writing past its end.
  if (DrawCount >= int32_t(DrawList.size())) return;
  DrawList[size_t(DrawCount++)] = {pickId, kind, key};
}

void THumManage::BuildDrawList() {
  const int32_t roles = RoleCount();
  const int32_t g = MapGroundCount();
  // The sum allows one place for the local player and two for its cart and companion. It is only
  // an upper bound, since absent characters add no entry.
  const int32_t used = std::min<int32_t>(
      HighestPlayerSlot + 1 + roles + LocalFollowerCount() + g + NpcCount + ObjectCount + 2,
      int32_t(DrawList.size()));
  // Clears whichever is longer, this frame's bound or last frame's list, so no old entry stays
  // behind. After 60 entries and with a bound of 45, 60 are cleared.
  std::fill_n(DrawList.begin(), std::max(used, DrawCount), TDrawEntry{});
  DrawCount = 0;
  if (!Player) return;
  // Party members on their leader's chariot, and the followers of a rider, sort by their seats.
  SeatMemberForSort(1, 1, 0);
  // ScreenY is read between the two seat calls, so the shift reaches the depth key and not the
  // stored position.
  DrawListEntry(Player->PickId, PickSelf, Player->ScreenY);
  SeatMemberForSort(1, 2, 0);
  for (int32_t slot = 1; slot <= HighestPlayerSlot; ++slot) {
    if (TPlayers* p = PresentPlayer(slot)) {
      SeatMemberForSort(2, 1, slot);
      DrawListEntry(slot, PickPlayer, p->ScreenY);
      SeatMemberForSort(2, 2, slot);
    }
  }
  for (int32_t i = 1; i <= roles; ++i)
    if (TMapNpc* npc = MapNpcs[size_t(i)]) DrawListEntry(npc->PickId, PickEventNpc, npc->ScreenY);
  const TGar* seat = Player->RidingChariot ? Player->ChariotSeat.get() : nullptr;
  ForFollowersByOrder(*Player, [this, seat](TFollowNpc& f) {
    // The followers sit by their Order around the local player, who is the rider here. The second
    // call must get the same values to undo the first.
    if (seat) SeatShift(f, seat->ChariotKind, f.Order, *Player, 1);
    DrawListEntry(f.PickId, PickFollower, f.ScreenY);
    if (seat) SeatShift(f, seat->ChariotKind, f.Order, *Player, 2);
  });
  for (int32_t i = 1; Map && i <= g; ++i) {
    const TGroundObj* o = Map->GroundObjects[size_t(i)].get();
    // Only objects of the sorted layer mix with the characters; DrawGroundLayer draws the layers
    // below and above it in one piece.
    if (o && o->Layer == GroundLayerSorted)
      DrawListEntry(o->PickId, PickGround, o->DepthKey(Map->ViewY));
  }
  for (int32_t i = 1; i <= std::min(NpcCount, NpcPicks); ++i)
    if (TGarNpc* npc = NpcHumans[size_t(i)]; npc && npc->Present)
      DrawListEntry(npc->PickId, PickNpc, npc->ScreenY);
  for (int32_t i = 1; i <= std::min(ObjectCount, ObjectPicks); ++i)
    if (TForeignNpc* o = ObjectHumans[size_t(i)]; o && o->Present)
      DrawListEntry(o->PickId, PickObject, o->ScreenY);
  if (Player->Cart && Player->Cart->Present)
    DrawListEntry(Player->Cart->PickId, PickCart, Player->Cart->ScreenY);
  if (Player->Companion && Player->Companion->Present)
    DrawListEntry(Player->Companion->PickId, PickCompanion, Player->Companion->ScreenY);
  // The entries were added table by table, so they are in no depth order until this runs.
  SortDrawList();
}

namespace {
// True draws the layers under the sorted one, false those over it. The sorted layer is left out
// both times because its objects come from the draw list.
void DrawGroundLayer(bool below) {
  if (!Map) return;
  for (int32_t i = 1; i <= MapGroundCount(); ++i) {
    TGroundObj* o = Map->GroundObjects[size_t(i)].get();
    if (o && (below ? o->Layer < GroundLayerSorted : o->Layer > GroundLayerSorted)) o->Draw();
  }
}

uint8_t PassesInfoDisplayA() {
  // Before the option form exists the value is 1, which shows every name.
  return Hx_OptionForm ? Hx_OptionForm->infoDisplayA : 1;
}
uint8_t InfoDisplayB() {
  return Hx_OptionForm ? Hx_OptionForm->infoDisplayB : 1;
}
bool SportGameRuns() {
  return SportManage && SportManage->Kind != 0;
}
// Camp-war fighters are drawn over everything else.
bool CampFighter(const THuman& h) {
  return h.FightState != 0 && h.FightState != 4;
}
// The local player's own work hides its followers and its companion.
bool LocalBusy() {
  // Player is read without a test, so callers have to check it first.
  return Player->CultivationShown != 0 || Player->WorkKind != 0 || Player->BuildKind != 0;
}

// A player's followers walk with it but are not shown on the arena maps of kind 2, while it
// drives a cart on a mount, or while it plays action 59.
bool RetinueShown(const TBasePlayer& owner) {
  // This looks at the local player's mode and not the owner's, so on such a map the followers of
  // all players are hidden.
  if (Player && Player->PkMode == 2) return false;
  if (owner.CartKind != 0 && owner.RidingMount) return false;
  return owner.Action != 59;
}
// The option that shows other players' followers at all.
bool OthersFollowersShown() {
  const uint8_t b = InfoDisplayB();
  return b == 1 || b == 3 || b == 4;
}

// Another player's followers in the order they are drawn: from the top of the screen down,
// so that a follower standing above its owner comes first.
template <typename F>
void ForOthersFollowers(TBasePlayer& owner, F&& each) {
  const int32_t count = std::min<int32_t>(owner.FollowerCount, 4);
  const TFollowNpc* first = owner.Followers[1].get();
  // The follower in slot 1 stands for the whole row: a smaller ScreenY is higher on the screen.
  // With three followers above the owner the orders run 3, 2, 1, otherwise 1, 2, 3.
  const bool upward = first && first->ScreenY < owner.ScreenY;
  for (int32_t i = 1; i <= count; ++i) {
    const int32_t slot = owner.FollowerSlotOfOrder(uint8_t(upward ? count + 1 - i : i));
    if (slot != 0) each(*owner.Followers[size_t(slot)]);
  }
}

// A chariot rider's followers take their seats on the chariot around what is drawn of them.
template <typename F>
void OnOwnersSeat(TFollowNpc& f, const TBasePlayer& owner, F&& draw) {
  // The seat is held as a plain pointer across the draw call, so what is drawn must not free the
  // chariot seat or change the follower's order.
  const TGar* seat = owner.RidingChariot ? owner.ChariotSeat.get() : nullptr;
  if (seat) SeatShift(f, seat->ChariotKind, f.Order, owner, 1);
  draw();
  if (seat) SeatShift(f, seat->ChariotKind, f.Order, owner, 2);
}

TFollowNpc* PassesFollower(int32_t pickId) {
  // The cast holds because HumanOfPick returns a follower or null for this kind. The id 902 gives
  // index 2.
  return static_cast<TFollowNpc*>(THumManage::HumanOfPick(PickFollower, pickId - LastEventNpcPick));
}
TGarNpc* NpcOfPick(int32_t pickId) {
  // Reverses the NPC part of the id layout: with 100 ground objects 1010 gives 6. Ids outside
  // 1..200 after that give null.
  const int32_t index = pickId - LastFollowerPick - MapGroundCount();
  return index >= 1 && index <= NpcPicks ? NpcHumans[size_t(index)] : nullptr;
}
TForeignNpc* ObjectOfPick(int32_t pickId) {
  const int32_t index = pickId - LastFollowerPick - MapGroundCount() - NpcPicks;
  return index >= 1 && index <= ObjectPicks ? ObjectHumans[size_t(index)] : nullptr;
}

// Whose names the option infoDisplayA writes: everyone's (1, 2), the one under the mouse (3),
// with the members of the local party (4) or with the party leaders (5).
bool PlayerOverlayShown(const TBasePlayer& p) {
  switch (PassesInfoDisplayA()) {
    case 3:
      return p.MouseOver != 0;
    case 4:
      return p.MouseOver != 0 || (p.LeaderId != 0 && Player && p.LeaderId == Player->LeaderId);
    case 5:
      return p.MouseOver != 0 || (p.LeaderId != 0 && p.LeaderId == p.Id);
    default:
      return true;
  }
}
}  // namespace

// Draws from the bottom up: low ground layers, ground items, the belongings of other players, the
// sorted list, the high ground layers, then effects and marks. On a camp-war map the fighters
// follow last. Moving a step changes what covers what.
void THumManage::DrawHumans() {
  if (!Player || Player->Held || SportGameRuns()) return;
  // Called only to set a negative event NPC count back to 0.
  RoleCount();
  DrawGroundLayer(true);
  // The ground items lie over the low ground objects, under every character.
  if (GdThingManage) GdThingManage->FrameAll();
  const bool campWar = OnCampWarMap();
  // Carts, companions and followers of other players are not in the draw list. They are drawn
  // before it, so every sorted figure covers them.
  if (WorldReady) {
    for (int32_t slot = 1; slot <= HighestPlayerSlot; ++slot) {
      TPlayers* p = PresentPlayer(slot);
      if (!p) continue;
      if (p->Cart) p->Cart->DrawCart();
      if (p->Companion) p->Companion->DrawCompanion();
      if (p->FollowerCount > 0 && RetinueShown(*p) && OthersFollowersShown())
        ForOthersFollowers(*p, [p](TFollowNpc& f) { OnOwnersSeat(f, *p, [&f] { f.Draw(); }); });
    }
  }
  bool selfDrawn = false;
  for (int32_t e = 0; e < DrawCount; ++e) {
    const TDrawEntry& entry = DrawList[size_t(e)];
    switch (entry.Kind) {
      case PickSelf:
        // Noted so that the local player is drawn once: from the list when it is there, otherwise
        // by the fallback after the loop.
        selfDrawn = true;
        OnPartySeat(1, 0, false, [] {
          Player->Draw();
          Player->DrawEmotion();
        });
        break;
      case PickPlayer:
        // The player is looked up again because it may have left since the list was built.
        // Camp-war fighters are left for the last loop, or they would be drawn twice.
        if (TPlayers* p = PresentPlayer(entry.PickId);
            p && !p->Hidden && !(campWar && CampFighter(*p)))
          OnPartySeat(2, entry.PickId, false, [p] {
            p->DrawPlayer();
            p->DrawEmotion();
          });
        break;
      case PickEventNpc:
        if (TMapNpc* npc = MapNpcAt(entry.PickId - LastPlayerPick)) {
          npc->Draw();
          npc->DrawEmotion();
        }
        break;
      case PickFollower:
        // The followers stay in the list while they are hidden, so this is tested anew each time.
        if (TFollowNpc* f = PassesFollower(entry.PickId);
            f && RetinueShown(*Player) && !LocalBusy())
          OnOwnersSeat(*f, *Player, [f] { f->Draw(); });
        break;
      case PickGround:
        if (Map && entry.PickId - LastFollowerPick >= 1 &&
            entry.PickId - LastFollowerPick <= MapGroundCount())
          if (TGroundObj* o = Map->GroundObjects[size_t(entry.PickId - LastFollowerPick)].get())
            o->Draw();
        break;
      case PickNpc: {
        const int32_t index = entry.PickId - LastFollowerPick - MapGroundCount();
        TGarNpc* npc = NpcHumans[size_t(std::max(index, 0))];
        // A chariot with a rider is not drawn from its own entry.
        if (!npc || npc->Occupied) break;
        npc->Draw();
        // Drawing can end an NPC's presence, and it is freed only once Draw has returned. The
        // pointer must not be used after this.
        if (!npc->Present) NpcHumans.Free(size_t(index));
        break;
      }
      case PickObject:
        if (TForeignNpc* o = ObjectOfPick(entry.PickId); o && o->FightState == 0)
          o->DrawFigure(1, 1, 255);
        break;
      case PickCart:
        if (Player->Cart) Player->Cart->DrawCart();
        break;
      case PickCompanion:
        if (Player->Companion && !LocalBusy()) Player->Companion->DrawCompanion();
        break;
      default:
        break;
    }
  }
  if (!selfDrawn) {
    // Reached when the list holds no entry for the local player, for example before it was first
    // built. No seat shift is applied here.
    Player->DrawFigure(1, 1, 255);
    Player->DrawEmotion();
  }
  // Effects and the high ground layers come after the loop, so they cover the sorted figures.
  DrawVanishEffect();
  DrawGroundLayer(false);
  DrawGuestWarIcon();
  DrawFireworks();
  // An event NPC marked as the water-war target keeps its mark over the figures.
  if (Player->MapMode == 2 && Player->WaterTargetKind == PickEventNpc && WaterManage)
    WaterManage->DrawTargetMark();
  DrawJoinLight();
  if (!campWar) return;
  // Fighters are drawn in slot order and not by depth, since they lie over everything else.
  for (int32_t slot = 1; slot <= HighestPlayerSlot; ++slot)
    if (TPlayers* p = PresentPlayer(slot); p && CampFighter(*p)) p->DrawPlayer();
  for (int32_t i = 1; i <= std::min(ObjectCount, ObjectPicks); ++i)
    if (TForeignNpc* o = ObjectHumans[size_t(i)]; o && o->Present && o->FightState != 0)
      o->DrawFigure(1, 1, 255);
}

void THumManage::DrawOverlays() {
  // Names and signs are left out while the question panel is open, though the figures are still
  // drawn.
  if (!Player || (Px_AskPanel && Px_AskPanel->Visible) || SportGameRuns()) return;
  RoleCount();
  if (!WorldReady) return;
  const uint8_t infoB = InfoDisplayB();
  for (int32_t slot = 1; slot <= HighestPlayerSlot; ++slot) {
    TPlayers* p = PresentPlayer(slot);
    if (!p || p->FollowerCount <= 0 || !RetinueShown(*p) || !OthersFollowersShown()) continue;
    ForOthersFollowers(*p, [p, infoB](TFollowNpc& f) {
      // OthersFollowersShown lets 1, 3 and 4 through. With 1 every follower gets its overlay, with
      // 3 or 4 only the one under the mouse.
      if (infoB == 1 || f.MouseOver) OnOwnersSeat(f, *p, [&f] { f.DrawOverlay(); });
    });
  }
  for (int32_t e = 0; e < DrawCount; ++e) {
    const TDrawEntry& entry = DrawList[size_t(e)];
    switch (entry.Kind) {
      case PickPlayer:
        // Other players use the depth-key shift here, which works only on camp-war maps, while the
        // local player below uses the label shift.
        if (TPlayers* p = PresentPlayer(entry.PickId))
          OnPartySeat(2, entry.PickId, true, [p] {
            if (PlayerOverlayShown(*p)) p->DrawOverlay();
            // The stall sign does not depend on the name option, so it is drawn even when the
            // overlay is not.
            p->DrawStallSign();
          });
        break;
      case PickSelf:
        OnPartySeat(1, 0, false, [] {
          Player->DrawOverlay();
          Player->DrawStallSign();
        });
        break;
      case PickEventNpc:
        if (THuman* npc = HumanOfPick(PickEventNpc, entry.PickId - LastPlayerPick)) {
          npc->DrawOverlay();
          // The NPC under the mouse stands out with its texts written twice.
          if (npc->MouseOver) npc->DrawOverlay();
        }
        break;
      case PickFollower:
        // With infoB above 3 a follower shows its overlay only under the mouse. The hiding rules
        // of DrawHumans are repeated so that no text floats over an undrawn follower.
        if (TFollowNpc* f = PassesFollower(entry.PickId); f && f->Ground != 2 && !LocalBusy() &&
                                                          RetinueShown(*Player) &&
                                                          (infoB <= 3 || f->MouseOver))
          OnOwnersSeat(*f, *Player, [f] { f->DrawOverlay(); });
        break;
      case PickNpc:
        // Unlike for followers, the mouse makes no difference here: with values other than 1, 3
        // and 4 an NPC has no overlay.
        if (TGarNpc* npc = NpcOfPick(entry.PickId);
            npc && !npc->Occupied && (infoB == 1 || infoB == 3 || infoB == 4))
          npc->DrawOverlay();
        break;
      case PickObject:
        if (TForeignNpc* o = ObjectOfPick(entry.PickId)) o->DrawOverlay();
        break;
      // Ground objects, the cart and the companion are in the list too, but get no overlay in this
      // pass.
      default:
        break;
    }
  }
}
