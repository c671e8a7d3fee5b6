#pragma once
// TPx_MinKeyboard: the on-screen keyboard below the login window, so that
// the password can be given with the mouse. Its twelve groups of three keys
// change places at every opening.
#include <array>
#include <cstdint>

#include "ui/form.h"

class TPx_Button;
class TPx_FixedButton;

class TPx_MinKeyboard : public TPx_Form {
 public:
  static constexpr int32_t KeyCount = 36;
  static constexpr int32_t GroupCount = 12;

  TPx_MinKeyboard();

  TPx_FixedButton* ClearButton = nullptr;
  TPx_FixedButton* ChangeButton = nullptr;
  // 0-9 the digits, 10-35 the letters A-Z; each key's tag is its index.
  std::array<TPx_Button*, KeyCount> Keys{};
  // The cell (1-12) of each key group.
  std::array<uint8_t, GroupCount> GroupOrder{};

  // Shuffles, then shows.
  void Show() override;
  // Hides itself once the login window is gone.
  void Frame(TPx_HInputDevice* Device) override;
  // Appends the key's character to the password editor. The editor's limit
  // on typed characters is not applied here.
  void KeyClick(int32_t index);
  void ChangeClick();
  void ClearClick();
  // A new arrangement of the groups.
  void Shuffle();
  // Places every key at its group's cell.
  void Arrange();
};

// The character of key index: the digit for 0-9, a capital letter for
// 10-35.
char KeyCharacter(int32_t index);

extern TPx_MinKeyboard* Px_MinKeyboard;
