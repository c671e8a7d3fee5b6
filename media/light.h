#pragma once
// TLight: a timed effect animation, the base of map, weather, door and fight
// lights. The effect is a vertical strip of frames in one picture of the
// picture store, played at a fixed interval at a screen position, optionally
// moving to a target in a straight line or along an arc over its shadow,
// orbiting a point, fading, leaving up to four after-images and jittering.
// It keeps time with Now(), not with the frame count, so that an effect runs
// at the same speed whatever the frame rate.
//
// The owner drives it every frame: Update for motion and fading, Draw for
// drawing and the frame advance.
#include <array>
#include <cstdint>
#include <string>

#include "platform/clock.h"
#include "platform/types.h"

class TLight {
 public:
  TLight();
  virtual ~TLight();
  TLight(const TLight&) = delete;
  TLight& operator=(const TLight&) = delete;

  int32_t Active = 0;  // 0: idle, nothing drawn
  std::string PictureName;
  TRect SrcRect{};
  // The frames played, numbered from 1; FirstFrame above LastFrame plays backwards.
  uint8_t FirstFrame = 0;
  uint8_t LastFrame = 0;
  uint8_t FrameRows = 0;
  int32_t GroundX = 0;  // position after the last move step
  int32_t GroundY = 0;
  // The frame is drawn centred on X with its bottom edge at Y.
  int32_t X = 0;
  int32_t Y = 0;
  int32_t TargetX = 0;
  int32_t TargetY = 0;
  bool Arrived = false;
  uint16_t Width = 0;
  uint16_t FrameHeight = 0;
  int32_t PictureIndex = -1;
  uint8_t FrameIndex = 0;  // position in the range, from 0
  TDateTime FrameStamp = 0;
  TDateTime MoveStamp = 0;
  uint32_t FrameInterval = 0;
  uint8_t Alpha = 0;  // 255 opaque and keyed, below it blended at this level
  bool Loop = false;
  uint16_t YOffset = 0;
  // 0 still, 2 play once, 3 straight move, 4 arc move with shadow; others are still.
  uint8_t Mode = 0;
  uint16_t Distance = 0;     // length of an arc move
  uint8_t ArcDirection = 1;  // 1 lifts the picture up, 2 down, others not at all
  int32_t SavedX = 0;        // position before this draw's orbit or arc offset
  int32_t SavedY = 0;
  double Speed = 0;  // pixels per millisecond
  bool ShadowOn = false;
  int32_t ShadowPicture = 0;
  int32_t FadeAlpha = 0;
  int32_t FadeTarget = 0;
  int32_t FadeStep = 0;
  bool Fading = false;
  bool Orbiting = false;
  int32_t OrbitAngle = 0;  // degrees
  int32_t OrbitAngleStep = 0;
  uint16_t OrbitRadius = 0;
  TDateTime OrbitStamp = 0;
  uint16_t OrbitInterval = 0;
  bool TrailOn = false;
  uint8_t TrailCount = 0;  // 0..4
  TDateTime TrailStamp = 0;
  uint16_t TrailInterval = 0;
  std::array<TPoint, 5> TrailPoints{};  // point 0 the newest
  int8_t TrailAlphaStep = 0;
  int32_t OffsetX = 0;
  int32_t OffsetY = 0;
  uint16_t JitterRangeX = 0;
  uint16_t JitterRangeY = 0;
  int32_t JitterX = 0;
  int32_t JitterY = 0;
  bool Mirror = false;  // software draws are mirrored
  // A window's animation keeps its place while a fight shakes the screen.
  bool FollowsShake = true;

  void StartByName(const std::string& Name, uint32_t Interval, uint8_t First, uint8_t Last,
                   uint8_t Rows, uint8_t NewMode, int32_t StartX, int32_t StartY, uint8_t NewAlpha,
                   bool NewLoop, uint16_t NewYOffset, int32_t ToX, int32_t ToY, double NewSpeed,
                   uint8_t NewArcDirection);
  // The picture "L<Number>".
  void Start(int32_t Number, uint32_t Interval, uint8_t First, uint8_t Last, uint8_t Rows,
             uint8_t NewMode, int32_t StartX, int32_t StartY, uint8_t NewAlpha, bool NewLoop,
             uint16_t NewYOffset, int32_t ToX, int32_t ToY, double NewSpeed,
             uint8_t NewArcDirection);
  // Draws the current frame (Software: into the picture store's target
  // buffer, else onto the back surface) and advances the animation. False
  // exactly when a non-looping effect that is not played once has just
  // passed its last frame, which owners take as the end.
  bool Draw(bool Software);
  void Update();
  // True, with a new stamp, once more than Interval ms have passed since FrameStamp.
  bool FrameDue(uint32_t Interval);
  void SetFade(int32_t StartAlpha, int32_t Step, int32_t Count);
  void SetTrail(int32_t Count, uint16_t Interval, int8_t AlphaStep);
  void SetOrbit(uint16_t Angle, int32_t AngleStep, uint16_t Radius, uint16_t Interval);
  void SetOffset(const TPoint& Point);
  void SetJitter(uint16_t RangeX, uint16_t RangeY);
  void SetShadowMove(int32_t FromX, int32_t FromY, int32_t ToX, int32_t ToY);

  void MoveStep();
  // One step of the fade (the operation the field of the same name drives).
  void StepFade();
  void DrawShadow();
  void OrbitStep();
  void UpdateTrail();
  void DrawTrail();
  void JitterStep();
};

// How many lights exist: an effect frees every light it made when it goes.
int32_t LiveLights();

// Milliseconds from the date-time stamp to now, rounded.
int64_t MillisecondsSince(TDateTime stamp);
