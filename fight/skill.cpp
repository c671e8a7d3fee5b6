/*
 * Holds ten lights for one owner and starts, advances and draws them by slot. Every start sets the
 * light mode of the whole object, clears the slot and then starts its light, so the latest start
 * decides how DrawLayer picks slots.
 */
#include "fight/skill.h"

#include <cmath>

#include "media/light.h"

TSkill::TSkill(uint8_t owner) : Owner(owner) {
  // Every slot gets its light here, so the other methods use Lights[slot] without a null test.
  for (auto& light : Lights) light = std::make_unique<TLight>();
}

// Defined here because destroying the unique_ptr members needs the full TLight, which the header
// only declares.
TSkill::~TSkill() = default;

namespace {
void StartOn(TLight& light, int32_t effectId, const TLightParams& p) {
  light.Start(effectId, p.Interval, p.First, p.Last, p.Rows, p.Mode, p.X, p.Y, p.Blend, p.Loop != 0,
              p.YOffset, p.TargetX, p.TargetY, p.Speed, p.Arc);
}
}  // namespace

void TSkill::StartLight(size_t slot, int32_t effectId, const TLightParams& p) {
  if (slot >= LightSlots) return;
  // The mode covers all slots: after this call DrawLayer ignores the layer bytes that earlier
  // layered starts have set.
  LightMode = 1;
  ResetLight(slot);
  StartOn(*Lights[slot], effectId, p);
}

void TSkill::StartLayerLight(size_t slot, uint8_t layer, int32_t effectId, const TLightParams& p) {
  if (slot >= LightSlots) return;
  LightMode = 2;
  Layers[slot] = layer;
  ResetLight(slot);
  StartOn(*Lights[slot], effectId, p);
}

void TSkill::StartNamedLight(size_t slot, uint8_t layer, const std::string& name,
                             const TLightParams& p) {
  if (slot >= LightSlots) return;
  LightMode = 2;
  Layers[slot] = layer;
  ResetLight(slot);
  Lights[slot]->StartByName(name, p.Interval, p.First, p.Last, p.Rows, p.Mode, p.X, p.Y, p.Blend,
                            p.Loop != 0, p.YOffset, p.TargetX, p.TargetY, p.Speed, p.Arc);
}

void TSkill::StartFlyingLight(size_t slot, uint8_t layer, int32_t effectId, const TLightParams& p,
                              int32_t flightMs) {
  // The speed goes into a copy, so the caller's parameters stay as they were. From (100, 100) to
  // (400, 500) in 1000 ms the distance is 500 and the speed 0.5 pixels per ms.
  TLightParams timed = p;
  // A flight of no time has no speed; it keeps the one it was given.
  if (p.TargetX + p.TargetY != 0 && flightMs > 0)
    timed.Speed = std::hypot(double(p.X) - p.TargetX, double(p.Y) - p.TargetY) / flightMs;
  StartLayerLight(slot, layer, effectId, timed);
}

void TSkill::ResetLight(size_t slot) {
  if (slot >= LightSlots) return;
  TLight& light = *Lights[slot];
  light.Active = 0;
  light.FrameIndex = 0;
  light.Arrived = false;
}

uint8_t TSkill::DrawLight(size_t slot) {
  // An inactive slot or one out of range answers 1, so 0 comes only from an active light whose
  // Draw returned false.
  if (slot >= LightSlots || Lights[slot]->Active == 0) return 1;
  return Lights[slot]->Draw(true) ? 1 : 0;
}

void TSkill::UpdateLights() {
  for (auto& light : Lights) light->Update();
}

void TSkill::DrawLayer(uint8_t layer) {
  if (LightMode == 1) {
    static constexpr size_t Lower[] = {1};
    // The order in these lists is the drawing order: slot 4 goes first, then 2 and 3 over it.
    static constexpr size_t Middle[] = {4, 2, 3};
    static constexpr size_t Upper[] = {5, 6, 7, 8, 9};
    if (layer == 1) {
      for (size_t s : Lower) DrawLight(s);
    } else if (layer == 2) {
      for (size_t s : Middle) DrawLight(s);
    } else if (layer == 3) {
      for (size_t s : Upper) DrawLight(s);
    }
    return;
  }
  if (LightMode != 2) return;
  // Slot 0 is never drawn by the field.
  for (size_t s = 1; s < LightSlots; ++s)
    if (Layers[s] == layer) DrawLight(s);
}
