/*
 * Keeps armies as two parallel sequences, text lines in ArmyLines and entry pointers in ArmyRows,
 * so that a line number finds its entry. FillList rebuilds both from the army manager and, in an
 * open window, goes on to Refresh, which sets the layout and takes presence and emblems of the
 * rows on screen into per-slot arrays. Frame draws from those arrays and has them renewed when the
 * top line has moved. Clicks end as calls to the army manager.
 */
#include "social/ally_list_form.h"

#include <algorithm>
#include <string>

#include "core/frame_globals.h"
#include "media/emblems.h"
#include "media/picture_store.h"
#include "platform/codepage.h"
#include "social/organ_manage.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/characters/w_hum_manage.h"
#include "world/player/player.h"

TPx_AllyListForm* Px_AllyListForm = nullptr;

namespace {
// Five rows of 36 make the 180 pixels of the commander's list; one row is the height everyone else
// gets.
constexpr int32_t AllyLinePitch = 36;

// Width counts bytes. An order of 7 padded to 3 on the right side becomes two spaces and the 7;
// text already as wide or wider comes back uncut and pushes the later columns along.
std::string AllyPadded(const std::string& text, size_t width, bool right = false) {
  if (text.size() >= width) return text;
  const std::string pad(width - text.size(), ' ');
  return right ? pad + text : text + pad;
}

std::unique_ptr<TDirectDrawSurface> AllyEmblemSurface() {
  auto s = std::make_unique<TDirectDrawSurface>();
  s->SetSize(EnsignSide, EnsignSide);
  s->Fill(0);
  return s;
}

// Index 0 counts as not present, and so does a character manager that does not exist yet.
bool AllyLeaderOnline(uint32_t leaderId) {
  return WHumManage && WHumManage->IndexOfId(int32_t(leaderId)) != 0;
}
}  // namespace

TPx_AllyListForm::TPx_AllyListForm() {
  Name = "Px_AllyListForm";
  Setup("form_module", 100, 30, 506, 332, true, 0, 0, 200, 180);
  SetMargins(64, 38, 44, 14);
  PixelHitTest = false;
  Visible = false;
  TitlePicture = PictureNamed("icon_allies");
  InfoPicture = PictureNamed("icon_AllyInfo");
  OnlinePicture = PictureNamed("icon_online");
  OfflinePicture = PictureNamed("icon_offline");
  SetupCloseButton(*this, CloseTopButton, "btn_Close_S", Width - 23, 5, 17, 17);
  SetupCloseButton(*this, CloseBottomButton, "btn_Close", (Width - 70) / 2, Height - 44, 70, 25);
  CloseBottomButton.SetHint("[ESC]");

  ListPanel.Setup("panel10", 14, 62, 462, 190, true, 0, 0, 50, 50);
  ListPanel.SetMargins(7, 7, 7, 7);
  ListPanel.HoverStates = false;
  AddChild(&ListPanel);
  ArmyLines.SetBounds(41, 7, 416, 180);
  ArmyLines.SetLineHeight(AllyLinePitch);
  ArmyLines.SetTextColor(65535);
  ArmyLines.OnDblSelect = [this](int32_t i) { RowDoubleClick(i); };
  ArmyLines.OnScroll = [this] { TopLineChanged(); };
  ListPanel.AddChild(&ArmyLines);
  ListScroll.Setup("rail_H3", ListPanel.GetRight(), ListPanel.Top, 15, ListPanel.Height - 2, true,
                   0, 0, 15, 50);
  ListScroll.SetPicture("bar_H3", 0, 0, 15, 30);
  ListScroll.SetEndSizes(10, 16);
  ListScroll.CanFocus = false;
  AddChild(&ListScroll);
  ArmyLines.SetScrollBar(&ListScroll);

  const int32_t buttonsTop = ListPanel.GetBottom() + 4;
  const struct {
    TPx_FixedButton* Button;
    const char* Picture;
    int32_t Left, Width;
  } buttons[] = {{&SwitchButton, "Btn_DisableAllyFunc", 20, 110},
                 {&ReloadButton, "Btn_UpdateAllyInfo", 140, 80},
                 {&LeaveButton, "btn_LeaveAlly", 375, 80}};
  // The table's order is the button number that ButtonClick tests: 0 switch, 1 reload, 2 leave.
  // The handler captures i by value because it outlives the loop.
  for (int32_t i = 0; i < 3; ++i) {
    TPx_FixedButton& b = *buttons[i].Button;
    b.Setup(buttons[i].Picture, buttons[i].Left, buttonsTop, buttons[i].Width, 25, true, 0, 0, 70,
            25);
    b.OnLeftUp = [this, i] { ButtonClick(i); };
    AddChild(&b);
  }
  RestoreSurfaces();
  SetTextColor(65535);
}

void TPx_AllyListForm::SetTextColor(uint16_t Colour) {
  TPx_Form::SetTextColor(Colour);
  TextStyle = Colour == 65535 ? 2 : 0;
}

// An id of 0 is ruled out first; otherwise a player without an id would match a leader id of 0 and
// pass for the commander.
bool TPx_AllyListForm::LocalIsCommander() const {
  return Player && Player->Id != 0 && uint32_t(Player->Id) == uint32_t(Player->ArmyLeaderId);
}

// Compares addresses only, so a pointer left over in ArmyRows is not followed; the entry returned
// comes from the manager's own list.
const TArmyEntry* TPx_AllyListForm::Row(size_t i) const {
  if (i >= ArmyRows.size() || !OrganManage) return nullptr;
  // A row the army manager has freed since the last fill is not read.
  for (const auto& e : OrganManage->ArmyList)
    if (e.get() == ArmyRows[i]) return e.get();
  return nullptr;
}

void TPx_AllyListForm::Show() {
  TPx_Form::Show();
  // The request does not hold up the window: FillList shows the list as it stands now and runs
  // again when the manager rebuilds it.
  if (LocalIsCommander() && OrganManage) OrganManage->RequestArmyList();
  FillList();
}

std::string TPx_AllyListForm::FormatLine(const TArmyEntry& Entry, uint32_t OwnAllianceId) {
  // The test for 0 must come first: with the own army at 0 too, the second test would call two
  // armies without an alliance allies. With an own id of 5, an entry with 5 is on our side and one
  // with 7 on the other.
  const char* state = Entry.AllianceId == 0 ? "ไม่มีพันธมิตร"
                      : Entry.AllianceId == OwnAllianceId ? "พันธมิตรฝ่ายเรา"
                                                          : "พันธมิตรฝ่ายเขา";
  return AllyPadded(Entry.Name, 14) + " " + AllyPadded(cp874(state), 10) + " " +
         AllyPadded(std::to_string(Entry.Order), 3, true) + " " + AllyPadded(Entry.LeaderName, 14);
}

void TPx_AllyListForm::FillList() {
  ArmyRows.clear();
  ArmyLines.Clear();
  if (!OrganManage) return;
  // The commander is tested first, so the commander's list is not pruned here. For others the
  // pruning runs before the loop below reads the list.
  if (!LocalIsCommander() && OrganManage->PruneToAllies() == 0) {
    // Only an open window says so: a list arriving while it is closed must not cover the
    // message that came with it.
    if (Visible && Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874("กองทัพนี้ไม่มีพันธมิตร"), 5000);
    if (Visible) Hide();
    return;
  }
  const uint32_t own = OrganManage->OwnArmyEntry.AllianceId;
  for (const auto& e : OrganManage->ArmyList) {
    ArmyLines.Add(FormatLine(*e, own));
    ArmyRows.push_back(e.get());
  }
  // A closed window takes the new rows but skips the drawing work; Show fills the list again.
  if (!Visible) return;
  // Scrolled before Refresh, which takes presence and emblems from TopIndex onwards.
  ArmyLines.ScrollToTop();
  Refresh();
}

// Slot v stands for row TopIndex + v: with a top line of 3, slots 0 to 4 hold rows 3 to 7. A slot
// past the last row becomes 0.
void TPx_AllyListForm::TakePresence() {
  for (size_t v = 0; v < VisibleRows; ++v) {
    const TArmyEntry* e = Row(size_t(ArmyLines.TopIndex) + v);
    RowOnline[v] = e && AllyLeaderOnline(e->LeaderId) ? 1 : 0;
  }
}

void TPx_AllyListForm::RedrawEmblems() {
  for (size_t v = 0; v < VisibleRows; ++v) {
    const TArmyEntry* e = Row(size_t(ArmyLines.TopIndex) + v);
    // A slot without a row keeps its old flag and pixels; Frame passes over it because Row gives
    // null there too.
    if (!e || !RowEmblems[v]) continue;
    RowEmblems[v]->Fill(0);
    const TEmblemRecord* record = OrganManage ? OrganManage->FindEmblem(e->ArmyId) : nullptr;
    RowHasEmblem[v] = record ? 1 : 0;
    if (record) DrawEnsign(record->Pixels, RowEmblems[v].get(), 0, 0);
  }
}

void TPx_AllyListForm::Refresh() {
  ++Rebuilds;
  shownTop_ = ArmyLines.TopIndex;
  TakePresence();
  RedrawEmblems();
  const bool off = OrganManage && OrganManage->AllianceSwitchOff != 0;
  // The picture names what a click will do, so it is the enabling one while the switch is off.
  SwitchButton.PictureIndex = PictureNamed(off ? "Btn_EnableAllyFunc" : "Btn_DisableAllyFunc");
  const bool commander = LocalIsCommander();
  Height = commander ? 332 : 163;
  ListPanel.Height = commander ? 190 : 46;
  ArmyLines.SetHeight(commander ? 180 : 36);
  if (commander)
    ArmyLines.OnDblSelect = [this](int32_t i) { RowDoubleClick(i); };
  else
    ArmyLines.OnDblSelect = nullptr;
  ListScroll.SetVisible(commander);
  SwitchButton.SetVisible(commander);
  ReloadButton.SetVisible(commander);
  LeaveButton.SetVisible(commander && OrganManage && OrganManage->OwnArmyEntry.AllianceId != 0);
  // Follows the height set above: 332 puts it at 288, 163 at 119.
  CloseBottomButton.Top = Height - 44;
}

void TPx_AllyListForm::ButtonClick(int32_t button) {
  if (!OrganManage) return;
  if (button == 0) OrganManage->ToggleAllianceSwitch();
  if (button == 1) OrganManage->RequestArmyList();
  if (button == 2) OrganManage->AskLeaveAlliance();
}

void TPx_AllyListForm::RowDoubleClick(int32_t line) {
  if (line < 0 || !OrganManage) return;
  const TArmyEntry* e = Row(size_t(line));
  if (!e) return;
  // A proposal needs the other leader present and both armies without an alliance; otherwise the
  // double click does nothing.
  if (AllyLeaderOnline(e->LeaderId) && e->AllianceId == 0 &&
      OrganManage->OwnArmyEntry.AllianceId == 0)
    OrganManage->AskProposeAlliance(e->ArmyId);
}

void TPx_AllyListForm::TopLineChanged() {
  shownTop_ = ArmyLines.TopIndex;
  TakePresence();
  RedrawEmblems();
}

// New surfaces start blank, so the emblems are drawn into them again at once. In the constructor
// there are no rows yet and they stay blank.
void TPx_AllyListForm::RestoreSurfaces() {
  for (auto& s : RowEmblems) s = AllyEmblemSurface();
  RedrawEmblems();
}

void TPx_AllyListForm::ClearEmblems() {
  for (auto& s : RowEmblems)
    if (s) s->Fill(0);
}

void TPx_AllyListForm::Draw() {
  TPx_Form::Draw();
  const TPoint at = GetScreenPos();
  if (PicDB) PicDB->Draw(InfoPicture, at.X + 56, at.Y + 40, true);
}

void TPx_AllyListForm::Frame(TPx_HInputDevice* Device) {
  TPx_Form::Frame(Device);
  if (!Visible) return;
  // The wheel and the keys scroll the list too, not only its bar.
  if (ArmyLines.TopIndex != shownTop_) TopLineChanged();
  const TPoint at = GetScreenPos();
  const TPoint list = ArmyLines.GetScreenPos();
  TDirectDrawSurface* back = BackSurface();
  // The inner max stops a negative line count from turning into a huge size_t; the min keeps v
  // within the per-slot arrays.
  const size_t lines = std::min<size_t>(VisibleRows, size_t(std::max(0, ArmyLines.VisibleLines)));
  for (size_t v = 0; v < lines; ++v) {
    if (!Row(size_t(ArmyLines.TopIndex) + v)) continue;
    const int32_t dy = AllyLinePitch * int32_t(v);
    if (PicDB)
      PicDB->Draw(RowOnline[v] ? OnlinePicture : OfflinePicture, at.X + 416,
                  at.Y + ListPanel.Top + 8 + dy, true);
    // The list starts 41 pixels into its panel, so 34 to the left puts the emblem at 7, beside the
    // text.
    if (RowHasEmblem[v] && back && RowEmblems[v])
      back->Draw(list.X - 34, list.Y + 2 + dy, RowEmblems[v].get(), true);
  }
}
