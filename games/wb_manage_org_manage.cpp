#include "games/wb_manage_org_manage.h"

#include <cstdio>

#include "core/body_reader.h"
#include "core/frame_globals.h"
#include "platform/codepage.h"
#include "ui/scroll_button.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"

TNz_WBManageOrgManage* Nz_WBManageOrgManage = nullptr;

namespace {
constexpr uint16_t WBRankWhite = 65535;
constexpr uint16_t WBRankPlainTextColour = 2113;  // 0x0841: the list's text drawn without shadow
constexpr uint32_t WBRankSelection = 0x2E32FF;    // RGB(255, 50, 46) as a canvas colour
constexpr int32_t WBRankRefusalMs = 1200;
constexpr size_t WBRankNameAt = 4, WBRankPointsAt = 19, WBRankNameChars = 14;
}  // namespace

std::string WBRankRowName(const std::string& row) {
  if (row.empty()) return {};
  return TBodyReader::Message(row, WBRankNameAt).LText().substr(0, WBRankNameChars);
}

int32_t WBRankRowPoints(const std::string& row) {
  if (row.empty()) return 0;
  return TBodyReader::Message(row, WBRankPointsAt).I32();
}

TNz_WBManageOrgManage::TNz_WBManageOrgManage() {
  Name = "form_OrganRank";
  Setup("form_OrganRank", (ScreenWidth - 389) / 2, (ScreenHeight - 400) / 2, 452, 256, true, 0, 0,
        452, 256);
  SetMargins(85, 65, 60, 20);
  Visible = false;
  List.SetBounds(26, 62, 380, 140);
  List.TextColor = WBRankWhite;
  List.SelectedFill = WBRankSelection;
  AddChild(&List);
  ScrollBar =
      MakeRailBar(this, "rail_H3", "bar_H3", List.Left + List.Width + 3, List.Top, List.Height);
  List.SetScrollBar(ScrollBar);
  SetupFixedButton(*this, SmallCloseButton, "btn_close_s", 429, 5, 17, 17);
  SetupFixedButton(*this, CloseButton, "btn_close", (Width - 70) / 2, Height - 12 - 25, 70, 25);
  CloseButton.SetHint("[ESC]");
  for (TPx_FixedButton* b : {&SmallCloseButton, &CloseButton}) b->OnLeftUp = [this] { Hide(); };
}

void TNz_WBManageOrgManage::RevNoArmy(const std::string& data) {
  const uint8_t value = BodyAt(data, 2).U8();
  const char* text = value == 1 ? "แม้แต่กองทัพท่านก็ไม่มียังคิดจะเข้าไปอีก!"
                     : value == 2 ? "ท่านไม่ได้สังกัดกองทัพเฟิ่งอี้!"
                                  : nullptr;
  if (text && Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(text), WBRankRefusalMs);
}

void TNz_WBManageOrgManage::RevRankRow(const std::string& data) {
  const uint8_t row = BodyAt(data, 2).U8();
  if (row < 1 || row > RowCount) return;
  // Bytes the message lacks read as 0, so a cut row is still a whole record.
  std::string record(RowSize, '\0');
  TBodyReader in = BodyAt(data, 3);
  for (char& c : record) c = char(in.U8());
  Rows[row] = record;
}

void TNz_WBManageOrgManage::Show() {
  TPx_Form::Show();
  List.Clear();
  List.ScrollToTop();
  for (size_t i = 1; i <= RowCount; ++i) {
    const std::string name = WBRankRowName(Rows[i]);
    if (name.empty()) continue;
    List.AddWithPicture(name, "0");
    char points[64];
    std::snprintf(points, sizeof points, "%-9d%-10s%6s", WBRankRowPoints(Rows[i]), " ",
                  cp874("เมืองเ").c_str());
    List.Column2.push_back(points);
  }
}

void TNz_WBManageOrgManage::Draw() {
  List.TextColor = TextColor;
  List.Shadow = TextColor != WBRankPlainTextColour;
  TPx_Form::Draw();
}
