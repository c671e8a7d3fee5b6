/*
 * Shows the local player's army five records to a page and turns clicks on a row into questions,
 * notices and calls on OrganManage. Show and the page buttons run Refresh, which settles the page,
 * the row flags and the buttons a post allows; Draw combines those flags with the live records. A
 * click stores SelectedRow, and the confirm handlers derive the member's id from it and
 * MemberPage. Record numbers tie it together: record 0 falls on the row the header covers, record
 * 1 is the commander, 2 to 4 are the deputies.
 */
#include "social/army_list.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/protocol.h"
#include "items/item_table.h"
#include "media/number_strips.h"
#include "media/picture_store.h"
#include "platform/codepage.h"
#include "social/army_command.h"
#include "social/army_weapons.h"
#include "social/icq_list.h"
#include "social/organ_manage.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/characters/w_hum_manage.h"
#include "world/characters/world_player.h"
#include "world/player/player.h"

TPx_ArmyList* Px_ArmyList = nullptr;
int32_t ArmyOnlineCount = 0;

// Entry 0 is the first hint of the button shown while the chooser is closed; entries 1 to 3 name
// the choices, so entry k belongs to presence state k - 1.
const std::array<const char*, 4> PresenceNames = {"ออนไลน์", "ออนไลน์", "ออก", "ไม่ว่าง"};

namespace {
constexpr uint16_t ArmyListNameColour = 0xFC00;
constexpr uint16_t ArmyListHighlight = 0xF81F;
constexpr std::array<uint16_t, 8> ArmyListLeadItems = {53001, 53002, 53003, 53004,
                                                       53012, 53013, 53014, 53015};

const TWorldPlayer* ArmyListCached(uint32_t id) {
  // An id of 0 marks an empty record, so it counts as nobody without a look into the cache.
  if (!WHumManage || id == 0) return nullptr;
  return WHumManage->GetById(int32_t(id));
}

void ArmyListNotice(const char* text) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(text), 6000);
}

// The second callback is empty, so declining changes nothing; without the panel no question
// appears and ok does not run.
void ArmyListAsk(const std::string& text, TPx_Event ok) {
  if (!Px_AskPanel) return;
  Px_AskPanel->SetSpeaker(nullptr, false);
  Px_AskPanel->Ask(text, true, std::move(ok), [] {});
}

// The question around a name: the text before the suffix cut to head bytes, the whole to 51.
std::string ArmyListQuestion(const char* prefix, const std::string& name, size_t head,
                             const char* suffix) {
  // Cutting before the suffix is added makes a long name lose its end, not the question. One cp874
  // byte is one Thai character or mark, so the heads fit exactly: 42 + 9 bytes of suffix for the
  // hand-over and 29 + 22 for the deputy both make 51.
  std::string text = (cp874(prefix) + name).substr(0, head) + cp874(suffix);
  return text.substr(0, 51);
}

uint8_t ArmyListDigits(int32_t v) {
  return uint8_t(std::to_string(v).size());
}

}  // namespace

// The date part of a date-time as year/month/day without leading zeros.
std::string ArmyDateText(double when) {
  // A date the server sent that no calendar holds shows nothing.
  if (!std::isfinite(when) || std::fabs(when) > 3.0e6) return std::string();
  // Days since 1899-12-30 to a civil date.
  const int64_t days = int64_t(std::floor(when)) - 25569;  // to days since 1970-01-01
  // Day 0 becomes 1 March of year 0, so a leap day ends its year. For 25569.0 days is 0: era 4,
  // doe 135080, yoe 369, doy 306 and mp 10 give day 1, month 1 and, with the extra year for
  // January and February, 1970/1/1.
  const int64_t z = days + 719468;
  // Division truncates towards zero, so a negative z is first lowered by 146096 to land in the era
  // below.
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t d = doy - (153 * mp + 2) / 5 + 1;
  const int64_t m = mp < 10 ? mp + 3 : mp - 9;
  const int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
  return std::to_string(y) + "/" + std::to_string(m) + "/" + std::to_string(d);
}

void DrawArmyHeader(const TArmyHeaderPlace& place, uint8_t style, uint16_t colour) {
  if (!OrganManage) return;
  const THx_OrganManage& o = *OrganManage;
  const int32_t left = place.Left;
  DrawArmyText(place.NameX, place.Top, style, ArmyListNameColour, place.Width, o.ArmyName);
  // The record count includes the three deputy places whether filled or not; they are taken out
  // and the filled ones put back. A count of 10 with one deputy shows 8.
  DrawArmyText(left, place.Top + 17, style, colour, place.Width,
               cp874("คนในกองทัพ:") + std::to_string(o.ArmyMemberCount - 3 + o.DeputyCount));
  // Counted anew at each draw, and before the next line, which prints ArmyOnlineCount.
  CountOnlineMembers();
  DrawArmyText(place.OnlineX, place.Top + 17, style, colour, 150,
               cp874("คนที่ online:") + std::to_string(ArmyOnlineCount));
  DrawArmyText(left, place.Top + 34, style, colour, 200,
               cp874("เวลาที่ก่อตั้ง:") + ArmyDateText(o.FoundingDate));
}

void CountOnlineMembers() {
  ArmyOnlineCount = 1;
  if (!OrganManage) return;
  for (const TArmyMember& m : OrganManage->ArmyMembers)
    if (ArmyListCached(m.Id)) ++ArmyOnlineCount;
}

TPx_ArmyList::TPx_ArmyList() {
  Name = "Px_ArmyList";
  SetupStrip(*this, "form_Mailplus", 510, 26, 290, 418);
  PixelHitTest = false;
  Visible = false;
  LevelIcon = PictureNamed("Icon_LV");
  OnlinePicture = PictureNamed("online");
  OfflinePicture = PictureNamed("offline");
  BusyPicture = PictureNamed("OnBusy");
  AwayPicture = PictureNamed("Away");
  RightIcons[0] = PictureNamed("icon_TaskMaster");
  // Icon 0 is the separate right's icon, so the lead icons start at 1 and a lead kind serves as
  // the index unchanged. Without FItem they stay -1.
  for (size_t k = 0; k < ArmyListLeadItems.size(); ++k)
    RightIcons[k + 1] =
        FItem ? PictureNamed(std::to_string(FItem->GetPictureNumber(ArmyListLeadItems[k]))) : -1;

  // Buttons 0 and 1 share a place: button 0 is the closed chooser and hides while the choices
  // stand open upwards from there.
  const std::array<int32_t, 4> stateTops = {Height - 44, Height - 44, Height - 69, Height - 94};
  for (size_t k = 0; k < StateButtons.size(); ++k) {
    TPx_FixedButton& b = StateButtons[k];
    SetupFixedButton(*this, b, "Btn_State" + std::to_string(k), Width - 250, stateTops[k], 70, 25);
    b.SetHint(cp874(PresenceNames[k]));
    b.OnLeftUp = [this, k] { StateButtonClick(int32_t(k)); };
    b.SetVisible(k == 0);
  }
  SetupFixedButton(*this, PrevPageButton, "Arrow_L2", 74, 342, 27, 19);
  PrevPageButton.OnLeftUp = [this] { PrevPage(); };
  SetupFixedButton(*this, NextPageButton, "Arrow_R2", 189, 342, 27, 19);
  NextPageButton.OnLeftUp = [this] { NextPage(); };
  SetupCloseButton(*this, CloseTopButton, "btn_Close_S", Width - 23, 5, 17, 17);
  SetupCloseButton(*this, CloseBottomButton, "btn_Close", Width - 120, Height - 44, 70, 25);
  CloseBottomButton.SetHint("[ESC]");
  for (int32_t r = 0; r < 5; ++r)
    for (int32_t a = 0; a < 4; ++a) {
      TPx_FixedButton& b = ActionButtons[size_t(r)][size_t(a)];
      // The four actions form two columns of two: row 1, action 3 lands at x 180 + 45 = 225 and y
      // 44 + 58 + 25 = 127.
      SetupFixedButton(*this, b, "Btn_ArmyList" + std::to_string(a + 1), 180 + 45 * (a / 2),
                       44 + 58 * r + 25 * (a % 2), 45, 25);
      b.SrcWidth = 44;
      // Row and action travel as one number that MemberAction splits again: row 3, action 2 is 32.
      b.OnLeftUp = [this, r, a] { MemberAction(10 * r + a); };
      b.SetVisible(false);
    }
  SetTextColor(White);
}

void TPx_ArmyList::SetTextColor(uint16_t Colour) {
  TPx_FixedForm::SetTextColor(Colour);
  TextStyle = Colour == White ? 2 : 0;
}

void TPx_ArmyList::Show() {
  TPx_FixedForm::Show();
  // The chooser starts closed at each opening, and StateMenuOpen has to agree with the buttons,
  // because StateButtonClick toggles from it.
  StateButtons[0].SetVisible(true);
  for (size_t k = 1; k < StateButtons.size(); ++k) StateButtons[k].SetVisible(false);
  StateMenuOpen = 0;
  Refresh();
}

void TPx_ArmyList::Refresh() {
  if (!OrganManage) return;
  const THx_OrganManage& o = *OrganManage;
  const int32_t count = std::max(o.ArmyMemberCount, 0);
  // The army may have shrunk since the page was turned: with a count of 12 the last page is 12 / 5
  // = 2, so page 4 falls back to 2.
  if (MemberPage > count / 5) MemberPage = uint8_t(std::min(count / 5, 255));
  // The record numbered count is still valid, since numbering leaves record 0 to the header row;
  // the slot limit guards the array if the count is larger.
  const auto recordAt = [&](int32_t i) -> const TArmyMember* {
    return i >= 0 && i <= count && i < ArmyMemberSlots ? &o.ArmyMembers[size_t(i)] : nullptr;
  };
  // Rows past the last record keep their old flags; Draw skips such rows.
  for (int32_t r = 0; r < 5; ++r) {
    const TArmyMember* m = recordAt(5 * MemberPage + r);
    if (!m) continue;
    RowOnline[size_t(r)] = ArmyListCached(m->Id) ? 1 : 0;
    RowLeadKind[size_t(r)] = uint8_t(TPx_ArmyCommand::LeadKindOf(*m));
  }
  const uint32_t own = Player ? uint32_t(Player->Id) : 0;
  // Entry 0 of PostIds is left out of the search, and own must not be 0, or a missing player would
  // match a vacant post holding 0.
  const bool postHolder =
      own != 0 && std::find(o.PostIds.begin() + 1, o.PostIds.end(), own) != o.PostIds.end();
  const bool commander = Player && own == Player->ArmyLeaderId;
  for (int32_t r = 0; r < 5; ++r) {
    std::array<TPx_FixedButton, 4>& row = ActionButtons[size_t(r)];
    // Everything is hidden first, so each early continue below leaves a row without leftover
    // buttons from another page.
    for (TPx_FixedButton& b : row) b.SetVisible(false);
    if (!postHolder) continue;
    const TArmyMember* m = recordAt(5 * MemberPage + r);
    if (!m || m->Id == 0) {
      RowOnline[size_t(r)] = 1;
      continue;
    }
    const bool ownRow = m->Id == own;
    // Nobody can act on the commander's row; the commander alone gets the command button there.
    if (Player && m->Id == Player->ArmyLeaderId) {
      row[3].SetVisible(ownRow);
      continue;
    }
    row[0].SetVisible(commander);
    // Button 1 has two meanings: on page 0 it dismisses a deputy, on later pages it appoints one,
    // so its picture is swapped here and MemberAction tests the page in the same way. Removing a
    // deputy is left to the commander, while any post holder may remove ordinary members.
    if (MemberPage == 0) {
      row[1].SetVisible(commander);
      row[2].SetVisible(commander);
      if (commander) row[1].PictureIndex = PictureNamed("Btn_ArmyList2_");
      row[3].SetVisible(ownRow);
    } else {
      row[2].SetVisible(true);
      row[3].SetVisible(true);
      row[1].SetVisible(commander);
      if (commander) row[1].PictureIndex = PictureNamed("Btn_ArmyList2");
    }
  }
}

// Gives 0 when there is no manager or the record number lies outside the slots.
uint32_t TPx_ArmyList::SelectedMemberId() const {
  const int32_t i = 5 * MemberPage + SelectedRow;
  if (!OrganManage || i < 0 || i >= ArmyMemberSlots) return 0;
  return OrganManage->ArmyMembers[size_t(i)].Id;
}

void TPx_ArmyList::MemberAction(int32_t value) {
  SelectedRow = uint8_t(value / 10);
  const int32_t a = value % 10;
  const uint32_t id = SelectedMemberId();
  // Null means the member is not in the world-player cache. Handing over and appointing need the
  // entry, as they ask with its name; dismissing and removing do without.
  const TWorldPlayer* cached = ArmyListCached(id);
  switch (a) {
    case 0:
      if (!cached) return ArmyListNotice("คนผู้นี้ไม่ออนไลน์");
      return ArmyListAsk(ArmyListQuestion("ยืนยันยกตำแหน่งแม่ทัพให้ ", cached->Name, 42, " หรือไม่?"),
                         [this] { HandOverConfirmed(); });
    case 1:
      if (MemberPage == 0)
        return ArmyListAsk(cp874("ยืนยันถอดถอนรองตำแหน่งแม่ทัพ?"), [this] { DismissConfirmed(); });
      if (OrganManage && OrganManage->DeputyCount == 3) return ArmyListNotice("จำนวนรองแม่ทัพเต็มแล้ว");
      if (!cached) return ArmyListNotice("คนผู้นี้ไม่ออนไลน์");
      return ArmyListAsk(ArmyListQuestion("ยืนยันยกให้ ", cached->Name, 29, " เป็นรองแม่ทัพหรือไม่?"),
                         [this] { AppointConfirmed(); });
    case 2:
      return ArmyListAsk(cp874("ยืนยันต้องการลบสมาชิกคนนี้?"), [this] { RemoveConfirmed(); });
    case 3:
      // The command window is given the record number, not the member's id.
      if (Px_ArmyCommand) Px_ArmyCommand->OpenFor(5 * MemberPage + SelectedRow);
      return;
    default:
      return;
  }
}

void TPx_ArmyList::HandOverConfirmed() {
  if (OrganManage) OrganManage->HandOverCommand(SelectedMemberId());
}

void TPx_ArmyList::AppointConfirmed() {
  if (OrganManage) OrganManage->AppointDeputy(SelectedMemberId());
}

void TPx_ArmyList::DismissConfirmed() {
  if (OrganManage) OrganManage->DismissDeputy(SelectedMemberId());
}

void TPx_ArmyList::RemoveConfirmed() {
  if (OrganManage) OrganManage->RemoveMember(SelectedMemberId());
}

void TPx_ArmyList::StateButtonClick(int32_t index) {
  if (index < 0 || index > 3) return;
  // Each click flips the menu. Button 0 is visible only while it is closed, so clicking it opens
  // the choices, and picking one of them closes it.
  const bool open = StateMenuOpen == 0;
  for (size_t k = 1; k < StateButtons.size(); ++k) StateButtons[k].SetVisible(open);
  StateMenuOpen = open ? 1 : 0;
  if (index == 0) {
    StateButtons[0].SetVisible(false);
  } else {
    // Buttons 1, 2, 3 give states 0 online, 1 away, 2 busy, the numbers DrawRow tests. The state
    // is stored before the request below, as Send is passed no state.
    const uint8_t state = uint8_t(index - 1);
    if (Player) Player->Presence = state;
    if (Vu_ICQList) Vu_ICQList->MyState = state;
  }
  StateButtons[0].SetHint(cp874(PresenceNames[size_t(index)]));
  if (index == 0) return;
  if (FConnect) FConnect->Send(5, 7);
  StateButtons[0].SetVisible(true);
}

void TPx_ArmyList::PrevPage() {
  if (MemberPage > 0) --MemberPage;
  Refresh();
}

void TPx_ArmyList::NextPage() {
  // Mirrors the limit in Refresh: with a count of 12, page 1 may go on to 2, but page 2 stays.
  if (OrganManage && OrganManage->ArmyMemberCount / 5 >= MemberPage + 1) ++MemberPage;
  Refresh();
}

// The caller must have checked that OrganManage exists and that i is a used slot; neither is
// tested here.
void TPx_ArmyList::DrawRow(int32_t r, int32_t i) {
  const THx_OrganManage& o = *OrganManage;
  const TArmyMember& m = o.ArmyMembers[size_t(i)];
  const TPoint at = GetScreenPos();
  const int32_t top = at.Y + 44 + 58 * r;
  std::string label;
  if (MemberPage == 0) label = cp874(r == 1 ? "แม่ทัพ:" : "รองแม่ทัพ:");
  if (m.Highlight == 0) {
    DrawArmyText(at.X + 20, top, TextStyle, TextColor, 138, label + m.Name);
  } else {
    DrawArmyText(at.X + 20, top, TextStyle, TextColor, 138, label);
    // A highlighted name is a second text in its own colour, set 8 pixels further right per label
    // byte: the commander's 7-byte label moves it by 56. On later pages the label is empty and the
    // name starts at 20.
    DrawArmyText(at.X + 20 + 8 * int32_t(label.size()), top, TextStyle, ArmyListHighlight, 138,
                 m.Name);
  }
  DrawArmyText(at.X + 20, at.Y + 60 + 58 * r, TextStyle, TextColor, 165,
               cp874("คุณความดี:") + std::to_string(m.Merit));
  if (PicDB) PicDB->Draw(LevelIcon, at.X + 20, at.Y + 80 + 58 * r, true);
  DrawNumber(at.X + 40, at.Y + 80 + 58 * r, m.Level, 11, 9, false, false);
  const bool own = Player && m.Id == uint32_t(Player->Id);
  const TWorldPlayer* cached = ArmyListCached(m.Id);
  int32_t presence = OfflinePicture;
  const auto byState = [this](uint8_t s) {
    return s == 1 ? AwayPicture : s == 2 ? BusyPicture : OnlinePicture;
  };
  // The own row follows Player directly, so a new choice shows at once. Others need both the flag
  // from the last Refresh and a cache entry now; otherwise the offline picture stays.
  if (own)
    presence = byState(Player->Presence);
  else if (RowOnline[size_t(r)] && cached)
    presence = byState(cached->ExtraByte);
  if (!PicDB) return;
  PicDB->Draw(presence, at.X + 74, at.Y + 79 + 58 * r, true);
  if (m.Rights[1] != 0) PicDB->Draw(RightIcons[0], at.X + 122, at.Y + 79 + 58 * r, true);
  const uint8_t k = RowLeadKind[size_t(r)];
  if (k > 0 && k <= 8) PicDB->Draw(RightIcons[k], at.X + 150, at.Y + 68 + 58 * r, true);
}

void TPx_ArmyList::Draw() {
  const TPoint at = GetScreenPos();
  if (PicDB && PictureIndex >= 0) {
    PicDB->DrawRect(PictureIndex, at.X, at.Y, TRect{0, 0, Width, 30}, true);
    // The background is drawn in two pieces that leave out picture rows 30 to 55, joining the
    // title bar to the lower part.
    PicDB->DrawRect(PictureIndex, at.X, at.Y + 30, TRect{0, 56, Width, 56 + 444}, true);
  }
  if (!OrganManage) return;
  const THx_OrganManage& o = *OrganManage;
  if (MemberPage == 0) {
    DrawArmyHeader(TArmyHeaderPlace{at.X + 20, at.X + 25, at.Y + 44, at.X + 150, 180}, TextStyle,
                   TextColor);
    // Vacant deputy places keep their label and level icon, as the row loop below skips records
    // with id 0.
    for (int32_t i = 2; i <= 4; ++i) {
      if (o.ArmyMembers[size_t(i)].Id != 0) continue;
      DrawArmyText(at.X + 20, at.Y + 44 + 58 * i, TextStyle, TextColor, 138, cp874("รองแม่ทัพ:"));
      if (PicDB) PicDB->Draw(LevelIcon, at.X + 20, at.Y + 80 + 58 * i, true);
    }
  }
  for (int32_t r = 0; r < 5; ++r) {
    const int32_t i = 5 * MemberPage + r;
    if (i > o.ArmyMemberCount || i >= ArmyMemberSlots || o.ArmyMembers[size_t(i)].Id == 0) continue;
    DrawRow(r, i);
  }
  const int32_t page = MemberPage + 1;
  // The number is right-aligned against the slash at 10 pixels a digit, so page 12 starts 10
  // pixels left of page 9.
  DrawNumber(at.X + Width / 2 - 7 - 10 * ArmyListDigits(page), at.Y + 345, page, 11, 9, false,
             false);
  DrawArmyText(at.X + Width / 2 - 5, at.Y + 345, 0, TextColor, 20, "/");
  // Records run from 0 to the count, so a count of 9 fills two pages and 10 needs a third.
  DrawNumber(at.X + Width / 2 + 5, at.Y + 345, o.ArmyMemberCount / 5 + 1, 11, 9, false, false);
}
