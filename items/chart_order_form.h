#pragma once
// TQe_ChartOrderForm: the rankings window (global Qe_ChartOrderForm, made by
// the start-up loader): for each place its number, the player's figure, a
// level label and the name. The server sends the whole ranking (36/8); a
// ranking that arrives while the window is closed opens it, since nothing
// else in the game does.
#include <string>

#include "ui/form.h"

class TPx_FixedButton;
class TPx_ScrollButton;
class TQe_RoleImgList;

class TQe_ChartOrderForm : public TPx_Form {
 public:
  TQe_ChartOrderForm();

  TQe_RoleImgList* RankList = nullptr;  // names "Lv.", row data the level
  TPx_ScrollButton* ScrollBar = nullptr;
  TPx_FixedButton* CloseSmall = nullptr;
  TPx_FixedButton* CloseButton = nullptr;

  void Show() override;
  void SetTextColor(uint16_t Colour) override;
  void Draw() override;

  // Server message 36/8, handed the whole body.
  void RevAllChartOrder(const std::string& data);
};

extern TQe_ChartOrderForm* Qe_ChartOrderForm;
