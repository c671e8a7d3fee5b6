#pragma once
// TPx_MoralForm: the pentagon window (global Px_MoralForm, made by the start-up loader): five
// army values of the character the status window shows, drawn as a filled pentagon and listed
// as numbers.
#include <array>
#include <cstdint>

#include "platform/types.h"
#include "ui/button.h"
#include "ui/form.h"

class TPx_MoralForm : public TPx_FixedForm {
 public:
  TPx_MoralForm();

  // A value of the full scale lies 80 pixels from the centre.
  static constexpr int32_t FullScale = 5000;
  static constexpr TPoint Centre{109, 145};
  std::array<int32_t, 5> Values{};
  std::array<TPoint, 5> Corners{};  // offsets from the centre
  int32_t IconPicture = -1;
  uint8_t TextStyle = 0;
  TPx_FixedButton SmallCloseButton;
  TPx_FixedButton CloseButton;

  // Ignored unless 0 <= index <= 4.
  void SetValue(int32_t index, int32_t value);
  static TPoint CornerOffset(int32_t index, int32_t value);
  void SetTextColor(uint16_t Colour) override;
  void Draw() override;
};

extern TPx_MoralForm* Px_MoralForm;
