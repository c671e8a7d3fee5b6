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

// What a class is created with: the place it gets first (the caster, or the target for a class
// made with the target alone), the target, and the one more byte of the rows that have it.
struct TEffectStart {
  int32_t First = 0;
  int32_t Target = 0;
  uint8_t Extra = 0;
};

// A built class's routines as the runner calls them. A class held in Current needs only Make:
// its virtual operations do the rest; a typed class fills all of them.
struct TEffectOps {
  void (*Make)(TAttack&, const TEffectStart&) = nullptr;
  void (*Free)(TAttack&) = nullptr;
  void (*Run)(TAttack&) = nullptr;
  void (*DrawOver)(TAttack&) = nullptr;
  void (*DrawUnder)(TAttack&) = nullptr;
  bool (*IsFinished)(const TAttack&) = nullptr;
};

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
  // How the runner makes, steps, draws and frees the row's class; null for the rows that make
  // nothing.
  const TEffectOps* Ops = nullptr;
};

constexpr size_t EffectNumbers = 258;

const std::array<TEffectRow, EffectNumbers>& EffectTable();
// The row of a number; a number past the table gets a row that creates nothing.
const TEffectRow& EffectRow(uint16_t number);

// The routines the runner uses for a number: the row's, or those a class registered for it in
// its place (a class of a later group, or a test's probe); null for a number past the table or
// a class not built.
const TEffectOps* EffectOps(uint16_t number);
// Registers routines for a number in place of its row's and answers the ones it replaces;
// null puts the row's back.
const TEffectOps* SetEffectOps(uint16_t number, const TEffectOps* ops);
