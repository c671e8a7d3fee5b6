// A player's figure with the marks that belong to it, the stall state and
// the small switches that other owners turn the marks on and off with.
#include <string>

#include "core/time_helpers.h"
#include "core/wire_transport.h"
#include "items/vender_item.h"
#include "media/light.h"
#include "media/number_strips.h"
#include "media/palette_blit.h"
#include "media/picture_store.h"
#include "platform/clock.h"
#include "platform/types.h"
#include "world/characters/base_player.h"
#include "world/characters/gar.h"
#include "world/characters/hum_manage.h"
#include "world/player/player.h"
#include "world/rights.h"

namespace {
constexpr size_t StallTitleLength = 14;
// The blend level of a see-through figure: half its own colours.
constexpr uint8_t SeeThroughLevel = 128;
constexpr uint32_t BannerFrameMs = 200;
constexpr uint8_t BannerFrames = 6;
constexpr uint32_t RiseStepMs = 100;
constexpr uint8_t RiseStep = 10;
constexpr uint8_t RiseEnd = 100;
constexpr uint32_t WaitFrameMs = 500;
constexpr uint8_t WaitFrames = 4;
constexpr int32_t WaitSize = 32;

bool MarksInFight() {
  return Player && Player->FightState != 0;
}
}  // namespace

// The title is cut at 14 bytes. Without PicDB the picture is -1, which DrawPlayer takes as no
// sign. Goods already present are kept and set up again for this player's Id.
void TBasePlayer::OpenStall(const std::string& title, uint8_t sign) {
  StallOpen = 1;
  StallTitle = title.substr(0, StallTitleLength);
  StallPicture = PicDB ? PicDB->GetIndex(StallSignName(sign)) : -1;
  if (!StallGoods) StallGoods = std::make_unique<TVenderItem>();
  StallGoods->Setup(uint32_t(Id));
}

void TBasePlayer::ClearStall() {
  StallOpen = 0;
  StallTitle.clear();
  StallPicture = -1;
  StallGoods.reset();
}

// Replaces a text still rising and starts again from the bottom. A number of 0 means the text is
// drawn alone.
void TBasePlayer::ShowRisingText(const std::string& text, int32_t number) {
  RiseText = text;
  RiseNumber = number;
  RiseTime = GetTickCount();
  RiseHeight = 0;
}

// A light still running is started anew instead of a second one being made.
void TBasePlayer::StartRingLight() {
  if (!RingLight) RingLight = std::make_unique<TLight>();
  RingLight->Start(10247, 80, 1, 14, 14, 2, ScreenX + 9, ScreenY, 255, false, 0, ScreenX + 9,
                   ScreenY, 0, 0);
}

void TBasePlayer::StartWaiting() {
  Waiting = 1;
  WaitFrame = 1;
  WaitTime = GetTickCount();
}

// The result 0 means either the first member or that no member has this Id.
uint8_t TBasePlayer::OwnMemberIndex() const {
  for (uint8_t m = 0; m < Members.size(); ++m)
    if (Members[m].Id == Id) return m;
  return 0;
}

// With ScreenY 300 and FigureHeight 100, the anchor is 183 in a scene, 173 when mounted there
// outside a fight, and 230 without a scene, where only half the height counts and the lift is 0.
int32_t TBasePlayer::MarkAnchorY() const {
  const bool scene = LocalSceneMode() != 0;
  const int32_t lift = RidingMount && scene && !MarksInFight() ? 10 : 0;
  return scene ? ScreenY - lift - FigureHeight - 17 : ScreenY - lift - FigureHeight / 2 - 20;
}

void TBasePlayer::DrawTeamMark(int32_t y0) {
  if (!TeamMark || (Ground == 2 && TeamState == 2) || !PicDB || !HumManage) return;
  PicDB->DrawColorKey(HumManage->FanPicture, ScreenX - 10, y0);
}

void TBasePlayer::DrawBanner(int32_t y0) {
  if (TeamState != 1 || !HumManage) return;
  // The frame advances before the PicDB check, so the animation keeps its pace even when nothing
  // can be drawn.
  if (TicksPassed(BannerFrameMs, BannerTime)) {
    BannerFrame = uint8_t((BannerFrame + 1) % BannerFrames);
    BannerTime = GetTickCount();
  }
  if (!PicDB) return;
  const THumManage& m = *HumManage;
  // The frames lie one below the other in the picture: with a frame height of 40, frame 2 covers
  // rows 80 to 120.
  const TRect frame{0, BannerFrame * m.BannerFrameHeight, m.BannerWidth,
                    (BannerFrame + 1) * m.BannerFrameHeight};
  const int32_t x = LocalSceneMode() != 0 ? ScreenX - 10 : ScreenX - 7;
  PicDB->DrawColorKeyRect(m.BannerPicture, x, y0, frame, nullptr, false);
}

// The text climbs 10 pixels at most once per 100 ms. Height 100 is not yet past RiseEnd, so it is
// drawn a last time at 110 and then cleared, after eleven steps. An empty text is the idle state.
void THuman::DrawRisingText() {
  if (RiseText.empty()) return;
  if (TicksPassed(RiseStepMs, RiseTime)) {
    RiseHeight = uint8_t(RiseHeight + RiseStep);
    RiseTime = GetTickCount();
  }
  const bool follower = Kind == 4;
  const int32_t size = follower ? 15 : 20;
  const float scale = follower ? 0.8f : 1.0f;
  const int32_t y = ScreenY - FigureHeight - RiseHeight;
  const int32_t length = int32_t(RiseText.size());
  if (RiseNumber != 0) {
    // Text and number can't be centred by one call, so the text is placed by hand at 25 pixels a
    // letter: four letters begin 50 left of ScreenX and the number begins 50 right of it.
    const int32_t x = ScreenX - 25 * length / 2;
    DrawLetterText(x, y, RiseText, 0, scale, size, 0, false, false);
    DrawNumber(x + 25 * length, y, RiseNumber, follower ? 6 : 8, 0, false, false);
  } else {
    DrawLetterText(ScreenX, y, RiseText, 0, scale, size, 0, true, false);
  }
  if (RiseHeight > RiseEnd) {
    RiseNumber = 0;
    RiseText.clear();
  }
}

// The light is moved to the player before each draw so that it follows a walk. Once Active is 0 it
// is freed, and the null pointer ends further work until StartRingLight.
void TBasePlayer::DrawRingLight() {
  if (!RingLight) return;
  RingLight->X = ScreenX + 9;
  RingLight->Y = ScreenY;
  RingLight->Draw(true);
  if (RingLight->Active == 0) RingLight.reset();
}

void TBasePlayer::DrawWaitingSign() {
  if (!Waiting || FightState != 0) return;
  if (TicksPassed(WaitFrameMs, WaitTime)) {
    WaitTime = GetTickCount();
    // WaitFrame runs from 1 to 4 and back to 1, hence the minus one in the rectangle: frame 3
    // covers rows 64 to 96.
    WaitFrame = uint8_t(WaitFrame >= WaitFrames ? 1 : WaitFrame + 1);
  }
  if (!PicDB) return;
  WaitPicture = PicDB->GetIndex("Waiteven");
  const TRect frame{0, WaitSize * (WaitFrame - 1), WaitSize, WaitSize * WaitFrame};
  PicDB->DrawColorKeyRect(WaitPicture, ScreenX + 15, ScreenY - 100, frame, nullptr, false);
}

// The light is made on the first draw in action 59 and kept afterwards. Leaving the action only
// stops the updating and drawing, and a later return to it goes on with the same light.
void TBasePlayer::DrawPoseLight() {
  if (Action != 59 || FightState != 0) return;
  if (!PoseLight) {
    PoseLight = std::make_unique<TLight>();
    PoseLight->Start(10006, 150, 1, 1, 1, 0, ScreenX, ScreenY, 255, true, 0, ScreenX, ScreenY, 0,
                     0);
  }
  PoseLight->X = ScreenX;
  PoseLight->Y = ScreenY;
  PoseLight->Update();
  PoseLight->Draw(true);
}

void TBasePlayer::DrawPlayer() {
  if (Hidden) return;
  // A player with TeamState 2 in a fight is drawn only while the local player's MapMode is 2.
  if (TeamState == 2 && FightState != 0 && !(Player && Player->MapMode == 2)) return;
  if (Kind == 2) {
    // These exclusions hold for the other players (Kind 2) alone; the local player's figure isn't
    // stopped by its id or rights.
    if (Id >= 301 && Id <= 400) return;
    const uint8_t rights = RightClassOfId(Id);
    if (rights == 5 || rights == 6 || rights == 8) return;
    if (DisguisedInCampWar()) return;
  }
  if (Transparent)
    DrawFigure(1, pbBlend, SeeThroughLevel, 0);
  else
    DrawFigure(1, 1, 255, 0);
  // A chariot rider's marks stand over its seat, as its figure does.
  const TGar* seat = RidingChariot ? ChariotSeat.get() : nullptr;
  // The calls with 1 and 2 bracket the marks. MarkAnchorY has to come after the first, as it reads
  // ScreenY, and the three draws after the second are outside the seat's shift.
  if (seat) SeatShift(*this, seat->ChariotKind, 0, *this, 1);
  const int32_t y0 = MarkAnchorY();
  // The layer mask hides just the team mark and the banner; rising text and stall sign are drawn
  // regardless.
  if (!FCtrl || FCtrl->LayerMask == 0) {
    DrawTeamMark(y0);
    DrawBanner(y0);
  }
  DrawRisingText();
  if (StallOpen == 1 && StallPicture != -1 && !MarksInFight() && PicDB)
    PicDB->DrawColorKey(StallPicture, ScreenX - 30, ScreenY);
  if (seat) SeatShift(*this, seat->ChariotKind, 0, *this, 2);
  DrawRingLight();
  DrawWaitingSign();
  DrawPoseLight();
}
