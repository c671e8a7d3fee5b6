#pragma once
// The allies list (TPx_AllyListForm, global Px_AllyListForm), made by the start-up loader: the
// armies of the army manager's list with their alliance state, order and leader, the leader's
// presence and the army's emblem; for the commander the alliance switch, the reload, leaving the
// alliance and proposing one by a double click. Anyone else sees the allies in one line.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"
#include "ui/button.h"
#include "ui/form.h"
#include "ui/panel.h"
#include "ui/scroll_button.h"
#include "ui/select_text.h"

struct TArmyEntry;

class TPx_AllyListForm : public TPx_Form {
 public:
  static constexpr size_t VisibleRows = 5;

  TPx_AllyListForm();

  // The entries shown, in list order; the army manager owns them and calls FillList whenever
  // it rebuilds its list.
  std::vector<TArmyEntry*> ArmyRows;
  // The panel before the list it holds, so that the list goes first.
  TPx_panel ListPanel;
  TPx_SelectText ArmyLines;
  TPx_ScrollButton ListScroll;
  TPx_FixedButton SwitchButton, ReloadButton, LeaveButton;
  TPx_FixedButton CloseTopButton, CloseBottomButton;
  std::array<uint8_t, VisibleRows> RowOnline{};
  std::array<uint8_t, VisibleRows> RowHasEmblem{};
  std::array<std::unique_ptr<TDirectDrawSurface>, VisibleRows> RowEmblems;
  int32_t InfoPicture = -1;
  int32_t OnlinePicture = -1;
  int32_t OfflinePicture = -1;
  uint8_t TextStyle = 0;
  // How often the rows' presence and emblems were taken again.
  int32_t Rebuilds = 0;

  void SetTextColor(uint16_t Colour) override;
  void Draw() override;
  void Frame(TPx_HInputDevice* Device) override;
  void Show() override;

  // The lines again from the army manager's list.
  void FillList();
  // Presence and emblems of the visible lines, the switch's picture and the layout by post.
  void Refresh();
  void ButtonClick(int32_t button);
  void RowDoubleClick(int32_t line);
  void TopLineChanged();
  void RestoreSurfaces();
  void ClearEmblems();

  // A line of the list: name, state, order and leader in their columns.
  static std::string FormatLine(const TArmyEntry& Entry, uint32_t OwnAllianceId);

 private:
  // Entry i of the rows while the army manager still holds it.
  const TArmyEntry* Row(size_t i) const;
  bool LocalIsCommander() const;
  void TakePresence();
  void RedrawEmblems();
  int32_t shownTop_ = 0;
};

extern TPx_AllyListForm* Px_AllyListForm;
