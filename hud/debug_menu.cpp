#include "hud/debug_menu.h"

#include "items/gold_form.h"
#include "items/mission_form.h"
#include "platform/codepage.h"
#include "ui/button.h"
#include "world/player/player.h"
#include "world/rights.h"

TKo_DebugMenu* Ko_DebugMenu = nullptr;

namespace {
constexpr int32_t DebugMenuWidth = 220, DebugMenuHeight = 470;
constexpr int32_t DebugMarkRight = 105, DebugMoneyRight = 73;

TPx_Button* DebugMenuButton(TKo_DebugMenu* menu, int32_t left, int32_t top, const char* caption) {
  auto* b = new TPx_Button(menu);
  b->Setup("btn_module", left, top, 70, 25, true, 0, 0, 70, 25);
  b->SetMargins(10, 10, 10, 10);
  b->TextColor = 65535;
  b->SetCaption(cp950(caption));
  b->PixelHitTest = false;
  return b;
}

bool DebugMenuAllows(int32_t code) {
  return Player && IsRightAllowed(Player->Id, code);
}
}  // namespace

TKo_DebugMenu::TKo_DebugMenu() {
  Name = "Ko_DebugMenu";
  Setup("form_module", 0, 130, DebugMenuWidth, DebugMenuHeight, true, 0, 0, 200, 180);
  SetMargins(64, 38, 44, 14);
  Visible = false;
  CloseButton = new TPx_FixedButton(this);
  CloseButton->Setup("btn_close_s", DebugMenuWidth - 25, 5, 17, 17, true, 0, 0, 17, 17);
  CloseButton->CanFocus = false;
  CloseButton->ReleaseSound = true;
  CloseButton->OnLeftUp = [this] { Hide(); };
  MarkButton = DebugMenuButton(this, 150, 90, "標記");
  MarkButton->OnLeftUp = [this] { MarkClick(); };
  MoneyButton = DebugMenuButton(this, 10, 270, "金錢");
  MoneyButton->OnLeftUp = [this] { MoneyClick(); };
}

// Each staff window turns visible or hidden without the activation that Show and Hide bring.
void TKo_DebugMenu::MarkClick() {
  if (DebugMenuAllows(DebugMarkRight) && MissionForm)
    MissionForm->SetVisible(!MissionForm->Visible);
}

void TKo_DebugMenu::MoneyClick() {
  if (DebugMenuAllows(DebugMoneyRight) && GoldForm) GoldForm->SetVisible(!GoldForm->Visible);
}
