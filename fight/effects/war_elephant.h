#pragma once
// TWarElephant (effect 37): a lead war elephant charges behind the target and sixteen more
// stampede over its side in two staggered columns.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TFightHum;
class TaHorse;

class TWarElephant : public TPlainEffect {
 public:
  static constexpr size_t Mounts = 17;
  TWarElephant(int32_t caster, int32_t target);
  ~TWarElephant();

  // Mount 1 (index 0) leads.
  std::array<std::unique_ptr<TaHorse>, Mounts> Elephants;
  std::array<uint8_t, GroupTargetsMax> Targets{};
  uint8_t TargetCount = 0;
  TSavedFighters Saved{{Caster, 1}};

  void Run();
  void DrawOver();
  bool IsFinished() const;

 private:
  void MoveMounts();
  void Stampede(const TFightHum& caster, const TFightHum& target);
};
