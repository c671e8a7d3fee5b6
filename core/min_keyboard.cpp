#include "core/min_keyboard.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <string>

#include "core/login_window.h"
#include "ui/button.h"

TPx_MinKeyboard* Px_MinKeyboard = nullptr;

namespace {
constexpr int32_t KeySize = 20;

// The keys of each group, in group order: (1, 2, 3) ... (V, W, X), (Y, Z, 0).
constexpr std::array<std::array<int32_t, 3>, TPx_MinKeyboard::GroupCount> Groups{{
    {1, 2, 3},
    {4, 5, 6},
    {7, 8, 9},
    {10, 11, 12},
    {13, 14, 15},
    {16, 17, 18},
    {19, 20, 21},
    {22, 23, 24},
    {25, 26, 27},
    {28, 29, 30},
    {31, 32, 33},
    {34, 35, 0},
}};
}  // namespace

char KeyCharacter(int32_t index) {
  if (index >= 0 && index <= 9) return char('0' + index);
  if (index >= 10 && index < TPx_MinKeyboard::KeyCount) return char('A' + index - 10);
  return '\0';
}

TPx_MinKeyboard::TPx_MinKeyboard() {
  Name = "MinKeyboard";
  Setup("panel15", 276, 317, 250, 192, true, 0, 0, 50, 50);
  SetMargins(12, 12, 12, 12);
  ClearButton = new TPx_FixedButton(this);
  ClearButton->Setup("btn_Clear", 140, 145, 70, 25, true, 0, 0, 70, 25);
  ClearButton->OnLeftUp = [this] { ClearClick(); };
  ChangeButton = new TPx_FixedButton(this);
  ChangeButton->Setup("btn_Change", 40, 145, 70, 25, true, 0, 0, 70, 25);
  ChangeButton->OnLeftUp = [this] { ChangeClick(); };
  for (int32_t k = 0; k < KeyCount; ++k) {
    auto* key = new TPx_Button(this);
    key->Tag = k;
    key->OnLeftUpTag = [this](int32_t tag) { KeyClick(tag); };
    Keys[size_t(k)] = key;
  }
  std::iota(GroupOrder.begin(), GroupOrder.end(), uint8_t(1));
  Arrange();
}

void TPx_MinKeyboard::Show() {
  Shuffle();
  TPx_Form::Show();
}

void TPx_MinKeyboard::Frame(TPx_HInputDevice* Device) {
  TPx_Form::Frame(Device);
  if (Visible && !(Px_IDPassored && Px_IDPassored->Visible)) Hide();
}

// The arrangement guards a password against someone watching the clicks, so
// it comes from the system's entropy rather than from the game's clock-seeded
// generator, which repeats itself within a tick.
void TPx_MinKeyboard::Shuffle() {
  static std::random_device entropy;
  std::mt19937 draw(entropy());
  std::iota(GroupOrder.begin(), GroupOrder.end(), uint8_t(1));
  std::shuffle(GroupOrder.begin(), GroupOrder.end(), draw);
  Arrange();
}

void TPx_MinKeyboard::Arrange() {
  for (size_t g = 0; g < Groups.size(); ++g) {
    const int32_t cell = GroupOrder[g] - 1;
    const int32_t column = cell / 4;
    const int32_t row = cell % 4;
    for (size_t j = 0; j < 3; ++j) {
      const int32_t k = Groups[g][j];
      const std::string picture = std::string("btn_") + KeyCharacter(k);
      Keys[size_t(k)]->Setup(picture, 30 + 65 * column + KeySize * int32_t(j), 35 + 25 * row,
                             KeySize, KeySize, true, 0, 0, KeySize, KeySize);
    }
  }
}

void TPx_MinKeyboard::KeyClick(int32_t index) {
  const char c = KeyCharacter(index);
  if (c == '\0' || !Px_IDPassored) return;
  TPx_Editor& password = Px_IDPassored->PasswordEditor;
  password.SetText(password.Text + c);
}

void TPx_MinKeyboard::ChangeClick() {
  Shuffle();
}

void TPx_MinKeyboard::ClearClick() {
  if (Px_IDPassored) Px_IDPassored->PasswordEditor.Clear();
}
