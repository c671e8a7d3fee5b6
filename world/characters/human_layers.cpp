// A player's figure as a stack of layers: the body, the worn items, the head,
// the weapon and the army banner, the rules of which worn layers a costume or
// overlay item hides, the two timed signs and the second-generation warrior
// beside the head, the hand lantern's glow and the after-images of effect
// state 10.
#include <algorithm>
#include <array>
#include <initializer_list>

#include "core/role_sets.h"
#include "fight/fight_field.h"
#include "items/item_table.h"
#include "media/figure_blits.h"
#include "media/figure_layer_frames.h"
#include "media/light.h"
#include "media/palette_blit.h"
#include "media/picture_store.h"
#include "media/role_show.h"
#include "platform/clock.h"
#include "social/city_manage.h"
#include "world/characters/hum_manage.h"
#include "world/characters/human.h"
#include "world/player/player.h"
#include "world/sky/scene_weather_flags.h"

namespace {
constexpr uint16_t NoFigure = 1000;
constexpr uint8_t EmotionSilent = 113;
constexpr uint8_t FirstPlainPose = 58;  // poses from here on draw no weapon
constexpr uint16_t LanternFigure = 2012;

bool In(uint16_t v, std::initializer_list<uint16_t> set) {
  return std::find(set.begin(), set.end(), v) != set.end();
}

bool Riding(uint8_t pose) {
  return pose >= 18 && pose <= 25;
}

bool LocalFights() {
  return Player && Player->FightState != 0;
}

bool IsBackPose(uint8_t pose) {
  return In(pose, {3,  4,  5,  6,  11, 12, 13, 14, 17, 21, 22, 23, 24, 27, 29,
                   31, 33, 35, 37, 39, 41, 43, 45, 47, 48, 53, 54, 55, 56});
}

// The animation sets of one body type.
struct TLayerSets {
  Trole_show* Body;
  int32_t BodyBase;
  Trole_show* Head;
  int32_t HeadBase;
  Trole_show* SilentHead;  // while the emotion that hides the face plays
  int32_t SilentHeadFigure;
  Trole_show* Weapon;
  std::array<Trole_show*, 7> Slots;  // slots 3 and 6 have none of their own
  Trole_show* Banner;
  int32_t BannerFigure;
  Trole_show* Costume;
  uint16_t CostumePicture;
  Trole_show* Overlay;
};

TLayerSets SetsOf(uint8_t bodyType) {
  if (bodyType == 1)
    return {RoleShow002,
            2000,
            RoleShow002h,
            2100,
            RoleShow008,
            8000,
            RoleShow002w,
            {nullptr, RoleShow002c, RoleShowpdz2, nullptr, RoleShowpdz1, RoleShowpdz3, nullptr},
            RoleShowpdz2,
            2324,
            RoleShow002c,
            2214,
            RoleShowpdz2};
  return {RoleShow003,
          3000,
          RoleShow003h,
          3100,
          RoleShow009,
          9000,
          RoleShow003w,
          {nullptr, RoleShowpdz5, RoleShowpdz6, nullptr, RoleShowpdz4, RoleShow003s, nullptr},
          RoleShowpdz6,
          3332,
          RoleShowpdz5,
          3212,
          RoleShowpdz6};
}

// The picture numbers the worn-layer rules compare, per body type.
struct TWornNumbers {
  std::array<uint16_t, 2> HidesAll;  // all but the weapon and the banner
  std::array<uint16_t, 3> HidesBody;
  uint16_t Cape;
  uint16_t CapeHat;  // the slot-1 picture under which the cape hides the head
  uint16_t Shawl;
  uint16_t Saddle;  // hides the lower layers except while riding
  uint16_t Mantle;
  std::array<uint16_t, 3> NotOverriding;  // overlay items that still let slot 2 decide
  // Slot-2 pictures and what they hide; 0 where the body type has none.
  uint16_t Robe, Gown, Vest, Skirt, Coat;
  std::array<uint16_t, 3> FullHats;  // slot-1 pictures that cover the head
  std::initializer_list<uint16_t> Overlays;
  uint16_t RidingOverlay;  // an overlay item only while not riding
};

const TWornNumbers& WornNumbersOf(uint8_t bodyType) {
  static const TWornNumbers one{{2321, 2323},
                                {2333, 2332, 2339},
                                2336,
                                2233,
                                2340,
                                2353,
                                2358,
                                {2334, 2341, 2353},
                                2348,
                                2354,
                                2322,
                                2337,
                                2338,
                                {2233, 2248, 2249},
                                {2321, 2323, 2332, 2333, 2334, 2336, 2339, 2340, 2341, 2358},
                                2353};
  static const TWornNumbers two{{3329, 3331},
                                {3341, 3340, 3347},
                                3344,
                                3231,
                                3348,
                                3361,
                                3365,
                                {3342, 3349, 3361},
                                3356,
                                3362,
                                0,
                                0,
                                3346,
                                {3231, 3246, 3247},
                                {3329, 3331, 3340, 3341, 3342, 3344, 3347, 3348, 3349, 3365},
                                3361};
  return bodyType == 1 ? one : two;
}

void DrawLayer(THuman& h, Trole_show* set, int32_t figure, uint8_t mode, uint8_t level,
               uint32_t extra, uint32_t now, bool blueShift = false) {
  if (!set) return;
  // The pose of the current action: a pose left over from another action group is not drawn.
  set->Draw(figure, h.CurrentPose(h.Action), h.FrameCount, h.Frame, h, true, 255, mode, level,
            extra, blueShift, now);
}

// Where the lantern glows in each pose and frame (frames 3 and later share
// one entry), fitted to the figure artwork; a pose the artwork gives no
// place of its own takes the standing pose's place for the frame.
struct TOffset {
  int8_t X;
  int8_t Y;
};
using TLanternRow = std::array<TOffset, 4>;
constexpr TLanternRow Fixed(int8_t x, int8_t y) {
  return {{{x, y}, {x, y}, {x, y}, {x, y}}};
}

TOffset LanternOffset(uint8_t bodyType, uint8_t pose, uint8_t frame) {
  struct TRow {
    uint8_t Pose;
    TLanternRow Frames;
  };
  static constexpr TRow one[] = {
      {0, {{{-25, 70}, {-29, 63}, {-25, 70}, {-22, 71}}}},
      {1, {{{-32, 74}, {-43, 60}, {-32, 74}, {-22, 78}}}},
      {2, {{{-20, 86}, {-40, 82}, {-20, 86}, {-4, 82}}}},
      {3, {{{-12, 88}, {-34, 84}, {-12, 88}, {10, 80}}}},
      {4, {{{32, 85}, {16, 86}, {32, 85}, {32, 85}}}},
      {5, {{{13, 89}, {33, 85}, {13, 89}, {-7, 81}}}},
      {6, {{{22, 85}, {42, 80}, {22, 85}, {7, 83}}}},
      {7, {{{33, 75}, {44, 60}, {33, 75}, {23, 81}}}},
      {8, Fixed(-27, 66)},
      {18, Fixed(-32, 48)},
      {44, Fixed(-12, 48)},
  };
  static constexpr TRow two[] = {
      {0, {{{-27, 74}, {-24, 76}, {-27, 74}, {-24, 76}}}},
      {18, Fixed(-32, 48)},
  };
  const size_t f = std::min<size_t>(frame, 3);
  const auto find = [&](const auto& rows, uint8_t p) -> const TRow* {
    for (const TRow& r : rows)
      if (r.Pose == p) return &r;
    return nullptr;
  };
  const TRow* row = bodyType == 2 ? find(two, pose) : nullptr;
  if (!row) row = find(one, pose);
  if (!row) row = bodyType == 2 ? find(two, 0) : find(one, 0);
  return row->Frames[f];
}

// The fields one timed sign keeps, and its sizes.
struct TSign {
  uint8_t THuman::*Flag;
  uint8_t THuman::*Facing;
  uint32_t THuman::*Frame;
  uint32_t THuman::*Stamp;
  int32_t NearDx;  // the offset while facing 1 or 3
  int32_t Size;    // full size, and the side of a source frame
  size_t FirstPicture;
};
constexpr TSign SignA{&THuman::TimedFlagA,
                      &THuman::TimedFlagB,
                      &THuman::TimedValueA,
                      &THuman::TimedStampA,
                      -10,
                      80,
                      0};
constexpr TSign SignC{
    &THuman::TimedFlagC, &THuman::TimedFlagD, &THuman::TimedValueB, &THuman::TimedStampB, 0, 65, 4};
constexpr int32_t SignHalfSize = 40;
constexpr uint32_t SignFrameMs = 200;

// The second-generation warrior's figure stands where sign A would, with its pictures.
constexpr TSign ChildSign{
    nullptr, &THuman::TimedFlagB, &THuman::TimedValueA, &THuman::TimedStampA, -10, 80, 0};

// A sign's facing, frame and place beside the figure, then its picture of that facing.
template <class TPictureOf>
void PlaceSign(THuman& h, const TSign& sign, uint8_t draw, const TPictureOf& pictureOf) {
  uint8_t f = h.*sign.Facing;
  int32_t dx = f == 0 || f == 2 ? -65 : sign.NearDx;
  if (LocalFights()) {
    const bool right = THuman::PoseDirection(h.Pose) == 0;
    f = right ? 3 : 0;
    dx = right ? sign.NearDx : -65;
  }
  if (!h.Idle) {
    const bool lower = h.TargetY > h.Y;
    if (h.TargetX > h.X) {
      dx = -65;
      f = lower ? 0 : 2;
    } else {
      dx = sign.NearDx;
      f = lower ? 1 : 3;
    }
    h.*sign.Facing = f;
  }
  const int32_t y = LocalFights() && h.Jumping ? h.JumpY : h.ScreenY;
  const uint32_t now = GetTickCount();
  if (now - h.*sign.Stamp >= SignFrameMs) {
    h.*sign.Frame = (h.*sign.Frame + 1) % 4;
    h.*sign.Stamp = now;
  }
  if (!draw || f > 3 || !PicDB) return;

  TRect dest;
  if ((Player && Player->SceneMode != 0) || LocalFights()) {
    const int32_t left = h.ScreenX + dx, top = y - h.FigureHeight;
    dest = {left, top, left + sign.Size, top + sign.Size};
  } else {
    const int32_t e = f == 1 || f == 3 ? 0 : 40;
    const int32_t left = h.ScreenX + dx + e, top = y - h.FigureHeight / 2;
    dest = {left, top, left + SignHalfSize, top + SignHalfSize};
  }
  const auto inside = [](int32_t x, int32_t yy) { return x > 0 && x < 800 && yy > 0 && yy < 600; };
  if (!inside(dest.Left, dest.Top) || !inside(dest.Right, dest.Bottom)) return;

  const int32_t picture = pictureOf(f);
  const int32_t frame = int32_t(h.*sign.Frame % 4);
  const TRect src{0, sign.Size * frame, sign.Size, sign.Size * frame + sign.Size};
  // A picture smaller than its four frames draws nothing rather than reading past its pixels.
  if (picture < 0 || PicDB->GetWidth(picture) < src.Right || PicDB->GetHeight(picture) < src.Bottom)
    return;
  PicDB->DrawScaledColorKey(picture, dest, src);
}

void DrawSign(THuman& h, const TSign& sign, uint8_t draw) {
  if (h.Kind != 1 && h.Kind != 2) return;
  if (h.*sign.Flag == 0) return;
  if (!HumManage || !HumManage->WorldReady) return;
  if (Player && Player->ChildState == 2 && h.Id == Player->Id) return;
  PlaceSign(h, sign, draw, [&](uint8_t f) { return PreloadedPicsA[sign.FirstPicture + f]; });
}
}  // namespace

uint16_t THuman::SlotPicture(size_t s) const {
  if (s >= Equipment.size() || Equipment[s].ItemId == 0 || !FItem) return NoFigure;
  return FItem->GetFigure(Equipment[s].ItemId, BodyType);
}

namespace {
// Whether picture p of a player body type is an overlay item's in the pose.
bool OverlayPicture(uint8_t bodyType, uint16_t p, uint8_t pose) {
  const TWornNumbers& n = WornNumbersOf(bodyType);
  if (p == n.RidingOverlay) return !Riding(pose);
  return In(p, n.Overlays);
}

// What a figure wears, each slot's picture looked up once for all the
// rules that drawing its layers asks.
struct TWornPictures {
  explicit TWornPictures(const THuman& h) {
    for (size_t s = 0; s < Slot.size(); ++s) Slot[s] = h.SlotPicture(s);
    // The slot's picture is the item's whenever the item is known.
    Overlay6 = (h.BodyType == 1 || h.BodyType == 2) && h.Equipment[6].ItemId != 0 && FItem &&
               OverlayPicture(h.BodyType, Slot[6], h.Pose);
  }
  std::array<uint16_t, 7> Slot{};
  bool Overlay6 = false;  // slot 6 holds an overlay item
};

bool WornLayerShown(const THuman& h, const TWornPictures& worn, uint16_t p, uint8_t s) {
  if (h.BodyType != 1 && h.BodyType != 2) return true;
  const TWornNumbers& n = WornNumbersOf(h.BodyType);
  const auto hides = [&](uint16_t picture, std::initializer_list<uint16_t> slots) {
    return picture != 0 && In(s, slots);
  };
  if (In(p, {n.HidesAll[0], n.HidesAll[1]}) && In(s, {0, 1, 2, 4, 5, 6})) return false;
  if (In(p, {n.HidesBody[0], n.HidesBody[1], n.HidesBody[2]}) && In(s, {0, 1, 2, 4, 5}))
    return false;
  if (p == n.Cape && (In(s, {2, 4, 5}) || (s == 0 && worn.Slot[1] == n.CapeHat))) return false;
  if (p == n.Shawl && In(s, {1, 2, 4, 5})) return false;
  if (p == n.Saddle && !Riding(h.Pose) && s < 6) return false;
  if (p == n.Mantle && In(s, {2, 4, 5})) return false;
  const auto& keep = n.NotOverriding;
  if (!In(p, {keep[0], keep[1], keep[2]}) && worn.Overlay6) return true;
  const uint16_t w = worn.Slot[2];
  if (w == n.Robe && hides(n.Robe, {0, 1, 4, 5})) return false;
  if (w == n.Gown && n.Gown != 0 && s != 2 && s != 7) return false;
  if (w == n.Vest && hides(n.Vest, {0, 1})) return false;
  if (w == n.Skirt && hides(n.Skirt, {4, 5})) return false;
  if (w == n.Coat && hides(n.Coat, {0, 1, 4, 5})) return false;
  const auto& hats = n.FullHats;
  if (s == 0 && In(worn.Slot[1], {hats[0], hats[1], hats[2]})) return false;
  return true;
}
}  // namespace

bool THuman::IsOverlayItem(uint16_t itemId) const {
  if (BodyType != 1 && BodyType != 2) return false;
  if (itemId == 0 || !FItem) return false;
  return OverlayPicture(BodyType, FItem->GetFigure(itemId, BodyType), Pose);
}

bool THuman::ShowsWornLayer(uint16_t p, uint8_t s) const {
  return WornLayerShown(*this, TWornPictures(*this), p, s);
}

bool THuman::BackLayerFirst(uint8_t bodyType, uint8_t pose, uint8_t frame) {
  if (bodyType == 1) {
    if (In(pose, {3, 4, 5, 11, 12, 13, 17, 21, 22, 23, 29, 31, 33, 39, 41, 45, 47, 48, 53, 54, 55}))
      return true;
    if (pose == 27) return frame <= 2;
    if (In(pose, {35, 37, 43})) return frame <= 1;
    return false;
  }
  if (bodyType == 2) {
    if (In(pose, {3, 4, 5, 11, 12, 13, 17, 21, 22, 23, 29, 31, 33, 43, 45, 47, 48, 53, 54, 55}))
      return true;
    if (pose == 27) return frame <= 1;
    if (In(pose, {35, 37})) return frame == 0;
    if (In(pose, {39, 41})) return frame == 0 || frame == 2;
  }
  return false;
}

void THuman::DrawTimedSignA(uint8_t draw) {
  DrawSign(*this, SignA, draw);
}

void THuman::DrawTimedSignC(uint8_t draw) {
  DrawSign(*this, SignC, draw);
}

void THuman::DrawChildFigure() {
  if (Kind != 1 && Kind != 2) return;
  if (!HumManage || !HumManage->WorldReady || !Player || Player->ChildState != 2) return;
  // The figure goes with the player whose child has died: in a fight with its own fighter.
  if (LocalFights()) {
    const THuman* own = FightField ? FightField->OwnFighter() : nullptr;
    if (!own || own->Id != Id) return;
  } else if (Kind != 1) {
    return;
  }
  PlaceSign(*this, ChildSign, 1, [](uint8_t f) { return PreloadedPicsB[f]; });
}

void THuman::DrawLantern(uint8_t pass) {
  if ((SceneWeatherFlags & 8) == 0 || (SceneWeatherFlags & 4) != 0) return;
  if (Equipment[3].ItemId == 0 || !FItem ||
      FItem->GetFigure(Equipment[3].ItemId, 1) != LanternFigure)
    return;
  if (EffectByte != 0) return;
  for (size_t i = 0; i < LightFields.size(); ++i) {
    if (LightFields[i]) continue;
    LightFields[i] = std::make_unique<TLight>();
    const bool glow = i == 0;
    LightFields[i]->StartByName(glow ? "LanternLight1" : "LanternLight2", glow ? 100 : 250, 1, 4, 4,
                                1, ScreenX, glow ? ScreenY + 50 : ScreenY, glow ? 30 : 25, true, 5,
                                0, 0, 0.36, 1);
  }
  TLight& glow = *LightFields[0];
  if ((BodyType == 1 || BodyType == 2) && Pose < FirstPlainPose) {
    const TOffset o = LanternOffset(BodyType, Pose, Frame);
    glow.X = ScreenX + o.X;
    glow.Y = (Jumping ? JumpY : ScreenY) + o.Y;
  }
  LightFields[1]->X = ScreenX;
  LightFields[1]->Y = ScreenY + 66;
  if (BodyType > 0 && (pass == 1 || pass == 2)) glow.Draw(true);
}

void THuman::DrawAfterImages10() {
  if (EffectState != 10) return;
  const int32_t x = ScreenX, y = ScreenY;
  EffectByte = 1;
  for (int32_t i = 0; i <= 5; ++i) {
    // Below the depth line the oldest copy goes first, so that newer ones lie over it.
    const int32_t k = y > EffectDepthLine ? 5 - i : i;
    const TWaypoint& at = AfterImages[size_t(k)];
    if (k > 0 && at.X == AfterImages[0].X && at.Y == AfterImages[0].Y) continue;
    ScreenX = at.X;
    ScreenY = at.Y;
    if (at.X != 0 && at.Y != 0) DrawFigure(1, pbBlend, uint8_t(240 - 46 * k));
  }
  EffectByte = 0;
  ScreenX = x;
  ScreenY = y;
}

bool THuman::FigureOffView() const {
  // A figure may change its frame, its action or its worn items while it is
  // away: the box is given room for that.
  constexpr int32_t Room = 64;
  if (FigureBox.Left >= FigureBox.Right || FigureBox.Top >= FigureBox.Bottom) return false;
  if (!PicDB || !PicDB->DXDraw) return false;
  const int32_t w = PicDB->DXDraw->SurfaceWidth(), h = PicDB->DXDraw->SurfaceHeight();
  const bool off = ScreenX + FigureBox.Right + Room <= 0 ||
                   ScreenY + FigureBox.Bottom + Room <= 0 || ScreenX + FigureBox.Left - Room >= w ||
                   ScreenY + FigureBox.Top - Room >= h;
  // A figure on the view is drawn next, layer after layer, each blit pushing
  // the others' data out of the nearest caches; what every layer reads of
  // the figure was last read a screen ago. It is all asked for at once here,
  // so that the misses overlap instead of coming one after another.
  if (!off) {
    PrefetchBytes(&PickId, &FlyByte + 1);
    if (LayerFrames) LayerFrames->Prefetch();
  }
  return off;
}

void THuman::DrawLayers(uint8_t mode, uint8_t level, uint32_t extra) {
  // Off the view no layer is worked on; nothing of the figure is under the
  // mouse then. An after-image (EffectByte set) adds to the box of the
  // figure it follows.
  const bool offView = FigureOffView();
  if (offView) MouseOver = 0;
  if (!offView && EffectByte == 0) FigureBox = TRect{};
  if (Kind != 1 && Kind != 2) {
    const uint16_t map = Player ? Player->MapNo : 0;
    if (Kind == 4 && map >= 49911 && map <= 49915) return;
    if (RoleShow001 && !offView)
      RoleShow001->Draw(1000 + LookNo, CurrentPose(Action), FrameCount, Frame, *this, true, 255,
                        mode, level, extra, false);
    return;
  }
  const bool back = IsBackPose(Pose);
  const auto signs = [&] {
    DrawTimedSignC(1);
    DrawTimedSignA(1);
    DrawChildFigure();
  };
  const uint8_t army = CityManage ? CityManage->FindArmyCity(Id) : 0;
  DrawLantern(1);
  if (offView) {
    if (BodyType <= 2) signs();
    return;
  }
  // One reading of the clock serves every layer of the figure.
  const uint32_t now = GetTickCount();
  const auto layer = [&](Trole_show* set, int32_t figure, bool blueShift = false) {
    DrawLayer(*this, set, figure, mode, level, extra, now, blueShift);
  };
  if (BodyType == 0) {
    if (back) signs();
    layer(RoleShow001, 1000 + LookNo);
    if (!back) signs();
    return;
  }
  if (BodyType != 1 && BodyType != 2) return;
  const TLayerSets sets = SetsOf(BodyType);
  if (back) signs();
  // From here to the signs on top only layers are drawn: their converted
  // frames are blitted together once all are placed.
  TFigureBlitsHold hold;

  // The worn items' pictures are looked up once for every rule and layer below.
  const TWornPictures worn(*this);
  const auto shows = [&](uint16_t p, uint8_t s) { return WornLayerShown(*this, worn, p, s); };
  const uint16_t p6 = worn.Slot[6];
  const auto banner = [&] {
    if (army > 0 && shows(p6, 7)) layer(sets.Banner, sets.BannerFigure, army != 1);
  };
  const bool bannerFirst = BackLayerFirst(BodyType, Pose, FrameCount);
  if (bannerFirst) banner();

  const uint16_t d = worn.Overlay6 ? p6 : Equipment[2].ItemId != 0 ? worn.Slot[2] : 0;
  const auto head = [&] {
    if (EmotionNo == EmotionSilent)
      layer(sets.SilentHead, sets.SilentHeadFigure);
    else if (shows(d, 0))
      layer(sets.Head, sets.HeadBase + HeadNo);
  };
  const auto slot = [&](uint8_t s) {
    const uint16_t p = worn.Slot[s];
    if (p != NoFigure && shows(d, s)) layer(sets.Slots[s], p);
  };

  layer(sets.Body, sets.BodyBase + LookNo);
  // An outlined figure shows its shape only, without what it wears.
  if (Outlined) {
    hold.End();
    if (!back) signs();
    return;
  }
  for (const uint8_t s : {5, 4, 2}) slot(s);
  head();
  if (EmotionNo != EmotionSilent) slot(1);

  if (p6 != NoFigure) {
    if (p6 == sets.CostumePicture && shows(d, 6)) {
      layer(sets.Costume, p6);
    } else if (worn.Overlay6) {
      layer(sets.Overlay, p6);
    } else if (BodyType == 1 && p6 == 2332) {
      layer(sets.Overlay, p6);
      head();
    }
  }

  if (shows(d, 3) && Pose < FirstPlainPose) {
    const uint16_t weapon =
        ModelWord != 0 && FItem ? FItem->GetFigure(ModelWord, BodyType) : worn.Slot[3];
    if (weapon != NoFigure) layer(sets.Weapon, weapon);
  }

  // Long hair falls over the banner, so its head and hat go on again.
  if (!bannerFirst && army > 0) {
    banner();
    const bool longHair =
        BodyType == 1 ? HeadNo == 2 || HeadNo == 3 : HeadNo == 0 || HeadNo == 4 || HeadNo == 6;
    if (longHair && EmotionNo != EmotionSilent) {
      if (shows(d, 0)) layer(sets.Head, sets.HeadBase + HeadNo);
      slot(1);
      const uint16_t w = worn.Slot[2];
      if (BodyType == 1 && (w == 2322 || w == 2333)) slot(2);
    }
  }
  hold.End();
  if (!back) signs();
}
