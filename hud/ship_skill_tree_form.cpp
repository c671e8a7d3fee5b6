/*
 * Turns the ship skill slots held in Player into four buttons and raises a skill through one
 * pending request. Show refills the buttons with FillSlots, which also ties each upgrade button to
 * UpgradeClick. That method puts a skill id in RequestText and either sends at once or asks first;
 * SendUpgrade and CancelRequest both empty the text again. Costs and limits come from the
 * FBoatSkill table.
 */
#include "hud/ship_skill_tree_form.h"

#include <string>

#include "core/input_device.h"
#include "core/protocol.h"
#include "fight/boat_skill_table.h"
#include "items/npc_service.h"
#include "media/number_strips.h"
#include "media/picture_store.h"
#include "media/text_system.h"
#include "platform/codepage.h"
#include "ui/online_tip.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/events/event_manage.h"
#include "world/player/player.h"

TShipSkillTreeForm* ShipSkillTreeForm = nullptr;

namespace {
// The help page of the ship skills.
constexpr int32_t ShipSkillHelpPage = 4;

std::string ShipPointsText(uint8_t points) {
  return std::to_string(points) + cp874("ค่าทรัพย์สิน");
}
}  // namespace

TShipSkillTreeForm::TShipSkillTreeForm() {
  Name = "ShipSkillTreeForm";
  Setup("form_npcSkillTree", 90, 70, 380, 272);
  PixelHitTest = false;
  Visible = false;
  SetupStrip(SmallCloseButton, "btn_close_s", Width - 23, 5, 17, 17);
  SmallCloseButton.CanFocus = false;
  SmallCloseButton.ReleaseSound = true;
  SetupStrip(CloseButton, "btn_close", Width / 2 - 35, 226, 70, 25);
  CloseButton.CanFocus = false;
  for (TPx_FixedButton* b : {&SmallCloseButton, &CloseButton}) {
    b->OnLeftUp = [this] { Hide(); };
    AddChild(b);
  }
  SetupStrip(ReadmeButton, "btn_Readme", 277, 74, 70, 25);
  ReadmeButton.OnLeftUp = [this] {
    if (!gw_OnLineTipForm) return;
    if (gw_OnLineTipForm->Visible)
      gw_OnLineTipForm->Hide();
    else
      gw_OnLineTipForm->Open(this, ShipSkillHelpPage);
  };
  AddChild(&ReadmeButton);
  for (int32_t i = 1; i <= 4; ++i) {
    TPx_SkillButtonPlus& b = Buttons[size_t(i)];
    // Slots 1 to 4 stand at x 111, 153, 195 and 237. Buttons[0] stays unused so that index, Tag
    // and the slot number in ShipSkills agree.
    SetupStrip(b, "btn_blank", 111 + 42 * (i - 1), 92, 32, 32);
    b.PictureIndex = -1;
    b.ExtraPicture = PictureNamed("btn_blank1");
    b.Tag = i;
    b.Held = true;
    b.DragEnabled = false;
    AddChild(&b);
  }
  JewelPicture = PictureNamed("Icon_Jewel");
}

void TShipSkillTreeForm::SetTextColor(uint16_t Colour) {
  TPx_FixedForm::SetTextColor(Colour);
  TextStyle = Colour == White ? 2 : 0;
}

void TShipSkillTreeForm::Show() {
  TPx_FixedForm::Show();
  ShowFirstSkill();
}

void TShipSkillTreeForm::Hide() {
  TPx_FixedForm::Hide();
  // The NPC's conversation goes on once its service window is closed.
  EndNpcService();
}

// Each button is first put back to an empty slot and filled afterwards, so a slot that lost its
// skill keeps no icon, hint or upgrade handler from the last fill.
void TShipSkillTreeForm::FillSlots() {
  if (!Player || Player->ShipNpcId == 0) return;
  for (int32_t i = 1; i <= 4; ++i) {
    const uint16_t s = Player->ShipSkills[size_t(i)].SkillId;
    const uint8_t level = Player->ShipSkills[size_t(i)].Level;
    TPx_SkillButtonPlus& b = Buttons[size_t(i)];
    b.ItemId = s;
    b.Count = level;
    b.PictureIndex = -1;
    b.SetHint({});
    b.HintOn = false;
    b.DragEnabled = false;
    // Held outranks the other states in Tpx_SkillButton::Frame and blocks presses in LeftDown, so
    // the value set by the constructor has to go before a filled slot reacts to the mouse.
    b.Held = false;
    b.Disabled = true;
    b.OnLeftUpTag = nullptr;
    b.ShowUpgrade(false);
    b.UpgradeButton.OnLeftUpTag = nullptr;
    if (s != 0) {
      b.PictureIndex = PictureNamed(SkillIconName(s));
      b.SetHint((FBoatSkill ? FBoatSkill->GetName(s) : std::string()) + cp874(" ระดับ:") +
                std::to_string(level));
      b.HintOn = true;
      b.Disabled = false;
    }
    // A skill can go up while it is below its maximum level or when the table names a next skill.
    // The points play no part here; UpgradeClick compares them.
    const bool below = FBoatSkill && level < FBoatSkill->GetMaxLevel(s);
    if (below || (FBoatSkill && FBoatSkill->GetNextSkill(s) != 0)) {
      b.ShowUpgrade(true);
      b.UpgradeButton.OnLeftUpTag = [this](int32_t n) { UpgradeClick(n); };
    }
  }
}

// Describes the lowest filled slot; with four empty slots the description stays as it was.
void TShipSkillTreeForm::ShowFirstSkill() {
  FillSlots();
  for (int32_t i = 1; i <= 4; ++i)
    if (Buttons[size_t(i)].ItemId != 0) return DescribeSkill(uint16_t(Buttons[size_t(i)].ItemId));
}

void TShipSkillTreeForm::DescribeSkill(uint16_t s) {
  if (!FBoatSkill || FBoatSkill->IndexOf(s) == 0) return;
  const TFBoatSkill& t = *FBoatSkill;
  Description = cp874("เรียนครั้งแรกต้องการ") + ShipPointsText(t.GetLearnCost(s)) +
                cp874(" ทุกครั้งที่เลื่อน 1 ขั้นต้องการ") + ShipPointsText(t.GetLevelUpCost(s)) +
                cp874(t.GetTargetCount(s) == 1 ? "โจมตีเรือได้1ลำ" : "โจมตีเรือได้หลายลำ") +
                cp874("ต้องใช้") + std::to_string(t.GetAmmunition(s)) + cp874("ปริมาณขนกระสุน") +
                cp874(" กดแล้วกำหนดเลื่อนขั้น ");
}

// Gives an empty text unless next is the table's successor of s. The price named is the learn cost
// of next, the figure UpgradeClick compares with the points.
std::string TShipSkillTreeForm::UpgradeQuestion(uint16_t s, uint16_t next) {
  if (!FBoatSkill || FBoatSkill->IndexOf(s) == 0 || FBoatSkill->IndexOf(next) == 0 ||
      FBoatSkill->GetNextSkill(s) != next)
    return {};
  const TFBoatSkill& t = *FBoatSkill;
  return cp874("จาก") + t.GetName(s) + cp874(" เพิ่มระดับ") + t.GetName(next) + cp874("ต้องใช้") +
         ShipPointsText(t.GetLearnCost(next)) + cp874("ท่านยืนยันต้องการเลื่อนขั้นหรือไม่?");
}

// Below the maximum a click buys one level and sends at once; at the maximum it buys the next
// skill and asks first. With a maximum of 5, level 3 sends right away, while level 5 opens the
// question if a next skill exists and the points cover it. Both requests carry the id of the
// present skill, not of the next.
void TShipSkillTreeForm::UpgradeClick(int32_t n) {
  RequestText.clear();
  if (n < 1 || n > 4 || !Player || !FBoatSkill) return;
  const TPx_SkillButtonPlus& b = Buttons[size_t(n)];
  const uint16_t s = uint16_t(b.ItemId);
  const int32_t level = b.Count, highest = FBoatSkill->GetMaxLevel(s);
  const uint8_t points = Player->JewelNow;
  if (level < highest) {
    if (FBoatSkill->GetLevelUpCost(s) > points) return;
    RequestText = TFConnect::WordToStr2(s);
    return SendUpgrade();
  }
  if (level > highest) return;
  const uint16_t next = FBoatSkill->GetNextSkill(s);
  if (next == 0 || FBoatSkill->GetLearnCost(next) > points) return;
  RequestText = TFConnect::WordToStr2(s);
  if (Px_AskPanel)
    Px_AskPanel->Ask(
        UpgradeQuestion(s, next), true, [this] { SendUpgrade(); }, [this] { CancelRequest(); });
}

// RequestText is the body of the request, so it is cleared only after Send has run.
void TShipSkillTreeForm::SendUpgrade() {
  if (FConnect) FConnect->Send(28, 6);
  RequestText.clear();
}

void TShipSkillTreeForm::CancelRequest() {
  RequestText.clear();
}

void TShipSkillTreeForm::Frame(TPx_HInputDevice* Device) {
  TPx_FixedForm::Frame(Device);
  if (!Visible) return;
  // Any skill button under the mouse, the shortcut bar's ship slots too; ids that are no ship
  // skills leave the box as it was.
  if (const auto* b = dynamic_cast<const Tpx_SkillButton*>(Device->FStopObject);
      b && b->ItemId != 0)
    DescribeSkill(uint16_t(b->ItemId));
}

void TShipSkillTreeForm::Draw() {
  TPx_FixedForm::Draw();
  const TPoint at = GetScreenPos();
  if (PicDB && JewelPicture != -1) PicDB->Draw(JewelPicture, at.X + 40, at.Y + 75, true);
  if (Player) DrawNumber(at.X + 78, at.Y + 78, Player->JewelNow, 11, 9, false, false);
  if (TextRenderer && !Description.empty()) {
    TPoint end;
    TextRenderer->TextOut(at.X + 60, at.Y + 148, TextStyle, TextColor, TextBackColor, 265, 18,
                          Description, nullptr, 0, end);
  }
}
