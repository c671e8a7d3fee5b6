#pragma once
// The makers the effect table's rows are filled with: one for a class the runner holds in
// Current, one for a class held in its own typed reference of the runner. A row is filled by
// including the class's header in the table file and naming the maker in the row.
#include <memory>
#include <type_traits>
#include <utility>

#include "fight/attack.h"
#include "fight/effect_table.h"

namespace effect_makers {
// A class takes the place it is created with first, then the target, then the one more byte,
// as many of them as its constructor has.
template <class C>
std::unique_ptr<C> Construct(const TEffectStart& s) {
  if constexpr (std::is_constructible_v<C, int32_t, int32_t, uint8_t>) {
    return std::make_unique<C>(s.First, s.Target, s.Extra);
  } else if constexpr (std::is_constructible_v<C, int32_t, int32_t>) {
    return std::make_unique<C>(s.First, s.Target);
  } else {
    return std::make_unique<C>(s.First);
  }
}

template <class C>
void MakeCurrent(TAttack& attack, const TEffectStart& s) {
  attack.Current = Construct<C>(s);
}

template <auto Ref>
using ClassOf =
    std::remove_pointer_t<std::remove_reference_t<decltype(std::declval<TAttack&>().*Ref)>>;

template <auto Ref>
void MakeTyped(TAttack& attack, const TEffectStart& s) {
  attack.*Ref = Construct<ClassOf<Ref>>(s).release();
}
template <auto Ref>
void FreeTyped(TAttack& attack) {
  delete std::exchange(attack.*Ref, nullptr);
}
template <auto Ref>
void RunTyped(TAttack& attack) {
  if (auto* p = attack.*Ref) p->Run();
}
template <auto Ref>
void DrawOverTyped(TAttack& attack) {
  if constexpr (requires(ClassOf<Ref> * p) { p->DrawOver(); })
    if (auto* p = attack.*Ref) p->DrawOver();
}
template <auto Ref>
void DrawUnderTyped(TAttack& attack) {
  if constexpr (requires(ClassOf<Ref> * p) { p->DrawUnder(); })
    if (auto* p = attack.*Ref) p->DrawUnder();
}
// A class answers its own finished test where it has one, else its finished flag is read.
template <auto Ref>
bool IsFinishedTyped(const TAttack& attack) {
  const auto* p = attack.*Ref;
  if (!p) return false;
  if constexpr (requires { p->IsFinished(); })
    return p->IsFinished();
  else
    return p->Finished != 0;
}
}  // namespace effect_makers

// The routines of a class held in Current: its virtual operations are the rest.
template <class C>
inline constexpr TEffectOps CurrentOps{&effect_makers::MakeCurrent<C>};

// The routines of a class held in the runner's reference Ref.
template <auto Ref>
inline constexpr TEffectOps TypedOps{
    &effect_makers::MakeTyped<Ref>,      &effect_makers::FreeTyped<Ref>,
    &effect_makers::RunTyped<Ref>,       &effect_makers::DrawOverTyped<Ref>,
    &effect_makers::DrawUnderTyped<Ref>, &effect_makers::IsFinishedTyped<Ref>};

// A class held in the runner's reference Ref that is made empty and given its fighters by its
// virtual Create, and draws over the fighters through its virtual Draw (a class that pours its
// effect otherwise takes the place of C).
namespace effect_makers {
template <auto Ref, class C>
void MakeCreated(TAttack& attack, const TEffectStart& s) {
  auto p = std::make_unique<C>();
  p->Create(s.First, s.Target, s.Extra);
  attack.*Ref = p.release();
}
template <auto Ref>
void DrawTyped(TAttack& attack) {
  if (auto* p = attack.*Ref) p->Draw();
}
}  // namespace effect_makers

template <auto Ref, class C = effect_makers::ClassOf<Ref>>
inline constexpr TEffectOps CreatedOps{&effect_makers::MakeCreated<Ref, C>,
                                       &effect_makers::FreeTyped<Ref>,
                                       &effect_makers::RunTyped<Ref>,
                                       &effect_makers::DrawTyped<Ref>,
                                       nullptr,
                                       &effect_makers::IsFinishedTyped<Ref>};
