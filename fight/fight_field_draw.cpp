/*
 * Paints one frame of the running fight from back to front: background, darkening, lower effect
 * layers, fighters, upper effects, then numbers, marks, lights and HP bars. Draw runs that
 * sequence and calls the darkening and both mark passes itself, while the overlays and the info
 * box are separate passes for the caller. One index p names a fighter and its effect holders
 * alike, and the holders are used without a null test, so every place must be filled before Draw
 * runs.
 */
#include <algorithm>

#include "core/frame_globals.h"
#include "fight/attack.h"
#include "fight/faint.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "fight/fight_manage.h"
#include "fight/seal.h"
#include "fight/special_holder.h"
#include "fight/strong.h"
#include "fight/vary.h"
#include "media/light.h"
#include "media/number_strips.h"
#include "media/picture_store.h"
#include "spriteblit/spriteblit.h"
#include "world/player/player.h"

namespace {
constexpr uint8_t JpegField = 111;
// While a place's attack runs under this number, its marks and HP bar are held back.
constexpr uint16_t EntryRunIn = 5;
constexpr uint8_t Watcher = 4;
// The numbers whose fighters carry no HP bar; the pass stops at the first of them.
constexpr int32_t FirstBarless = 32004, LastBarless = 32007;

bool OwnWatching() {
  return Player && Player->FightState == Watcher;
}

// The kinds that take commands from the player, and wait with a mark for them.
bool CommandKind(uint8_t kind) {
  return kind == 1 || kind == 2 || kind == 4 || kind == 9 || kind == 13 || kind == 15;
}
}  // namespace

void TFightField::Draw() {
  if (FieldType == JpegField && PicDB) PicDB->DrawJpeg(Background, OffsetX, OffsetY, 0);
  if (DarkenOn != 0) DrawDarken();

  for (const auto& a : Attacks) a->DrawLayer(1);
  for (int32_t p = 0; p < FighterPlaces; ++p) {
    Seals[size_t(p)]->DrawLight(1);
    Varies[size_t(p)]->DrawLight(1);
    Faints[size_t(p)]->DrawLight(1);
    Specs[size_t(p)]->DrawLight(1);
    Strongs[size_t(p)]->DrawLight(1);
  }
  for (const auto& a : Attacks) a->DrawUnder();

  // Must come before the walk over FighterList: later entries paint over earlier ones, so the
  // order decides who covers whom.
  SortFighters();
  for (TFightHum* f : FighterList) {
    if (!f->InUse() || f->Visible == 0) continue;
    f->Draw();
    f->DrawEmotion();
  }

  for (const auto& a : Attacks) a->DrawOver();
  for (const auto& a : Attacks) a->DrawLayer(3);
  for (int32_t p = 0; p < FighterPlaces; ++p) {
    for (size_t s = 5; s <= 9; ++s) {
      Seals[size_t(p)]->DrawLight(s);
      Varies[size_t(p)]->DrawLight(s);
      Faints[size_t(p)]->DrawLight(s);
      Specs[size_t(p)]->DrawLight(s);
      Strongs[size_t(p)]->DrawLight(s);
    }
  }

  for (int32_t p = 0; p < FighterPlaces; ++p)
    if (TFightHum* f = Fighter(p); f->InUse()) f->DrawNumbers();

  // Only -1 means no countdown; 0 is still drawn.
  if (Countdown != -1)
    DrawNumber(ScreenCenterX, ScreenCenterY + (FightType == 2 || FightType == 7 ? 50 : 0),
               Countdown, 4, 5, true, true);

  DrawCursorMark();
  DrawWaitMarks();

  for (const auto& light : Lights) light->Draw(true);

  for (int32_t p = 0; p < FighterPlaces; ++p) {
    TFightHum* f = Fighter(p);
    if (!f->InUse() || f->Waiting != 0 || f->Visible == 0 ||
        Attacks[size_t(p)]->Running(EntryRunIn))
      continue;
    // Tested after the skips above, so a hidden or waiting fighter with such a number does not end
    // the pass.
    if (f->Id >= FirstBarless && f->Id <= LastBarless) break;
    f->DrawHpBar();
  }
}

void TFightField::DrawCursorMark() {
  if (OwnWatching() || QuizShown != 0 || !PicDB || CursorMark < 0) return;
  TFightHum* f = Fighter(CommandedFighter);
  // Fighter gives null for NoCommandedFighter (-1), so f has to be tested before CommandedFighter
  // indexes Attacks.
  if (!f || Attacks[size_t(CommandedFighter)]->Running(EntryRunIn) || f->Waiting != 0) return;
  int32_t height = f->FigureHeight;
  if (height < 80 && Player && Player->FightState != 0) height = 80;
  const int32_t headLine = f->Y - height;
  const int32_t w = CursorMarkWidth, h = CursorMarkHeight;
  // The frames lie one below another in the picture: with h = 20, frame 2 is cut from y 40 to 60.
  const TRect frame{0, CursorMarkFrame * h, w, (CursorMarkFrame + 1) * h};
  PicDB->DrawColorKeyRect(CursorMark, f->X + 2 - w / 2, headLine - 30 - h / 2, frame);
}

void TFightField::DrawWaitMarks() {
  if (HurryMarks == 0 || !PicDB || WaitMark < 0) return;
  const int32_t w = WaitMarkWidth, h = WaitMarkHeight;
  const TRect frame{0, AnimFrame * h, w, (AnimFrame + 1) * h};
  for (int32_t p = 0; p < FighterPlaces; ++p) {
    TFightHum* f = Fighter(p);
    if (!f->InUse() || !CommandKind(f->Kind) || Attacks[size_t(p)]->Running(EntryRunIn) ||
        f->Waiting != 0 || f->Hp == 0 || f->Sealed() || f->Commanded != 0)
      continue;
    // Low figures get a fixed height of 90, so a height of 80 lifts the mark by 90 but 81 lifts it
    // by 81.
    const int32_t height = f->FigureHeight < 81 ? 90 : f->FigureHeight;
    PicDB->DrawColorKeyRect(WaitMark, f->X - w / 2 + 20, f->Y - height, frame);
  }
}

void TFightField::DrawDarken() {
  if (!StillBuf) return;
  fv_Clipper_Alpha_Fill(ScreenWidth, ScreenHeight, StillBuf, ScreenWidth * 2, 0, 0, ScreenWidth,
                        ScreenHeight, fv_ARGB(DarkenAlpha, 40, 40, 40), 0);
  // The fade may pass its target for one frame, but never wraps past the top.
  if (DarkenTarget > DarkenAlpha)
    DarkenAlpha = uint8_t(std::min(int32_t(DarkenAlpha) + DarkenStep, 255));
  else
    DarkenAlpha = DarkenTarget;
}

void TFightField::DrawFighterOverlays() {
  for (int32_t p = 0; p < FighterPlaces; ++p)
    if (TFightHum* f = Fighter(p); f->Waiting == 0) f->DrawOverlay();
}

void TFightField::DrawCursorFighterInfo() {
  if (!FightManage || FightManage->InspectMode == 0) return;
  // The survival battlefield keeps who stands on the field to itself.
  if (Player && Player->OnSurvivalBattlefield()) return;
  const TFighterRef& cursor = FightManage->CursorFighter;
  if (cursor.Valid == 0) return;
  if (TFightHum* f = Fighter(cursor.LastPlace)) f->DrawInfoBox();
}
