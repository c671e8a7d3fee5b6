/*
 * Lays out test buttons whose clicks write straight into one fighter of the field. The place
 * buttons and the editor both end in PlaceClick, which sets the global TestFighter; the move and
 * state buttons look that fighter up anew at each click, so a missing field or an empty place
 * makes the click do nothing.
 */
#include "fight/action_list_menu.h"

#include <array>
#include <charconv>

#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "fight/test_form_buttons.h"
#include "platform/codepage.h"
#include "ui/editor.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"

int32_t TestFighter = 0;
THx_ActionListMenu* Hx_ActionListMenu = nullptr;

namespace {
constexpr std::array<const char*, 4> MoveModeCaptions{"無", "移", "跳", "瞬"};
constexpr std::array<const char*, 8> FightStateCaptions{"無", "轉", "震", "殘",
                                                        "魂", "分", "躲", "飛"};
constexpr int32_t ActionButtonStep = 35;

TFightHum* ActionTestFighter() {
  return FightField ? FightField->Fighter(TestFighter) : nullptr;
}
}  // namespace

THx_ActionListMenu::THx_ActionListMenu() {
  SetupTestForm(*this, "Hx_ActionListMenu", 580, 450, 220, 172);
  SetupCloseButton(*this, CloseButton, "btn_close_s", Width - 26, 6, 17, 17);
  // The position of a caption is the mode its button sets, so reordering the captions changes what
  // the buttons do. The index is captured by value because the loop is over when a click comes.
  for (size_t i = 0; i < MoveModeCaptions.size(); ++i)
    TestFormButton(*this, cp950(MoveModeCaptions[i]), 10 + ActionButtonStep * int32_t(i), 30, 30,
                   30, [this, i] { MoveModeClick(uint8_t(i)); });
  for (int32_t place = 0; place < 3; ++place)
    TestFormButton(*this, std::to_string(place), 10 + 30 * place, 65, 30, 30,
                   [this, place] { PlaceClick(place); });
  PlaceEditor = new TPx_Editor(this);
  PlaceEditor->Setup("editorBG", 100, 65, 30, 30, true, 0, 0, 50, 20);
  PlaceEditor->Text = "0";
  PlaceEditor->OnEnter = [this] { PlaceTyped(PlaceEditor->Text); };
  // Two rows of four: state 5 stands in column 5 % 4 = 1, at x 10 + 35 = 45 and y 135.
  for (size_t i = 0; i < FightStateCaptions.size(); ++i)
    TestFormButton(*this, cp950(FightStateCaptions[i]), 10 + ActionButtonStep * int32_t(i % 4),
                   i < 4 ? 100 : 135, 30, 30, [this, i] { FightStateClick(uint8_t(i)); });
}

void THx_ActionListMenu::MoveModeClick(uint8_t mode) {
  if (TFightHum* f = ActionTestFighter()) f->MoveMode = mode;
}

void THx_ActionListMenu::PlaceClick(int32_t place) {
  TestFighter = place;
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp950("控制FightHum:") + std::to_string(place), 1000);
}

// Only a place of the field is taken: any other number would leave the lists acting on nobody.
void THx_ActionListMenu::PlaceTyped(const std::string& text) {
  int32_t place = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is no digit, so "12a" ends early and is refused. A
  // leading space or plus sign and an overflowing number return an error; "-1" parses and fails
  // the range test.
  const auto [at, error] = std::from_chars(text.data(), end, place);
  if (text.empty() || error != std::errc{} || at != end) return;
  if (place < 0 || place >= FighterPlaces) return;
  PlaceClick(place);
}

// The state byte is set as it is and the state's animation started, without the fighter's own
// state change.
void THx_ActionListMenu::FightStateClick(uint8_t state) {
  TFightHum* f = ActionTestFighter();
  if (!f) return;
  // States 0 and 1 change only this byte: they start no animation and stop none that is running.
  f->EffectState = state;
  switch (state) {
    case 2:
      f->AnimateShake(true);
      break;
    case 3:
      f->AnimateTrail(true);
      break;
    case 4:
      f->AnimateGhostAhead(true);
      break;
    case 5:
      f->AnimateSplit(true, 0, 0);
      break;
    case 6:
      f->AnimateDashBack(true);
      break;
    case 7:
      f->AnimateEscape(true);
      break;
    default:
      break;
  }
}
