// The task window over a small mark table: finished tasks first in mark
// order, tasks in progress once each, pages of ten with their icons, the
// page buttons and a click on a task clicked through the headless display;
// the test window adds and removes task items and marks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/mark_table.h"
#include "platform/codepage.h"
#include "tests/kit/local_player.h"
#include "tests/ui/ui_fixture.h"
#include "tools/record_file_writer.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "ui/get_task.h"
#include "ui/memo.h"
#include "ui/scroll_button.h"
#include "ui/select_text_plus.h"
#include "ui/task_view.h"
#include "world/player/player.h"

namespace ui_test {
namespace {
// Two clearly different fills, so that a single pixel tells an open task from a finished one.
constexpr uint32_t OpenIcon = 0x2080F0;
constexpr uint32_t PassIcon = 0xF08020;

class TaskView : public UiTest {
 protected:
  // The player and the mark table exist before the task window is made. The window is hidden at
  // the end, so the first Toggle in a test opens it.
  void SetUp() override {
    UiTest::SetUp();
    folder.Write(
        "pic\\icons.Bmg",
        EncodePack(
            {{"icon_nopass.bmp",
              EncodeBmp(Filled(8, 8, [](int32_t, int32_t) { return OpenIcon; }))},
             {"icon_pass.bmp", EncodeBmp(Filled(8, 8, [](int32_t, int32_t) { return PassIcon; }))},
             // The test window's skins take the mouse where they have pixels.
             {"form_module.bmp",
              EncodeBmp(Filled(200, 180, [](int32_t, int32_t) { return uint32_t(0x406080); }))},
             {"btn_module.bmp",
              EncodeBmp(Filled(70, 25, [](int32_t, int32_t) { return uint32_t(0x804060); }))}}));
    PicDB->RegisterPack(AppPath + "pic\\icons.Bmg");
    MakeLocalPlayer();
    FMark = new TFMark;
    gw_TaskViewForm = new Tgw_TaskView;
    Reg().Add(gw_TaskViewForm);
    gw_TaskViewForm->Hide();
  }
  void TearDown() override {
    delete FMark;
    FMark = nullptr;
    FreeLocalPlayer();
    UiTest::TearDown();  // the registry frees the window
    gw_TaskViewForm = nullptr;
  }
  // Marks 10001.. with mark numbers; a record of mark number 0 is a task item that leads to
  // the task after it.
  static void Marks(const std::vector<TRecordBuilder>& rows) {
    // The rows are written into a record file in memory and read back through the table's own
    // reader, so the order of the rows decides which task follows a task item.
    TRecordFileWriter file = table_rows::MarkFile();
    for (const auto& row : rows) file.Add(row);
    FMark->ReadRecords(file.Bytes());
  }
  static Tgw_TaskView& View() { return *gw_TaskViewForm; }
  static std::vector<std::string> Shown() {
    std::vector<std::string> lines;
    for (int32_t i = 0; i < View().TaskList->GetCount(); ++i)
      lines.push_back(View().TaskList->GetLine(i));
    return lines;
  }
  std::string PageLine() {
    // A frame is drawn before the memo is read, so that the page line is current. The mouse is put
    // in the corner to keep it off the widgets.
    FrameAt(799, 599);
    return View().PageMemo->Lines.empty() ? "" : View().PageMemo->Lines[0];
  }
  void ClickOn(const TPx_GrBasic& widget) {
    const TRect r = widget.GetScreenRect();
    ClickAt((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
  // The icon of a visible row, read from the screen.
  uint16_t IconAt(int32_t row) { return Px(80 + 46 + 2, 60 + 56 + 23 * row + 2); }
};

TEST_F(TaskView, WithoutTasksThePageLineReadsOneOfNone) {
  Marks({table_rows::Mark(10001, 1, "a")});
  // No mark or task item is touched in this test, so the change flag is raised by hand to make the
  // window build its list.
  Player->MarksChanged = 1;
  View().Toggle();
  EXPECT_TRUE(View().Visible);
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(PageLine(), "1/0");
}

TEST_F(TaskView, FinishedTasksComeFirstInMarkOrderThenTasksInProgressOnceEach) {
  Marks({table_rows::Mark(10001, 3, "third"), table_rows::Mark(10002, 1, "first"),
         table_rows::Mark(10003, 0, "item a"), table_rows::Mark(10004, 0, "item b"),
         table_rows::Mark(10005, 2, "open"), table_rows::Mark(10715, 9, "wins"),
         table_rows::Mark(10800, 0, "orphan item")});
  Player->AddTaskItem(10004, 1);
  Player->AddTaskItem(10003, 1);
  Player->AddTaskItem(10715, 4);
  Player->AddTaskItem(10800, 1);
  Player->SetMark(3, 1);
  Player->SetMark(1, 1);
  View().Toggle();
  // Mark 1 comes before mark 3 although 3 was set first. Items 10003 and 10004 both lead to 10005,
  // which is listed once. Item 10715 has a count of 4 and shows 3, one less. Item 10800 has no
  // task after it and adds no line.
  EXPECT_EQ(Shown(), (std::vector<std::string>{"first", "third", "open", "wins 3" + cp950("勝")}));
  // A code is the mark's id followed by one digit, 4 for a finished task and 3 for one in
  // progress: 10002 becomes "100024" and 10005 becomes "100053".
  EXPECT_EQ(View().CodeList->GetLine(0), "100024");
  EXPECT_EQ(View().CodeList->GetLine(2), "100053");
  // Building the list resets both flags, so the next refresh finds nothing to do until the
  // player's marks or task items change again.
  EXPECT_EQ(Player->TaskItemsChanged, 0);
  EXPECT_EQ(Player->MarksChanged, 0);

  View().RefreshTasks();
  EXPECT_EQ(Shown().size(), 4u) << "nothing changed, nothing rebuilt";
  Player->ClearTaskItem(10715);
  View().RefreshTasks();
  EXPECT_EQ(Shown().size(), 3u) << "a change rebuilds the list";
}

TEST_F(TaskView, TwentyFiveTasksOpenAtTheirLastPageAndPageBack) {
  std::vector<TRecordBuilder> rows;
  for (uint16_t i = 1; i <= 25; ++i)
    rows.push_back(table_rows::Mark(uint16_t(10000 + i), i, "t" + std::to_string(i)));
  Marks(rows);
  // Twenty finished tasks and five in progress make pages of 10, 10 and 5. The window opens on the
  // third, whose first line is the 21st task.
  for (uint16_t i = 1; i <= 20; ++i) Player->SetMark(i, 1);
  for (uint16_t i = 21; i <= 25; ++i) Player->AddTaskItem(uint16_t(10000 + i), 1);
  View().Toggle();
  EXPECT_EQ(PageLine(), "3/3");
  // The three characters of "3/3" take 24 pixels, and the memo is centred on 155 by moving it left
  // by half its width.
  EXPECT_EQ(View().PageMemo->Width, 24);
  EXPECT_EQ(View().PageMemo->Left, 155 - 12);
  for (int32_t row = 0; row < 5; ++row) EXPECT_EQ(IconAt(row), P(OpenIcon)) << row;
  // Rows past the last task hold -1, which stands for no icon, so nothing from a fuller page
  // remains beside empty rows.
  for (int32_t row = 5; row < 10; ++row) EXPECT_EQ(View().RowIcons[size_t(row)], -1) << row;
  EXPECT_EQ(View().TaskList->GetLine(View().TaskList->TopIndex), "t21");

  ClickOn(*View().PageUpButton);
  EXPECT_EQ(PageLine(), "2/3");
  for (int32_t row = 0; row < 10; ++row) EXPECT_EQ(IconAt(row), P(PassIcon)) << row;
  ClickOn(*View().PageDownButton);
  EXPECT_EQ(PageLine(), "3/3");
}

TEST_F(TaskView, AClickOnATaskShowsItsNameAndDescription) {
  Marks({table_rows::Mark(10001, 1, "first", "do this"), table_rows::Mark(10002, 2, "second")});
  Player->SetMark(1, 1);
  View().Toggle();
  FrameAt(799, 599);
  const TRect list = View().TaskList->GetScreenRect();
  ClickAt(list.Left + 20, list.Top + 10);
  ASSERT_FALSE(View().TitleMemo->Lines.empty());
  EXPECT_EQ(View().TitleMemo->Lines[0], "first");
  ASSERT_EQ(View().DescriptionList->GetCount(), 1);
  EXPECT_EQ(View().DescriptionList->GetLine(0), "do this");
  // Rows are 23 pixels high, so this is the sixth row of a list with one line. The earlier
  // selection has to stay.
  ClickAt(list.Left + 20, list.Top + 23 * 5 + 10);
  EXPECT_EQ(View().TitleMemo->Lines[0], "first") << "a click below the last line selects nothing";
}

TEST_F(TaskView, TheTestWindowAddsAndRemovesTaskItemsAndMarks) {
  auto* window = new Tgw_GetTask;
  Reg().Add(window);
  window->Show();
  // The three fields are the task item's id, the count and the mark number; one press of a button
  // works on both the item and the mark.
  window->Editors[0]->SetText("10002");
  window->Editors[1]->SetText("3");
  window->Editors[2]->SetText("7");
  ClickOn(*window->AddButton);
  EXPECT_EQ(Player->TaskItems[1].Id, 10002);
  EXPECT_EQ(Player->TaskItems[1].Count, 3);
  EXPECT_EQ(Player->GetMark(7), 1);
  // The id and the mark number still stand in their fields, so removing takes 2 from the count of
  // 3 and clears mark 7 as well.
  window->Editors[1]->SetText("2");
  ClickOn(*window->RemoveButton);
  EXPECT_EQ(Player->TaskItems[1].Count, 1);
  EXPECT_EQ(Player->GetMark(7), 0);
  // The fields are read in order. The count "x" ends the action before the mark field, so mark 9
  // stays unset although its own field is valid, and the item's count does not change.
  window->Editors[1]->SetText("x");
  window->Editors[2]->SetText("9");
  ClickOn(*window->AddButton);
  EXPECT_EQ(Player->TaskItems[1].Count, 1);
  EXPECT_EQ(Player->GetMark(9), 0) << "the action ends at the field that is no number";
  ClickOn(*window->CloseButton);
  EXPECT_FALSE(window->Visible);
}
}  // namespace
}  // namespace ui_test
