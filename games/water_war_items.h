#pragma once
// What the water-war service windows read of an item's record: water-war items are of category
// 60 or 61, ship fittings and ships among them of kind 1..6, and a fitting goes on a ship only
// when its fitting mask holds every bit of the ship's.
#include <cstddef>
#include <cstdint>

class THx_EquipImage;
class TPx_FixedButton;
class TPx_FixedForm;

// The record's fitting mask byte: on a ship the bits a fitting must have, on a fitting the bits
// it has.
constexpr size_t WaterFittingMaskAt = 112;

uint8_t WaterItemField(uint16_t id, size_t at);
// Category 60 or 61.
bool IsWaterWarItem(uint16_t id);
// A water-war item of kind 1..6.
bool IsShipFitting(uint16_t id);
// Every bit of the ship's mask is set in the fitting's.
bool FitsShip(uint16_t fittingId, uint16_t shipId);

// The windows' two close buttons, both hinted: the big one at (left, top), 70 x 25, the small
// one in the top right corner.
void SetupWaterWarCloseButtons(TPx_FixedForm& form, TPx_FixedButton& big, TPx_FixedButton& small,
                               int32_t left, int32_t top);

// A press on the cell starts a drag of its stack that the equipment window's drop rules take.
void DragWithEquipRules(THx_EquipImage& cell);
