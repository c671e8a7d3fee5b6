/*
 * Lays out a form of skill buttons from constant tables and plays the skill of the pressed one.
 * The same tables serve the constructor, which makes the buttons, and TestSkillOfTag, which turns
 * a pressed tag back into a skill id for SkillClick. Two entries with tag 0 have no skill and flip
 * an effect switch instead.
 */
#include "fight/skill_list_menu.h"

#include <array>
#include <span>

#include "fight/attack.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "fight/fight_manage.h"
#include "fight/test_form_buttons.h"
#include "platform/codepage.h"
#include "ui/window_parts.h"

THx_SkillListMenu* Hx_SkillListMenu = nullptr;

namespace {
// A button of the list: its caption, its tag and the skill it plays; tag 0 for the two toggles.
struct TSkillButton {
  const char* Caption;
  // Nonzero tags must differ across all the tables, because the lookup returns the first match.
  // They run from 1 to 96, with 14 and 51 unused.
  int32_t Tag;
  uint16_t Skill;
};
// None marks an ordinary button that plays its skill.
enum class TSkillToggle : uint8_t { None, Variant, Shake };

constexpr TSkillButton SkillColumn10[] = {
    {"落石", 2, 10001},  {"擂木", 27, 10002}, {"陷阱", 19, 10003}, {"樹精", 23, 10004},
    {"投石", 13, 10005}, {"地爪", 59, 10006}, {"滾石", 39, 10011}, {"飛沙", 7, 10008},
    {"結界", 3, 10010},  {"解界", 60, 10009}, {"泰山", 42, 10007}, {"天崩", 52, 10012},
    {"萬馬", 15, 10013}, {"鏡", 61, 10015},   {"解鏡", 62, 10014}};
constexpr TSkillButton SkillColumn50[] = {
    {"淹水", 36, 11001}, {"冰牆", 17, 11002}, {"冰劍", 8, 11003},  {"清流", 20, 11004},
    {"湧泉", 34, 11005}, {"回魔", 44, 11006}, {"治療", 43, 11007}, {"洪水", 35, 11008},
    {"全魔", 63, 11009}, {"全療", 64, 11010}, {"冰雹", 33, 11011}, {"態除", 65, 11012},
    {"復活", 66, 11013}, {"冰封", 1, 11014},  {"融冰", 67, 11015}};
constexpr TSkillButton SkillColumn90[] = {
    {"縱火", 53, 12001}, {"烈火", 54, 12002}, {"火箭", 40, 12003}, {"火球", 18, 12004},
    {"火輪", 55, 12005}, {"會心", 28, 12006}, {"炎舞", 29, 12007}, {"風火", 31, 12008},
    {"飛焰", 5, 12009},  {"烈燄", 11, 12010}, {"八火", 37, 12011}, {"狂炎", 4, 12012},
    {"三昧", 38, 12013}, {"烽火", 68, 12014}, {"貫日", 58, 12015}};
constexpr TSkillButton SkillColumn130[] = {
    {"御風", 30, 13001}, {"旋風", 16, 13002}, {"閃躲", 57, 13003}, {"狂風", 56, 13004},
    {"隱身", 9, 11080},  {"暴風", 69, 13006}, {"暈擊", 70, 13007}, {"分身", 71, 13008},
    {"種蒜", 26, 13009}, {"連擊", 22, 13010}, {"縮小", 6, 13011},  {"放大", 12, 13012},
    {"亂擊", 24, 13013}, {"元氣", 72, 13005}};
constexpr TSkillButton SkillColumn170[] = {
    {"偵查", 73, 14001}, {"遁逃", 74, 14002}, {"大喝", 45, 14006}, {"昏睡", 41, 14008},
    {"解昏", 75, 14007}, {"同心", 76, 14012}, {"鼓舞", 77, 14013}, {"施毒", 78, 14015},
    {"解毒", 79, 14014}, {"內鬨", 80, 14020}, {"混亂", 81, 14021}, {"解混", 82, 14022},
    {"小岩", 83, 10016}, {"中岩", 84, 10017}, {"大岩", 85, 10018}, {"小水", 86, 11016},
    {"中水", 87, 11017}, {"大水", 88, 11018}};
constexpr TSkillButton SkillBeasts[] = {{"小鳳", 89, 12016}, {"中鳳", 90, 12017},
                                        {"大鳳", 91, 12018}, {"小龍", 92, 13015},
                                        {"中龍", 93, 13016}, {"大龍", 94, 13017}};
constexpr TSkillButton SkillMarks[] = {{"空", 46, 50001}, {"身", 47, 50002}, {"地", 48, 50003}};
constexpr TSkillButton SkillFights[] = {
    {"肉搏", 21, 10000}, {"箭樓", 10, 16001}, {"地震", 0, 0},     {"捕網", 25, 15002},
    {"捕抓", 32, 15001}, {"四狀", 95, 20015}, {"四混", 96, 20014}};
// ToggleOf knows the variant toggle by its address as entry 2 of this array, so an entry put in
// before it would break that match.
constexpr TSkillButton SkillMoves[] = {{"移", 49, 50004}, {"摶", 50, 50005}, {"換", 0, 0}};

// A run of buttons down one column from a top, 20 px apart.
struct TSkillColumn {
  std::span<const TSkillButton> Buttons;
  int32_t Left;
  int32_t Top;
  // The width for captions of two characters; shorter ones ignore it.
  int32_t Width;
};
// Columns that share a Left must not overlap. At 210, SkillMarks has 3 buttons from 30 and ends at
// 90, where SkillFights begins; its 7 buttons end at 230, above SkillBeasts at 270. The longest
// column, SkillColumn170, has 18 buttons and ends at 390, inside the form height of 397.
const TSkillColumn SkillColumns[] = {
    {SkillColumn10, 10, 30, 40},   {SkillColumn50, 50, 30, 40},   {SkillColumn90, 90, 30, 40},
    {SkillColumn130, 130, 30, 40}, {SkillColumn170, 170, 30, 40}, {SkillBeasts, 210, 270, 40},
    {SkillMarks, 210, 30, 20},     {SkillFights, 210, 90, 40},    {SkillMoves, 230, 30, 20},
};

TSkillToggle ToggleOf(const TSkillButton& b) {
  // The comparison below is by address, so b has to refer to the table entry itself; a copy of the
  // variant entry would be taken for the shake toggle.
  if (b.Tag != 0) return TSkillToggle::None;
  return &b == &SkillMoves[2] ? TSkillToggle::Variant : TSkillToggle::Shake;
}
}  // namespace

// Searches the columns in order, so tag 46 gives 50001. Tag 0 is kept out of the match because
// both toggles carry it.
uint16_t TestSkillOfTag(int32_t tag) {
  for (const TSkillColumn& column : SkillColumns)
    for (const TSkillButton& b : column.Buttons)
      if (b.Tag != 0 && b.Tag == tag) return b.Skill;
  return 0;
}

THx_SkillListMenu::THx_SkillListMenu() {
  SetupTestForm(*this, "Hx_SkillListMenu", 140, 480, 260, 397);
  SetupCloseButton(*this, CloseButton, "btn_close_s", Width - 26, 6, 17, 17);
  for (const TSkillColumn& column : SkillColumns) {
    int32_t top = column.Top;
    // Taken by reference, since ToggleOf depends on the entry's address.
    for (const TSkillButton& b : column.Buttons) {
      const std::string caption = cp950(b.Caption);
      // The one-character captions take a square button.
      const int32_t width = caption.size() > 2 ? column.Width : 20;
      switch (ToggleOf(b)) {
        case TSkillToggle::Variant:
          TestFormButton(*this, caption, column.Left, top, width, 20,
                         [this] { ToggleVariantCycle(); });
          break;
        case TSkillToggle::Shake:
          TestFormButton(*this, caption, column.Left, top, width, 20, [this] { ToggleShake(); });
          break;
        default:
          TestFormTagButton(*this, caption, b.Tag, column.Left, top, width, 20,
                            [this](int32_t tag) { SkillClick(tag); });
          break;
      }
      // The step equals the button height of 20, so the buttons of a column touch.
      top += 20;
    }
  }
}

void THx_SkillListMenu::SkillClick(int32_t tag) {
  if (!FightField) return;
  LastTag = uint32_t(tag);
  // A tag without a skill gives 0, which is still stored and passed on below.
  LastSkillId = TestSkillOfTag(tag);
  // The commanded fighter gets the skill id before PlayAction runs, so whatever the action reads
  // from it is already the new value. A missing fighter skips this step but not the action.
  if (TFightHum* f = FightField->Fighter(FightField->CommandedFighter))
    f->SkillId = uint16_t(LastSkillId);
  if (FightManage) FightManage->PlayAction(0, 1, uint16_t(LastSkillId), 1);
}

void THx_SkillListMenu::ToggleVariantCycle() {
  // Flips the lowest bit, so a second press restores it. The switch is not part of the fight field
  // and works without a running fight.
  RunnerCycles.EffectVariantCycle ^= 1;
}

void THx_SkillListMenu::ToggleShake() {
  // This switch belongs to the field, so a press outside a fight changes nothing.
  if (FightField) FightField->ShakeScreen ^= 1;
}
