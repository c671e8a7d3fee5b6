/*
 * Offers the items that have a battle price as a paged list and asks the server for the one the
 * player picks. Each showing reads the item table into Gifts, sorts it by price and puts the
 * current page into the list. A click comes back as a row number, which is turned into an index
 * into Gifts with the help of Page. The order of Gifts and the page on display must therefore stay
 * in step: whoever changes one has to fill the page again.
 */
#include "games/battle_form.h"

#include <cstddef>
#include <string>
#include <utility>

#include "core/protocol.h"
#include "items/item_table.h"
#include "items/thing_manage.h"
#include "media/number_strips.h"
#include "media/picture_store.h"
#include "media/text_system.h"
#include "platform/codepage.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/player/player.h"

TNz_Battleform* Nz_Battleform = nullptr;

namespace {
constexpr int32_t GiftNoticeMs = 1200;
constexpr uint16_t GiftDarkText = 0x0841;
constexpr size_t GiftNameChars = 20, GiftDescriptionChars = 254, GiftDescriptionAt = 115;

void GiftSay(const char* text) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(text), GiftNoticeMs);
}

// Pads but never cuts: a text already at the width or beyond comes back whole. The width counts
// bytes.
std::string GiftPadRight(const std::string& text, size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

std::string GiftPadLeft(const std::string& text, size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// Without a player the points count as 0, so no gift can be afforded.
int32_t GiftPoints() {
  return Player ? Player->BattlePoints : 0;
}
}  // namespace

TNz_Battleform::TNz_Battleform() {
  Name = "Form_BattleGift";
  SetupStrip(*this, "Form_BattleGift", 0, 0, 452, 250);
  // The window is centred on an 800 by 600 area, using the size it has after the strip is set up.
  Left = (800 - Width) / 2;
  Top = (600 - Height) / 2;
  Visible = false;
  const auto close = [this] { Hide(); };
  CloseButton = MakeCloseButton(this, "btn_close", 353, 243, 70, 25, close);
  CloseButton->SetHint(cp874("ปุ่มปิด"));
  SmallCloseButton = MakeCloseButton(this, "btn_close_s", Width - 23, 5, 17, 17, close);
  SmallCloseButton->SetHint(cp874("ปุ่มปิด"));
  GiftList.SetBounds(19, 60, 405, 140);
  GiftList.RowPitchPx = 35;
  GiftList.TextIndent = 40;
  GiftList.TextColor = 65535;
  GiftList.Shadow = true;
  GiftList.SelectColor = 0x2E32FF;  // RGB(255, 50, 46)
  GiftList.SetHighlightPulse(0, 0, 50);
  GiftList.OnSelect = [this](int32_t row) { SelectRow(row); };
  AddChild(&GiftList);
  SetupFixedButton(*this, PreviousButton, "Arrow_L2", 130, 250, 27, 19);
  PreviousButton.SetHint(cp874("หน้าที่แล้ว"));
  PreviousButton.OnLeftUp = [this] { PrevPage(); };
  SetupFixedButton(*this, NextButton, "Arrow_R2", 260, 250, 27, 19);
  NextButton.SetHint(cp874("หน้าถัดไป"));
  NextButton.OnLeftUp = [this] { NextPage(); };
  DotPictures = {PictureNamed("BattleDot1"), PictureNamed("BattleDot2")};
}

void TNz_Battleform::Show() {
  TPx_FixedForm::Show();
  LoadGifts();
  // A new showing starts with no gift asked for, so the id of an earlier choice is not carried
  // over.
  SelectedItemId = 0;
}

void TNz_Battleform::LoadGifts() {
  GiftCount = 0;
  if (FItem) {
    const TRecords& records = FItem->Records;
    // The scan stops at 200 gifts, before sorting. Which items make the list thus depends on their
    // place in the table and not on their price.
    for (size_t r = 1; r <= TFItem::Rows && GiftCount < MostGifts; ++r) {
      const uint16_t price = records.Word(r, TFItem::BattlePriceAt);
      if (price == 0 || records.Byte(r, TFItem::CategoryAt) == NoGiftCategory) continue;
      TBattleGift& gift = Gifts[++GiftCount];
      gift.ItemId = records.Word(r, TFItem::IdAt);
      gift.Name = records.ShortString(r, 0, GiftNameChars + 1);
      gift.PictureNo = records.Word(r, TFItem::PictureAt);
      gift.Price = price;
      gift.Description = records.ShortString(r, GiftDescriptionAt, GiftDescriptionChars + 1);
    }
  }
  // Rounds up: 9 gifts give 2 full pages and 1 more, so 3. No gifts give 0 pages, and the full 200
  // give 50, which fits the byte.
  PageCount = uint8_t(GiftCount / GiftsPerPage + (GiftCount % GiftsPerPage != 0 ? 1 : 0));
  SortGifts();
  FillPage(Page);
}

void TNz_Battleform::SortGifts() {
  // The dearest first; equal prices change places too, as the exchange has always listed them.
  for (size_t i = 1; i < GiftCount; ++i)
    for (size_t j = i + 1; j <= GiftCount; ++j)
      if (Gifts[i].Price <= Gifts[j].Price) std::swap(Gifts[i], Gifts[j]);
}

void TNz_Battleform::FillPage(uint8_t page) {
  GiftList.Clear();
  GiftList.RowData.clear();
  GiftList.ScrollToTop();
  // Pages count from 1 and so do the gifts: page 2 starts at (2 - 1) * 4 + 1 = 5 and shows gifts 5
  // to 8. Page 0 would start at -3, and the test in the loop skips all four of its indexes.
  const int32_t first = (int32_t(page) - 1) * GiftsPerPage + 1;
  for (int32_t i = first; i < first + GiftsPerPage && i <= int32_t(GiftCount); ++i) {
    if (i < 1) continue;
    const TBattleGift& gift = Gifts[size_t(i)];
    // The columns are made with spaces: 1 + 16 + 18 + 10 = 45 characters, the price ending at the
    // last. A name of 20 characters is not cut and pushes its price 4 places to the right.
    GiftList.AddWithPicture(" " + GiftPadRight(gift.Name, 16) + GiftPadRight(" ", 18) +
                                GiftPadLeft(std::to_string(gift.Price), 10),
                            std::to_string(gift.PictureNo));
    GiftList.Column2.push_back(gift.Description);
  }
}

void TNz_Battleform::NextPage() {
  // Page may be above PageCount after the list has shrunk; this arrow then does nothing, and only
  // the other one leads back.
  if (PageCount >= 2 && PageCount > Page) FillPage(++Page);
}

void TNz_Battleform::PrevPage() {
  if (Page > 1) FillPage(--Page);
}

void TNz_Battleform::SelectRow(int32_t row) {
  if (row < 0 || row >= GiftsPerPage) return;
  // Undoes the numbering of FillPage: row 1 on page 3 is gift 2 * 4 + 1 + 1 = 10.
  const int32_t g = (int32_t(Page) - 1) * GiftsPerPage + row + 1;
  // Only a listed gift is asked for: records past the count are left from an earlier list.
  if (g < 1 || g > int32_t(GiftCount)) return;
  const TBattleGift& gift = Gifts[size_t(g)];
  // Stored before the request goes out, because the call to Send names only the message and not
  // the gift. A choice refused below leaves its id here as well.
  SelectedItemId = gift.ItemId;
  if (GiftPoints() < int32_t(gift.Price)) return GiftSay("คะแนนสะสมของการรบไม่เพียงพอ!");
  // A missing ThingManage is treated like a full bag, so nothing is asked for.
  if (!ThingManage || ThingManage->FirstFreeBagSlot() == 0)
    return GiftSay("บนตัวไม่มีที่ว่างสำหรับใส่ของแลก!");
  if (SelectedItemId != 0 && FConnect) FConnect->Send(63, 1);
}

void TNz_Battleform::SetTextColor(uint16_t colour) {
  TPx_FixedForm::SetTextColor(colour);
  GiftList.TextColor = colour;
  // The dark text colour is drawn without a shadow, any other colour with one.
  GiftList.Shadow = colour != GiftDarkText;
}

void TNz_Battleform::Draw() {
  TPx_FixedForm::Draw();
  const TPoint at = GetScreenPos();
  if (TextRenderer) {
    TPoint end;
    TextRenderer->TextOut(at.X + 210, at.Y + 253, TextColor == GiftDarkText ? 0 : 2, TextColor, 0,
                          100, 16, cp874("ตรวจสอบรายชื่อ:"), nullptr, 0, end);
  }
  // The page number ends at a fixed place and the page count starts at one, so more digits on
  // either side do not close the gap between them.
  DrawNumberEndingAt(at.X + 200, at.Y + 253, Page, 11, 9, 10);
  DrawNumber(at.X + 220, at.Y + 253, PageCount, 11, 9, false, false);
  DrawNumberEndingAt(at.X + 305, at.Y + 222, GiftPoints(), 11, 9, 10);
  if (!PicDB) return;
  if (DotPictures[0] >= 0) PicDB->Draw(DotPictures[0], at.X + 105, at.Y + 220, true);
  if (DotPictures[1] >= 0) PicDB->Draw(DotPictures[1], at.X + 320, at.Y + 220, true);
}
