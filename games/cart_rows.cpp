/*
 * Supplies the row layout, click handling, drawing and duplicate checks that the cart windows
 * build on. Places count from 1, with 0 meaning no selection, while the row arrays count from 0.
 * The windows own the selection and pass it in by reference, so the click functions here hold no
 * state of their own. Follower lookups go through CartFollowerAt, which turns a missing player, a
 * place outside 1..4 and an empty place into the same null result.
 */
#include "games/cart_rows.h"

#include "games/cart_manage.h"
#include "items/inn_manage.h"
#include "platform/codepage.h"
#include "ui/gr_basic.h"
#include "ui/item_image.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/characters/follow_npc.h"
#include "world/player/player.h"

namespace {
constexpr uint16_t CartTaskColour = 64512;
constexpr uint16_t CartFightingTaskColour = 64799;
constexpr uint32_t CartSelectionColour = 0xC10101;  // RGB(1, 1, 193)
constexpr uint8_t CartSelectionAlpha = 55;
constexpr int32_t CartRowWidth = 171, CartRowHeight = 33;
constexpr uint32_t CartRefusalMs = 2000;
constexpr uint32_t CartDiedRefusalMs = 1200;

uint16_t CartNameColour(uint8_t kind, uint16_t textColour) {
  if (kind == 0) return CartTaskColour;
  if (kind == 2) return CartFightingTaskColour;
  return textColour;
}
}  // namespace

void SetupCartRow(TPx_ItemImage& row, int32_t x, int32_t y, int32_t place) {
  SetupStrip(row, "SelFNpcRect", x, y, CartRowWidth, CartRowHeight);
  row.Kind = 3;
  row.DragEnabled = false;
  row.HighlightOn = false;
  row.PixelHitTest = false;
  row.Tag = place;
}

// The place is checked before it indexes Followers, so callers may pass a selection of 0 and
// simply get null back.
const TFollowNpc* CartFollowerAt(uint8_t place) {
  if (!Player || place < 1 || place > 4) return nullptr;
  const TFollowNpc* f = Player->Followers[place].get();
  return f && f->Id > 0 ? f : nullptr;
}

void CartRefusal(const char* text) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(text), CartRefusalMs);
}

void CartFollowerClick(uint8_t& selected, int32_t place, const char* kindRefusal,
                       const char* diedRefusal) {
  const TFollowNpc* f = CartFollowerAt(uint8_t(place));
  // A follower found here also proves that Player is set, which the city war lookup below relies
  // on.
  if (!f) return;
  if (f->TaskNpcKind == 0 || f->TaskNpcKind == 2) {
    if (Px_MsgPanel) Px_MsgPanel->ShowMessage(f->Name + cp874(kindRefusal), CartRefusalMs);
  } else if (Player->GeneralDiedInCityWar[size_t(place)] != 0) {
    if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(diedRefusal), CartDiedRefusalMs);
  } else {
    // Clicking the selected row again clears it: with 2 selected, a click on 2 gives 0 and a click
    // on 3 gives 3.
    selected = selected == place ? 0 : uint8_t(place);
  }
}

void CartPlaceClick(uint8_t& selected, int32_t place, bool holdsGeneral) {
  if (holdsGeneral) selected = selected == place ? 0 : uint8_t(place);
}

void DrawCartRow(const TPx_ItemImage& row, const std::string& name, uint8_t kind, int32_t hp,
                 int32_t level, uint16_t textColour) {
  const TPoint r = row.GetScreenPos();
  DrawWidgetText(r.X + 2, r.Y + 2, CartNameColour(kind, textColour), 0, 100, 16, name);
  DrawWidgetText(r.X + 27, r.Y + 18, textColour, 0, 100, 16, std::to_string(hp));
  DrawWidgetText(r.X + 150, r.Y + 18, textColour, 0, 100, 16, std::to_string(level));
}

void DrawCartFollowers(const TPx_ItemImage* rows, int32_t left, int32_t top, uint16_t textColour) {
  if (!Player) return;
  DrawWidgetText(left + 233, top + 43, textColour, 0, 100, 16, Player->Name);
  // Place p is drawn in rows[p - 1], so place 3 uses rows[2]; an empty place leaves its row
  // without text.
  for (uint8_t p = 1; p <= 4; ++p)
    if (const TFollowNpc* f = CartFollowerAt(p))
      DrawCartRow(rows[p - 1], f->Name, f->TaskNpcKind, f->Hp, f->Level, textColour);
}

void DrawCartSelection(const TPx_ItemImage& row) {
  const TPoint r = row.GetScreenPos();
  FillAlphaRect(TRect{r.X, r.Y, r.X + CartRowWidth, r.Y + CartRowHeight}, CartSelectionColour,
                CartSelectionAlpha);
}

// Unknown kinds and models hand back `current`, so a caller comparing the result with its stored
// name sees no change and keeps its picture. Kind 2 with model 3 gives "ICON_Cart_Crane"; kind 2
// with model 9 gives `current`.
std::string CartIconName(const std::string& current) {
  if (!Player) return current;
  if (Player->CartKind == 1) return "ICON_Cart";
  if (Player->CartKind != 2) return current;
  switch (Player->CartVariant) {
    case 1:
      return "ICON_Cart_Tiger";
    case 2:
      return "ICON_Cart_Corrida";
    case 3:
      return "ICON_Cart_Crane";
    case 4:
      return "ICON_Cart_Cloud";
    default:
      return current;
  }
}

bool CartInInn(int32_t id) {
  // The range test must come before the cast to 16 bits: an id of 65537 would otherwise shrink to
  // 1 and match a different general.
  return id > 0 && id <= 0xFFFF && InnManage && InnManage->IndexOfGeneral(uint16_t(id)) != 0;
}

bool CartInCart(int32_t id) {
  return id > 0 && id <= 0xFFFF && Lv_CartManage && Lv_CartManage->IndexOfCart(uint16_t(id)) != 0;
}

bool CartAmongFollowers(int32_t id) {
  // Follower ids are compared at full width, so no upper limit is needed; 0 is ruled out because
  // callers use it for an empty selection.
  return id != 0 && Player && Player->FollowerIndexOfId(id) != 0;
}

bool CartFollowerRidden(uint8_t place) {
  const TFollowNpc* f = CartFollowerAt(place);
  return f && f->Ridden != 0;
}
