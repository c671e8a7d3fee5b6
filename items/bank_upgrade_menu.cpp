#include "items/bank_upgrade_menu.h"

#include <algorithm>
#include <array>

#include "core/frame_globals.h"
#include "core/protocol.h"
#include "items/npc_service.h"
#include "items/thing_account_form.h"
#include "items/thing_manage.h"
#include "platform/codepage.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "ui/window_parts.h"
#include "world/player/player.h"

TTq_BankUpgradeMenu* Tq_BankUpgradeMenu = nullptr;

namespace {
TPx_Button* UpgradeMenuButton(TTq_BankUpgradeMenu* form, int32_t left, const std::string& text) {
  TPx_Button* b = ModuleButton(*form, "", left, 70, 50, 20, 70, 25, nullptr);
  b->SetCaption(text);
  return b;
}
}  // namespace

TTq_BankUpgradeMenu::TTq_BankUpgradeMenu() {
  Name = "BankUpgradeMenu";
  Setup("form_module", ScreenWidth / 2 - 90, ScreenHeight / 2 - 55, 180, 110, true, 0, 0, 200, 180);
  SetMargins(64, 38, 44, 14);
  Visible = false;
  TextBox = new TPx_Editor(this);
  SetupEditorBox(*TextBox, 10, 40, 160, 20);
  TextBox->TextColor = 65535;
  TextBox->TextBackColor = 0;
  TextBox->SetText(
      cp874("การเลื่อนขั้นต่อไปของร้านแลกเงินของท่านจะต้องมีเงินค่าใช้จ่ายและ0 "
            "บัตรเลื่อนขั้นร้านแลกเงิน ท่านยืนยันต้องการเลื่อนขั้นหรือไม่?"));
  OkButton = UpgradeMenuButton(this, 10, std::string());
  OkButton->OnLeftUp = [this] { Upgrade(); };
  CancelButton = UpgradeMenuButton(this, 75, cp874("ยกเลิก"));
  CancelButton->OnLeftUp = [this] { Hide(); };
}

int32_t TTq_BankUpgradeMenu::Cost(int32_t level) {
  constexpr std::array<int32_t, 5> costs{100000, 250000, 500000, 1000000, 1500000};
  return costs[size_t(std::clamp(level, 0, 4))];
}

void TTq_BankUpgradeMenu::Upgrade() {
  if (!ThingManage || ThingManage->FindBagItem(UpgradeCard, false) == 0)
    return ServiceNotice("บนตัวไม่มีบัตรเลื่อนขั้นร้านแลกเงิน");
  const int32_t level = ThingAccountForm ? ThingAccountForm->Level : 0;
  if (!Player || Cost(level) > Player->Money) return ServiceNotice("บนตัวเงินไม่พอ");
  if (FConnect) FConnect->Send(30, 3);
}
