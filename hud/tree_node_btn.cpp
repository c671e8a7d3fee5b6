/*
 * Draws skill tree nodes and builds the texts their windows show. For TPx_TreeNodeBtn, Frame picks
 * the state row first and then calls Draw, which lays the icon, the strip's row and the level over
 * each other in that order. TEp_TreeNodeBtn1 overrides only Draw and leaves its icon to its
 * window. Both share DrawFrameRow and DrawNodeLevel, and the text helpers return an empty text
 * when the skill table is not loaded.
 */
#include "hud/tree_node_btn.h"

#include <array>
#include <string>

#include "core/input_device.h"
#include "core/text_tables.h"
#include "fight/skill_table.h"
#include "hud/tree_node_btn1.h"
#include "media/picture_store.h"
#include "platform/codepage.h"

namespace {
constexpr uint8_t LockedRow = 2, DisabledRow = 3;
constexpr uint16_t ShadowColour = 0;

// The frame strip's row of the state over the node.
void DrawFrameRow(const TPx_FixedButton& node) {
  if (node.PictureIndex == -1 || !PicDB) return;
  const TPoint at = node.GetScreenPos();
  // The rows lie one below the other, each as high as the node: state 2 of a node 32 high is cut
  // from y 64 to 96.
  const int32_t top = node.ButtonState * node.Height;
  PicDB->DrawRect(node.PictureIndex, at.X, at.Y, TRect{0, top, node.Width, top + node.Height},
                  true);
}
}  // namespace

// The factor raises only the price of the first learning: with a learn cost of 3 and a factor of 2
// the text says 6, while the level cost is shown as the table has it.
std::string SkillCostText(uint16_t id, int32_t factor) {
  if (!FSkill) return {};
  return cp874("เรียนครั้งแรกต้องการ") + std::to_string(FSkill->GetLearnCost(id) * factor) +
         cp874("คะแนน") + cp874(" ทุกครั้งที่เลื่อน 1 ขั้นต้องการ") +
         std::to_string(FSkill->GetLevelCost(id)) + cp874("คะแนน");
}

std::string SkillSpText(uint16_t id) {
  if (!FSkill) return {};
  return cp874(" สูญเสีย SP ") + std::to_string(FSkill->GetSpCost(id)) + cp874("คะแนน");
}

std::string SkillUseText(uint16_t id) {
  if (!FSkill) return {};
  // The kind counts from 0 and the count from 1, hence the different bounds; a value outside its
  // table adds no text.
  const uint8_t kind = FSkill->GetTargetKind(id), count = FSkill->GetTargetCount(id);
  return cp874(" สามารถ") + (kind < SkillKindNames.size() ? SkillKindNames[kind] : std::string()) +
         (count >= 1 && count <= TargetCountNames.size() ? TargetCountNames[count - 1]
                                                         : std::string()) +
         SkillSpText(id);
}

const std::string& ClickToRaiseText() {
  static const std::string text = cp874(" กดแล้วกำหนดเลื่อนขั้น ");
  return text;
}

void DrawNodeLevel(const TPx_FixedButton& node, int32_t levels) {
  const std::string text = std::to_string(levels);
  const TPoint at = node.GetScreenPos();
  // Right-aligns the number at 8 pixels a digit with a margin of 3: "12" on a node 32 wide starts
  // 13 pixels from its left edge.
  const int32_t x = at.X + node.Width - 8 * int32_t(text.size()) - 3;
  const int32_t y = at.Y + node.Height - node.LineHeight - 3;
  DrawWidgetText(x + 1, y + 1, ShadowColour, ShadowColour, node.Width, node.LineHeight, text);
  DrawWidgetText(x, y, node.TextColor, node.TextBackColor, node.Width, node.LineHeight, text);
}

void TPx_TreeNodeBtn::Draw() {
  if (IconIndex != -1 && PicDB) {
    const TPoint at = GetScreenPos();
    PicDB->Draw(IconIndex, at.X, at.Y, true);
  }
  DrawFrameRow(*this);
  if (Levels() == 0) return;
  Caption = std::to_string(Levels());
  if (!Locked() && !Disabled) DrawNodeLevel(*this, Levels());
}

void TPx_TreeNodeBtn::Frame(TPx_HInputDevice* Device) {
  if (!Visible) return;
  HitAndFocus(Device);
  // Locked is tested before Disabled, so a node that is both shows the locked row.
  if (Locked()) {
    ButtonState = LockedRow;
  } else if (Disabled) {
    ButtonState = DisabledRow;
  } else if (Device->FStopObject == this && !IsBlockedByModal()) {
    // Row 2 is not overwritten here, so a node unlocked under the mouse can keep that look until
    // the mouse leaves it.
    if (ButtonState != LockedRow) ButtonState = 1;
  } else {
    ButtonState = 0;
    Pressed = false;
  }
  Draw();
}

void TPx_TreeNodeBtn::LeftDown(TShiftState Shift, int32_t X, int32_t Y) {
  if (Disabled) {
    ButtonState = DisabledRow;
    Pressed = false;
    return;
  }
  TPx_FixedButton::LeftDown(Shift, X, Y);
}

void TEp_TreeNodeBtn1::Draw() {
  DrawFrameRow(*this);
  Caption = std::to_string(Levels());
  if (!Locked()) DrawNodeLevel(*this, Levels());
}
