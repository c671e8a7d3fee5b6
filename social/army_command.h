#pragma once
// TPx_ArmyCommand: the rights window of one army member (global Px_ArmyCommand, made by the
// start-up loader): a toggle of the management right and a button that steps through the eight
// kinds a member may lead; each sends the right through the army manager.
#include <array>
#include <cstdint>

#include "ui/button.h"
#include "ui/form.h"

struct TArmyMember;

class TPx_ArmyCommand : public TPx_Form {
 public:
  TPx_ArmyCommand();

  int32_t MemberIndex = 0;
  std::array<TPx_FixedButton, 2> RightButtons;
  std::array<int32_t, 2> RightIcons{};
  TPx_FixedButton CloseTopButton;
  TPx_FixedButton CloseBottomButton;
  uint8_t TextStyle = 0;

  void OpenFor(int32_t memberIndex);
  // The buttons' pictures and the management button's presence, from the member's rights.
  void RefreshButtons();
  void RightButtonClick(int32_t button);
  // The first lead kind 1..8 the member holds (right kind + 1), 0 when none.
  static int32_t LeadKindOf(const TArmyMember& m);

  void SetTextColor(uint16_t Colour) override;
  void Draw() override;

 private:
  TArmyMember* Member() const;
};

extern TPx_ArmyCommand* Px_ArmyCommand;
