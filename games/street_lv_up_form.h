#pragma once
// TNz_StreetLvUpForm: the building window of a siege city: one building's level, picture and
// effects, browsed over the six kinds, with the requests to build or raise it (39/55) and to
// demolish it (39/56) for the city's commander and deputies (global Nz_StreetLvUpForm, made by
// the start-up loader). It reads the city's values every time it is refreshed or drawn.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/button.h"
#include "ui/form.h"
#include "ui/panel.h"

// The siege city whose city map the own player stands on, 0 when none.
uint8_t StreetOwnCity();
// The names of building kinds 1..6 and of the resource that kinds 1..5 cost; empty outside.
std::string StreetBuildingName(uint8_t kind);
std::string StreetResourceName(uint8_t kind);

class TNz_StreetLvUpForm : public TPx_Form {
 public:
  static constexpr uint8_t KindCount = 6;
  static constexpr uint8_t TopLevel = 3;
  static constexpr int32_t LevelCost = 1000000;

  TNz_StreetLvUpForm();

  uint8_t TextStyle = 0;
  TPx_panel InfoPanel;
  std::vector<std::string> InfoLines;
  TPx_FixedButton CloseButton;
  TPx_FixedButton SmallCloseButton;
  TPx_FixedButton PrevButton;
  TPx_FixedButton NextButton;
  TPx_FixedButton BuildButton;
  TPx_FixedButton DemolishButton;
  int32_t LevelIcon = -1;
  uint8_t Kind = 1;  // the building kind 1..6 shown, which 39/55 and 39/56 carry
  uint8_t Level = 0;
  int32_t BuildingPicture = -1;
  uint8_t City = 0;

  void SetKind(uint8_t kind);
  void NextKind();
  void PrevKind();
  // The level, picture, lines and buttons taken again from the city; hides the window when the
  // player stands in no city.
  void Refresh();
  void BuildClick();
  void DemolishClick();
  void Show() override;
  void SetTextColor(uint16_t Colour) override;
  void Draw() override;

 private:
  void UpdateButtons();
  void RebuildLines();
};

extern TNz_StreetLvUpForm* Nz_StreetLvUpForm;
