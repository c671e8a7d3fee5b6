#pragma once
// TTurtleCast (effect 241): small turtles leap from the turtle boss onto up to three fighters of
// the target's row.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class THuman;

class TTurtleCast : public TPlainEffect {
 public:
  TTurtleCast(int32_t caster, int32_t target);
  ~TTurtleCast();

  TSavedFighters Saved{{Caster, 1}};
  std::array<uint8_t, 3> Targets{};
  uint8_t TargetCount = 0;
  // One leaping turtle for each target.
  std::array<std::unique_ptr<THuman>, 3> Sprites;

  void Run();
  void DrawOver();
  // Starts a turtle's leap to a point, and moves and draws it a frame on.
  static void StartSpriteJump(THuman& sprite, int32_t x, int32_t y);
  static void MoveSprite(THuman& sprite);
};
