/*
 * Lets the player move generals between the party and the inn by cart, with one selection on each
 * side deciding which request goes out. Clicks on the rows set FollowerSel and InnSel, Frame drops
 * a selection whose place has become empty, and the two arrow buttons check the selection before
 * sending. The generals themselves are read from Player and are not changed here. While
 * Player->CartFlag is set, both buttons refuse and Draw advances the progress bar.
 */
#include "games/cart_to_inn_form.h"

#include "core/protocol.h"
#include "games/cart_rows.h"
#include "media/picture_store.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "ui/window_parts.h"
#include "world/characters/follow_npc.h"
#include "world/player/player.h"

TLv_CartToInnForm* Lv_CartToInnForm = nullptr;

namespace {
// The full bar takes at least 22 steps of 1364 ms, which is 30008 ms, and is then 66 pixels wide.
constexpr uint32_t CartStepMs = 1364;
constexpr uint8_t CartSteps = 22;
constexpr int32_t CartStepPixels = 3;

// Inn places are used directly as indices 1..6; an entry with id 0 counts as empty and gives null.
const TPlayer::TInnGeneral* CartInnGeneralAt(uint8_t place) {
  if (!Player || place < 1 || place > 6) return nullptr;
  const TPlayer::TInnGeneral& g = Player->InnGenerals[place];
  return g.Id != 0 ? &g : nullptr;
}

bool CartSending() {
  return Player && Player->CartFlag != 0;
}

// The picture's whole rectangle, from the picture store.
TRect CartPictureRect(int32_t index) {
  if (index < 0 || !PicDB) return {};
  return PicDB->GetRect(index);
}
}  // namespace

TLv_CartToInnForm::TLv_CartToInnForm() {
  Name = "Lv_CartToInnForm";
  Setup("Form_Cart1", 190, 135, 420, 330);
  PixelHitTest = false;
  Visible = false;
  for (int32_t i = 1; i <= 4; ++i) {
    TPx_ItemImage& f = FollowerRows[size_t(i - 1)];
    // Rows are 34 pixels apart and 33 high, so places 1 to 4 start at y 68, 102, 136 and 170 with
    // a pixel between them.
    SetupCartRow(f, 231, 68 + 34 * (i - 1), i);
    f.OnLeftDownTag = [this](int32_t place) {
      CartFollowerClick(FollowerSel, place, " ไม่สามารถฝากเก็บไว้ในโรงเตี๊ยม",
                        "ระหว่างสงครามเมือง ขุนพลที่ตายไม่สามารถเก็บไว้ในโรงเตี๊ยม");
    };
    AddChild(&f);
  }
  for (int32_t i = 1; i <= 6; ++i) {
    TPx_ItemImage& r = InnRows[size_t(i - 1)];
    SetupCartRow(r, 18, 68 + 34 * (i - 1), i);
    r.OnLeftDownTag = [this](int32_t place) {
      CartPlaceClick(InnSel, place, CartInnGeneralAt(uint8_t(place)) != nullptr);
    };
    AddChild(&r);
  }
  for (size_t k = 0; k < TransitionPictures.size(); ++k)
    TransitionPictures[k] = PictureNamed("icon_transition" + std::to_string(k + 1));
  CartIcon = PictureNamed(CartIconName);
  CartIconRect = CartPictureRect(CartIcon);
  SetupFixedButton(*this, CloseButton, "btn_close", 176, 286, 70, 25);
  SetupFixedButton(*this, SmallCloseButton, "btn_close_s", Width - 23, 5, 17, 17);
  for (TPx_FixedButton* b : {&CloseButton, &SmallCloseButton}) b->OnLeftUp = [this] { Hide(); };
  SetupFixedButton(*this, CancelButton, "btn_cancel", 330, 245, 70, 25);
  CancelButton.OnLeftUp = [] {
    if (FConnect) FConnect->Send(15, 16);
  };
  SetupFixedButton(*this, DepositButton, "btn_Bank_Gold_L", 196, 93, 27, 22);
  DepositButton.SetHint(cp874("ฝากเข้า"));
  DepositButton.OnLeftUp = [this] { DepositClick(); };
  SetupFixedButton(*this, TakeButton, "btn_Bank_Gold_R", 197, 160, 27, 22);
  TakeButton.SetHint(cp874("รับไป"));
  TakeButton.OnLeftUp = [this] { TakeClick(); };
}

// Stamping the current time makes the first step wait its full interval instead of counting from
// an earlier journey.
void TLv_CartToInnForm::StartProgress() {
  ProgressStamp = GetTickCount();
  Progress = 0;
}

void TLv_CartToInnForm::Show() {
  TPx_FixedForm::Show();
  const std::string name = ::CartIconName(CartIconName);
  // Picture and rectangle are renewed together, since Draw cuts the icon with CartIconRect and a
  // rectangle left from the previous picture could have the wrong size. The comparison is
  // case-sensitive, so the initial "Icon_Cart" differs from "ICON_Cart" and is looked up again.
  if (name != CartIconName) {
    CartIconName = name;
    CartIcon = PictureNamed(name);
    CartIconRect = CartPictureRect(CartIcon);
  }
}

void TLv_CartToInnForm::DepositClick() {
  const TFollowNpc* f = CartFollowerAt(FollowerSel);
  // With no follower selected the id is 0, which the inn and cart checks below treat as no match,
  // so control reaches the refusal asking for a choice. The checks run in order and the first that
  // applies is the one shown.
  const int32_t id = f ? f->Id : 0;
  if (CartSending()) return CartRefusal("ท่านกำลังส่งขุนพลอยู่แล้ว");
  if (CartFollowerRidden(FollowerSel)) return CartRefusal("ม้าที่กำลังขี่ไม่สามารถเก็บในโรงเตี๊ยมผ่านทางรถม้า");
  if (CartInInn(id)) return CartRefusal(" ในโรงเตี๊ยมของท่านมีขุนพลที่เหมือนกันอยู่แล้ว");
  if (CartInCart(id)) return CartRefusal("ในรถม้าของท่านมีขุนพลที่เหมือนกันอยู่แล้ว");
  if (FollowerSel == 0) return CartRefusal("โปรดเลือกขุนพลที่ต้องการฝากเข้า1คนจากด้านขวา");
  if (!FConnect) return;
  // A selection on the left as well turns the deposit into an exchange (15/15). For a plain
  // deposit the place is stored first, because Send is given just the two codes.
  if (InnSel == 0) {
    RequestSlot = FollowerSel;
    FConnect->Send(15, 13);
  } else {
    FConnect->Send(15, 15);
  }
}

void TLv_CartToInnForm::TakeClick() {
  const TPlayer::TInnGeneral* g = CartInnGeneralAt(InnSel);
  const int32_t id = g ? g->Id : 0;
  if (CartSending()) return CartRefusal("ท่านกำลังส่งขุนพลอยู่แล้ว");
  // The follower matters here too, because a selected one would be exchanged for the inn's
  // general. With FollowerSel at 0 this check passes.
  if (CartFollowerRidden(FollowerSel)) return CartRefusal("ม้าที่กำลังขี่ไม่สามารถเก็บในโรงเตี๊ยมผ่านทางรถม้า");
  if (CartAmongFollowers(id)) return CartRefusal("ในตัวของท่านมีขุนพลที่เหมือนกันอยู่แล้ว");
  if (CartInCart(id)) return CartRefusal("ในรถม้าของท่านมีขุนพลที่เหมือนกันอยู่แล้ว");
  if (InnSel == 0) return CartRefusal("โปรดเลือกขุนพลที่ต้องการรับไป1คนจากด้านซ้าย");
  if (!FConnect) return;
  // Mirrors DepositClick: without a follower selected this is a plain fetch from place InnSel,
  // otherwise both buttons end in the same exchange request.
  if (FollowerSel == 0) {
    RequestSlot = InnSel;
    FConnect->Send(15, 14);
  } else {
    FConnect->Send(15, 15);
  }
}

void TLv_CartToInnForm::Frame(TPx_HInputDevice* Device) {
  TPx_FixedForm::Frame(Device);
  // The player's tables can change while the window is open, so a selection whose general has gone
  // is reset before it can be highlighted or sent.
  if (!CartFollowerAt(FollowerSel)) FollowerSel = 0;
  if (!CartInnGeneralAt(InnSel)) InnSel = 0;
}

void TLv_CartToInnForm::Draw() {
  TPx_FixedForm::Draw();
  if (!Player) return;
  const TPoint at = GetScreenPos();
  if (CartIcon >= 0 && PicDB) PicDB->DrawRect(CartIcon, at.X + 230, at.Y + 205, CartIconRect, true);
  DrawCartFollowers(FollowerRows.data(), at.X, at.Y, TextColor);
  // Inn generals are passed as kind 1, which is neither task kind, so their names use the normal
  // text colour.
  for (uint8_t p = 1; p <= 6; ++p)
    if (const TPlayer::TInnGeneral* g = CartInnGeneralAt(p))
      DrawCartRow(InnRows[p - 1], g->Name, 1, g->Hp, g->Level, TextColor);
  if (PicDB) {
    if (TransitionPictures[0] >= 0)
      PicDB->Draw(TransitionPictures[0], at.X + 332, at.Y + 220, true);
    // The filled picture is cut to the progress made and laid over the first one: 5 steps show 15
    // pixels.
    if (TransitionPictures[1] >= 0 && Progress > 0)
      PicDB->DrawRect(TransitionPictures[1], at.X + 332, at.Y + 220,
                      TRect{0, 0, CartStepPixels * Progress, 11}, true);
  }
  // The test for 0 also protects the index, since 0 - 1 would fall outside the array.
  if (FollowerSel != 0) DrawCartSelection(FollowerRows[FollowerSel - 1]);
  if (InnSel != 0) DrawCartSelection(InnRows[InnSel - 1]);
  // The bar moves on only while a sending runs and the window is drawn.
  if (CartSending() && GetTickCount() - ProgressStamp >= CartStepMs) {
    // The stamp is set to now rather than moved on by one interval, so a long gap between draws
    // adds a single step and the bar does not catch up. The unsigned difference in the test stays
    // right when the tick count wraps round.
    ProgressStamp = GetTickCount();
    if (Progress < CartSteps) ++Progress;
  }
}
