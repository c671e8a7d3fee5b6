#include "fight/fight_field.h"

#include "fight/attack.h"
#include "fight/faint.h"
#include "fight/fight_hum.h"
#include "fight/seal.h"
#include "fight/spec.h"
#include "fight/strong.h"
#include "fight/vary.h"
#include "media/light.h"

TFightField* FightField = nullptr;

TFightField::TFightField(uint8_t fieldType, uint16_t fightKind)
    : FieldType(fieldType), FightKind(fightKind) {
  for (int32_t p = 0; p < FighterPlaces; ++p) {
    Fighters[size_t(p)] = std::make_unique<TFightHum>(p);
    FighterList.push_back(Fighters[size_t(p)].get());
    Attacks[size_t(p)] = std::make_unique<TAttack>(uint8_t(p));
    Seals[size_t(p)] = std::make_unique<TSeal>(uint8_t(p));
    Varies[size_t(p)] = std::make_unique<TVary>(uint8_t(p));
    Faints[size_t(p)] = std::make_unique<TFaint>(uint8_t(p));
    Specs[size_t(p)] = std::make_unique<TSpec>(uint8_t(p));
    Strongs[size_t(p)] = std::make_unique<TStrong>(uint8_t(p));
  }
}

TFightField::~TFightField() = default;

void TFightField::CellPosition() {}
void TFightField::SetFixedCells() {}
void TFightField::EntryDone() {}
void TFightField::DrawEntryTransition(int32_t) {}
void TFightField::Update() {}
int32_t TFightField::FighterAt(int32_t, int32_t) const {
  return -1;
}
int32_t TFightField::FighterHeadingTo(int32_t, int32_t) const {
  return -1;
}
int32_t TFightField::FighterIndexOfId(int32_t) const {
  return -1;
}
TFightHum* TFightField::CommandedFighterOr(TFightHum* fallback) const {
  return fallback;
}
void TFightField::StopAllSkills() {}
void TFightField::ResetFighter(int32_t) {}
void TFightField::StartDarken(uint8_t, uint8_t, uint8_t) {}
void TFightField::FlyItemPicture(uint8_t, uint8_t, uint16_t, uint8_t, uint8_t) {}
void TFightField::RevEmotion(const std::string&) {}
TFightHum* TFightField::FighterOn(int32_t, int32_t) const {
  return nullptr;
}
THuman* TFightField::OwnFighter() const {
  return nullptr;
}
TFightHum* TFightField::Fighter(int32_t place) const {
  return place >= 0 && place < FighterPlaces ? Fighters[size_t(place)].get() : nullptr;
}
int32_t TFightField::FighterPlaceY(const THuman& fighter) const {
  return fighter.ScreenY;
}
