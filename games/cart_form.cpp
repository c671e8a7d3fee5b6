/*
 * Moves generals between the player's followers, in the right-hand rows, and the cart, in the
 * left-hand ones. Row clicks set FollowerSel and CartSel, where 0 means nothing chosen, and the
 * two arrow buttons check that choice before sending a request. A choice on one side sends 15/10
 * or 15/11, while a choice on both sides sends 15/12 from either button. Frame drops choices whose
 * place has become empty.
 */
#include "games/cart_form.h"

#include "core/protocol.h"
#include "games/cart_rows.h"
#include "media/picture_store.h"
#include "platform/codepage.h"
#include "ui/window_parts.h"
#include "world/characters/follow_npc.h"
#include "world/player/player.h"

TLv_CartForm* Lv_CartForm = nullptr;

namespace {
const TPlayer::TCartGeneral* CartGeneralAt(uint8_t place, uint8_t shown) {
  // Places count from 1, and the result is null for an empty place or one beyond those shown. With
  // two places shown, place 3 gives null even if its record is filled.
  if (!Player || place < 1 || place > shown || place > 4) return nullptr;
  const TPlayer::TCartGeneral& g = Player->CartGenerals[place];
  return g.Id != 0 ? &g : nullptr;
}
}  // namespace

TLv_CartForm::TLv_CartForm() {
  Name = "Lv_CartForm";
  Setup("Form_Cart2", 190, 170, 420, 261);
  PixelHitTest = false;
  Visible = false;
  for (int32_t i = 1; i <= 4; ++i) {
    TPx_ItemImage& f = FollowerRows[size_t(i - 1)];
    SetupCartRow(f, 231, 68 + 34 * (i - 1), i);
    f.OnLeftDownTag = [this](int32_t place) {
      CartFollowerClick(FollowerSel, place, " ไม่สามารถเก็บไว้ในรถม้า",
                        "ระหว่างสงครามเมือง ขุนพลที่ตายไม่สามารถเก็บไว้ในรถม้า");
    };
    AddChild(&f);
    TPx_ItemImage& c = CartRows[size_t(i - 1)];
    SetupCartRow(c, 18, 68 + 34 * (i - 1), i);
    c.OnLeftDownTag = [this](int32_t place) {
      CartPlaceClick(CartSel, place, CartGeneralAt(uint8_t(place), CartPlaces) != nullptr);
    };
    AddChild(&c);
  }
  SetupFixedButton(*this, CloseButton, "btn_close", 176, 217, 70, 25);
  SetupFixedButton(*this, SmallCloseButton, "btn_close_s", Width - 23, 5, 17, 17);
  for (TPx_FixedButton* b : {&CloseButton, &SmallCloseButton}) b->OnLeftUp = [this] { Hide(); };
  SetupFixedButton(*this, DepositButton, "btn_Bank_Gold_L", 196, 93, 27, 22);
  DepositButton.SetHint(cp874("ฝากเข้า"));
  DepositButton.OnLeftUp = [this] { DepositClick(); };
  SetupFixedButton(*this, TakeButton, "btn_Bank_Gold_R", 197, 160, 27, 22);
  TakeButton.SetHint(cp874("รับไป"));
  TakeButton.OnLeftUp = [this] { TakeClick(); };
  ExtraPicture = PictureNamed("CartFormAdd");
}

void TLv_CartForm::Show() {
  TPx_FixedForm::Show();
  // Kind 1 has two places and kind 2 has four; another kind leaves the earlier number standing.
  if (Player && Player->CartKind == 1) CartPlaces = 2;
  if (Player && Player->CartKind == 2) CartPlaces = 4;
  for (int32_t i = 1; i <= 4; ++i) CartRows[size_t(i - 1)].SetVisible(i <= CartPlaces);
}

void TLv_CartForm::Hide() {
  TPx_FixedForm::Hide();
  // Both choices are dropped on closing, so the next opening starts with none.
  FollowerSel = 0;
  CartSel = 0;
}

void TLv_CartForm::DepositClick() {
  const TFollowNpc* f = CartFollowerAt(FollowerSel);
  // With no follower found the id is 0; the refusal for an empty choice comes last, after the
  // ridden, inn and cart checks.
  const int32_t id = f ? f->Id : 0;
  if (CartFollowerRidden(FollowerSel))
    return CartRefusal("ม้าที่กำลังขี่จะเก็บเข้าไปในรถม้าได้ยังไงนะ? อย่าล้อเล่นดีกว่า");
  if (CartInInn(id)) return CartRefusal(" ในโรงเตี๊ยมของท่านมีขุนพลที่เหมือนกันอยู่แล้ว");
  if (CartInCart(id)) return CartRefusal("ในรถม้าของท่านมีขุนพลที่เหมือนกันอยู่แล้ว");
  if (FollowerSel == 0) return CartRefusal("โปรดเลือกขุนพลที่ต้องการฝากเข้า1คนจากด้านขวา");
  if (!FConnect) return;
  if (CartSel == 0) {
    // RequestSlot holds a follower's place for 15/10 but a cart place for 15/11 in TakeClick, so
    // its meaning depends on the request.
    RequestSlot = FollowerSel;
    FConnect->Send(15, 10);
  } else {
    FConnect->Send(15, 12);
  }
}

void TLv_CartForm::TakeClick() {
  const TPlayer::TCartGeneral* g = CartGeneralAt(CartSel, CartPlaces);
  const int32_t id = g ? g->Id : 0;
  if (CartFollowerRidden(FollowerSel))
    return CartRefusal("ม้าที่กำลังขี่จะเก็บเข้าไปในรถม้าได้ยังไงนะ? อย่าล้อเล่นดีกว่า");
  // The duplicate checks come before the choice of request, so they also stop a 15/12 that would
  // bring in a general the player already has.
  if (CartAmongFollowers(id)) return CartRefusal("ในตัวของท่านมีขุนพลที่เหมือนกันอยู่แล้ว");
  if (CartInInn(id)) return CartRefusal(" ในโรงเตี๊ยมของท่านมีขุนพลที่เหมือนกันอยู่แล้ว");
  if (CartSel == 0) return CartRefusal("โปรดเลือกขุนพลที่ต้องการรับไป1คนจากด้านซ้าย");
  if (!FConnect) return;
  if (FollowerSel == 0) {
    RequestSlot = CartSel;
    FConnect->Send(15, 11);
  } else {
    FConnect->Send(15, 12);
  }
}

void TLv_CartForm::Frame(TPx_HInputDevice* Device) {
  TPx_FixedForm::Frame(Device);
  // A chosen general may leave between frames. Clearing the choice here keeps Draw from marking an
  // empty row and the buttons from acting on a stale place.
  if (!CartFollowerAt(FollowerSel)) FollowerSel = 0;
  if (!CartGeneralAt(CartSel, CartPlaces)) CartSel = 0;
}

void TLv_CartForm::Draw() {
  TPx_FixedForm::Draw();
  if (!Player) return;
  // Row 3 starts at 68 + 34 * 2 = 136, so the extra picture begins level with the third place and
  // is drawn only for the four-place cart.
  if (CartPlaces == 4 && ExtraPicture >= 0 && PicDB)
    PicDB->Draw(ExtraPicture, Left + 16, Top + 136, true);
  const TPoint at = GetScreenPos();
  DrawCartFollowers(FollowerRows.data(), at.X, at.Y, TextColor);
  for (uint8_t p = 1; p <= CartPlaces && p <= 4; ++p)
    if (const TPlayer::TCartGeneral* g = CartGeneralAt(p, CartPlaces))
      DrawCartRow(CartRows[p - 1], g->Name, 1, g->Hp, g->Level, TextColor);
  // The rows are indexed from 0, so a choice of 0 must be skipped or it would reach before the
  // first row.
  if (FollowerSel != 0) DrawCartSelection(FollowerRows[FollowerSel - 1]);
  if (CartSel != 0) DrawCartSelection(CartRows[CartSel - 1]);
}
