/*
 * Collects a money amount for each partner of a chosen couple and sends the positive ones as
 * separate requests. SetCouple comes first: it stores the ids and names, resets the amounts and
 * opens the window. SendGifts later reads the editors, checks each partner again and puts the
 * payload in RequestText just before Send, which is given only the request numbers.
 */
#include "social/cash_gift_form.h"

#include <charconv>

#include "core/protocol.h"
#include "media/picture_store.h"
#include "platform/codepage.h"
#include "social/army_weapons.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/characters/w_hum_manage.h"
#include "world/characters/world_player.h"

TPx_CashGiftForm* Px_CashGiftForm = nullptr;

TPx_CashGiftForm::TPx_CashGiftForm() {
  Name = "Px_CashGiftForm";
  Setup("form_module", 510, 0, 228, 250, true, 0, 0, 200, 180);
  SetMargins(64, 38, 44, 14);
  PixelHitTest = false;
  Visible = false;
  SetupCloseButton(*this, CloseTopButton, "btn_Close_S", Width - 23, 5, 17, 17);
  // The two 70-pixel buttons with 42 pixels between them make up the 182, so OK starts at 23 and
  // Cancel ends at 205, 23 from the right edge.
  SetupFixedButton(*this, OkButton, "Btn_OK", (Width - 182) / 2, Height - 44, 70, 25);
  OkButton.OnLeftUp = [this] { SendGifts(); };
  SetupFixedButton(*this, CancelButton, "Btn_cancel", (Width - 182) / 2 + 112, Height - 44, 70, 25);
  CancelButton.OnLeftUp = [this] { Hide(); };
  for (size_t i = 0; i < AmountEditors.size(); ++i) {
    TPx_Editor& e = AmountEditors[i];
    SetupEditorBox(e, 110, 110 + 50 * int32_t(i), 100, 23);
    // Twenty characters are more than a signed 32-bit amount can need (2147483647 has ten), so
    // SendGifts has to check the range itself.
    e.SetMaxLength(20);
    e.InputKind = 1;
    e.TextColor = White;
    AddChild(&e);
  }
  InputPicture = PictureNamed("icon_inputCashGift");
  MalePicture = PictureNamed("icon_male");
  FemalePicture = PictureNamed("icon_female");
  MoneyPicture = PictureNamed("icon_Resource1");
}

void TPx_CashGiftForm::Draw() {
  TPx_Form::Draw();
  const TPoint at = GetScreenPos();
  const auto picture = [&](int32_t p, int32_t x, int32_t y) {
    // A picture index of -1 is skipped, so a missing picture leaves a gap and the rest is still
    // drawn.
    if (PicDB && p >= 0) PicDB->Draw(p, at.X + x, at.Y + y, true);
  };
  picture(InputPicture, 20, 40);
  DrawArmyText(at.X + 20, at.Y + 80, TextColor == White ? 2 : 0, TextColor, 200,
               GroomName + cp874(" และ ") + BrideName);
  for (size_t i = 0; i < AmountEditors.size(); ++i) {
    const int32_t y = AmountEditors[i].Top;
    picture(i == 0 ? MalePicture : FemalePicture, AmountEditors[i].Left - 85, y);
    picture(MoneyPicture, AmountEditors[i].Left - 45, y);
  }
}

void TPx_CashGiftForm::SetCouple(int32_t GroomIdValue, int32_t BrideIdValue) {
  if (GroomIdValue == 0 || BrideIdValue == 0) return;
  GroomId = uint32_t(GroomIdValue);
  BrideId = uint32_t(BrideIdValue);
  // Names come from the character cache, so both partners must be in it before the window opens.
  const TWorldPlayer* groom = WHumManage ? WHumManage->GetById(GroomIdValue) : nullptr;
  const TWorldPlayer* bride = WHumManage ? WHumManage->GetById(BrideIdValue) : nullptr;
  if (!groom || !bride) {
    PanelMessage(cp874("ผู้เล่นไม่ออนไลน์"), 2000);
    return;
  }
  GroomName = groom->Name;
  BrideName = bride->Name;
  // Clears what was typed for an earlier couple. SendGifts passes over "0", so an untouched editor
  // sends nothing.
  for (TPx_Editor& e : AmountEditors) e.SetText("0");
  Show();
}

void TPx_CashGiftForm::SendGifts() {
  // The order must match AmountEditors, groom then bride, because the same index picks both the
  // partner and the amount.
  const std::array<std::pair<uint32_t, const std::string*>, 2> partners{
      {{GroomId, &GroomName}, {BrideId, &BrideName}}};
  for (size_t i = 0; i < partners.size(); ++i) {
    const std::string& text = AmountEditors[i].Text;
    // An empty editor means no gift; from_chars would report it as an error and stop the loop.
    if (text.empty()) continue;
    int32_t amount = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
    // An amount past a signed 32-bit number stops the gifts here, the window left open to mend
    // it.
    if (error != std::errc() || end != text.data() + text.size()) {
      PanelMessage(cp874("ผิดพลาดนอกเหนือ"), 2000);
      return;
    }
    if (amount <= 0) continue;
    const auto [id, name] = partners[i];
    // A partner may have left the cache since SetCouple. Only that gift is dropped, and the loop
    // goes on to the other partner.
    if (!WHumManage || !WHumManage->GetById(int32_t(id))) {
      PanelMessage(*name + cp874("ไม่ออนไลน์แล้ว"), 2000);
      continue;
    }
    // RequestText is one field for both gifts and the next pass overwrites it, so it is filled
    // directly before its own Send.
    RequestText = TFConnect::LongToStr4(id) + TFConnect::LongToStr4(uint32_t(amount));
    if (FConnect) FConnect->Send(45, 2);
  }
  Hide();
}
