#include "fight/fight_field.h"
#include "fight/fight_hum.h"

void TFightHum::Place(const THuman&, uint8_t, uint8_t, int32_t, bool, const TFightValues&,
                      uint8_t&) {}
uint8_t TFightHum::SideOfRow(uint8_t row) {
  return row <= 1 ? 2 : row <= 3 ? 1 : 0;
}
uint8_t TFightField::FreePlace() const {
  return 0;
}
uint8_t TFightField::PlaceFor(int32_t, uint8_t) {
  return 255;
}
void TFightField::OccupyCell(uint8_t, uint8_t, uint8_t) {}
void TFightField::PlaceHuman(const THuman&, uint8_t, uint8_t, int32_t, bool, const TFightValues&,
                             uint8_t&) {}
void TFightField::PlaceNpc(int32_t, uint8_t, uint8_t, uint8_t, int32_t, bool, const TFightValues&,
                           uint8_t&) {}
void TFightField::PlaceWorldPlayer(int32_t, uint8_t, uint8_t, int32_t, bool, const TFightValues&,
                                   uint8_t&) {}
uint8_t TFightField::FindFighter(int32_t, uint8_t, uint16_t) const {
  return 0;
}
