/*
 * Builds, places and draws a small pop-up of text about one character. Fill recomputes the
 * character's maxima, puts seven lines in Lines, sizes the window to them and moves it to the
 * mouse. Draw prints what Lines holds, and Hide empties it, so Fill has to run again before the
 * next showing.
 */
#include "items/pop_human_info_form.h"

#include "core/input_device.h"
#include "fight/calculator.h"
#include "media/text_system.h"
#include "platform/codepage.h"
#include "world/characters/human.h"
#include "world/player/player.h"

TYm_PopHumanInfoForm* Ym_PopHumanInfoForm = nullptr;

TYm_PopHumanInfoForm::TYm_PopHumanInfoForm() {
  Name = "PopHumanInfoForm";
  Setup("panel4", 0, 0, 200, 150, true, 0, 0, 50, 50);
  SetMargins(15, 15, 15, 15);
  SetHint(cp874("角色訊息"));
  Visible = false;
  CanFocus = false;
}

void TYm_PopHumanInfoForm::Fill(THuman& human) {
  if (Calculator) {
    // For Kind 1 the maxima come from the global Player, not from the character passed in, but
    // they are stored in that character.
    if (human.Kind == 1 && Player) {
      human.MaxHp = Calculator->HumanMaxHP(*Player);
      human.MaxSp = Calculator->HumanMaxSP(*Player);
    } else {
      human.MaxHp = Calculator->OtherMaxHP(human);
      human.MaxSp = Calculator->OtherMaxSP(human);
    }
  }
  const auto stat = [&human](size_t a, uint32_t bonus) {
    return std::to_string(uint32_t(human.Attributes[a]) + bonus);
  };
  Lines.clear();
  Lines.push_back("[" + human.Name.substr(0, 17) + "]");
  Lines.push_back("HP: " + std::to_string(human.Hp) + "/" + std::to_string(human.MaxHp));
  Lines.push_back("SP: " + std::to_string(human.Sp) + "/" + std::to_string(human.MaxSp));
  Lines.push_back(cp874("ปัญญา: ") + stat(3, human.Stat212));
  Lines.push_back(cp874("พลังโจมตี: ") + stat(1, human.Stat210));
  Lines.push_back(cp874("พลังป้องกัน: ") + stat(2, human.Stat211));
  Lines.push_back(cp874("ความว่องไว: ") +
                  stat(4, human.Stat214 + uint32_t(TPlayer::FollowerItemBonus(human))));
  Width = 150;
  // Seven lines give 20 * 7 + 20 = 160: 20 pixels a line, with 10 left above the first and 10
  // below the last.
  Height = 20 * int32_t(Lines.size()) + 20;
  Left = Px_HInputDevice ? Px_HInputDevice->MouseX : 0;
  Top = Px_HInputDevice ? Px_HInputDevice->MouseY : 0;
  // Keeps the right edge on the 800-pixel screen: a mouse at 700 would end at 850, so Left becomes
  // 650.
  if (Left + Width > 800) Left = 800 - Width;
  if (Top + Height > 600) Top = 600 - Height;
  Visible = true;
}

void TYm_PopHumanInfoForm::Draw() {
  TPx_Form::Draw();
  if (!TextRenderer) return;
  const TPoint at = GetScreenPos();
  for (size_t i = 0; i < Lines.size(); ++i) {
    TPoint end;
    TextRenderer->TextOut(at.X + 10, at.Y + 10 + 20 * int32_t(i), 2,
                          ColourMode == 0 ? 65504 : 64512, 0, 130, 20, Lines[i], nullptr, 0, end);
  }
}

void TYm_PopHumanInfoForm::Hide() {
  TPx_Form::Hide();
  Lines.clear();
}
