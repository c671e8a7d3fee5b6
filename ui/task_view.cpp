/*
 * Turns the player's marks and carried task items into a paged task list with status icons.
 * RefreshTasks fills two lists in step, the visible TaskList and the hidden CodeList, so a line's
 * index in one is the key into the other. SelectTask and UpdatePage take the code at that index
 * apart with IdOf and StateOf to find the description or the icon. Toggle rebuilds before it opens
 * the window, because Show counts pages from the lines already there. Draw works out page and
 * icons anew from the scroll bar's position, so paging needs no notification.
 */
#include "ui/task_view.h"

#include <string>

#include "items/mark_table.h"
#include "media/picture_store.h"
#include "platform/codepage.h"
#include "ui/button.h"
#include "ui/memo.h"
#include "ui/scroll_button.h"
#include "ui/select_text_plus.h"
#include "ui/window_parts.h"
#include "world/player/player.h"

Tgw_TaskView* gw_TaskViewForm = nullptr;

namespace {
constexpr uint16_t FinishedColour = 21130;
constexpr uint16_t OpenColour = 21;
constexpr uint16_t DescriptionColour = 2113;
// The task whose carried item counts its wins.
constexpr uint16_t WinsTaskId = 10715;
constexpr char OpenState = '3';
constexpr char FinishedState = '4';
// Splitting a code relies on ids of exactly five digits: id 10715 in progress is stored as 107153
// and read back as 10715 and 3.
constexpr size_t IdDigits = 5;

TPx_Memo* MakeMemo(TPx_GrBasic* parent, int32_t left, int32_t top, int32_t width, int32_t height,
                   uint16_t colour) {
  auto* memo = new TPx_Memo(parent);
  memo->SetBounds(left, top, width, height);
  memo->SetTextColor(colour);
  return memo;
}

// Gives 0 while there is no mark table; NameAt likewise gives an empty name.
uint16_t MarkIdAt(uint16_t record) {
  return FMark ? FMark->Records.Word(record, TFMark::IdAt) : 0;
}

std::string NameAt(uint16_t record) {
  return FMark ? FMark->Records.ShortString(record, TFMark::NameAt, 255) : std::string();
}

std::string Code(uint16_t markId, char state) {
  return std::to_string(markId) + state;
}

// The code's state digit, or 0 when the code has none.
char StateOf(const std::string& code) {
  return code.size() > IdDigits ? code[IdDigits] : '0';
}

// A character other than a digit among the first five makes the whole id 0.
uint16_t IdOf(const std::string& code) {
  uint32_t id = 0;
  for (size_t i = 0; i < IdDigits && i < code.size(); ++i) {
    if (code[i] < '0' || code[i] > '9') return 0;
    id = id * 10 + uint32_t(code[i] - '0');
  }
  return uint16_t(id);
}
}  // namespace

// Handled stays as it came in, whether or not the wheel is locked.
void Tgw_SelectText::MouseWheelDown(TShiftState, TPoint, bool&) {
  if (!WheelLocked) ScrollDown();
}

void Tgw_SelectText::MouseWheelUp(TShiftState, TPoint, bool&) {
  if (!WheelLocked) ScrollUp();
}

Tgw_TaskView::Tgw_TaskView() {
  Setup("form_task", 80, 60, 605, 354, true, 0, 0, 605, 354);
  Name = "Tgw_TaskView";
  TitleMemo = MakeMemo(this, 362, 63, 190, 20, 21);
  TitleMemo->AddLine("");
  TaskList = new Tgw_SelectText(this);
  // Ten lines of 23 fill the height of 230, one page of PageLines. Draw places the icons with the
  // same step, so these numbers must change together.
  TaskList->SetBounds(65, 58, 185, 230);
  TaskList->SetLineHeight(23);
  TaskList->SetTextColor(64512);
  TaskList->Shadow = false;
  TaskList->OnClickSelect = [this](int32_t index) { SelectTask(index); };
  TaskList->WheelLocked = true;
  DescriptionList = new TPx_SelectTextPlus(this);
  DescriptionList->SetBounds(360, 84, 190, 200);
  DescriptionList->SetTextColor(0);
  DescriptionList->Shadow = false;
  TaskScrollBar = MakeListBar(this, 255, 55, 230);
  TaskList->SetScrollBar(TaskScrollBar);
  DescriptionScrollBar = MakeListBar(this, 565, 82, 200);
  DescriptionList->SetScrollBar(DescriptionScrollBar);
  PageUpButton = MakeFixedButton(this, "Arrow_L2", 94, 291, 27, 19);
  PageUpButton->OnLeftUp = [this] { TaskScrollBar->PageUp(); };
  PageDownButton = MakeFixedButton(this, "Arrow_R2", 189, 291, 27, 19);
  PageDownButton->OnLeftUp = [this] { TaskScrollBar->PageDownSilently(); };
  HeaderMemo = MakeMemo(this, 310, 25, 100, 20, 65535);
  HeaderMemo->AddLine(cp950("編號   完成度"));
  HeaderMemo->Hide();
  // Hidden from the start: it serves as storage for the codes behind TaskList's lines.
  CodeList = new TPx_SelectText(this);
  CodeList->SetBounds(310, 50, 100, 300);
  CodeList->Hide();
  // The width starts at 0 because UpdatePage sizes and centres the memo for the current page text.
  PageMemo = MakeMemo(this, 155, 294, 0, 20, 31);
  CloseButton = MakeFixedButton(this, "btn_Close", 426, 289, 70, 25);
  CloseButton->OnLeftUp = [this] { Hide(); };
}

void Tgw_TaskView::RefreshTasks() {
  // Either flag is enough to rebuild everything, since marks and items share the same two lists.
  if (!Player || (Player->TaskItemsChanged == 0 && Player->MarksChanged == 0)) return;
  TaskList->Clear();
  TaskScrollBar->Reset();
  CodeList->Clear();
  if (FMark) {
    // Marks and task items are both numbered from 1. Finished tasks go in first, so those in
    // progress end up at the end of the list.
    for (uint16_t mark = 1; mark <= TPlayer::MarkCount; ++mark) {
      if (Player->GetMark(mark) == 0) continue;
      const uint16_t record = FMark->IndexOfMarkNo(mark);
      TaskList->SetTextColor(FinishedColour);
      TaskList->Add(NameAt(record));
      CodeList->Add(Code(MarkIdAt(record), FinishedState));
    }
    for (size_t k = 1; k <= TPlayer::TaskItemEntries; ++k) {
      const uint16_t id = Player->TaskItems[k].Id;
      if (id != 0) AddOpenTask(FMark->IndexOf(id));
    }
  }
  Player->TaskItemsChanged = 0;
  Player->MarksChanged = 0;
}

// Finds duplicates in the CodeList built so far, so that list must be cleared before the first
// call of a rebuild. FMark must exist; RefreshTasks checks it.
void Tgw_TaskView::AddOpenTask(uint16_t record) {
  // A carried item's record leads to the task record at or after it; an item with none after
  // it is not listed.
  uint16_t task = record;
  while (task <= FMark->Records.RowCount && FMark->GetMarkNo(task) == 0) ++task;
  if (task > FMark->Records.RowCount) return;
  const uint16_t taskId = MarkIdAt(task);
  // Several carried items can lead to the same task. Only a code in progress counts as a
  // duplicate, so a finished entry with the same id does not keep the open one out.
  for (int32_t i = 0; i < CodeList->GetCount(); ++i) {
    const std::string code = CodeList->GetLine(i);
    if (IdOf(code) == taskId && StateOf(code) == OpenState) return;
  }
  std::string text = NameAt(task);
  if (taskId == WinsTaskId) {
    // The count belongs to the carried item, so it is looked up by the id of record, not of task.
    // The text shows one less than Count: 4 adds a 3, while 1 and 0 add nothing.
    const int32_t k = Player->IndexOfTaskItem(MarkIdAt(record));
    const uint8_t count = k ? Player->TaskItems[size_t(k)].Count : 0;
    if (count > 1) text += " " + std::to_string(count - 1) + cp950("勝");
  }
  TaskList->SetTextColor(OpenColour);
  TaskList->Add(text);
  CodeList->Add(Code(taskId, OpenState));
}

void Tgw_TaskView::SelectTask(int32_t index) {
  if (index < 0 || index > CodeList->GetCount() - 1) return;
  const std::string code = CodeList->GetLine(index);
  // Checked before anything is cleared, so a code without a state leaves the previous description
  // standing.
  if (StateOf(code) == '0' || !FMark) return;
  const uint16_t record = FMark->IndexOf(IdOf(code));
  TitleMemo->Clear();
  // The title is taken from the list line, not from the record, so it keeps a wins suffix.
  TitleMemo->AddLine(TaskList->GetLine(index));
  DescriptionList->Clear();
  DescriptionScrollBar->Reset();
  DescriptionList->AddText(FMark->GetDescription(record), DescriptionColour, false, 0);
}

void Tgw_TaskView::UpdatePage() {
  RowIcons.fill(PicDB ? PicDB->GetIndex("") : -1);
  const int32_t lines = TaskList->GetCount();
  const int32_t top = TaskScrollBar->Position;
  // The last page may be short: with 23 lines and top 20, last is 22; with top 0 it is 9. An empty
  // list at top 0 gives -1 and the loop does not run.
  const int32_t last = lines - top <= PageLines - 1 ? lines - 1 : top + PageLines - 1;
  for (int32_t i = top; i <= last; ++i) {
    const char state = StateOf(CodeList->GetLine(i));
    const char* picture = state == OpenState       ? "icon_nopass"
                          : state == FinishedState ? "icon_pass"
                                                   : nullptr;
    RowIcons[size_t(i % PageLines)] = picture && PicDB ? PicDB->GetIndex(picture) : -1;
  }
  // Rounds up: 23 lines make 3 pages, 20 make 2.
  PageCount = lines / PageLines + (lines % PageLines ? 1 : 0);
  CurrentPage = top / PageLines + 1;
  const std::string page = std::to_string(CurrentPage) + "/" + std::to_string(PageCount);
  PageMemo->Clear();
  PageMemo->AddLine(page);
  // The memo was laid out without wrapping; its size follows the line without laying it out anew.
  PageMemo->Width = 8 * int32_t(page.size());
  // Keeps the text centred on x 155: "3/12" is 32 wide and starts at 139.
  PageMemo->Left = 155 - PageMemo->Width / 2;
}

void Tgw_TaskView::Show() {
  TPx_Form::Show();
  const int32_t lines = TaskList->GetCount();
  PageCount = lines / PageLines + (lines % PageLines ? 1 : 0);
  // One step more than there are pages, enough to reach the end from whatever page the bar was
  // left on.
  for (int32_t i = 0; i < PageCount + 1; ++i) TaskScrollBar->PageDownSilently();
}

void Tgw_TaskView::Toggle() {
  // Only an opening toggle rebuilds; a closing one leaves the change flags set for the next
  // opening.
  if (!Visible) RefreshTasks();
  TPx_Form::Toggle();
}

void Tgw_TaskView::Draw() {
  TPx_Form::Draw();
  UpdatePage();
  if (!PicDB) return;
  const TRect r = GetScreenRect();
  // Row 2 lies at Top + 102. A negative index marks a row without an icon.
  for (int32_t row = 0; row < PageLines; ++row)
    if (RowIcons[size_t(row)] >= 0)
      PicDB->Draw(RowIcons[size_t(row)], r.Left + 46, r.Top + 56 + 23 * row, true);
}
