#pragma once
// TPx_SelectTextPlus: a text list that keeps the texts it was given (the
// last 100) and wraps them into lines at its width, wrapping them again
// when it is resized. The task and officer windows use it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/select_text.h"

// What the list keeps of one added text besides the text itself.
struct TPx_MessageInfo {
  uint8_t LineCount = 0;  // lines it was wrapped into
  uint16_t Colour = 0;
  int32_t Value = 0;
};

class TPx_SelectTextPlus : public TPx_SelectText {
 public:
  explicit TPx_SelectTextPlus(TPx_GrBasic* AParent = nullptr) : TPx_SelectText(AParent) {}

  static constexpr size_t MaxMessages = 100;

  int32_t WrapChars = 0;  // characters per line: Width div 8
  std::vector<std::string> Messages;
  std::vector<TPx_MessageInfo> MessageInfo;  // parallel to Messages
  bool TopAligned = true;

  // The text wrapped at the list's width and split at carriage returns;
  // with Indent, its lines after the first start with four spaces. The
  // oldest kept text is forgotten past MaxMessages; its lines stay.
  void AddText(const std::string& Text, uint16_t Colour, bool Indent, int32_t Value);

  void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) override;
  void Delete(int32_t Index) override;
  void Clear() override;
  void Draw() override;
  // Only the left 50 pixels take the mouse, and only with PixelHitTest off.
  bool HitTest(int32_t X, int32_t Y) override;
};
