#pragma once
// The effect factory's table: for each effect number 0..257 what the action runner makes of
// it, the class it creates, how that object is driven and which reference of the runner
// holds it; numbers past the table create nothing.
#include <array>
#include <cstddef>
#include <cstdint>

class TAttack;

enum class TEffectKind : uint8_t {
  // Creates nothing; the runner keeps the number and never reports it finished.
  Nothing,
  // An object driven through its virtual operations, held by the runner's Current.
  Current,
  // An object of its own class, driven by number through the runner's reference of that class.
  Typed,
  // Lights started on the runner itself.
  Lights,
  // Effect 250: the element attacks in turn.
  ElementCycle,
};

// The caster and target places a class is created with.
enum class TEffectArgs : uint8_t { CasterTarget, Caster, Target };
// The one more argument after the target: none, a constant of the number, or the kind
// handed to StartSkill.
enum class TEffectExtra : uint8_t { None, Constant, KindArgument };
// Which routine of the object a runner's pass calls: its own routine, called by number, or its
// virtual operation of a slot.
enum class TEffectRoutine : uint8_t { None, Own, Slot0, Slot1, Slot2 };
enum class TFinishedTest : uint8_t { FinishedFlag, Own };

struct TEffectRow {
  uint16_t Number = 0;
  TEffectKind Kind = TEffectKind::Nothing;
  const char* ClassName = nullptr;
  const char* BaseName = nullptr;
  TEffectArgs Args = TEffectArgs::CasterTarget;
  TEffectExtra Extra = TEffectExtra::None;
  uint8_t Constant = 0;
  TEffectRoutine Run = TEffectRoutine::None;
  TEffectRoutine DrawOver = TEffectRoutine::None;
  TEffectRoutine DrawUnder = TEffectRoutine::None;
  TFinishedTest Finished = TFinishedTest::FinishedFlag;
  // A typed row's reference on the runner: its address (one per class), and whether it
  // holds an object.
  const void* (*Reference)(const TAttack&) = nullptr;
  bool (*Holds)(const TAttack&) = nullptr;
  // Not built yet: the effect classes; no row has a maker, so the runner creates nothing.
  void (*Make)(TAttack&, uint8_t caster, uint8_t target, uint8_t extra) = nullptr;
};

constexpr size_t EffectNumbers = 258;

const std::array<TEffectRow, EffectNumbers>& EffectTable();
// The row of a number; a number past the table gets a row that creates nothing.
const TEffectRow& EffectRow(uint16_t number);
