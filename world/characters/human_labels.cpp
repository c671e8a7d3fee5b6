// The texts over characters (name, arena titles, organisation, city owners,
// stall title) and the labels of the label pass (organisation and city
// emblems, the hit-point bar).
#include <algorithm>
#include <string>

#include "core/anim_pack_level.h"
#include "core/cross_server.h"
#include "core/input_device.h"
#include "core/wire_transport.h"
#include "hud/option_form.h"
#include "items/vender_item.h"
#include "media/emblems.h"
#include "media/picture_store.h"
#include "media/text_system.h"
#include "platform/codepage.h"
#include "social/city_manage.h"
#include "social/organ_manage.h"
#include "world/characters/follow_npc.h"
#include "world/characters/gar.h"
#include "world/characters/hum_manage.h"
#include "world/characters/overlay_text.h"
#include "world/characters/players.h"
#include "world/events/map_npc.h"
#include "world/player/player.h"
#include "world/rights.h"

namespace {
// Places names, titles, emblems and hit-point bars over characters and decides who shows them. The
// DrawOverlay overrides test their own reasons to hide and then pass control down to
// THuman::DrawOverlay, which takes its position from OverlayAnchor and writes the lines at fixed
// heights above it. The DrawLabel methods draw the emblems separately and repeat the text offsets,
// so a change to one side has to be matched on the other. Nearly all of it depends on the local
// player's state: fight, scene mode, map and camp side.
constexpr int32_t OverlayLineHeight = 12;
constexpr uint16_t ArenaMap = 10991;
constexpr uint16_t ArenaFinalMap = 49909;
constexpr uint16_t DisguiseItem = 23199;
constexpr int32_t ScreenW = 800, ScreenH = 600;

uint8_t InfoDisplayA() {
  return Hx_OptionForm ? Hx_OptionForm->infoDisplayA : 1;
}
bool LayerMaskSet() {
  return FCtrl && FCtrl->LayerMask != 0;
}
uint8_t LocalSide() {
  return Player ? WarSideOf(Player->OrganNo) : 0;
}
// Any side other than 1 is red, including 0 for an organisation without a side.
uint16_t CampColour(int32_t organ) {
  return WarSideOf(organ) == 1 ? OverlayBlue : OverlayRed;
}

// The city 1..5 an event NPC belongs to, 0 none.
uint8_t CityOfNpc(int32_t id) {
  if (!CityManage) return 0;
  const uint8_t c = CityManage->FindCity(id, 9);
  // The result indexes CityManage->Cities in the callers, so other values are turned into 0. A
  // nonzero result also tells them that CityManage exists.
  return c >= 1 && c <= 5 ? c : 0;
}

void DrawEmblem(int32_t index, int32_t x, int32_t y) {
  if (index < 0 || !OrganManage || !PicDB || !PicDB->TargetBuffer) return;
  // The buffer has 16-bit pixels, so a row of 800 takes 1600 bytes.
  if (const TEnsign* e = OrganManage->EmblemAt(index))
    DrawEnsignToBuffer(ScreenW, ScreenH, *e, PicDB->TargetBuffer, ScreenW * 2, x, y);
}

// Counts bytes. In cp874 text a byte is one character, and the layout reckons 8 pixels for each.
int32_t Len(const std::string& s) {
  return int32_t(s.size());
}

// The top of a figure's texts and bar: below the fight's header, and higher over one tall
// figure.
void LiftOverFigure(const THuman& h, bool fight, int32_t& top) {
  // The limit comes before the 30-pixel lift, so that one figure can still reach 50 in a fight.
  if (fight) top = std::max(top, 80);
  if (h.NpcCategory == 19 && h.LookNo == 122) top -= 30;
}

// The fight draws a few large figures away from their position.
void FightFigureShift(uint16_t lookNo, int32_t& x, int32_t& top) {
  switch (lookNo) {
    case 321:
      x += 30;
      top += 140;
      break;
    case 322:
      x += 120;
      break;
    case 324:
      x -= 90;
      top += 223;
      break;
    case 325:
      x += 27;
      break;
    case 510:
      x -= 163;
      top += 119;
      break;
    default:
      break;
  }
}

// The rider's seat shift around what is drawn over a chariot's rider.
template <typename F>
void OnSeat(THuman& h, F&& draw) {
  // The second SeatShift call follows however draw returns, so an early return inside the lambda
  // does not skip it.
  const TGar* seat = h.RidingChariot ? h.ChariotSeat.get() : nullptr;
  if (seat) SeatShift(h, seat->ChariotKind, 0, h, 1);
  draw();
  if (seat) SeatShift(h, seat->ChariotKind, 0, h, 2);
}
}  // namespace

void OverlayTextFrom(int32_t x, int32_t y, uint16_t colour, const std::string& text) {
  if (!TextRenderer || text.empty()) return;
  TPoint end{};
  TextRenderer->TextOut(x, y, 2, colour, 0, 8 * Len(text), OverlayLineHeight, text, nullptr, 0,
                        end);
}

void OverlayText(int32_t x, int32_t y, uint16_t colour, const std::string& text) {
  // Half of 8 pixels per character centres the text on x: 10 characters start 40 pixels to the
  // left.
  OverlayTextFrom(x - 4 * Len(text), y, colour, text);
}

bool LocalInFight() {
  return Player && Player->FightState != 0;
}

uint8_t WarSideOf(int32_t organ) {
  return CityManage ? CityManage->SideOf(organ) : 0;
}

// Gives the point the text lines are measured from, near the top of the figure. Later steps
// override earlier ones: outside fights scene mode 0 computes y afresh from half the height, and a
// jump replaces y whatever came before, while shifts of x remain.
TWaypoint THuman::OverlayAnchor() const {
  const bool fight = LocalInFight();
  int32_t x = ScreenX;
  int32_t y = ScreenY - FigureHeight;
  LiftOverFigure(*this, fight, y);
  if (AnimPackLevel == 3 && NpcCategory == 2 && LookNo == 227 && Pose == 8 && Frame == 3)
    x -= LocalSceneMode() == 0 ? 14 : 28;
  if (fight) {
    FightFigureShift(LookNo, x, y);
  } else {
    if (RidingMount) y -= 20;
    // With ScreenY 400 and height 100 this gives 340, or 333 on a mount; the other scene modes
    // give 300 or 280.
    if (LocalSceneMode() == 0) y = ScreenY - FigureHeight / 2 - (RidingMount ? 17 : 10);
  }
  if (Jumping) y = JumpY - FigureHeight;
  return {x, y};
}

uint16_t THuman::NameColour() const {
  const bool fight = LocalInFight();
  switch (Kind) {
    case 1:
      return OverlayYellow;
    case 3:
      return OverlayWhite;
    case 4: {
      const auto* f = dynamic_cast<const TFollowNpc*>(this);
      // This NameColour is the follower's own field, which hides the method of the same name. A
      // character that is no TFollowNpc counts as 0 and gets orange.
      const uint8_t colour = f ? f->NameColour : 0;
      if (colour == 0 || NameMark) return OverlayOrange;
      return colour == 2 ? OverlayPink : OverlayCyan;
    }
    case 6:
      return CampColour(int32_t(OrganId));
    case 16:
      return fight ? OverlayRed : OverlayYellow;
    default:
      break;
  }
  // Camp-war enemies and friends are told apart by their organisation's side.
  if (OnCampWarMap()) return fight ? CampColour(int32_t(OrganId)) : OverlayCyan;
  // Tested after the camp-war map, so there a cart does not change the colour.
  if (Kind == 2 && (CartKind == 1 || CartKind == 2)) return OverlayPurple;
  return fight ? OverlayYellow : OverlayCyan;
}

bool THuman::ShowsName() const {
  return NpcCategory != 23 && !(Id >= 38001 && Id <= 38006);
}

void THuman::DrawOverlay() {
  // The margin is wider at the bottom, 150 pixels below the 600-line screen, because the texts
  // stand well above ScreenY.
  if (ScreenX < -50 || ScreenX > 850 || ScreenY < -50 || ScreenY > 750) return;
  if (FlyState || (Player && Player->PkMode == 2)) return;
  OnSeat(*this, [this] {
    // Taken inside the lambda so that the anchor is computed after the first SeatShift call.
    const TWaypoint at = OverlayAnchor();
    if (LayerMaskSet()) return;
    const bool fight = LocalInFight();
    const bool self = Kind == 1;
    const bool isPlayer = Kind == 1 || Kind == 2;
    // Display setting 2 hides the arena title and organisation of others until the mouse is over
    // them.
    const bool detailShown = InfoDisplayA() != 2 || self || MouseOver;
    const uint8_t mapMode = Player ? Player->MapMode : 0;
    const uint16_t mapNo = Player ? Player->MapNo : 0;
    // Figures of these categories carry their texts in fights only.
    const uint8_t category = NpcCategory;
    // Categories 11, 12, 14, 15, 16 and 23 are the ones limited to fights; 13 is left out of the
    // range on purpose of this test and keeps its texts.
    bool texts =
        (category >= 11 && category <= 16 && category != 13) || category == 23 ? fight : true;
    if ((TeamState == 2 && Ground == 2 && mapMode != 2) || VanishState == 2 || VanishState == 4 ||
        !Visible)
      texts = false;
    if (texts && isPlayer && (FightState == 0 || FightState == 4)) {
      // The count shown is one less than the field: ArenaWins 4 reads as 3, and 1 shows no line.
      if (mapNo == ArenaMap && ArenaWins > 1)
        OverlayText(at.X, at.Y - 50, OverlayWhite,
                    cp874("เวทีประลองท้าทาย ") + std::to_string(ArenaWins - 1) + " " + cp874("ชนะ"));
      if (ArenaTitle != 0 && detailShown) {
        const std::string rank =
            ArenaRank >= 1 && ArenaRank <= 3
                ? cp874("การแข่งขันเวทีประลองลำดับที่") + std::to_string(ArenaRank) + cp874("ที่")
                : std::string();
        // Away from the arena maps only the rank is written. Outside ranks 1 to 3 it is empty, and
        // OverlayTextFrom draws nothing for empty text.
        if (mapNo != ArenaMap && mapNo != ArenaFinalMap && !IsCrossServerScene(mapNo))
          OverlayText(at.X, at.Y - 50, OverlayWhite, rank);
        else
          OverlayText(at.X, at.Y - 50, OverlayWhite,
                      rank + std::to_string(ArenaTitle) + cp874("ชนะ"));
      }
    }
    // Ends the whole lambda, so followers on a race map have neither a name nor a drawn path.
    if (Kind == 4 && IsRaceMap(mapNo)) return;
    if (texts && ShowsName()) OverlayText(at.X, at.Y - 10, NameColour(), Name);
    if (texts && isPlayer && !OrganName.empty() && detailShown) {
      const auto* p = dynamic_cast<const TBasePlayer*>(this);
      const int32_t organ = p ? p->OrganNo : int32_t(OrganId);
      const uint16_t colour =
          OnCampWarMap() ? (WarSideOf(organ) == 2 ? OverlayRed : OverlayBlue) : OverlayOrange;
      // The 14 pixels make room for the emblem that DrawLabel puts on the left. With 10 characters
      // the text starts at x - 26 and the emblem at x - 54.
      OverlayText(at.X + (Emblem != -1 ? 14 : 0), at.Y - 27, colour, OrganName);
    }
    if (const uint8_t c = Kind == 3 && texts ? CityOfNpc(Id) : 0) {
      const TCityState& city = CityManage->Cities[c];
      if (city.RivalName.empty()) {
        OverlayText(at.X + 14, at.Y - 27, OverlayOrange, city.OwnerName);
      } else if (c == 5) {
        OverlayText(at.X + 14, at.Y - 27, OverlayOrange, city.OwnerName);
        // The owner's name ends at x + 14 + 4 * length, so this leaves a gap of 35 pixels, in
        // which TMapNpc::DrawLabel places the rival's emblem.
        OverlayTextFrom(at.X + 49 + 4 * Len(city.OwnerName), at.Y - 27, OverlayOrange,
                        city.RivalName);
      } else {
        OverlayText(at.X + 14, at.Y - 60, OverlayOrange, city.OwnerName);
        OverlayText(at.X + 14, at.Y - 27, OverlayOrange, city.RivalName);
      }
    }
    // Still reached when texts is false; hiding the texts does not hide the path.
    DrawPath();
  });
}

void TBaseNpc::DrawOverlay() {
  // On ground 2 or in map mode 2, only characters of kind 3 keep their texts.
  if ((Ground == 2 || (Player && Player->MapMode == 2)) && Kind != 3) return;
  THuman::DrawOverlay();
}

// Applies to followers of other players. The disguise works in one direction: a local player of
// side 2 loses sight of texts over side 1. A null Owner makes the cast null and hides nothing.
bool TFollowNpc::HiddenWithOwner() const {
  const auto* owner = dynamic_cast<const TBasePlayer*>(Owner);
  if (!owner || owner->Kind != 2) return false;
  if (owner->FightState != 0) return true;
  return OnCampWarMap() && LocalSide() == 2 && WarSideOf(owner->OrganNo) == 1 &&
         owner->Equipment[6].ItemId == DisguiseItem;
}

void TFollowNpc::DrawOverlay() {
  if (HiddenWithOwner()) return;
  const auto* owner = dynamic_cast<const TBasePlayer*>(Owner);
  if ((owner && owner->Hidden) || Ridden) return;
  TBaseNpc::DrawOverlay();
}

bool TBasePlayer::DisguisedInCampWar() const {
  if (Kind != 2 || !OnCampWarMap() || LocalSide() != 2 || WarSideOf(OrganNo) != 1) return false;
  const THuman* wearer = this;
  // In team state 2 the leader's equipment decides for the member. If the leader is not found, the
  // member's own slot 6 counts.
  if (TeamState == 2) {
    if (Player && LeaderId == Player->Id)
      wearer = Player;
    else if (HumManage)
      if (const TPlayers* leader = HumManage->PlayerById(LeaderId)) wearer = leader;
  }
  return wearer->Equipment[6].ItemId == DisguiseItem;
}

void TBasePlayer::DrawOverlay() {
  if ((TeamState == 2 && FightState != 0 && WaterWarByte == 0) || Hidden) return;
  if (Kind == 2) {
    // Other players in this id range, or with rights 5, 6 or 8, carry no texts; the local player
    // is not tested.
    if (Id >= 301 && Id <= 400) return;
    const uint8_t rights = RightClassOfId(Id);
    if (rights == 5 || rights == 6 || rights == 8) return;
    if (DisguisedInCampWar()) return;
  }
  if (Player && Player->PkMode == 2) return;
  THuman::DrawOverlay();
}

void TBasePlayer::DrawStallSign() {
  if (!StallOpen) return;
  if (StallGoods) {
    // Goods first, title second, so that the title lies on top of them.
    StallGoods->SetPosition(ScreenX - 60, ScreenY - 120);
    StallGoods->Frame(Px_HInputDevice);
  }
  OverlayText(ScreenX, ScreenY - 118, OverlayDark, StallTitle);
}

void TBasePlayer::DrawLabel() {
  if (Emblem == -1 || !HumManage || !HumManage->WorldReady || LayerMaskSet()) return;
  const uint8_t mapMode = Player ? Player->MapMode : 0;
  if ((TeamState == 2 && Ground == 2 && mapMode != 2) || Hidden ||
      (TeamState == 2 && FightState != 0) || (Player && Player->PkMode == 2) ||
      DisguisedInCampWar())
    return;
  const uint8_t info = InfoDisplayA();
  // Setting 1 shows all emblems, 4 those of the local player's team and 5 those of team leaders.
  // LeaderId 0 means no team, so two players without one do not match each other.
  const bool shown = info == 1 || Kind == 1 || MouseOver ||
                     (info == 4 && LeaderId != 0 && Player && LeaderId == Player->LeaderId) ||
                     (info == 5 && LeaderId != 0 && LeaderId == Id);
  if (!shown) return;
  const bool sceneMode = LocalSceneMode() != 0;
  // In a fight a rider's emblem stays where a walker's is.
  const int32_t lift = RidingMount && !LocalInFight() ? (sceneMode ? 18 : 8) : 0;
  const int32_t x = ScreenX - 14 - 4 * Len(OrganName);
  const int32_t y = ScreenY - FigureHeight - lift - (sceneMode ? 38 : 0);
  OnSeat(*this, [&] { DrawEmblem(Emblem, x, y); });
}

// Follows the three layouts of the city texts in THuman::DrawOverlay: owner alone, both side by
// side for city 5, or one above the other. Outside scene mode 0 only the owner's emblem is drawn.
void TMapNpc::DrawLabel() {
  if (!HumManage || !HumManage->WorldReady) return;
  const uint8_t c = CityOfNpc(Id);
  if (c == 0) return;
  const TCityState& city = CityManage->Cities[c];
  const int32_t x0 = ScreenX - 14;
  const int32_t lenA = Len(city.OwnerName);
  if (LocalSceneMode() != 0) {
    DrawEmblem(city.OwnerEmblem, x0 - 4 * lenA, ScreenY - FigureHeight - 27);
    return;
  }
  const int32_t low = ScreenY - FigureHeight / 2 - 47;
  if (city.RivalName.empty()) {
    DrawEmblem(city.OwnerEmblem, x0 - 4 * lenA, low);
  } else if (c == 5) {
    DrawEmblem(city.OwnerEmblem, x0 - 4 * lenA, low);
    DrawEmblem(city.RivalEmblem, ScreenX + 21 + 4 * lenA, low);
  } else {
    // The text for the owner is at half height - 70 and this emblem at - 80, the same 10 pixels
    // apart as in the lower line.
    DrawEmblem(city.OwnerEmblem, x0 - 4 * lenA, ScreenY - FigureHeight / 2 - 80);
    DrawEmblem(city.RivalEmblem, x0 - 4 * Len(city.RivalName), low);
  }
}

void THuman::DrawHpBar() {
  const bool fight = LocalInFight();
  int32_t x = ScreenX;
  const int32_t y = Jumping ? JumpY : ScreenY;
  // This writes the field itself, so the height of 170 stays in force for later users of
  // FigureHeight.
  if ((Kind == 1 || Kind == 2) && Id >= 35001 && Id <= 35004) FigureHeight = 170;
  int32_t top = y - FigureHeight;
  LiftOverFigure(*this, fight, top);
  if (fight) FightFigureShift(LookNo, x, top);
  if (!PicDB) return;
  if (RailPicture >= 0) PicDB->DrawColorKey(RailPicture, x - 18, top - 16);
  // The bar is 40 pixels wide when full. The added 0.01 prevents a division by zero and vanishes
  // in rounding: 50 of 100 gives 19.998, so 20. Hit points above the maximum are cut to it.
  const int32_t w = RoundEven(std::min(Hp, MaxHp) * 40 / (MaxHp + 0.01));
  if (HpBarPicture >= 0 && w > 0)
    PicDB->DrawColorKeyRect(HpBarPicture, x - 18, top - 16, TRect{0, 0, w, 4});
}
