#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/cursors.h"
#include "core/door_lights.h"
#include "core/input_device.h"
#include "core/main_window.h"
#include "core/wire_transport.h"
#include "fight/fight_field.h"
#include "fight/fight_manage.h"
#include "games/sport_manage.h"
#include "games/water_manage.h"
#include "hud/day55_quest_manage.h"
#include "hud/game_platform.h"
#include "hud/question.h"
#include "items/gd_thing_manage.h"
#include "items/inn_ans_form.h"
#include "media/ground.h"
#include "media/picture_store.h"
#include "media/sound.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/swallowed_exceptions.h"
#include "spriteblit/spriteblit.h"
#include "ui/drag_item.h"
#include "ui/task_view.h"
#include "ui/ui_handler.h"
#include "world/characters/hum_manage.h"
#include "world/events/event_manage.h"
#include "world/events/movie.h"
#include "world/map/map.h"
#include "world/map/map_frame.h"
#include "world/player/player.h"
#include "world/sky/cloud_manage.h"
#include "world/sky/effect_manage.h"
#include "world/sky/sky_fight.h"

uint16_t* StillBuf = nullptr;
uint16_t* FrozenBuf = nullptr;
std::array<std::array<uint16_t*, GridRows>, GridColumns> GridBuf{};
uint32_t FrameTime = 0;

namespace {
// The pixels StillBuf points at while it is the main window's own: the frame
// copy may trade them with the back surface's.
std::vector<uint16_t> FrameLoopStillPixels;
// Set when the frame copy left the frame buffer holding the back surface's
// old pixels instead of clearing it, because the map's kept ground was about
// to be copied over every pixel of it. Whatever uses the frame buffer first
// clears it unless it is that copy.
bool FrameLoopClearOwed = false;
}  // namespace

void MakeStillBuf() {
  FrameLoopStillPixels.assign(size_t(ScreenWidth) * ScreenHeight, 0);
  StillBuf = FrameLoopStillPixels.data();
  FrameLoopClearOwed = false;
}

void FreeStillBuf() {
  FrameLoopStillPixels = {};
  StillBuf = nullptr;
  FrameLoopClearOwed = false;
}

namespace {
constexpr int32_t ZoomStepX = 20;
constexpr int32_t ZoomStepY = 15;
constexpr uint8_t MaxZoomLevel = 9;

size_t FramePixels() {
  return size_t(ScreenWidth) * ScreenHeight;
}
int32_t FramePitch() {
  return int32_t(ScreenWidth) * 2;
}
fv_Rect WholeFrame() {
  return fv_Rect{0, 0, ScreenWidth, ScreenHeight};
}
fv_Rect ToFv(const TRect& r) {
  return fv_Rect{r.Left, r.Top, r.Right, r.Bottom};
}
// The whole frame buffer to 0. Its next reader is the next tick's drawing,
// long after this one's caches have moved on: the zeros go straight to
// memory (streaming stores) rather than reading every line in to write it.
void ClearStillBuf() {
  uint16_t* pixels = StillBuf;
  size_t count = FramePixels();
#if defined(__SSE2__)
  while (count > 0 && (reinterpret_cast<uintptr_t>(pixels) & 15) != 0) {
    *pixels++ = 0;
    --count;
  }
  const __m128i zero = _mm_setzero_si128();
  // A cache line a step: a quarter of the loop's own work, which builds
  // with checks on every compare pay for many times over; the memset below
  // takes the last few pixels.
  for (; count >= 32; count -= 32, pixels += 32) {
    auto* line = reinterpret_cast<__m128i*>(pixels);
    _mm_stream_si128(line, zero);
    _mm_stream_si128(line + 1, zero);
    _mm_stream_si128(line + 2, zero);
    _mm_stream_si128(line + 3, zero);
  }
  _mm_sfence();
#endif
  std::memset(pixels, 0, count * 2);
}
// Whether the map's next draw copies its kept ground over every pixel of the
// frame buffer, so that a clear before it would be stores no pixel keeps.
bool GroundFillsStillBuf() {
  return Map && PicDB && StillBuf && PicDB->TargetBuffer == StillBuf &&
         StillBuf == FrameLoopStillPixels.data() && Map->GroundFillsFrame();
}
// The clear the last frame copy owes, done before the frame buffer is used
// for anything but the kept ground's copy over all of it.
void SettleStillBuf() {
  if (!FrameLoopClearOwed) return;
  FrameLoopClearOwed = false;
  if (StillBuf) ClearStillBuf();
}
// Whether this tick will end with the frame buffer copied over every pixel of the back
// surface: every tick in the world does (DrawStillBuf, or the zoomed copy of a non-empty
// rectangle), but the one that holds a movie's last frame, which returns before it.
bool StillCopyCoversBack(const TForm1& form, const TDirectDrawSurface& back) {
  const TRect& zoom = form.ZoomRect;
  return FCtrl->InWorld != 0 && form.MovieStill == 0 && StillBuf && zoom.Left < zoom.Right &&
         zoom.Top < zoom.Bottom && back.Width() <= ScreenWidth && back.Height() <= ScreenHeight;
}
}  // namespace

void TForm1::DrawStillBuf() {
  SettleStillBuf();
  TDirectDrawSurface* back = DXDraw1->Surface();
  // A frame buffer of the back surface's very size would be copied over all
  // of it and then cleared: the two trade pixels instead, and the clear wipes
  // what the back surface held. Every pixel ends as the copy leaves it.
  if (back && StillBuf && StillBuf == FrameLoopStillPixels.data() && back->Width() == ScreenWidth &&
      back->Height() == ScreenHeight && back->SwapPixels(FrameLoopStillPixels)) {
    uint16_t* const traded = StillBuf;
    StillBuf = FrameLoopStillPixels.data();
    if (PicDB && PicDB->TargetBuffer == traded) PicDB->SetTargetBuffer(StillBuf);
    // The back surface's old pixels stay when the next frame's ground is
    // copied over all of them; the first other use of the frame buffer
    // clears it then.
    if (GroundFillsStillBuf())
      FrameLoopClearOwed = true;
    else
      ClearStillBuf();
    return;
  }
  uint16_t* bits = nullptr;
  int32_t pitch = 0;
  if (!back || !StillBuf || !back->Lock(bits, pitch)) return;
  fv_Rect whole{0, 0, std::min<int32_t>(back->Width(), ScreenWidth),
                std::min<int32_t>(back->Height(), ScreenHeight)};
  fv_Normal_Blt(bits, StillBuf, pitch, FramePitch(), 0, 0, &whole);
  back->Unlock();
  ClearStillBuf();
}

void TForm1::DrawZoomedStillBuf() {
  SettleStillBuf();
  TDirectDrawSurface* back = DXDraw1->Surface();
  uint16_t* bits = nullptr;
  int32_t pitch = 0;
  if (!back || !StillBuf || !back->Lock(bits, pitch)) return;
  const fv_Rect dest{0, 0, back->Width(), back->Height()};
  const fv_Rect source = ToFv(ZoomRect);
  fv_Reduce_Blt(bits, StillBuf, pitch, FramePitch(), &dest, &source);
  back->Unlock();
  ClearStillBuf();
}

void TForm1::CopyBufToStillBuf() {
  SettleStillBuf();
  delete[] FrozenBuf;
  FrozenBuf = new uint16_t[FramePixels()];
  const fv_Rect whole = WholeFrame();
  fv_Normal_Blt(FrozenBuf, StillBuf, FramePitch(), FramePitch(), 0, 0, &whole);
}

void TForm1::RestoreFrozen() {
  SettleStillBuf();
  if (!FrozenBuf) return;
  const fv_Rect whole = WholeFrame();
  fv_Normal_Blt(StillBuf, FrozenBuf, FramePitch(), FramePitch(), 0, 0, &whole);
}

TPoint TForm1::shakeStillBuf() {
  SettleStillBuf();
  const TPoint offset{5 - (Random(10) + 1), 5 - (Random(10) + 1)};
  if (!FrozenBuf) return offset;
  const fv_Rect whole = WholeFrame();
  fv_Clipper_Blt(ScreenWidth, ScreenHeight, StillBuf, FrozenBuf, FramePitch(), FramePitch(),
                 offset.X, offset.Y, &whole);
  return offset;
}

void TForm1::CopyBufToGridBuf() {
  SettleStillBuf();
  freeGridBuf();
  for (int c = 0; c < GridColumns; ++c) {
    for (int r = 0; r < GridRows; ++r) {
      uint16_t* tile = new uint16_t[GridTileSize * GridTileSize];
      const fv_Rect cell{GridTileSize * c, GridTileSize * r, GridTileSize * c + GridTileSize,
                         GridTileSize * r + GridTileSize};
      fv_Normal_Blt(tile, StillBuf, GridTileSize * 2, FramePitch(), 0, 0, &cell);
      GridBuf[size_t(c)][size_t(r)] = tile;
    }
  }
}

void TForm1::freeGridBuf() {
  for (auto& column : GridBuf) {
    for (auto& tile : column) {
      delete[] tile;
      tile = nullptr;
    }
  }
}

void TForm1::ShrinkZoomRect() {
  if (ZoomLevel >= MaxZoomLevel) return;
  ++ZoomLevel;
  ZoomRect.Left += ZoomStepX;
  ZoomRect.Right -= ZoomStepX;
  ZoomRect.Top += ZoomStepY;
  ZoomRect.Bottom -= ZoomStepY;
}

void TForm1::GrowZoomRect() {
  if (ZoomLevel == 0) return;
  --ZoomLevel;
  ZoomRect.Left -= ZoomStepX;
  ZoomRect.Right += ZoomStepX;
  ZoomRect.Top -= ZoomStepY;
  ZoomRect.Bottom += ZoomStepY;
  auto shift = [this](int32_t dx, int32_t dy) {
    ZoomRect.Left += dx;
    ZoomRect.Right += dx;
    ZoomRect.Top += dy;
    ZoomRect.Bottom += dy;
  };
  if (ZoomRect.Left < 0) shift(-ZoomRect.Left, 0);
  if (ZoomRect.Right > 800) shift(800 - ZoomRect.Right, 0);
  if (ZoomRect.Top < 0) shift(0, -ZoomRect.Top);
  if (ZoomRect.Bottom > 600) shift(0, 600 - ZoomRect.Bottom);
}

void TForm1::DXTimer1Timer() {
  Hx_DelSedQueue();
  Hx_DelRevQueue();

  // Only the world's standing ground may stand in for the frame buffer's clear.
  if (FCtrl->TransferWait != 0 || FCtrl->InWorld == 0 || FCtrl->MovieMode != 0 || ShowFrozen != 0)
    SettleStillBuf();
  if (FCtrl->TransferWait != 0) {
    DrawLoadingFrame();
    return;
  }
  if (!DXDraw1->CanDraw()) return;

  // Black under a frame buffer that will be copied over all of it would be a whole page of
  // stores that no pixel keeps.
  if (!StillCopyCoversBack(*this, *DXDraw1->Surface())) DXDraw1->Surface()->Fill(0);
  FrameTime = timeGetTime();
  if (Px_HInputDevice) Px_HInputDevice->ClearStopObject();
  if (PicDB) PicDB->AgeSurfaces();

  if (FCtrl->InWorld == 0) {
    CheckStartMusic();
    if (Ground) Ground->Draw();
    if (TransKind != 0) Transition();
    if (PicDB) {
      const TRect frame{0, StartPicFrame * StartPicHeight, StartPicWidth,
                        (StartPicFrame + 1) * StartPicHeight};
      PicDB->DrawRect(StartPic, 0, 555, frame, true, 0);
    }
    if (Px_UIHandler) {
      Px_UIHandler->UpdateAll();
      Px_UIHandler->Frame();
    }
    if (GameCursor) GameCursor->Update();
    DXDraw1->Flip();
    return;
  }

  if (EventManage) EventManage->RunPending();
  const uint8_t m = FCtrl->MovieMode;
  if (m == 1 || m == 3 || (m == 2 && MovieStill == 1)) {
    if (MovieStill == 1) return;
    if (Px_UIHandler) Px_UIHandler->UpdateAll();
    if (CurrentMovie) {
      CurrentMovie->Update();
      CurrentMovie->Draw();
    }
    if (Px_UIHandler) Px_UIHandler->UpdateAll();
    if (FCtrl->MovieMode == 2) {
      CopyBufToStillBuf();
      MovieStill = 1;
    }
    DrawZoomedStillBuf();
    if (CurrentMovie) CurrentMovie->SortActors();
    if (Px_UIHandler) Px_UIHandler->Frame();
    const uint8_t m2 = FCtrl->MovieMode;
    if (m2 != 0 && m2 != 2) {
      DXDraw1->Flip();
      return;
    }
    delete CurrentMovie;
    CurrentMovie = nullptr;
    while (ZoomLevel != 0) GrowZoomRect();
    if (SceneQueue && SceneQueue->Count() > 0) {
      FCtrl->MovieMode = 1;
      CurrentMovie = new TMovie(DXDraw1.get());
      CurrentMovie->Play((*SceneQueue)[0]);
      SceneQueue->Delete(0);
    }
    return;
  }

  const uint8_t fightState = Player ? Player->FightState : 0;
  if (fightState == 0) {
    if (HumManage) HumManage->SetHoverObject(-1);
  } else if (FightManage) {
    FightManage->SetCursorFighter(-1);
  }
  HoldToWalk();
  MoveAllHumans();
  if (GdThingManage) GdThingManage->UpdateScreenPositions();
  if (SportManage) SportManage->Update();
  if (SkyFight) SkyFight->Update();

  // The shake's offset lasts only while the screen shakes: every effect that ends its shake
  // leaves the fighters and lights drawn back on their cells.
  if (FightField && FightField->ShakeScreen == 0) FightField->ShakeOffset = {};
  if (ShowFrozen == 1) {
    if (TransKind == 0) {
      if (FightField && FightField->ShakeScreen != 0) {
        FightField->ShakeOffset = shakeStillBuf();
      } else {
        RestoreFrozen();
      }
    }
  } else {
    if (!GroundFillsStillBuf()) SettleStillBuf();
    FrameLoopClearOwed = false;
    if (Map) Map->Draw();
    if (Player && Player->InMiniMapMode() && px_MapFrame) px_MapFrame->DrawSmallMap();
    if (HumManage) HumManage->BuildDrawList();
    if (Player && Player->MapMode == 2 && WaterManage) {
      WaterManage->AnimateThingMarks();
      WaterManage->AnimateThingLights();
      WaterManage->UpdatePlayerMark();
    }
    if (SkyFight) SkyFight->DrawBack();
    if (HumManage) HumManage->DrawHumans();
    if (EffectManage) EffectManage->DrawBack(0);
    if (HumManage) HumManage->DrawLabels();
    if (EventManage) EventManage->DrawIndicators();
    if (CloudManage) CloudManage->Process();
    if (SkyFight) SkyFight->DrawFront();
    if (Hx_Door) Hx_Door->Draw();
    if (EffectManage) {
      EffectManage->DrawFront(0);
      EffectManage->ProcessBribes();
      EffectManage->ProcessFireworks();
      EffectManage->ProcessWaterBalls();
    }
    if (WaterManage) WaterManage->Draw();
    if (SportManage) SportManage->Draw();
    MouseArrowPlay();
    DrawMarkedPlayers();
    AutoUsePotion();
  }
  if (TransKind != 0) Transition();
  if (EffectManage) {
    EffectManage->ProcessCountdown();
    EffectManage->CheckTimedWeather();
  }
  if (INNAnsForm && INNAnsForm->Resting != 0) {
    DrawRestingMarks();
    if (HumManage) HumManage->DrawPlayerMark();
  }
  if (Player && Player->FightState != 0) {
    if (FightField) {
      if (ShowFrozen == 1) {
        FCtrl->HideHumans = 0;
        FightField->Update();
        FightField->Draw();
      } else {
        FightField->DrawEntryTransition(TransStep - 1);
      }
    }
  } else if (FightField && TransKind == 2) {
    FCtrl->HideHumans = 0;
    FightField->DrawEntryTransition(TransStep);
  }
  if (Px_UIHandler) Px_UIHandler->UpdateAll();
  KeyboardWalk();

  if (DXDraw1->CanDraw()) {
    if (ZoomLevel == 0) {
      DrawStillBuf();
    } else {
      DrawZoomedStillBuf();
      PanZoomRect();
    }
    const uint8_t mm = FCtrl->MovieMode;
    if (mm != 1 && mm != 3 && ShowFrozen == 0 && TransKind == 0 && HumManage) {
      HumManage->DrawOverlays();
      HumManage->DrawPosition();
    }
    if (SportManage) SportManage->DrawOver();
    if (Player && Player->FightState != 0) {
      if (FightField) FightField->DrawFighterOverlays();
      if (HumManage) HumManage->DrawCounters();
      if (FightField) FightField->DrawCursorFighterInfo();
    }
    if (GdThingManage) GdThingManage->DrawHoveredLabel();
    if (EventManage) EventManage->DrawSpeech();
    if (Px_UIHandler) Px_UIHandler->Frame();
    if (Px_DragItem) Px_DragItem->Frame(Px_HInputDevice);
  }

  if (PicDB) PicDB->AgeSurfaces();
  AboutSound();
  if (EventManage && !(Player && Player->BusyState == 2)) EventManage->Process();
  if (GamePlatform && GamePlatform->Sliding != 0) GamePlatform->UpdateSlide();
  if (Player && (Player->MarksChanged != 0 || Player->TaskItemsChanged != 0) && gw_TaskViewForm)
    gw_TaskViewForm->RefreshTasks();
  if (INNAnsForm) INNAnsForm->UpdateRest();
  if (Ep_Question) Ep_Question->Draw();
  if (Lv_Day55QuestManage) Lv_Day55QuestManage->DrawDay55QuizForms();
  if (GameCursor) GameCursor->Update();
  FCtrl->KeepAlive();
  DXDraw1->Flip();
}

void TForm1::DXTimer1Activate() {
  if (FCtrl && FCtrl->InWorld != 0) DipAmbientVolume();
}

void TForm1::DXTimer1Deactivate() {
  if (!SoundReady || !FCtrl || FCtrl->InWorld == 0 || SoundMode != 1) return;
  try {
    MediaPlayer2->Stop();
    MediaPlayer2->Enabled = false;
  } catch (...) {
    NoteSwallowed("TForm1::DXTimer1Deactivate", std::current_exception());
  }
}
