/*
 * Lets the player pick wedding guests on three tabs and write the invitation on a fourth. Names,
 * Ids and Marks are parallel lists per tab, 0 for the army and 1 for friends; tab 2 takes its ids
 * from Others instead. Show fills the lists, clicks flip the marks, and SendInvitations walks the
 * marks and ends in Hide, which empties everything. An entry must keep the same index in each
 * list, or an invitation would go to the wrong player.
 */
#include "social/wedding_friend_list.h"

#include <algorithm>

#include "core/protocol.h"
#include "media/picture_store.h"
#include "platform/codepage.h"
#include "social/icq_list.h"
#include "social/membership.h"
#include "social/organ_manage.h"
#include "social/send_mail_form.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/characters/w_hum_manage.h"
#include "world/characters/world_player.h"
#include "world/events/event_manage.h"
#include "world/player/player.h"

TPx_WeddingFriendList* Px_WeddingFriendList = nullptr;

namespace {
// The position is the tab number that SelectTab and the lists use.
constexpr const char* WeddingTabPictures[4] = {"Btn_ArmyMail", "Btn_FriendMail", "Btn_Other",
                                               "btn_weddingInvitation"};
}  // namespace

TPx_WeddingFriendList::TPx_WeddingFriendList() {
  Name = "Px_WeddingFriendList";
  Setup("form_modulePlus", 510, 0, 290, 474, true, 0, 0, 200, 180);
  SetMargins(64, 38, 44, 14);
  PixelHitTest = false;
  Visible = false;
  SetupCloseButton(*this, CloseTopButton, "btn_Close_S", Width - 23, 5, 17, 17);
  SetupFixedButton(*this, OkButton, "btn_ok", 40, Height - 40, 70, 25);
  OkButton.OnLeftUp = [this] { SendInvitations(); };
  SetupFixedButton(*this, CancelButton, "btn_cancel", 140, Height - 40, 70, 25);
  CancelButton.OnLeftUp = [this] { Hide(); };
  for (size_t i = 0; i < TabButtons.size(); ++i) {
    SetupFixedButton(*this, TabButtons[i], WeddingTabPictures[i], 12 + 55 * int32_t(i), 31, 55, 30);
    TabButtons[i].OnLeftDown = [this, i] { SelectTab(int32_t(i)); };
  }
  ListPanel.Setup("panel10", 16, 63, 243, 308, true, 0, 0, 50, 50);
  ListPanel.SetMargins(8, 8, 8, 8);
  ListPanel.HoverStates = false;
  AddChild(&ListPanel);
  NameList.SetBounds(30, 7, 210, 300);
  NameList.SetLineHeight(20);
  NameList.SetTextColor(White);
  NameList.OnClickSelect = [this](int32_t index) { ToggleMark(index); };
  // The check buttons stay in fixed rows while the names move under them, so the marks have to be
  // read again after each scroll.
  NameList.OnScroll = [this] { RefreshMarks(); };
  ListPanel.AddChild(&NameList);
  SetupListScrollBar(ListPanel, ScrollBar, NameList);
  for (int32_t b = 0; b < CheckRows; ++b) {
    TPx_FixedButton& c = CheckButtons[size_t(b)];
    SetupStrip(c, "btn_UnCheck", 5, 5 + 20 * b, 17, 17);
    // The top index is read at the time of the click: with the list scrolled to 4, row 2 flips
    // entry 6.
    c.OnLeftUp = [this, b] { ToggleMark(NameList.TopIndex + b); };
    c.SetVisible(false);
    ListPanel.AddChild(&c);
  }
  // Shares the panel with the name list; SelectTab shows one and hides the other.
  InvitationText.SetBounds(4, 4, ListPanel.Width - 2, ListPanel.Height - 2);
  InvitationText.TextColor = 0xFFE0;
  InvitationText.MaxLength = 152;
  InvitationText.SetVisible(false);
  ListPanel.AddChild(&InvitationText);
  const int32_t bottom = ListPanel.Top + ListPanel.Height;
  SetupEditorBox(NameEditor, 70, bottom + 25, 150, 22);
  NameEditor.OnEnter = [this] { AddOther(); };
  NameEditor.SetVisible(false);
  AddChild(&NameEditor);
  TitlePicture = PictureNamed("icon_invitation");
  NamePicture = PictureNamed("icon_InputPlayerName");
  SetTextColor(TextColor);
}

void TPx_WeddingFriendList::SetTextColor(uint16_t Colour) {
  TPx_Form::SetTextColor(Colour);
  TextStyle = Colour == White ? 2 : 0;
}

void TPx_WeddingFriendList::Draw() {
  TPx_Form::Draw();
  const TPoint at = GetScreenPos();
  if (PicDB && TitlePicture >= 0) PicDB->Draw(TitlePicture, at.X + 20, at.Y + 5, true);
  if (Tab == 2 && PicDB && NamePicture >= 0)
    PicDB->Draw(NamePicture, at.X + 70, at.Y + ListPanel.Top + ListPanel.Height + 5, true);
}

// Without an army the first tab is hidden and the rest move one place left, so the friends' tab
// stands at 12 instead of 67. The lists are filled before SelectTab, which copies the names into
// the visible list.
void TPx_WeddingFriendList::Show() {
  TPx_Form::Show();
  InvitationText.Clear();
  const bool army = Player && Player->OrganId != 0;
  TabButtons[0].SetVisible(army);
  for (size_t i = 1; i < TabButtons.size(); ++i)
    TabButtons[i].Left = 12 + 55 * (int32_t(i) - (army ? 0 : 1));
  if (army) FillList(0);
  FillList(1);
  SelectTab(army ? 0 : 1);
}

// Emptying the marks and ids here matters for the next opening, because FillList appends to them
// for the army and the friends.
void TPx_WeddingFriendList::Hide() {
  TPx_Form::Hide();
  for (auto& m : Marks) m.clear();
  for (auto& n : Names) n.clear();
  for (auto& i : Ids) i.clear();
  Others.clear();
  NameEditor.SetText("");
  // The wedding's event goes on only once the server has answered.
  if (EventManage) EventManage->AwaitingReply = true;
}

// For tabs 0 and 1 only the names are cleared, so each may be filled once per opening, after Hide
// has emptied the other lists. These entries start out marked; the player takes the mark off those
// not to be invited.
void TPx_WeddingFriendList::FillList(int32_t K) {
  if (K == 0) {
    if (!OrganManage || OrganManage->ArmyMemberCount <= 2) return;
    Names[0].clear();
    const auto& members = OrganManage->ArmyMembers;
    // The count is limited to the last slot of the table.
    const size_t last = std::min(size_t(OrganManage->ArmyMemberCount), members.size() - 1);
    for (size_t i = 1; i <= last; ++i) {
      const TArmyMember& m = members[i];
      // Skipped records make list index and table index differ, which is why the id is stored
      // beside the name. With the local player in record 1, entry 0 is record 2.
      if (m.Id == 0 || (Player && m.Id == uint32_t(Player->Id))) continue;
      Names[0].push_back(m.Name);
      Ids[0].push_back(m.Id);
      Marks[0].push_back(1);
    }
  } else if (K == 1) {
    if (FriendCount <= 0) return;
    Names[1].clear();
    for (int32_t i = 1; i <= std::min(FriendCount, MostFriends); ++i) {
      Names[1].push_back(FriendList[size_t(i)].Name);
      Ids[1].push_back(FriendList[size_t(i)].Id);
      Marks[1].push_back(1);
    }
  } else if (K == 2) {
    Names[2].clear();
    for (const uint32_t id : Others) Names[2].push_back(GetWorldPlayerName(int32_t(id)));
    // Resizing keeps the marks already set and gives new entries 0. Marks 1, 0 with a third name
    // become 1, 0, 0, and AddOther then sets the last one.
    Marks[2].resize(Names[2].size(), 0);
  }
}

// The tab number is stored and the list scrolled to the top before RefreshMarks runs, since it
// works from both.
void TPx_WeddingFriendList::SelectTab(int32_t K) {
  if (K < 0 || K > 3) return;
  for (size_t i = 0; i < TabButtons.size(); ++i) {
    TabButtons[i].StayDown = int32_t(i) == K;
    TabButtons[i].ButtonState = int32_t(i) == K ? 2 : 0;
  }
  Tab = uint8_t(K);
  NameEditor.SetVisible(K == 2);
  if (K < 3) {
    NameList.SetVisible(true);
    InvitationText.SetVisible(false);
    NameList.Clear();
    for (const std::string& n : Names[size_t(K)]) NameList.Add(n);
    NameList.SetScrollBar(&ScrollBar);
    NameList.ScrollToTop();
    RefreshMarks();
  } else {
    NameList.SetVisible(false);
    for (TPx_FixedButton& c : CheckButtons) c.SetVisible(false);
    InvitationText.SetVisible(true);
  }
  ScrollBar.SetVisible(true);
}

// Matches the fixed rows to the entries in view. With the top at 5 and 8 entries, rows 0 to 2 show
// entries 5 to 7 and row 3 is hidden.
void TPx_WeddingFriendList::RefreshMarks() {
  if (Tab > 2) return;
  const std::vector<uint8_t>& marks = Marks[Tab];
  const int32_t lines = int32_t(std::min(marks.size(), Names[Tab].size()));
  for (int32_t b = 0; b < CheckRows; ++b) {
    TPx_FixedButton& c = CheckButtons[size_t(b)];
    const int32_t entry = NameList.TopIndex + b;
    c.SetVisible(!marks.empty() && entry < lines);
    const uint8_t marked = entry < lines && marks[size_t(entry)] != 0 ? 1 : 0;
    // CheckMarked holds the state each row was last given, so the button's picture is set up again
    // only when it changes.
    if (marked != CheckMarked[size_t(b)])
      SetupStrip(c, marked ? "btn_Check" : "btn_UnCheck", 5, 5 + 20 * b, 17, 17);
    CheckMarked[size_t(b)] = marked;
  }
}

// The index comes from a clicked row and may lie past the last entry, so it is checked against the
// marks before the flip.
void TPx_WeddingFriendList::ToggleMark(int32_t Index) {
  if (Tab > 2 || Index < 0 || size_t(Index) >= Marks[Tab].size()) return;
  Marks[Tab][size_t(Index)] ^= 1;
  RefreshMarks();
}

// Finds players through the world-player cache, so a name that is not in it is refused. A player
// already on the list is refused too, which keeps the ids in Others unique.
void TPx_WeddingFriendList::AddOther() {
  const TWorldPlayer* w = WHumManage ? WHumManage->GetByName(NameEditor.Text) : nullptr;
  if (!w) {
    PanelMessage(cp874("ตรวจสอบแล้วไม่พบคนผู้นี้หรือไม่ได้ออนไลน์"), 2000);
    NameEditor.SetText("");
    return;
  }
  if (std::find(Others.begin(), Others.end(), uint32_t(w->Id)) != Others.end()) {
    PanelMessage(cp874("ผิดพลาดนอกเหนือ"), 2000);
    return;
  }
  // Added at the end and before FillList, which rebuilds the names from Others. The new player is
  // therefore the last entry, and the last mark is the one to set.
  Others.push_back(uint32_t(w->Id));
  // The editor is emptied for the next name.
  NameEditor.SetText("");
  FillList(2);
  if (!Marks[2].empty()) Marks[2].back() = 1;
  SelectTab(2);
}

// Without a text nothing is sent and the window stays open.
void TPx_WeddingFriendList::SendInvitations() {
  if (InvitationText.Text.empty()) return;
  const std::string text = InvitationText.Text;
  // Army members and friends each get a mail of their own through the composer's requests. Send
  // carries only codes, so recipient and text are put into the composer's fields before each call,
  // replacing what was there.
  const auto mail = [&](size_t k, bool (*allowed)(int32_t), uint8_t code, uint8_t subCode) {
    for (size_t i = 0; i < Marks[k].size() && i < Ids[k].size(); ++i) {
      // Membership is tested again at this point, as the lists were copied when the window opened
      // and somebody may have left since.
      if (Marks[k][i] == 0 || !allowed(int32_t(Ids[k][i])) || !Px_SendMailForm) continue;
      Px_SendMailForm->RecipientId = Ids[k][i];
      Px_SendMailForm->Text.Text = "^inviation^" + text;
      if (FConnect) FConnect->Send(code, subCode);
    }
  };
  mail(0, IsArmyMember, 39, 4);
  mail(1, IsFriend, 14, 1);
  // The players added by name go into a single 45/1 request instead of separate mails, with the
  // text at the end and without the marker.
  if (!Marks[2].empty()) {
    RequestText = TFConnect::LongToStr4(uint32_t(Names[2].size()));
    for (size_t i = 0; i < Marks[2].size() && i < Others.size(); ++i)
      if (Marks[2][i] != 0) RequestText += TFConnect::LongToStr4(Others[i]);
    RequestText += text;
    if (FConnect) FConnect->Send(45, 1);
  }
  Hide();
}
