// The falling drops of TYm_EffectManage: a ground item placed with the falling appearance stays
// hidden until a drop from above the view lands on it.
#include "core/time_helpers.h"
#include "items/gd_thing.h"
#include "items/gd_thing_manage.h"
#include "world/sky/effect_manage.h"

void TYm_EffectManage::AddBribe(int32_t ItemSlot, int32_t X, int32_t Y) {
  for (size_t i = 1; i < Bribes.size(); ++i) {
    if (Bribes[i]) continue;
    Bribes[i] = std::make_unique<TBribe>();
    Bribes[i]->ItemSlot = ItemSlot;
    Bribes[i]->Start(X, Y);
    ++BribeCount;
    return;
  }
}

void TYm_EffectManage::RemoveBribe(int32_t i) {
  if (i < 1 || size_t(i) >= Bribes.size() || !Bribes[size_t(i)]) return;
  Bribes[size_t(i)].reset();
  --BribeCount;
}

void TYm_EffectManage::ClearBribes() {
  for (int32_t i = 1; i < int32_t(Bribes.size()); ++i) RemoveBribe(i);
}

void TYm_EffectManage::ProcessBribes() {
  if (BribeCount <= 0) return;
  UpdateBribes();
  DrawBribes();
}

void TYm_EffectManage::UpdateBribes() {
  // One waiting drop begins to fall per frame.
  for (size_t i = 1; i < Bribes.size(); ++i)
    if (Bribes[i] && !Bribes[i]->Active) {
      Bribes[i]->Active = true;
      break;
    }
  for (size_t i = 1; i < Bribes.size(); ++i) {
    TBribe* drop = Bribes[i].get();
    if (!drop || !drop->Active) continue;
    drop->Update();
    if (!drop->Arrived) continue;
    const int32_t slot = drop->ItemSlot;
    if (slot > 0 && size_t(slot) < GdThings.size() && GdThings[size_t(slot)])
      GdThings[size_t(slot)]->Shown = 1;
    if (TicksPassed(10, drop->StartTick)) RemoveBribe(int32_t(i));
  }
}

void TYm_EffectManage::DrawBribes() {
  for (size_t i = 1; i < Bribes.size(); ++i)
    if (Bribes[i] && Bribes[i]->Active && !Bribes[i]->Arrived) Bribes[i]->Draw();
}
