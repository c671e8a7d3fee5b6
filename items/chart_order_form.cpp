/*
 * Shows the ranking as a scrolling list and rebuilds it from the server's message.
 * RevAllChartOrder refills the list together with two parallel arrays, RowData and Names, puts the
 * scroll position back as far as it can and opens the window if it is closed. Draw adds the place
 * numbers, which it works out from the list's scroll position, so they are not stored anywhere.
 */
#include "items/chart_order_form.h"

#include <algorithm>
#include <exception>

#include "core/body_reader.h"
#include "core/debug_memo.h"
#include "core/frame_globals.h"
#include "items/bi_img_list.h"
#include "media/number_strips.h"
#include "platform/swallowed_exceptions.h"
#include "ui/button.h"
#include "ui/scroll_button.h"
#include "ui/window_parts.h"

TQe_ChartOrderForm* Qe_ChartOrderForm = nullptr;

namespace {
constexpr int32_t ChartWidth = 389, ChartHeight = 400, ChartRowPitch = 60;
constexpr uint8_t ChartFirstStrip = 4, ChartOtherStrip = 3;  // "Number_LR", "Number_LB"

}  // namespace

TQe_ChartOrderForm::TQe_ChartOrderForm() {
  Name = "ChartOrderForm";
  Setup("form_module", (ScreenWidth - ChartWidth) / 2, (ScreenHeight - ChartHeight) / 2, ChartWidth,
        ChartHeight, true, 0, 0, 200, 180);
  SetMargins(64, 38, 44, 14);
  PixelHitTest = false;
  Visible = false;

  RankList = new TQe_RoleImgList(this);
  RankList->RowPitchPx = ChartRowPitch;
  RankList->TextIndent = 105;
  RankList->SetBounds(18, 42, 337, 300);
  RankList->SelectColor = 0x2E32FF;  // RGB(255, 50, 46)
  RankList->TextColor = 0xC618;
  RankList->Shadow = true;
  RankList->SetHighlightPulse(0, 0, 50);
  RankList->VAlign = 2;
  RankList->Column2Offset = 23;
  RankList->FigureCellWidth = 145;
  RankList->FigureCellHeight = ChartRowPitch;
  ScrollBar = MakeWideListBar(this, 18 + 337, 42, 300);
  RankList->SetScrollBar(ScrollBar);

  const auto close = [this] { Hide(); };
  CloseSmall = MakeCloseButton(this, "btn_close_s", 366, 5, 17, 17, close);
  CloseButton = MakeCloseButton(this, "btn_close", (ChartWidth - 70) / 2, ChartHeight - 25 - 12, 70,
                                25, close);
  CloseButton->SetHint("[ESC]");
}

void TQe_ChartOrderForm::Show() {
  TPx_Form::Show();
  ScrollBar->SetPosition(0);
}

void TQe_ChartOrderForm::SetTextColor(uint16_t Colour) {
  TPx_Form::SetTextColor(Colour);
  RankList->NameColor = Colour;
  // Text colour 2113 is the one case that drops the shadow; it also switches the list's TextColor
  // from 0xC618 to 0x528A.
  RankList->Shadow = Colour != 2113;
  RankList->TextColor = Colour == 2113 ? 0x528A : 0xC618;
}

void TQe_ChartOrderForm::Draw() {
  TPx_Form::Draw();
  const TPoint at = GetScreenPos();
  for (int32_t r = 0; r < RankList->VisibleLines; ++r) {
    // With TopIndex 5 the top row (r = 0) is place 6, drawn at at.Y + 60. A short ranking ends the
    // loop before the visible lines run out.
    const int32_t place = RankList->TopIndex + r + 1;
    if (place > RankList->GetCount()) break;
    DrawNumber(at.X + 25, at.Y + (r + 1) * ChartRowPitch, place,
               place == 1 ? ChartFirstStrip : ChartOtherStrip, 8, false, false);
  }
}

void TQe_ChartOrderForm::RevAllChartOrder(const std::string& data) {
  // The view stays where the player scrolled it, as far as the new ranking reaches.
  const int32_t top = RankList->TopIndex;
  // An exception while reading is noted and swallowed: rows added before it stay listed, and the
  // scroll and opening steps below still run.
  try {
    RankList->Clear();
    RankList->RowData.clear();
    RankList->Names.clear();
    TBodyReader in = BodyAt(data, 2);
    while (in.Remaining() >= 2) {
      // Four bytes ahead of the name are passed over unused.
      in.Skip(4);
      const std::string name = in.LText();
      const uint8_t level = in.U8();
      TRoleFigureRecord record;
      record.Kind = in.U8();
      record.Figure = in.U8();
      record.Look1 = in.U32();
      record.Look2 = in.U32();
      const int32_t before = RankList->GetCount();
      RankList->AddRow(name, "", record);
      // A place without a name makes no line; its level and label stay out with it.
      if (RankList->GetCount() == before) continue;
      // Pushed once per added line, so entry n of both arrays belongs to line n.
      RankList->RowData.push_back(std::to_string(level));
      RankList->Names.push_back("Lv.");
    }
  } catch (const std::exception& e) {
    NoteSwallowed("TQe_ChartOrderForm::RevAllChartOrder", std::current_exception());
    AddMemoLine(std::string(e.what()) + "In <procedure TQe_ChartOrderForm.RevAllChartOrder>");
  }
  // Scrolled to 20 with a new ranking of 12 lines and 5 visible, the view moves to min(20, 7) = 7;
  // a ranking shorter than the view gives 0.
  RankList->SetTopIndex(std::min(top, std::max(0, RankList->GetCount() - RankList->VisibleLines)));
  if (!Visible) Show();
}
