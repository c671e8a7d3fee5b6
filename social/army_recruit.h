#pragma once
// TPx_ArmyRecruit: the recruit list window (global Px_ArmyRecruit, made by the start-up loader):
// the siege-weapon units an event offers, with the picture and the resource costs of the one
// under the list's highlight. The event manager fills it and takes the player's choice.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/button.h"
#include "ui/form.h"
#include "ui/gr_basic.h"
#include "ui/panel.h"
#include "ui/scroll_button.h"
#include "ui/select_text.h"

class TPx_ArmyRecruit : public TPx_Form {
 public:
  TPx_ArmyRecruit();

  std::string Caption;
  // Parents stand before their children.
  TPx_panel ListPanel;
  TPx_SelectText UnitList;
  TPx_ScrollButton ScrollBar;
  TPx_FixedButton CloseTopButton;
  TPx_FixedButton CloseBottomButton;
  std::vector<int32_t> UnitKinds;     // 1..22, 0 for an NPC that is no siege weapon
  std::vector<int32_t> UnitPictures;  // by list line
  TPx_IndexEvent OnChoose;
  TPx_Event OnCancel;
  uint8_t TextStyle = 0;
  // The kind of the unit last chosen, which the recruits of army production 1 are drawn as;
  // -1 before any choice.
  int32_t SelectedArmyType = -1;

  void ClearList();
  void SetCaption(const std::string& text);
  void AddUnit(uint16_t npcId);
  void UnitChosen(int32_t index);
  // The close buttons: the event is told, then the window hides.
  void Cancel();

  void SetTextColor(uint16_t Colour) override;
  void Show() override;
  void Draw() override;
};

extern TPx_ArmyRecruit* Px_ArmyRecruit;
