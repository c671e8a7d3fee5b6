/*
 * Runs the mail window, which shows friends or army members in pages of rows, and keeps the global
 * friend table that other code reads too. Clicks become a page and row, then a slot and an id,
 * which open a mail form or start a request. Requests pass only two codes to Send, while their
 * values sit in members such as InviteId, InviteAnswer, DeleteId and MyState, so these must be set
 * before the call. Functions that change the table or the page finish with RefreshPage, which
 * brings the row buttons back in line with the data.
 */
#include "social/icq_list.h"

#include <algorithm>

#include "core/body_reader.h"
#include "core/frame_globals.h"
#include "core/protocol.h"
#include "hud/input_bar.h"
#include "media/emblems.h"
#include "media/sound.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "social/friend_figure.h"
#include "social/membership.h"
#include "social/organ_manage.h"
#include "social/read_mail_form.h"
#include "social/send_mail_form.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/characters/hum_manage.h"
#include "world/characters/human.h"
#include "world/characters/players.h"
#include "world/characters/w_hum_manage.h"
#include "world/characters/world_player.h"
#include "world/player/player.h"
#include "world/rights.h"

TVu_ICQList* Vu_ICQList = nullptr;
std::array<TFriendRecord, MostFriends + 1> FriendList{};
int32_t FriendCount = 0;

namespace {
constexpr int32_t IcqWidth = 290, IcqWideHeight = 444, IcqNarrowHeight = 414;
constexpr int32_t IcqRowStep = 58;
// The MouseMode in which a click on a player can add a friend.
constexpr uint8_t FriendCursorMode = 5;

TFriendRecord GmMailbox(const char* name) {
  TFriendRecord gm;
  gm.Id = GmMailboxId;
  gm.Name = cp874(name);
  return gm;
}

bool IdCached(uint32_t id) {
  return id != 0 && WHumManage && WHumManage->GetById(int32_t(id)) != nullptr;
}

// Checks the index against the size of the table, not the member count, so a caller that wants
// live records must also stop at MemberCount.
TArmyMember* MemberRecord(int32_t index) {
  if (!OrganManage || index < 0 || index >= ArmyMemberSlots) return nullptr;
  return &OrganManage->ArmyMembers[size_t(index)];
}

// Clamped so that a loop up to and including the count stays inside ArmyMembers.
int32_t MemberCount() {
  return OrganManage ? std::clamp(OrganManage->ArmyMemberCount, 0, ArmyMemberSlots - 1) : 0;
}

// Id 0 is turned away first, so it cannot match a post whose entry is 0.
bool IsPostHolder(int32_t id) {
  if (!OrganManage || id == 0) return false;
  for (size_t p = 1; p <= 4; ++p)
    if (OrganManage->PostIds[p] == uint32_t(id)) return true;
  return false;
}
}  // namespace

// Slot 0 is the GM mailbox and is not part of FriendCount: friends occupy slots 1 to FriendCount,
// and a count of 0 still leaves one row to show.
void ClearFriendTable() {
  FriendList.fill(TFriendRecord{});
  FriendList[0] = GmMailbox("GM中心");
  FriendCount = 0;
}

TVu_ICQList::TVu_ICQList() {
  Name = "Vu_ICQList";
  SetupStrip(*this, "form_Mailplus", 510, 0, IcqWidth, IcqWideHeight);
  Visible = false;
  SetHint("Mail [Ctrl+F]");
  SetupCloseButton(*this, CloseTopButton, "btn_close_s", Width - 23, 5, 17, 17);
  SetupCloseButton(*this, CloseBottomButton, "btn_Close", Width - 120, Height - 44, 70, 25);
  CloseBottomButton.SetHint("[ESC]");
  static const std::array<const char*, 4> hints{"ออนไลน์", "ออนไลน์", "ออก", "ไม่ว่าง"};
  for (int32_t k = 0; k < 4; ++k) {
    TPx_FixedButton& b = StateButtons[size_t(k)];
    SetupFixedButton(*this, b, "Btn_State" + std::to_string(k), Width - 250, 0, 70, 25);
    b.Tag = k;
    b.SetHint(cp874(hints[size_t(k)]));
    b.OnLeftUpTag = [this](int32_t v) { StateClick(v); };
    // Only button 0, the closed menu, shows at first; StateClick brings out the other three.
    b.SetVisible(k == 0);
  }
  SetupFixedButton(*this, PrevPageButton, "Arrow_L2", 74, 372, 27, 19);
  PrevPageButton.OnLeftUp = [this] { PrevPage(); };
  SetupFixedButton(*this, NextPageButton, "Arrow_R2", 189, 372, 27, 19);
  NextPageButton.OnLeftUp = [this] { NextPage(); };
  for (int32_t r = 0; r < FriendRows; ++r) {
    TPx_FixedButton& m = MailButtons[size_t(r)];
    SetupFixedButton(*this, m, "btn_Mail", 200, 44 + IcqRowStep * r, 70, 25);
    m.Tag = r;
    m.OnLeftUpTag = [this](int32_t v) { MailClick(v); };
    m.SetVisible(false);
    TPx_FixedButton& d = DeleteButtons[size_t(r)];
    SetupFixedButton(*this, d, "btn_DeleteFriend", 200, 69 + IcqRowStep * r, 70, 25);
    d.Tag = r;
    d.OnLeftUpTag = [this](int32_t v) { DeleteClick(v); };
    d.SetVisible(false);
    // An empty row counts as cached, the same value the refresh functions give a row without an
    // id.
    RowCached[size_t(r)] = 1;
  }
  for (int32_t k = 0; k < 2; ++k) {
    TPx_FixedButton& t = PageButtons[size_t(k)];
    SetupFixedButton(*this, t, k == 0 ? "Btn_FriendMail" : "Btn_ArmyMail", 12 + 55 * k, 31, 55, 30);
    t.Tag = k;
    // The page tabs react to the press, while the other buttons set up here react to the release.
    t.OnLeftDownTag = [this](int32_t v) { SelectPage(uint8_t(v)); };
    t.SetVisible(false);
  }
  PageButtons[0].StayDown = true;
  PageButtons[0].ButtonState = 2;
  SetupFixedButton(*this, GroupMailButton, "btn_ArmyMail1", 200, 28, 70, 25);
  GroupMailButton.OnLeftUp = [this] { GroupMailClick(); };
  GroupMailButton.SetVisible(false);
  GotMailPicture = PictureNamed("anim_Gotmail");
  OnlinePicture = PictureNamed("online");
  OfflinePicture = PictureNamed("offline");
  BusyPicture = PictureNamed("OnBusy");
  AwayPicture = PictureNamed("Away");
  GmPicture = PictureNamed("icon_bado01");
  for (int32_t e = 1; e <= 4; ++e)
    ElementPictures[size_t(e)] = PictureNamed("btn_Element" + std::to_string(e));
  TitleIcon = PictureNamed("icon_mail");
  LevelIcon = PictureNamed("Icon_LV");
  HeartIcon = PictureNamed("Icon_Heart");
  ClearFriendTable();
  // Made before SetLayout, which may draw the emblem into it.
  EmblemSurface = std::make_unique<TDirectDrawSurface>();
  EmblemSurface->SetSize(24, 24);
  EmblemSurface->Fill(0);
  SetLayout(1);
  SetTextColor(TextColor);
}

// The table goes with the window that shows it.
TVu_ICQList::~TVu_ICQList() {
  ClearFriendTable();
}

void TVu_ICQList::SetTextColor(uint16_t Colour) {
  TPx_FixedForm::SetTextColor(Colour);
  TextStyle = Colour == 65535 ? 2 : 0;
}

// The layout is chosen anew at each showing, because the player may have joined or left an army
// since: members get the wide form with its page tabs, others the narrow one. The state menu
// starts closed.
void TVu_ICQList::Show() {
  TPx_FixedForm::Show();
  SetLayout(Player && Player->OrganId != 0 ? 1 : 0);
  StateButtons[0].SetVisible(true);
  for (size_t k = 1; k < StateButtons.size(); ++k) StateButtons[k].SetVisible(false);
  StateMenuOpen = 0;
  RefreshPage();
  BlinkStamp = 0;
}

void TVu_ICQList::Toggle() {
  TPx_FixedForm::Toggle();
  // The blink of the input bar is cleared only when the toggle has opened the window, not when it
  // has closed it.
  if (Visible && Px_InputBar) Px_InputBar->ClearMailBlink();
}

void TVu_ICQList::PlaceRowButtons(int32_t MailTop, int32_t DeleteTop) {
  for (int32_t r = 0; r < FriendRows; ++r) {
    MailButtons[size_t(r)].Top = MailTop + IcqRowStep * r;
    DeleteButtons[size_t(r)].Top = DeleteTop + IcqRowStep * r;
  }
}

// Switches between the forms with and without page tabs, keeping the window where it stands.
// RowShift records how far the wide form pushes the rows down, and LeftUp takes it off again when
// it works out the clicked row.
void TVu_ICQList::SetLayout(uint8_t Wide) {
  WideLayout = Wide;
  const bool wide = Wide != 0;
  const std::string picture = wide ? "form_Mailplus" : "form_Mail";
  const int32_t height = wide ? IcqWideHeight : IcqNarrowHeight;
  SetupStrip(*this, picture, Left, Top, IcqWidth, height);
  RowShift = wide ? 26 : 0;
  PrevPageButton.Top = NextPageButton.Top = wide ? 368 : 342;
  for (TPx_FixedButton& t : PageButtons) t.SetVisible(wide);
  if (!wide)
    PlaceRowButtons(44, 69);
  else if (PageKind == 0)
    PlaceRowButtons(70, 95);
  else {
    // The army page has its buttons 25 pixels lower than the friend page, here and in SelectPage;
    // the two places must agree.
    PlaceRowButtons(95, 95 + 25);
    DrawEmblem();
  }
  // Height comes from the SetupStrip call above, so the bottom buttons are placed after it: 444 -
  // 44 = 400 in the wide form, 414 - 44 = 370 in the narrow one. State buttons 2 and 3 stack
  // upward in steps of 25 from button 1.
  CloseBottomButton.Top = Height - 44;
  StateButtons[0].Top = StateButtons[1].Top = Height - 44;
  StateButtons[2].Top = Height - 69;
  StateButtons[3].Top = Height - 94;
}

// Any kind other than 0 selects the army page. Each page keeps its own page number, so switching
// back returns to where the member was, unless the list has shrunk.
void TVu_ICQList::SelectPage(uint8_t Kind) {
  PageKind = Kind == 0 ? 0 : 1;
  for (size_t k = 0; k < PageButtons.size(); ++k) {
    PageButtons[k].StayDown = k == PageKind;
    PageButtons[k].ButtonState = k == PageKind ? 2 : 0;
  }
  if (PageKind == 0) {
    GroupMailButton.SetVisible(false);
    PlaceRowButtons(70, 95);
  } else {
    // Only a holder of one of the four army posts gets the group mail button.
    GroupMailButton.SetVisible(Player && IsPostHolder(Player->Id));
    PlaceRowButtons(95, 95 + 25);
    DrawEmblem();
  }
  RefreshPage();
}

// The slot behind a row: row 0 of page 0 is slot 0, and row 0 of page 1 is slot FriendRows.
int32_t TVu_ICQList::RowIndex(int32_t Row) const {
  return (PageKind == 0 ? FriendPage : ArmyPage) * FriendRows + Row;
}

// Gives 0 for a row with nothing to show; the refresh and click functions take that as an empty
// row.
uint32_t TVu_ICQList::RowId(int32_t Row) const {
  // Records past the count keep what an earlier, longer list left there: no row shows them.
  const int32_t i = RowIndex(Row);
  if (PageKind == 0)
    return i >= 0 && i <= std::clamp(FriendCount, 0, MostFriends) ? FriendList[size_t(i)].Id : 0;
  const TArmyMember* m = i <= MemberCount() ? MemberRecord(i) : nullptr;
  return m ? m->Id : 0;
}

void TVu_ICQList::RefreshPage() {
  if (PageKind == 0)
    RefreshFriendRows();
  else
    RefreshArmyRows();
}

// Writes the mailbox's id and name into slot 0 again each time, since a received list may have
// overwritten them, and then sets the buttons of each visible row.
void TVu_ICQList::RefreshFriendRows() {
  const TFriendRecord gm = GmMailbox("ศูนย์ GM");
  FriendList[0].Id = gm.Id;
  FriendList[0].Name = gm.Name;
  FriendList[0].Element = 0;
  FriendList[0].BodyKind = 0;
  FriendCount = std::clamp(FriendCount, 0, MostFriends);
  // Slot 0 takes a row as well, so the last page is FriendCount / FriendRows without rounding up:
  // with exactly FriendRows friends there is one slot more than a page holds, and page 1 exists. A
  // list that has shrunk pulls the page back here.
  if (FriendPage > FriendCount / FriendRows) FriendPage = uint8_t(FriendCount / FriendRows);
  for (int32_t r = 0; r < FriendRows; ++r) {
    const uint32_t id = RowId(r);
    MailButtons[size_t(r)].SetVisible(id != 0);
    // The mailbox can be written to but not deleted.
    DeleteButtons[size_t(r)].SetVisible(id != 0 && id != GmMailboxId);
    RowCached[size_t(r)] = id == 0 ? 1 : uint8_t(IdCached(id));
  }
}

void TVu_ICQList::RefreshArmyRows() {
  const int32_t count = MemberCount();
  if (ArmyPage > count / FriendRows) ArmyPage = uint8_t(count / FriendRows);
  const int32_t own = Player ? Player->Id : 0;
  for (int32_t r = 0; r < FriendRows; ++r) {
    const uint32_t id = RowId(r);
    // No mail button beside the player's own record.
    MailButtons[size_t(r)].SetVisible(id != 0 && int32_t(id) != own);
    DeleteButtons[size_t(r)].SetVisible(false);
    RowCached[size_t(r)] = id == 0 ? 1 : uint8_t(IdCached(id));
  }
}

void TVu_ICQList::NextPage() {
  if (PageKind == 0) {
    if (FriendCount / FriendRows >= FriendPage + 1) ++FriendPage;
  } else if (MemberCount() / FriendRows >= ArmyPage + 1) {
    ++ArmyPage;
  }
  RefreshPage();
}

void TVu_ICQList::PrevPage() {
  uint8_t& page = PageKind == 0 ? FriendPage : ArmyPage;
  if (page >= 1) --page;
  RefreshPage();
}

// The range test comes before the narrowing to uint8_t, so a page outside the list leaves the
// current one unchanged.
void TVu_ICQList::GoToPage(int32_t Page) {
  const int32_t count = PageKind == 0 ? FriendCount : MemberCount();
  if (Page < 0 || count / FriendRows < Page) return;
  (PageKind == 0 ? FriendPage : ArmyPage) = uint8_t(Page);
  RefreshPage();
}

// Friends are searched before army members, and the first hit ends the search. Dividing the slot
// by FriendRows gives its page, the reverse of RowIndex.
void TVu_ICQList::JumpToFirstUnread() {
  for (int32_t i = 1; i <= std::clamp(FriendCount, 0, MostFriends); ++i)
    if (FriendList[size_t(i)].Unread != 0) {
      // The page kind has to be set first, because GoToPage checks and changes the page of the
      // kind that is current.
      SelectPage(0);
      GoToPage(i / FriendRows);
      return;
    }
  for (int32_t i = 1; i <= MemberCount(); ++i)
    if (MemberRecord(i)->Unread != 0) {
      SelectPage(1);
      GoToPage(i / FriendRows);
      return;
    }
}

// A release on a row's 58 x 58 square at the left makes that person the whisper target. In the
// wide form a release 130 below the window's top gives y = 130 - 26 = 104; row 1 spans 99 to 156,
// so row 1 is hit.
void TVu_ICQList::LeftUp(TShiftState Shift, int32_t X, int32_t Y) {
  TPx_FixedForm::LeftUp(Shift, X, Y);
  const int32_t x = X - Left, y = Y - Top - RowShift;
  for (int32_t r = 0; r < FriendRows; ++r) {
    const int32_t top = 41 + IcqRowStep * r;
    if (x < 18 || x >= 18 + 58 || y < top || y >= top + 58) continue;
    // Read before the refresh, which may move to another page and put a different person in this
    // row.
    const uint32_t id = RowId(r);
    RefreshPage();
    if (id != 0 && Px_InputBar) Px_InputBar->SetWhisperTarget(int32_t(id));
    return;
  }
}

// Opens the reader when the person has mail and the send form otherwise. Refreshing first makes
// the row refer to the page that is now on screen.
void TVu_ICQList::MailClick(int32_t Row) {
  RefreshPage();
  const uint32_t id = RowId(Row);
  if (id == 0) return;
  TPx_ReadMailForm* reader = PageKind == 0 ? Px_ReadMailForm : Px_ArmyReadMailForm;
  if (reader) {
    reader->Hide();
    // Set while the reader is hidden, so that Show and CountMail already work with the new
    // correspondent.
    reader->CorrespondentId = id;
    reader->Show();
    if (reader->CountMail() > 0)
      reader->NextMail();
    else
      reader->Hide();
  }
  // A reader still visible here has mail to show; if it was hidden again, or does not exist, the
  // send form opens with the same person as recipient.
  if ((!reader || !reader->Visible) && Px_SendMailForm) {
    Px_SendMailForm->MailKind = PageKind;
    Px_SendMailForm->RecipientId = id;
    Px_SendMailForm->Show();
  }
}

// Keeps the row's id in DeleteId and asks before anything is sent. The record itself stays in the
// table until FriendRemoved takes it out.
void TVu_ICQList::DeleteClick(int32_t Row) {
  if (FriendCount > 0) DeleteId = RowId(Row);
  if (!Px_AskPanel) return;
  const int32_t i = RowIndex(Row);
  if (i >= 0 && i <= MostFriends && InfoHuman) {
    const TFriendRecord& f = FriendList[size_t(i)];
    // The panel is given a pointer to the shared InfoHuman, so the friend's looks are filled in
    // before it becomes the speaker.
    FillFigureLooks({f.Id, f.BodyKind, f.Figure, f.Look1, f.Look2});
    Px_AskPanel->SetSpeaker(InfoHuman, true);
  }
  Px_AskPanel->Ask(
      cp874("ท่านยืนยันจะลบสหายสนิทนี้?"), false,
      [] {
        if (FConnect) FConnect->Send(14, 4);
      },
      nullptr);
}

void TVu_ICQList::GroupMailClick() {
  int32_t filled = 0;
  for (int32_t i = 1; i <= MemberCount(); ++i)
    if (MemberRecord(i)->Id != 0) ++filled;
  // Exactly one filled record leaves nobody else to receive a group mail.
  if (filled == 1) {
    PanelMessage(cp874("ไม่มีสมาชิกกลุ่มไม่สามารถส่งMailกลุ่มได้"), 0);
    return;
  }
  if (!Px_SendMailForm) return;
  // Kind 2 is group mail; MailClick passes 0 for a friend and 1 for an army member.
  Px_SendMailForm->MailKind = 2;
  Px_SendMailForm->Show();
}

// Each click flips the menu. Button 0 opens it and hides itself; buttons 1 to 3 close it, report
// the choice and bring button 0 back with the chosen hint.
void TVu_ICQList::StateClick(int32_t Index) {
  const bool open = StateMenuOpen == 0;
  for (size_t k = 1; k < StateButtons.size(); ++k) StateButtons[k].SetVisible(open);
  StateMenuOpen = open ? 1 : 0;
  if (Index < 0 || Index > 3) return;
  if (Index == 0) StateButtons[0].SetVisible(false);
  StateButtons[0].SetHint(StateButtons[size_t(Index)].Hint);
  if (Index == 0) return;
  // Buttons 1 to 3 stand for states 0 to 2, so a click on button 3 stores 2. It is stored before
  // the send below.
  MyState = uint8_t(Index - 1);
  if (FConnect) FConnect->Send(5, 7);
  StateButtons[0].SetVisible(true);
}

// Works only in the friend cursor mode and when the last click picked a player. The slot is
// checked against Players, and an empty one ends the attempt.
void TVu_ICQList::AddCloseFriend() {
  if (MouseMode != FriendCursorMode || !HumManage || HumManage->ClickKind != PickPlayer) return;
  const int32_t slot = HumManage->ClickIndex;
  const TPlayers* target =
      slot >= 0 && size_t(slot) < Players.size() ? Players[size_t(slot)] : nullptr;
  if (!target) return;
  const uint8_t rights = RightClassOfId(target->Id);
  // Ids of rights classes 5 to 8 cannot be added as friends.
  if (rights >= 5 && rights <= 8) {
    PanelMessage(cp874("ท่านไม่สามารถนำเขาเข้าสู่รายชื่อสหายสนิท"), 1500);
    return;
  }
  if (IsFriend(target->Id)) {
    PanelMessage(cp874("คนผู้นี้อยู่ในรายชื่อสหายสนิทของท่านแล้ว"), 2000);
    return;
  }
  // InviteId holds the target only during the send and is 0 again afterwards, even when there is
  // no connection.
  InviteId = uint32_t(target->Id);
  if (ConnectionOpen != 0 && FConnect) FConnect->Send(14, 2);
  InviteId = 0;
}

void TVu_ICQList::DrawEmblem() {
  if (!Player || !EmblemSurface || !OrganManage) return;
  const TEnsign* emblem = OrganManage->EmblemAt(Player->Emblem);
  // Without an emblem the function leaves before Fill, so the surface keeps its last picture.
  if (Player->Emblem == -1 || !emblem) return;
  EmblemSurface->Fill(0);
  DrawEnsign(*emblem, EmblemSurface.get(), 0, 0);
}

// Replaces the surface with a blank one of the same size, then redraws the emblem if the first
// army page is the one selected.
void TVu_ICQList::RestoreSurfaces() {
  EmblemSurface = std::make_unique<TDirectDrawSurface>();
  EmblemSurface->SetSize(24, 24);
  EmblemSurface->Fill(0);
  if (PageKind == 1 && ArmyPage == 0) DrawEmblem();
}

// The value goes into the record's Look1. The search covers the whole table, slots past the member
// count included, and stops at the first match.
void TVu_ICQList::SetMemberValue(int32_t Id, int32_t Value) {
  for (int32_t i = 0; i < ArmyMemberSlots; ++i)
    if (TArmyMember* m = MemberRecord(i); m && m->Id == uint32_t(Id)) {
      m->Look1 = uint32_t(Value);
      return;
    }
}

// The state goes into the record's Figure, the number that figure drawing takes when the person is
// not cached.
void TVu_ICQList::SetMemberState(int32_t Id, uint8_t State) {
  for (int32_t i = 0; i < ArmyMemberSlots; ++i)
    if (TArmyMember* m = MemberRecord(i); m && m->Id == uint32_t(Id)) {
      m->Figure = State;
      return;
    }
}

// Names are cut to 14 bytes, as they are wherever a friend record is filled. Slot 0 is left out,
// so the mailbox cannot be renamed here.
void TVu_ICQList::RenameFriend(int32_t Id, const std::string& NewName) {
  for (int32_t i = 1; i <= std::clamp(FriendCount, 0, MostFriends); ++i)
    if (FriendList[size_t(i)].Id == uint32_t(Id))
      FriendList[size_t(i)].Name = NewName.substr(0, 14);
}

// Reads entries until the data runs out. Each has 18 fixed bytes plus its name: id 4, name length
// 1, the name, four single bytes, two looks numbers of 4, and a last byte. A 6-byte name makes an
// entry of 24 bytes.
void TVu_ICQList::ReadFriendList(const std::string& Data) {
  TBodyReader in = BodyAt(Data, 2);
  FriendCount = 0;
  while (in.Remaining() > 0) {
    const uint32_t id = in.U32();
    const uint8_t length = in.U8();
    std::string name = in.Block(length);
    TFriendRecord* record = nullptr;
    if (id == GmMailboxId) {
      // The mailbox entry goes to slot 0 and restarts the count, so the friend after it lands in
      // slot 1.
      FriendCount = 0;
      record = &FriendList[0];
    } else if (FriendCount < MostFriends) {
      record = &FriendList[size_t(++FriendCount)];
    }
    // A list past the table's 256 friends is read to its end and the rest dropped.
    TFriendRecord dropped;
    TFriendRecord& f = record ? *record : dropped;
    f.Id = id;
    // Only the stored name is cut; the full length was read above, which keeps the following
    // fields in step.
    f.Name = name.substr(0, 14);
    f.Level = in.U8();
    f.Element = in.U8();
    f.BodyKind = in.U8();
    f.Figure = in.U8();
    f.Look1 = in.U32();
    f.Look2 = in.U32();
    f.Highlight = in.U8();
  }
  RefreshPage();
  // Runs after the table is filled, since unread mail is kept per friend record.
  if (Px_ReadMailForm) Px_ReadMailForm->LoadUnreadMail();
}

namespace {
constexpr int32_t IcqInvitationMs = 10000;

// Requests of the friend list that leave only while the connection is online.
void IcqSendOnline(uint8_t SubCode) {
  if (ConnectionOpen != 0 && FConnect) FConnect->Send(14, SubCode);
}
}  // namespace

// Stores the inviter before asking, because the answer is sent later from a callback. The
// callbacks go through the global Vu_ICQList and test it, so an answer given after the window is
// gone does nothing.
void TVu_ICQList::ShowInvitation(int32_t Id) {
  InviteId = uint32_t(Id);
  if (!Px_AskPanel) return;
  // Clears the speaker that an earlier question, such as DeleteClick's, may have set.
  Px_AskPanel->SetSpeaker(nullptr, false);
  Px_AskPanel->AskTimed(
      GetWorldPlayerName(Id) + cp874(" ยืนยันเชิญท่านเข้าสู่สหายสนิท"), IcqInvitationMs,
      [] {
        if (Vu_ICQList) Vu_ICQList->AcceptInvitation();
      },
      [] {
        if (Vu_ICQList) Vu_ICQList->RefuseInvitation();
      },
      [] {
        if (Vu_ICQList) Vu_ICQList->InvitationTimedOut();
      });
}

// Accepting, refusing and timing out all send 14/3 and differ only in InviteAnswer: 1, 2 and 3. It
// is set just for the send and then returned to 0.
void TVu_ICQList::AcceptInvitation() {
  if (FriendCount >= MostFriends) {
    PanelMessage(cp874("สหายสนิทมากเกินไป ไม่สามารถเข้าได้"), 2000);
    // A full table turns the acceptance into a refusal, so the inviter's request is still
    // answered.
    RefuseInvitation();
    return;
  }
  InviteAnswer = 1;
  IcqSendOnline(3);
  InviteAnswer = 0;
  InviteId = 0;
}

void TVu_ICQList::RefuseInvitation() {
  PlayEffect(AppPath + "sound\\WA0018.wav", 0);
  InviteAnswer = 2;
  IcqSendOnline(3);
  InviteId = 0;
  InviteAnswer = 0;
}

void TVu_ICQList::InvitationTimedOut() {
  InviteAnswer = 3;
  IcqSendOnline(3);
  InviteAnswer = 0;
}

// Appends a friend at the end of the table. Looks, name and level come from the world-player
// cache; for someone not cached the record holds only the id. The mailbox's id and a full table
// are ignored.
void TVu_ICQList::AddFriendRecord(int32_t Id) {
  if (uint32_t(Id) == GmMailboxId || FriendCount >= MostFriends) return;
  TFriendRecord& f = FriendList[size_t(++FriendCount)];
  // The slot may still hold the data of an earlier, longer list, so it is reset before being
  // filled.
  f = TFriendRecord{};
  f.Id = uint32_t(Id);
  if (const TWorldPlayer* w = WHumManage ? WHumManage->GetById(Id) : nullptr) {
    const TCachedLooks looks = CachedLooks(*w);
    f.Name = w->Name.substr(0, 14);
    f.Level = w->StatByteB;
    f.Element = w->StatByteA;
    f.BodyKind = w->BodyType;
    f.Figure = uint8_t(w->LookNo);
    f.Reserved = w->LookByte;
    f.Look1 = looks.Look1;
    f.Look2 = looks.Look2;
  }
  RefreshPage();
}

// Takes a friend out and closes the gap, keeping the order of the rest. With 5 friends and slot 2
// removed, slots 3 to 5 move to 2 to 4, slot 5 is reset and the count becomes 4.
void TVu_ICQList::FriendRemoved(int32_t Id) {
  for (int32_t i = 1; i <= std::clamp(FriendCount, 0, MostFriends); ++i) {
    if (FriendList[size_t(i)].Id != uint32_t(Id)) continue;
    // Shown before the move, which overwrites this slot and its name.
    PanelMessage(cp874("ผู้เล่น ") + FriendList[size_t(i)].Name + cp874(" ออกจากรายชื่อสหายสนิท"), 2000);
    std::move(FriendList.begin() + i + 1, FriendList.begin() + FriendCount + 1,
              FriendList.begin() + i);
    FriendList[size_t(FriendCount)] = TFriendRecord{};
    --FriendCount;
    break;
  }
  // Refreshes even when the id was not found; the page may step back if its last row has gone.
  RefreshPage();
  DeleteId = 0;
}
