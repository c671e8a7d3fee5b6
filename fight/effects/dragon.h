#pragma once
// TDragon: the dragon's summoning that its three grades play: a crack opens at the target side,
// the dragon rises out of it picture by picture with its hit moments, lifts the group into the
// air under a glow, and closes with four quickening pictures.
#include <array>
#include <cstdint>

#include "fight/effects/element_god.h"

// One dragon picture: its light id, the frames 1..Frames of its strip, where it stands (from the
// grade's anchor, or on the screen) and its y offset.
struct TDragonPicture {
  int32_t Id = 0;
  uint8_t Frames = 1;
  TPoint At{};
  uint16_t YOffset = 0;
  uint8_t Loop = 1;
};

// The anchor the pictures stand from.
enum class TDragonAnchor : uint8_t { MiddleOfFront, BackRowOfColumn, BeforeTarget };

enum class TDragonGlow : uint8_t { OnScreen, FromAnchor, OverTarget };

struct TDragonGrade {
  uint8_t Capacity = 0;
  bool JumpsToCast = false;
  TDragonAnchor Anchor = TDragonAnchor::MiddleOfFront;
  uint8_t CrackLast = 5;
  // 1 the crack stays on its last frame, 2 it plays once.
  uint8_t CrackMode = 1;
  // The crack's frame counter the burst waits for.
  uint8_t BurstAtFrame = 3;
  uint8_t BurstFirst = 24;
  uint8_t BurstLoop = 1;
  // Frame times of the pictures of steps 3 to 8, and of steps 9 to 12.
  uint32_t RisingMs = 150;
  std::array<uint32_t, 4> ClosingMs{};
  // The glow over the lifted group: on the screen, from the anchor, or over the main target;
  // per target side.
  TDragonGlow GlowAt = TDragonGlow::OnScreen;
  std::array<TPoint, 2> Glow{};
  uint16_t GlowYOffset = 0;
  bool Bobs = false;
  uint8_t SecondHitStep = 8;
  bool LastPictureEnds = true;
  // Per target side (index 0 side 1, 1 side 2): whether the pictures stand on the screen, and
  // the pictures of steps 3 to 9 and of steps 10 to 12.
  std::array<bool, 2> OnScreen{};
  std::array<std::array<TDragonPicture, 8>, 2> Pictures{};
};

class TDragon : public TElementGod {
 public:
  TDragon(int32_t caster, int32_t target, uint8_t pattern, const TDragonGrade& grade);
  ~TDragon() override;

  // Per target: 0 the next bob goes up, 1 down.
  std::array<uint8_t, GroupTargetsMax> BobPhases{};

  // Moves the lifted targets up and down once they have arrived (the bobbing grade only).
  void DrawOver();

 protected:
  void RunStep() override;

 private:
  void StartPicture(uint8_t step);
  void Lift();
  const TDragonGrade& Grade;
  uint8_t Side = 2;
  // The crack and burst point, and the point the pictures stand from.
  TPoint K{};
  TPoint Q{};
};
