#pragma once
// TBaseWeather and its kinds: one falling particle of the weather (leaf,
// snowflake, rain drop, rain drop without darkening, star) or of a falling
// drop onto a ground item (TBribe). Each is a picture strip drawn frame by
// frame into the frame buffer while it falls from its start to its end point.
#include <cstdint>

#include "platform/types.h"

class TBaseWeather {
 public:
  virtual ~TBaseWeather() = default;

  // Moves by the distance covered since StartTick; the kinds then turn their frames.
  virtual void Move();
  void Update() { Move(); }
  virtual void Draw();
  virtual void Reset();
  // The horizontal swing of leaves, snow and drops, run as they are drawn.
  void Sway(uint32_t FirstWait, uint32_t HoldWait);

  bool Active = false;
  uint8_t Frame = 0;
  int32_t FrameWidth = 0;
  int32_t FrameHeight = 0;
  int32_t X = 0;
  int32_t Y = 0;
  int32_t TargetX = 0;
  int32_t TargetY = 0;
  uint32_t StartTick = 0;
  uint16_t FrameInterval = 0;
  int32_t SwayAmp = 0;
  bool Arrived = false;
  uint8_t SwayDir = 1;    // 1 right first, 2 left first
  uint8_t SwayPhase = 0;  // 0 swinging out, 1 holding, 2 swinging back
  int32_t SwayOffset = 0;
  double Speed = 0;  // pixels per millisecond
  int32_t PicIndex = -1;

 protected:
  // Draws the current frame with the given view origin, swayed while falling.
  void DrawFrom(const TPoint& origin, bool light) const;
  // The picture and its frame size for a strip of that many frames.
  void TakePicture(const char* name, int32_t frames);
  // One of three speeds, chosen at random.
  static double PickSpeed(double slow, double middle, double fast);
  // Next frame every FrameInterval, back to 0 after frame last.
  void TurnFrame(uint8_t last);
  // Rain: frame 0 while falling, then the splash frames 1..last.
  void TurnSplash(uint8_t last);
};

// The origin of the weather: the map's view, or the story scene's while one runs.
TPoint WeatherOrigin();

class TLeaf : public TBaseWeather {
 public:
  void Move() override;
  void Draw() override;
  void Reset() override;
};

class TSnow : public TBaseWeather {
 public:
  void Move() override;
  void Draw() override;
  void Reset() override;
};

class TRain : public TBaseWeather {
 public:
  void Move() override;
  void Reset() override;
};

class TOnlyRain : public TBaseWeather {
 public:
  void Move() override;
  void Reset() override;
};

class TStar : public TBaseWeather {
 public:
  void Move() override;
  void Draw() override;
  void Reset() override;
};

// A drop falling onto a ground item, which stays hidden until the drop lands.
class TBribe : public TBaseWeather {
 public:
  void Move() override;
  void Draw() override;
  // Starts the fall onto the world point (TX, TY) from above the map's view.
  void Start(int32_t TX, int32_t TY);
  int32_t ItemSlot = 0;
};
