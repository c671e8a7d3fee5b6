#pragma once
// TNz_BattleHelp: the rules window of the three land battles (global Nz_BattleHelp, made by the
// start-up loader). Asked by the server (63/8) it is a join question whose OK asks to join the
// battle (63/2); from the system menu it only shows the rules.
#include <cstdint>
#include <string>

#include "ui/form.h"

class TPx_FixedButton;
class TPx_Memo;
class TPx_ScrollButton;
class TPx_panel;

class TNz_BattleHelp : public TPx_Form {
 public:
  // The two modes of SetMode.
  static constexpr uint8_t JoinMode = 1, InformationMode = 2;

  TNz_BattleHelp();

  TPx_panel* MemoPanel = nullptr;
  TPx_Memo* TitleMemo = nullptr;
  TPx_Memo* RulesMemo = nullptr;
  TPx_ScrollButton* ScrollBar = nullptr;
  TPx_FixedButton* CloseButton = nullptr;
  TPx_FixedButton* OkButton = nullptr;
  TPx_FixedButton* CancelButton = nullptr;
  TPx_FixedButton* SmallCloseButton = nullptr;
  // The battle the window tells of and request 63/2 asks to join; a lake window keeps its
  // battlefield here.
  uint8_t BattleNo = 1;

  // Shows the window with its rules filled afresh.
  void Show() override;
  // Mode 1 the join question (OK and Cancel), 2 the rules only (Close); other modes keep the
  // buttons as they are.
  void SetMode(uint8_t battle, uint8_t mode);
  virtual void FillText();
  virtual void OkClick();
  // 63/8: the join question of the battle in byte 2.
  void RevJoinQuestion(const std::string& data);

 protected:
  void SetButtons(uint8_t mode);
  // The rules memo holds the text, its lines ended by carriage returns, from its top.
  void ShowRules(const std::string& text);
};

extern TNz_BattleHelp* Nz_BattleHelp;
