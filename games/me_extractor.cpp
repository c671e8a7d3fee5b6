/*
 * Builds the exchange window and keeps its item counts as the server reports them. Each item
 * button carries its kind in Tag, which reaches ItemClick and is stored in Chosen before request
 * 41/4 goes out. RevRemaining overwrites the counts, and Draw reads them on each call, so new
 * counts need no separate refresh.
 */
#include "games/me_extractor.h"

#include "core/body_reader.h"
#include "core/protocol.h"
#include "platform/codepage.h"
#include "ui/gr_basic.h"
#include "ui/window_parts.h"

TTq_MEExtractor* Tq_MEExtractor = nullptr;

TTq_MEExtractor::TTq_MEExtractor() {
  Name = "Tq_MEExtractor";
  Setup("form_module", 581, 204, 219, 280, true, 0, 0, 200, 180);
  SetMargins(64, 38, 44, 14);
  Visible = false;
  CloseButton = MakeCloseButton(this, "btn_close_s", Width - 23, 5, 17, 17, [this] { Hide(); });
  EscButton =
      MakeCloseButton(this, "btn_Close", (Width - 70) / 2, Height - 44, 70, 25, [this] { Hide(); });
  EscButton->SetHint("[ESC]");
  for (int32_t i = 1; i <= 5; ++i) {
    TPx_FixedButton& b = ItemButtons[size_t(i - 1)];
    SetupFixedButton(*this, b, "btn_CityItem" + std::to_string(i), 20, 80 + 30 * (i - 1), 70, 25);
    b.Tag = i;
    b.OnLeftUpTag = [this](int32_t kind) { ItemClick(kind); };
  }
}

void TTq_MEExtractor::RevRemaining(const std::string& data) {
  // The pairs after the sub-code (the body comes without its code byte): a last byte without
  // its count is no pair.
  const size_t pairs = data.size() >= 1 ? (data.size() - 1) / 2 : 0;
  // A body of 6 bytes gives (6 - 1) / 2 = 2 pairs, and its last byte stays unread.
  TBodyReader in = BodyAt(data, 2);
  for (size_t p = 0; p < pairs; ++p) {
    // Both bytes are read before the kind is tested, so a skipped pair still leaves the reader at
    // the next one.
    const uint8_t kind = in.U8();
    const uint8_t count = in.U8();
    if (kind >= 1 && kind <= 5) Remaining[kind] = count;
  }
}

void TTq_MEExtractor::ItemClick(int32_t kind) {
  if (kind < 1 || kind > 5) return;
  Chosen = uint8_t(kind);
  if (FConnect) FConnect->Send(41, 4);
}

void TTq_MEExtractor::Draw() {
  TPx_Form::Draw();
  const TPoint at = GetScreenPos();
  const std::string question = cp874("ครั้งนี้ท่านต้องการแลกไอเท็มอะไร?");
  DrawWidgetText(at.X + 20, at.Y + 56, TextColor, 0, 8 * int32_t(question.size()), 20, question);
  for (int32_t i = 1; i <= 5; ++i) {
    const std::string line = cp874("จำนวนที่เหลือ:") + std::to_string(Remaining[size_t(i)]);
    DrawWidgetText(at.X + 115, at.Y + 85 + 30 * (i - 1), TextColor, 0, 8 * int32_t(line.size()), 20,
                   line);
  }
}
