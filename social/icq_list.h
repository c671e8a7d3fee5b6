#pragma once
// TVu_ICQList: the friend list window (global Vu_ICQList, made by the start-up loader) with the
// friend table FriendList / FriendCount it shows: the friends page or the army members page five
// rows at a time, the got-mail frames, the own presence chooser and the entry to mail.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display.h"
#include "ui/button.h"
#include "ui/form.h"

// One record of the friend table; record 0 is the GM mailbox.
struct TFriendRecord {
  uint32_t Id = 0;  // 0: empty; 101: the GM mailbox
  uint8_t Unread = 0;
  uint8_t Reserved = 0;
  std::string Name;  // at most 14 characters
  uint8_t Level = 0;
  uint8_t Element = 0;   // 0 none, 1..4
  uint8_t BodyKind = 0;  // 1 or 2; 0 none
  uint8_t Figure = 0;
  uint32_t Look1 = 0;
  uint32_t Look2 = 0;
  uint8_t Highlight = 0;
};

constexpr uint32_t GmMailboxId = 101;
constexpr int32_t MostFriends = 256;
constexpr int32_t FriendRows = 5;

// Index 0 the GM mailbox, friends at 1..FriendCount.
extern std::array<TFriendRecord, MostFriends + 1> FriendList;
extern int32_t FriendCount;

// The friend table as the window is made: no friend, record 0 the GM mailbox.
void ClearFriendTable();

class TVu_ICQList : public TPx_FixedForm {
 public:
  TVu_ICQList();
  ~TVu_ICQList() override;

  uint8_t StateMenuOpen = 0;
  uint8_t MyState = 0;  // 0 online, 1 away, 2 busy (request 5/7)
  uint32_t DeleteId = 0;
  TPx_FixedButton CloseBottomButton, CloseTopButton, PrevPageButton, NextPageButton;
  std::array<TPx_FixedButton, FriendRows> MailButtons, DeleteButtons;
  std::array<TPx_FixedButton, 2> PageButtons;
  TPx_FixedButton GroupMailButton;
  std::array<TPx_FixedButton, 4> StateButtons;
  int32_t GotMailPicture = -1, OnlinePicture = -1, OfflinePicture = -1, BusyPicture = -1,
          AwayPicture = -1, GmPicture = -1;
  uint8_t FriendPage = 0, ArmyPage = 0;
  double BlinkStamp = 0;
  double BlinkInterval = 800.0;
  uint8_t BlinkFrame = 0;
  std::array<uint8_t, FriendRows> RowCached{};
  std::array<TRect, FriendRows> RowRects{};
  std::array<int32_t, 5> ElementPictures{-1, -1, -1, -1, -1};
  int32_t TitleIcon = -1, LevelIcon = -1, HeartIcon = -1;
  uint32_t InviteId = 0;
  uint8_t InviteAnswer = 0;  // 1 accepted, 2 refused, 3 no answer in time (request 14/3)
  uint8_t TextStyle = 2;
  int32_t RowShift = 26;
  uint8_t WideLayout = 1;
  uint8_t PageKind = 0;  // 0 friends, 1 army members
  std::unique_ptr<TDirectDrawSurface> EmblemSurface;

  void SetTextColor(uint16_t Colour) override;
  void Draw() override;
  void Frame(TPx_HInputDevice* Device) override;
  void Show() override;
  void Toggle() override;
  void LeftUp(TShiftState Shift, int32_t X, int32_t Y) override;

  void RefreshPage();
  void SetLayout(uint8_t Wide);
  void SelectPage(uint8_t Kind);
  void GoToPage(int32_t Page);
  void JumpToFirstUnread();
  void NextPage();
  void PrevPage();
  // The friend cursor's click on a map player (mouse mode 5).
  void AddCloseFriend();
  void DrawEmblem();
  void RestoreSurfaces();
  // The member records 0..103 of the id take the looks number (offset 25) or the figure
  // number (offset 24).
  void SetMemberValue(int32_t Id, int32_t Value);
  void SetMemberState(int32_t Id, uint8_t State);
  // A rename: every friend record of the id takes the name, cut to its 14 characters.
  void RenameFriend(int32_t Id, const std::string& NewName);

  // 14/5: the friend list, entries to the end of the body; id 101 fills record 0.
  void ReadFriendList(const std::string& Data);
  // 14/2: a player asks to become a close friend; the question waits ten seconds and its three
  // outcomes answer with 14/3.
  void ShowInvitation(int32_t Id);
  void AcceptInvitation();
  void RefuseInvitation();
  void InvitationTimedOut();
  // 14/3 result 1: the new friend's record from the world-player cache (the id alone when the
  // cache does not know it; never 101, never past the table).
  void AddFriendRecord(int32_t Id);
  // 14/4: the friend is taken out with a notice; the page is refreshed in every case.
  void FriendRemoved(int32_t Id);

  // The buttons' handlers.
  void MailClick(int32_t Row);
  void DeleteClick(int32_t Row);
  void GroupMailClick();
  void StateClick(int32_t Index);

 private:
  // The table index shown in row r of the current page.
  int32_t RowIndex(int32_t Row) const;
  uint32_t RowId(int32_t Row) const;
  void RefreshFriendRows();
  void RefreshArmyRows();
  void PlaceRowButtons(int32_t MailTop, int32_t DeleteTop);
  void DrawFriendRows();
  void DrawArmyPage();
  void DrawGotMail();
  void DrawLevelTip();
  void DrawPageLine(int32_t Count, int32_t Page);
};

extern TVu_ICQList* Vu_ICQList;
