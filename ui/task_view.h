#pragma once
// Tgw_TaskView: the task list window (global gw_TaskViewForm, made by the
// start-up loader): the player's finished tasks and tasks in progress in
// pages of ten lines with their status icons; a click on a task shows its
// name and description. Tgw_SelectText is its list.
#include <array>
#include <cstdint>

#include "ui/form.h"
#include "ui/select_text.h"

class TPx_FixedButton;
class TPx_Memo;
class TPx_ScrollButton;
class TPx_SelectTextPlus;

// A list whose mouse wheel can be locked, so that paging keeps its position a multiple of ten.
class Tgw_SelectText : public TPx_SelectText {
 public:
  explicit Tgw_SelectText(TPx_GrBasic* AParent = nullptr) : TPx_SelectText(AParent) {}
  bool WheelLocked = false;
  void MouseWheelDown(TShiftState Shift, TPoint MousePos, bool& Handled) override;
  void MouseWheelUp(TShiftState Shift, TPoint MousePos, bool& Handled) override;
};

class Tgw_TaskView : public TPx_Form {
 public:
  Tgw_TaskView();

  static constexpr int32_t PageLines = 10;
  int32_t PageCount = 0;
  int32_t CurrentPage = 1;
  std::array<int32_t, PageLines> RowIcons{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  TPx_Memo* TitleMemo = nullptr;
  TPx_Memo* HeaderMemo = nullptr;
  TPx_Memo* PageMemo = nullptr;
  Tgw_SelectText* TaskList = nullptr;
  TPx_SelectTextPlus* DescriptionList = nullptr;
  // One code per line of TaskList: the task's mark id and its state digit (3 in progress,
  // 4 finished).
  TPx_SelectText* CodeList = nullptr;
  TPx_ScrollButton* TaskScrollBar = nullptr;
  TPx_ScrollButton* DescriptionScrollBar = nullptr;
  TPx_FixedButton* CloseButton = nullptr;
  TPx_FixedButton* PageUpButton = nullptr;
  TPx_FixedButton* PageDownButton = nullptr;

  // Rebuilds the list while the player's task items or marks have changed.
  void RefreshTasks();
  // A task in progress: the task record at or after the item's record, listed once.
  void AddOpenTask(uint16_t record);
  void SelectTask(int32_t index);
  // The icons and the page line of the page shown.
  void UpdatePage();
  // Opens at the last page, where the newest tasks in progress are.
  void Show() override;
  void Toggle() override;
  void Draw() override;
};

extern Tgw_TaskView* gw_TaskViewForm;
