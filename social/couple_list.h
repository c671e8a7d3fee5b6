#pragma once
// TPx_CoupleList: the couple choice window (global Px_CoupleList, made by the start-up loader):
// the couples the server lists (45/12) for a guest, who chooses one to give a cash gift to.
// Shown, it asks the server for the list (45/4); a line chosen opens the cash gift window.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/button.h"
#include "ui/form.h"
#include "ui/panel.h"
#include "ui/scroll_button.h"
#include "ui/select_text.h"

class TPx_CoupleList : public TPx_Form {
 public:
  TPx_CoupleList();

  struct TCouple {
    int32_t FirstId = 0;
    int32_t SecondId = 0;
    std::string Line;  // the two names joined by " และ "
  };
  std::vector<TCouple> Couples;  // in list order
  TPx_FixedButton CloseTopButton, CloseBottomButton, RefreshButton;
  // Parents stand before their children.
  TPx_panel ListPanel;
  TPx_SelectText CoupleLines;
  TPx_ScrollButton ScrollBar;
  int32_t SelectPicture = -1;

  void Show() override;
  void Hide() override;
  void Draw() override;

  // The list emptied and asked for again.
  void Refresh();
  void Clear();
  // The local player's own couple is never offered.
  void AddCouple(int32_t firstId, int32_t secondId);
  void SelectCouple(int32_t Row);
};

extern TPx_CoupleList* Px_CoupleList;
