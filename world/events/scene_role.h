#pragma once
// Tym_Role: a figure of a story scene, the local player's (the main role)
// or an NPC's, drawn through a character of its own with the animation
// sets. It walks its steps by elapsed time, turns toward where it walks,
// keeps five after-image places and may be drawn flipped, stretched or
// squashed.
#include <array>
#include <cstdint>
#include <memory>

#include "items/equip.h"
#include "platform/clock.h"

class TDXDraw;
class THuman;
class TMovie;

struct Tym_RoleStep {
  int32_t X = 0;
  int32_t Y = 0;
  int32_t SpeedKind = 0;
  int32_t Action = 0;     // the low byte is the action; 255 keeps the step before's
  int32_t HoldFrame = 0;  // 0 animates; n shows frame n, counted from 1
  uint8_t DrawMode = 0;   // 1..3 after-images, 4 upside down, 5 stretched, 6 squashed
  uint8_t Sound = 0;      // index into SceneSoundFiles, 0 none
};

constexpr int32_t MainRoleKind = 1;
constexpr int32_t NpcRoleKind = 2;
constexpr int32_t PlayerNpcId = 65535;

class Tym_Role {
 public:
  Tym_Role(TDXDraw* display, int32_t kind, const TMovie* scene);
  ~Tym_Role();
  Tym_Role(const Tym_Role&) = delete;
  Tym_Role& operator=(const Tym_Role&) = delete;

  int32_t FigureNo = 0;  // NPC roles: the figure in the NPC set "001"
  uint8_t BodyType = 0;  // 0 NPC figure; 1 and 2 the player body sets
  std::array<uint8_t, 45> Dyes{};
  std::array<TEquip, 7> Equipment;
  int32_t AnimFrame = 0;
  uint8_t Action = 0;
  uint8_t HeadNo = 0;
  uint8_t LookNo = 0;
  std::unique_ptr<THuman> Human;  // the figure that is drawn
  int32_t NpcId = 0;
  int32_t X = 0;
  int32_t Y = 0;
  int32_t TargetX = 0;
  int32_t TargetY = 0;
  std::array<Tym_RoleStep, 256> Steps{};
  std::array<int32_t, 6> TrailX{};  // 1..5, 1 the newest
  std::array<int32_t, 6> TrailY{};
  int32_t StartFrame = 0;
  int32_t CurrentStep = 0;
  int32_t LastStep = 0;
  int32_t Direction = 0;
  uint8_t Arrived = 0;
  int32_t SpeedKind = 2;
  TDateTime MoveStamp = 0;
  TDateTime FrameStamp = 0;
  TDateTime TrailStamp = 0;

  // The step of that number; steps past the table read as empty ones.
  const Tym_RoleStep& StepAt(int32_t n) const;
  Tym_RoleStep* StepPtr(int32_t n);
  void Move();
  void SetPlace(int32_t x, int32_t y, int32_t targetX, int32_t targetY);
  bool FrameDue(int64_t interval);
  void UpdateTrail();
  // The main role wears the local player's look and equipment as they are now.
  void DressAsPlayer();
  // An NPC role takes the figure, name and colours of its NPC record.
  void DressFromNpc();
  void SplitLook(uint32_t value, int32_t group);
  int32_t FaceTarget() const;
  int32_t ReduceDirection(int32_t direction) const;
  static int32_t FrameInterval(int32_t speedKind);
  // Trail: an after-image pass at TrailLevel 1..5 (fainter with age); Mode
  // 1..3 picks the after-images' blit, 4..6 the figure's shape.
  void Draw(bool trail, int32_t trailLevel, uint8_t mode);
  void DrawTrail(uint8_t mode);

  TDXDraw* Display;
  const TMovie* Scene;

 private:
  // The animation frame of a pose of n frames, by the current step's hold frame.
  void ChooseFrame(int32_t n, uint8_t pose);
  void DrawNpcFigure(uint8_t pose, uint8_t blitMode, uint8_t alpha);
  void DrawPlayerFigure(uint8_t pose, uint8_t blitMode, uint8_t alpha);
};
