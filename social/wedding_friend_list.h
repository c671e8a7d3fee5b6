#pragma once
// TPx_WeddingFriendList: the window choosing who receives a wedding invitation (global
// Px_WeddingFriendList, made by the start-up loader), opened by the server (45/4): tabs of the
// army members, the friends and others added by name, each name marked or not, and a tab with
// the invitation's text. OK mails the marked members (39/4) and friends (14/1) and sends the
// others to the server (45/1).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/button.h"
#include "ui/editor.h"
#include "ui/form.h"
#include "ui/memo.h"
#include "ui/panel.h"
#include "ui/scroll_button.h"
#include "ui/select_text.h"

class TPx_WeddingFriendList : public TPx_Form {
 public:
  TPx_WeddingFriendList();

  static constexpr int32_t CheckRows = 15;
  TPx_FixedButton CloseTopButton, OkButton, CancelButton;
  std::array<TPx_FixedButton, 4> TabButtons;  // army, friends, others, the text
  uint8_t Tab = 1;
  // Parents stand before their children.
  TPx_panel ListPanel;
  TPx_SelectText NameList;
  TPx_ScrollButton ScrollBar;
  std::array<TPx_FixedButton, CheckRows> CheckButtons;
  std::array<uint8_t, CheckRows> CheckMarked{};  // the picture each shows: 1 "btn_Check"
  TPx_Memo InvitationText;
  TPx_Editor NameEditor;
  int32_t TitlePicture = -1, NamePicture = -1;
  uint8_t TextStyle = 0;
  // Per list: 0 the army, 1 the friends, 2 the others.
  std::array<std::vector<std::string>, 3> Names;
  std::array<std::vector<uint8_t>, 3> Marks;  // 1 invited
  std::array<std::vector<uint32_t>, 2> Ids;
  std::vector<uint32_t> Others;  // world-player ids added by name
  // The body of request 45/1: the count of others, the ids of the marked ones, the text.
  std::string RequestText;

  void SetTextColor(uint16_t Colour) override;
  void Draw() override;
  void Show() override;
  void Hide() override;

  void FillList(int32_t K);
  void SelectTab(int32_t K);
  void RefreshMarks();
  void ToggleMark(int32_t Index);
  void AddOther();
  void SendInvitations();
};

extern TPx_WeddingFriendList* Px_WeddingFriendList;
