#pragma once
// TPx_ArmyWeaponInfo: the siege-weapon information window (global Px_ArmyWeaponInfo, made by the
// start-up loader): picture, name, level and six values of one of the 22 weapon kinds, from the
// kind's NPC record, browsed with two arrows.
#include <array>
#include <cstdint>
#include <string>

#include "ui/button.h"
#include "ui/form.h"

class TPx_ArmyWeaponInfo : public TPx_Form {
 public:
  TPx_ArmyWeaponInfo();

  uint8_t Kind = 1;
  int32_t UnitPicture = -1;
  std::string UnitName;
  uint8_t UnitLevel = 0;
  std::array<int32_t, 6> UnitValues{};
  int32_t LevelIcon = -1;
  int32_t StatusPicture = -1;
  uint8_t TextStyle = 0;
  TPx_FixedButton PrevKindButton;
  TPx_FixedButton NextKindButton;
  TPx_FixedButton CloseTopButton;
  TPx_FixedButton CloseBottomButton;

  // Ignored outside 1..22.
  void ShowWeapon(int32_t kind);
  void NextKind();
  void PrevKind();

  void SetTextColor(uint16_t Colour) override;
  void Draw() override;

 private:
  void Load(int32_t kind);
};

extern TPx_ArmyWeaponInfo* Px_ArmyWeaponInfo;
