#pragma once
// TMeteor (effect 208): four volleys of five meteors fall on the main target and the cells around
// it and burst where they land on a fighter.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"
#include "platform/clock.h"

class TFightHum;
class TLight;

class TMeteor : public TGroupSkill {
 public:
  TMeteor(int32_t caster, int32_t target);
  ~TMeteor() override;

  static constexpr size_t Meteors = 5;
  // Each meteor's blast and spark where it struck a fighter.
  std::array<std::unique_ptr<TLight>, Meteors> Blasts;
  std::array<std::unique_ptr<TLight>, Meteors> Sparks;
  struct TFall {
    uint8_t Landed = 0;
    TDateTime HitTime = 0;
    uint8_t Hit = 0;
  };
  std::array<TFall, Meteors> Falls{};

  void Run() override;
  void DrawOver() override;

  // Where meteor k (1..5) falls toward, and where it bursts once it has landed, about the main
  // target; and the fighter it strikes there, -1 when it strikes none.
  static TPoint AimOf(const TFightHum& target, size_t k);
  static TPoint BlastOf(const TFightHum& target, size_t k);
  static int32_t VictimOf(const TFightHum& target, size_t k);

 private:
  void Volley(const TFightHum& target);
  bool Landed(const TFightHum& target);
};
