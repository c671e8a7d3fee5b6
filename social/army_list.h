#pragma once
// TPx_ArmyList: the army member list window (global Px_ArmyList, made by the start-up loader):
// the members of the local player's army five to a page with their posts, levels, merit,
// presence and rights, the commander's and deputies' actions on a member, and the chooser of
// the local player's own presence.
#include <array>
#include <cstdint>
#include <string>

#include "ui/button.h"
#include "ui/form.h"

// The presence choices' names by state button: online, online, away, busy.
extern const std::array<const char*, 4> PresenceNames;

// ArmyOnlineCount := 1 and one more for every member record whose player the world-player
// cache holds.
void CountOnlineMembers();
extern int32_t ArmyOnlineCount;

// The date part of a date-time as year/month/day without leading zeros; empty for a value no
// calendar holds.
std::string ArmyDateText(double when);

// Where an army window draws the army's header: the name at (NameX, Top), the member and online
// counts a line below (the member count at Left, the online count at OnlineX) and the founding
// date under them at Left; the name and member count Width pixels wide.
struct TArmyHeaderPlace {
  int32_t Left = 0;
  int32_t NameX = 0;
  int32_t Top = 0;
  int32_t OnlineX = 0;
  int32_t Width = 0;
};
void DrawArmyHeader(const TArmyHeaderPlace& place, uint8_t style, uint16_t colour);

class TPx_ArmyList : public TPx_FixedForm {
 public:
  TPx_ArmyList();

  uint8_t MemberPage = 0;
  uint8_t SelectedRow = 0;
  uint8_t StateMenuOpen = 0;
  std::array<uint8_t, 5> RowOnline{};
  std::array<uint8_t, 5> RowLeadKind{};
  uint8_t TextStyle = 0;
  int32_t LevelIcon = -1;
  int32_t OnlinePicture = -1;
  int32_t OfflinePicture = -1;
  int32_t BusyPicture = -1;
  int32_t AwayPicture = -1;
  std::array<int32_t, 9> RightIcons{};
  std::array<TPx_FixedButton, 4> StateButtons;
  std::array<std::array<TPx_FixedButton, 4>, 5> ActionButtons;
  TPx_FixedButton PrevPageButton;
  TPx_FixedButton NextPageButton;
  TPx_FixedButton CloseTopButton;
  TPx_FixedButton CloseBottomButton;

  void SetTextColor(uint16_t Colour) override;
  void Draw() override;
  void Show() override;

  void Refresh();
  void MemberAction(int32_t value);
  void StateButtonClick(int32_t index);
  void PrevPage();
  void NextPage();
  void HandOverConfirmed();
  void AppointConfirmed();
  void DismissConfirmed();
  void RemoveConfirmed();

 private:
  // The id of record 5 x MemberPage + SelectedRow.
  uint32_t SelectedMemberId() const;
  void DrawRow(int32_t row, int32_t index);
};

extern TPx_ArmyList* Px_ArmyList;
