#pragma once
// The status holders' table: for each holder the status numbers that create a status object,
// its class and how it runs; any other number is kept without an object, 11 clears. With it
// TStatusHolder, what the five holders share: one status object at a time, made by the row.
#include <cstdint>
#include <span>

#include "fight/effect_table.h"
#include "fight/skill.h"

enum class THolderKind : uint8_t { Seal, Vary, Faint, Special, Strong };

// A built status class's routines as its holder calls them.
struct TStatusOps {
  void* (*Make)(uint8_t owner, uint16_t status) = nullptr;
  void (*Free)(void* object) = nullptr;
  void (*Run)(void* object) = nullptr;
  bool (*Finished)(const void* object) = nullptr;
};

struct TStatusRow {
  THolderKind Holder = THolderKind::Seal;
  uint16_t Status = 0;
  const char* ClassName = nullptr;
  TEffectRoutine Run = TEffectRoutine::Own;
  // The class whose constructor makes the object, where it is not the row's own.
  const char* MadeAs = nullptr;
  // How the holder makes, steps and frees the status's class.
  const TStatusOps* Ops = nullptr;
};

std::span<const TStatusRow> StatusTable();
// The row of a holder's status; null when the holder has no class for it.
const TStatusRow* StatusRow(THolderKind holder, uint16_t status);
// The routines a holder uses for a row's status: those registered in its place (a class of a
// later group, or a test's probe), else the row's; null for a class not built.
const TStatusOps* StatusOps(const TStatusRow& row);
// Registers routines in place of a row's and answers the ones it replaces; null puts the row's
// back.
const TStatusOps* SetStatusOps(THolderKind holder, uint16_t status, const TStatusOps* ops);

// The status that clears a holder.
constexpr uint16_t ClearStatus = 11;

class TStatusHolder : public TSkill {
 public:
  TStatusHolder(uint8_t owner, THolderKind kind) : TSkill(owner), Kind(kind) {}
  ~TStatusHolder() override;

  const THolderKind Kind;

  // Clears, then keeps the status (11 only clears) and makes its tabled class.
  void Start(uint16_t status);
  void Clear();
  // Only the spell status (14) of TSpec ends by itself.
  bool IsFinished() const;
  void Run();
  // Once per frame: an ended status is cleared, the status steps, the lights advance.
  void Frame();
  // Whether the current status has an object.
  bool HasObject() const { return Object != nullptr; }
  // The current status object as its class, for the classes that reach into it.
  template <class C>
  C* ObjectAs() const {
    return static_cast<C*>(Object);
  }

 private:
  void* Object = nullptr;
  const TStatusOps* ObjectOps = nullptr;
};
