#pragma once
// TNz_WBManageOrgManage: the lake battle's army ranking window (global Nz_WBManageOrgManage, made
// by the start-up loader): up to six armies with their points, in the server's row order.
#include <array>
#include <string>

#include "items/bi_img_list.h"
#include "ui/button.h"
#include "ui/form.h"

class TPx_ScrollButton;

class TNz_WBManageOrgManage : public TPx_Form {
 public:
  // A ranking row as it comes on the wire: a value not shown, the army name as a short text
  // (a length byte and up to 14 characters) and the army's points.
  static constexpr size_t RowSize = 23;
  static constexpr size_t RowCount = 6;

  TNz_WBManageOrgManage();

  TQe_BiImgList List;
  TPx_ScrollButton* ScrollBar = nullptr;  // child
  TPx_FixedButton SmallCloseButton;
  TPx_FixedButton CloseButton;
  std::array<std::string, RowCount + 1> Rows{};  // 1..6, each RowSize bytes once received

  // 63/13: why the player may not join (1 no army, 2 not of the battle's side).
  void RevNoArmy(const std::string& data);
  // 63/20: row number at offset 2 (1..6, others ignored), the row from offset 3.
  void RevRankRow(const std::string& data);
  // Lists each row with an army name, in row order.
  void Show() override;
  void Draw() override;
};

// The army name and the points of a received row (empty and 0 for a row never sent).
std::string WBRankRowName(const std::string& row);
int32_t WBRankRowPoints(const std::string& row);

extern TNz_WBManageOrgManage* Nz_WBManageOrgManage;
