/*
 * Advances a running scene by one display frame. Update lets a fade or a showing talk hold
 * everything up, then moves the actors that are due and counts how many have reached their goals.
 * When all of them have, and the hold time is over, CompleteFrame shows a waiting talk or gives
 * the actors their next step and raises Frame. ApplyEffectBytes then switches on the new frame's
 * fade, weather, shake, zoom and music, which FadeStep and EffectStep carry on in later calls.
 * Both effect channels share one set of shake values.
 */
#include <algorithm>

#include "core/main_window.h"
#include "core/wire_transport.h"
#include "media/sound.h"
#include "platform/clock.h"
#include "world/characters/human.h"
#include "world/events/movie.h"
#include "world/events/scene_motion.h"

namespace {
// As a step's action, this repeats the action of the step before.
constexpr uint8_t KeepAction = 255;
// Music bytes above this play only on the media player road.
constexpr uint8_t StreamMusicLimit = 105;

struct ShakeOffset {
  int32_t x, y;
};
constexpr ShakeOffset StrongShake[7] = {{5, -5}, {-5, 5}, {5, 2}, {-5, -5},
                                        {0, 0},  {5, 5},  {0, -2}};
constexpr ShakeOffset LightShake[7] = {{2, -2}, {-2, 2}, {3, 0}, {-2, -2}, {0, 0}, {2, 2}, {0, 0}};
}  // namespace

void TMovie::Update() {
  DrawGround = 1;
  // Frame passes FrameCount only after the last frame was completed, so that frame is played in
  // full before the scene ends and the earlier music returns.
  if (Frame > FrameCount) {
    Playing = 0;
    if (FCtrl) FCtrl->MovieMode = FCtrl->MovieMode == 1 ? 2 : 0;
    if (!MusicKey.empty()) {
      Sleep(100);
      PlayMapMusic(MusicKey);
    }
    return;
  }
  if (Fading == 1) {
    FadeStep();
    // A fade that has just ended lets the same call go on to the actors. Until then nothing moves.
    if (Fading == 1) return;
  }
  if (EffectOnB == 1) EffectStep('B');
  if (EffectOnC == 1) EffectStep('C');
  if (TalkShowing == 1) {
    for (int32_t t = 1; t <= TalkCount; ++t) {
      Tym_Talk& talk = *Talks[size_t(t)];
      if (talk.StartFrame != Frame) continue;
      if (!talk.Elapsed(talk.Duration)) {
        // While a talk shows, the actors and the timeline stand still, but the pictures keep
        // turning over their animation frames. With 2 rows and 4 columns, frame 9 goes back to 1.
        for (int32_t p = 1; p <= PictureCount; ++p) {
          Tym_Picture& picture = *Pictures[size_t(p)];
          if (picture.FrameDue(picture.FrameInterval)) ++picture.AnimFrame;
          if (int64_t(picture.AnimFrame) > int64_t(picture.Rows) * picture.Columns)
            picture.AnimFrame = 1;
        }
        return;
      }
      TalkShowing = 0;
      talk.Done = 1;
    }
  }

  // The count starts at 1 for the hold time, which is matched by its own addition to reached
  // below. With the ground, the main role and two roles due, five conditions must hold in the same
  // call.
  int32_t due = 1, reached = 0;
  Tym_Ground& g = *Ground;
  const bool groundDue = IsDue(g.StartFrame, g.LastStep);
  const bool mainDue = IsDue(MainRole->StartFrame, MainRole->LastStep);
  due += int32_t(groundDue) + int32_t(mainDue);
  for (int32_t r = 1; r <= RoleCount; ++r)
    due += int32_t(IsDue(Roles[size_t(r)]->StartFrame, Roles[size_t(r)]->LastStep));
  for (int32_t p = 1; p <= PictureCount; ++p)
    due += int32_t(IsDue(Pictures[size_t(p)]->StartFrame, Pictures[size_t(p)]->LastStep));

  // Loading placed the view on step 0, so the first due frame has to aim at step 1. The view's
  // corner lies 400 left of and 300 above the step's point: a step at 1000, 800 gives 600, 500.
  if (Frame == g.StartFrame) {
    g.TargetX = g.StepAt(1).X - 400;
    g.TargetY = g.StepAt(1).Y - 300;
  }
  if (groundDue) {
    g.Move();
    if (g.ViewX == g.TargetX && g.ViewY == g.TargetY && g.CurrentStep <= g.LastStep) ++reached;
  }
  auto moveRole = [&](Tym_Role& role) {
    if (!IsDue(role.StartFrame, role.LastStep)) return;
    role.Move();
    if (role.X != role.TargetX || role.Y != role.TargetY || role.CurrentStep > role.LastStep)
      return;
    role.Arrived = 1;
    role.Human->Idle = true;
    // A role that arrives with action 0 changes to action 8. Only the role and its figure change;
    // the step keeps its 0, which a following step may still repeat.
    if (role.Action == 0) role.Action = role.Human->Action = 8;
    ++reached;
  };
  moveRole(*MainRole);
  for (int32_t r = 1; r <= RoleCount; ++r) moveRole(*Roles[size_t(r)]);
  for (int32_t p = 1; p <= PictureCount; ++p) {
    Tym_Picture& picture = *Pictures[size_t(p)];
    if (!IsDue(picture.StartFrame, picture.LastStep)) continue;
    picture.Move();
    if (picture.X == picture.TargetX && picture.Y == picture.TargetY &&
        picture.CurrentStep <= picture.LastStep)
      ++reached;
  }
  if (Timeline->HoldElapsed(Timeline->HoldTime(Frame))) ++reached;
  // Both counts are made afresh in each call, so an actor that has arrived must go on counting as
  // arrived until the others catch up.
  if (reached != due) return;
  CompleteFrame();
}

// A talk of this frame comes before the advance. Showing it leaves Frame and all steps as they
// are; once its time is over Update marks it done, and the next completion gets past this loop.
bool TMovie::CompleteFrame() {
  if (TalkShowing == 0) {
    for (int32_t t = 1; t <= TalkCount; ++t) {
      Tym_Talk& talk = *Talks[size_t(t)];
      if (talk.StartFrame != Frame || talk.Done != 0) continue;
      talk.Show();
      TalkShowing = 1;
      return false;
    }
  }
  Tym_Ground& g = *Ground;
  if (IsDue(g.StartFrame, g.LastStep)) {
    ++g.CurrentStep;
    const Tym_GroundStep& s = g.StepAt(g.CurrentStep);
    g.TargetX = s.X - 400;
    g.TargetY = s.Y - 300;
    g.SpeedKind = s.SpeedKind;
  }
  auto advanceRole = [&](Tym_Role& role) {
    if (!IsDue(role.StartFrame, role.LastStep)) return;
    ++role.CurrentStep;
    Tym_RoleStep* step = role.StepPtr(role.CurrentStep);
    // Only steps below LastStep bring a new goal. With LastStep 3, the completions set steps 1 and
    // 2 as goals, and on reaching step 3 the role halts where it stands and takes over the hold
    // frame of step 2.
    if (role.CurrentStep < role.LastStep && step) {
      role.TargetX = step->X;
      role.TargetY = step->Y;
      role.SpeedKind = step->SpeedKind;
      role.Arrived = 0;
      role.Human->Idle = false;
      if (step->Action != KeepAction) {
        role.Action = uint8_t(step->Action);
      } else {
        // Read from the step and not from the role, whose action may have become 8 on arrival.
        // Writing it back lets a run of such steps work: after action 4, two steps of 255 both
        // become 4, where otherwise the second would read 255.
        role.Action = uint8_t(role.StepAt(role.CurrentStep - 1).Action);
        step->Action = role.Action;
      }
      role.Human->Action = role.Action;
      if (step->Sound != 0) PlayEffect(SceneSoundFile(step->Sound));
    } else {
      role.Arrived = 1;
      role.Human->Idle = true;
      role.TargetX = role.X;
      role.TargetY = role.Y;
      if (step) step->HoldFrame = role.StepAt(role.CurrentStep - 1).HoldFrame;
    }
  };
  advanceRole(*MainRole);
  for (int32_t r = 1; r <= RoleCount; ++r) advanceRole(*Roles[size_t(r)]);
  for (int32_t p = 1; p <= PictureCount; ++p) {
    Tym_Picture& picture = *Pictures[size_t(p)];
    if (!IsDue(picture.StartFrame, picture.LastStep)) continue;
    ++picture.CurrentStep;
    const Tym_PictureStep& s = picture.StepAt(picture.CurrentStep);
    picture.TargetX = s.X;
    picture.TargetY = s.Y;
    picture.SpeedKind = s.SpeedKind;
    if (s.Sound != 0) PlayEffect(SceneSoundFile(s.Sound));
  }
  // Frame goes up first because the effect bytes are read for the frame being entered. The clocks
  // restart last, so that the pause before a music change does not use up the new frame's hold
  // time.
  ++Frame;
  if (Frame <= FrameCount) ApplyEffectBytes();
  const TDateTime now = Now();
  Timeline->Stamp = now;
  Effects->Timers.fill(now);
  return true;
}

// Sets the starting state of the new frame's effects. Bytes without a case leave the running state
// alone.
void TMovie::ApplyEffectBytes() {
  switch (const uint8_t a = Tym_Efficacy::At(Effects->A, Frame)) {
    case 0:
      FadeLevel = 255;
      Fading = 0;
      break;
    case 1:
      FadeLevel = 0;
      Fading = 1;
      break;
    case 2:
      FadeLevel = 255;
      Fading = 1;
      break;
    case 3:
    case 4:
    case 5:
    case 6:
      // Bytes 3, 4 and 5 give weather 1, 2 and 3, and 6 stays 6. A later byte of 0 does not end
      // the weather, which lasts until another weather byte or the next timeline is loaded.
      WeatherKind = a == 6 ? 6 : uint8_t(a - 2);
      Fading = 0;
      break;
    default:
      break;
  }
  auto channel = [this](uint8_t value, uint8_t& on) {
    if (value == 0 || value == 1 || value == 2) {
      ShakeX = ShakeY = 0;
      on = value == 0 ? 0 : 1;
      // The light shake starts slowly, and EffectStep shortens this interval as it goes.
      if (value == 2) ShakeInterval = 180;
    } else if (value >= 3 && value <= 6) {
      on = 1;
    }
  };
  channel(Tym_Efficacy::At(Effects->B, Frame), EffectOnB);
  channel(Tym_Efficacy::At(Effects->C, Frame), EffectOnC);
  const uint8_t d = Tym_Efficacy::At(Effects->D, Frame);
  // Byte 0 lets the present music play on. Numbers above the limit are skipped unless SoundMode is
  // 1.
  if (d != 0) {
    Sleep(100);
    const std::string music = SceneSoundFile(d);
    if (!music.empty() && (SoundMode == 1 || d <= StreamMusicLimit)) PlayMapMusic(music);
  }
}

// Moves the level by 5 a call. From 0, 51 calls reach 255, and the next call finds it there and
// ends the fade, so the full level is held for one display frame before the actors move. Fading
// out runs the same way down to 0.
void TMovie::FadeStep() {
  const uint8_t a = Tym_Efficacy::At(Effects->A, Frame);
  if (a == 0) {
    FadeLevel = 255;
    return;
  }
  if (a != 1 && a != 2) return;
  if (a == 1) {
    if (FadeLevel == 255) Fading = 0;
    FadeLevel = std::min(FadeLevel + 5, 255);
  } else {
    if (FadeLevel == 0) Fading = 0;
    FadeLevel = std::max(FadeLevel - 5, 0);
  }
  // Nothing may jump once the fade is over: the timeline and every actor start their clocks again.
  const TDateTime now = Now();
  Timeline->Stamp = now;
  Ground->MoveStamp = now;
  MainRole->MoveStamp = now;
  for (int32_t p = 1; p <= PictureCount; ++p) Pictures[size_t(p)]->MoveStamp = now;
  for (int32_t r = 1; r <= RoleCount; ++r) Roles[size_t(r)]->MoveStamp = now;
}

void TMovie::EffectStep(char channel) {
  const uint8_t value = Tym_Efficacy::At(channel == 'B' ? Effects->B : Effects->C, Frame);
  switch (value) {
    case 0:
      ShakeX = ShakeY = 0;
      break;
    case 1: {
      // The strong shake takes a new offset on every call without a timer. The phase runs 0..6 and
      // starts over.
      const ShakeOffset& o = StrongShake[ShakePhase % 7];
      ShakeX = o.x;
      ShakeY = o.y;
      ShakePhase = uint8_t((ShakePhase + 1) % 7);
      break;
    }
    case 2: {
      if (!Effects->TimerDue(ShakeInterval, 2)) break;
      // Each offset comes 8 ms sooner than the last: 180, 172, 164 and so on down to 0, where the
      // timer no longer slows it.
      ShakeInterval = std::max(ShakeInterval - 8, 0);
      const ShakeOffset& o = LightShake[ShakePhase % 7];
      ShakeX = o.x;
      ShakeY = o.y;
      ShakePhase = uint8_t((ShakePhase + 1) % 7);
      break;
    }
    case 3:
      // Lasts for one drawing only, as the next Update sets it back to 1; the ground stays hidden
      // because this runs again in every call of the frame.
      DrawGround = 0;
      break;
    case 4:
    case 5:
      // Each channel has its own timer here, so a zoom on one does not use up the other's
      // interval.
      if (Form1 && Effects->TimerDue(30, channel == 'B' ? 2 : 3)) {
        if (value == 4)
          Form1->ShrinkZoomRect();
        else
          Form1->GrowZoomRect();
      }
      break;
    case 6:
      // ZoomLevel 9 marks the jump as done. Without this test the rectangle would lose another 400
      // of width and 300 of height on every call.
      if (Form1 && Form1->ZoomLevel != 9) {
        Form1->ZoomRect.Left += 200;
        Form1->ZoomRect.Right -= 200;
        Form1->ZoomRect.Top += 150;
        Form1->ZoomRect.Bottom -= 150;
        Form1->ZoomLevel = 9;
      }
      break;
    default:
      break;
  }
}
