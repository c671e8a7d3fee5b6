/*
 * Builds a test window of number fields and buttons for trying out fight effects. OK goes to
 * PlayTest, which starts a fixed effect through the fight field and reads none of the fields. Both
 * Skill buttons share SkillClick, which works from EffectField and ignores the Tag value it is
 * handed.
 */
#include "games/nz_skill_form.h"

#include <string>

#include "fight/attack.h"
#include "fight/fight_field.h"
#include "media/text_system.h"
#include "platform/codepage.h"
#include "ui/window_parts.h"

TNz_Skillform* Nz_Skillform = nullptr;

namespace {
constexpr uint16_t SecondTestEffect = 257;

// The form is given the field's address, so the field must live as long as the form; here they are
// its members.
void SetupNumberField(TPx_GrBasic& form, TPx_Editor& e, int32_t left, int32_t top) {
  SetupEditorBox(e, left, top, 50, 20);
  e.SetInputKind(1);
  e.SetAlignment(2);
  e.TextColor = 65535;
  e.TextBackColor = 0;
  e.PixelHitTest = false;
  form.AddChild(&e);
}

// Draw puts label k beside field k, so the order and number must match ParameterFields.
const std::array<const char*, 7> AnimationTestLabels{"顯示權", "檔名",   "速度", "開始頁",
                                                     "結束頁", "總頁數", "亮度"};
}  // namespace

TNz_Skillform::TNz_Skillform() {
  Name = "Nz_Skillform";
  Setup("form_module", 550, 0, 250, 320, true, 0, 0, 200, 180);
  SetMargins(100, 100, 44, 14);
  Visible = false;
  for (size_t k = 0; k < ParameterFields.size(); ++k)
    SetupNumberField(*this, ParameterFields[k], 80, 50 + 20 * int32_t(k));
  SetupNumberField(*this, EffectField, 100, 280);
  SetupFixedButton(*this, OkButton, "btn_OK", 30, 200, 70, 25);
  OkButton.OnLeftUp = [this] { PlayTest(); };
  SetupFixedButton(*this, CancelButton, "btn_cancel", 130, 200, 70, 25);
  CancelButton.OnLeftUp = [this] { Hide(); };
  for (int32_t i = 0; i < 2; ++i) {
    TPx_FixedButton& b = SkillButtons[size_t(i)];
    SetupFixedButton(*this, b, "btn_module", i == 0 ? 30 : 150, 280, 70, 25);
    b.SetCaption("Skill" + std::to_string(i + 1));
    b.Tag = i + 1;
    b.OnLeftUpTag = [this](int32_t v) { SkillClick(v); };
  }
}

void TNz_Skillform::PlayTest() {
  if (!FightField) return;
  const int32_t place = FightField->CommandedFighter;
  // The place indexes Attacks, so both ends are checked; a negative one means there is nothing to
  // play on.
  if (place < 0 || size_t(place) >= FightField->Attacks.size()) return;
  if (TAttack* runner = FightField->Attacks[size_t(place)].get())
    runner->StartSkill(SecondTestEffect, FightField->TargetPlace, 0);
}

void TNz_Skillform::SkillClick(int32_t) {
  if (EffectField.Text.empty()) return;
  const auto number = EffectField.Number();
  // Text that yields no number counts as 0 and stores -256, while 257 stores 1. An empty field
  // returned earlier and keeps the old value.
  SkillEffect = (number ? *number : 0) - 256;
}

void TNz_Skillform::Draw() {
  TPx_Form::Draw();
  if (!TextRenderer) return;
  TPoint end;
  for (size_t k = 0; k < AnimationTestLabels.size(); ++k)
    TextRenderer->TextOut(Left + 15, Top + 50 + 20 * int32_t(k), 0, TextColor, 0, 150, 20,
                          cp950(AnimationTestLabels[k]), nullptr, 0, end, TTextCodePage::Big5);
  // The offsets line up with field rows 0, 1, 2 and 6, the last being 50 + 20 * 6 = 170.
  const std::array<std::pair<int32_t, const char*>, 4> hints{
      {{50, "0~3"}, {70, "LXXXXXX"}, {90, "1000=1秒"}, {170, "0~255"}}};
  for (const auto& [y, text] : hints)
    TextRenderer->TextOut(Left + 150, Top + y, 0, TextColor, 0, 150, 20, cp950(text), nullptr, 0,
                          end, TTextCodePage::Big5);
}
