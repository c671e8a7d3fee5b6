// The local player's cart: the light and jingle when the cart is given, and the scene of the
// cart and its driver coming to the player from the inn and leaving again.
#include <memory>

#include "games/cart_to_inn_form.h"
#include "media/light.h"
#include "media/sound.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "world/characters/cart_npc.h"
#include "world/map/map.h"
#include "world/player/player.h"

namespace {
// Runs two cart sequences that the player's Draw moves on frame by frame. StartCartEffect sets up
// a light and puts CartJingleState at 1; DrawCartEffect then steps the jingle through states 1, 2
// and 3 back to 0 while the light follows the player. ReceiveCartToInn loads two stand-alone
// figures, the cart in FigureA and its driver in FigureB, and DrawCartScene walks them in and out.
// FigureKind tells that scene whether the walk off the map is still to come.
constexpr uint16_t FirstJingleMs = 4000;
constexpr uint16_t SecondJingleMs = 3000;
constexpr uint16_t CartDriverNpc = 18005;
constexpr double SceneSpeed = 0.36;
constexpr int32_t SceneStartX = 400;
constexpr int32_t DriverGap = 50;

bool SoundOn() {
  return SoundReady != 0 && Sound;
}

void SetOff(THuman& h, int32_t x, int32_t y, int32_t toX, int32_t toY) {
  h.X = x;
  h.Y = y;
  h.ScreenX = x - (Map ? Map->ViewX : 0);
  h.ScreenY = y - (Map ? Map->ViewY : 0);
  h.SetWalkTarget(toX, toY);
  h.FaceTarget();
}

// The driver walks beside the cart, the gap ahead or behind it.
void DriverBeside(THuman& driver, const THuman& cart, int32_t gap) {
  // Reads the cart's position, target and pose, so SetOff must have run on the cart first. A cart
  // walking from 1400 to 1000 with a gap of -50 gets a driver walking from 1350 to 950, in front
  // of it.
  SetOff(driver, cart.X + gap, cart.Y, cart.TargetX + gap, cart.TargetY);
  driver.Pose = cart.Pose;
}
}  // namespace

void TPlayer::StartCartEffect() {
  if (!BonusLight) BonusLight = std::make_unique<TLight>();
  // Cleared first, so that a light kept for kind 2 does not leave the flag set for a later kind 1.
  BonusLightKeep = 0;
  if (CartKind == 1) {
    BonusLight->Start(10174, 100, 1, 12, 12, 2, ScreenX, ScreenY, 210, false, 50, 0, 0, 0.36, 1);
  } else if (CartKind == 2) {
    BonusLightKeep = 1;
    BonusLight->Start(10569, 100, 1, 4, 4, 1, ScreenX, ScreenY, 0, true, 30, 0, 0, 0.36, 1);
  }
  // Set for any CartKind, so the jingle runs even where neither light was started.
  CartJingleState = 1;
}

void TPlayer::DrawCartEffect() {
  // The jingle goes on after a short light, so that the map music always comes back.
  if (CartJingleState != 0) RunCartJingle();
  if (!BonusLight) return;
  BonusLight->X = ScreenX;
  BonusLight->Y = ScreenY;
  const bool shows = BonusLight->Draw(true) && BonusLight->Active != 0;
  // BonusLightKeep at 1 holds on to the light object even in frames where it does not show.
  if (!shows && BonusLightKeep == 0) BonusLight.reset();
}

void TPlayer::RunCartJingle() {
  const uint32_t now = GetTickCount();
  switch (CartJingleState) {
    case 1:
      if (SoundOn()) {
        // The playing music is noted before StopAllSound, because state 3 hands it back to
        // PlayMapMusic.
        CartJingleMusic = PlayingMusic();
        Sleep(100);
        StopAllSound();
        PlayEffect(AppPath + "Sound\\WA0037.wav");
      }
      CartJingleWait = FirstJingleMs;
      // The clock is read again because now was taken before the 100 ms sleep; the 4000 ms count
      // from here.
      CartJingleStamp = GetTickCount();
      CartJingleState = 2;
      break;
    case 2:
      // The unsigned difference stays right when the tick count wraps: a stamp of 0xFFFFFF00 and a
      // now of 0xF00 give 4096 ms passed.
      if (now - CartJingleStamp < CartJingleWait) break;
      if (BonusLight) BonusLight->Active = 0;
      if (SoundOn()) PlayEffect(AppPath + "Sound\\WA0038.wav");
      CartJingleWait = SecondJingleMs;
      CartJingleStamp = now;
      CartJingleState = 3;
      break;
    case 3:
      if (now - CartJingleStamp < CartJingleWait) break;
      if (SoundOn()) PlayMapMusic(CartJingleMusic);
      CartJingleState = 0;
      break;
    default:
      break;
  }
}

void TPlayer::ReceiveCartToInn(uint8_t phase) {
  FigureKind = phase;
  if (!FigureA) FigureA = std::make_unique<THuman>(-1);
  if (!FigureB) FigureB = std::make_unique<THuman>(-1);
  FigureA->LoadNpcRecord(TCartNpc::FigureOf(CartKind, CartVariant), false);
  FigureB->LoadNpcRecord(CartDriverNpc, false);
  FigureA->SetSpeed(SceneSpeed);
  FigureB->SetSpeed(SceneSpeed);
  switch (phase) {
    case 1:
      CartFlag = 1;
      if (Lv_CartToInnForm) Lv_CartToInnForm->StartProgress();
      break;
    case 2:
      if (TeamState == 0 && Cart) Cart->Visible = 1;
      CartFlag = 0;
      if (Lv_CartToInnForm) Lv_CartToInnForm->ClearProgress();
      // With the player at X 1000 the cart starts at 1400 and walks left to 1000.
      SetOff(*FigureA, X + SceneStartX, Y, X, Y);
      DriverBeside(*FigureB, *FigureA, -DriverGap);
      break;
    case 3:
      if (Lv_CartToInnForm) Lv_CartToInnForm->ClearProgress();
      CartFlag = 0;
      if (Cart) Cart->Visible = 1;
      FigureA.reset();
      FigureB.reset();
      break;
    default:
      break;
  }
}

void TPlayer::DrawCartScene() {
  if (!FigureA) return;
  for (THuman* figure : {FigureA.get(), FigureB.get()}) {
    if (!figure) continue;
    figure->Step();
    figure->DrawFigure(1, 1, 255);
  }
  // The cart alone decides when a leg is over; the driver's own Idle is not asked.
  if (!FigureA->Idle) return;
  if (FigureKind == 2) {
    // Cleared before the second leg, so that the next time the cart stands idle both figures are
    // dropped instead of setting off again.
    FigureKind = 0;
    SetOff(*FigureA, X, Y, Map ? Map->Width : X, Y);
    // The gap is positive now because the pair walks right: the driver is in front again.
    if (FigureB) DriverBeside(*FigureB, *FigureA, DriverGap);
    return;
  }
  FigureA.reset();
  FigureB.reset();
}
