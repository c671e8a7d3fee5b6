#pragma once
// TPx_CharMsg: the list of the chat window. It keeps the messages before
// wrapping (at most 100, cut back to the 50 newest), wraps each into lines
// at its width in characters, draws every line in its channel's colour and
// can fill from the bottom; only its left 80 pixels, where the speakers'
// names stand, take the mouse.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/select_text.h"

class TPx_CharMsg : public TPx_SelectText {
 public:
  explicit TPx_CharMsg(TPx_GrBasic* AParent = nullptr);

  struct TMessage {
    uint8_t Channel = 0;
    int32_t SpeakerId = 0;
    std::string Text;
  };
  static constexpr size_t MaxMessages = 100;
  static constexpr size_t KeptMessages = 50;
  static constexpr size_t ChannelCount = 12;

  int32_t WrapChars = 0;
  std::vector<TMessage> Messages;
  std::vector<uint8_t> Channels;  // parallel to Lines
  bool TopAligned = true;
  std::vector<int32_t> SpeakerIds;  // parallel to Lines
  std::array<uint16_t, ChannelCount> ChannelColors{};

  void AddMessage(const std::string& Text, uint8_t Channel, bool Indent, int32_t SpeakerId);
  virtual void AddLine(const std::string& Text, uint8_t Channel, int32_t SpeakerId);
  virtual void InsertLine(const std::string& Text, int32_t Index, uint16_t Id);
  void Delete(int32_t Index) override;
  void Clear() override;
  void ClearMessages();
  void SetChannelColor(uint8_t Channel, uint16_t Colour);

  void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) override;
  bool HitTest(int32_t X, int32_t Y) override;
  void Frame(TPx_HInputDevice* Device) override;
  void Draw() override;

  // True while the lines are fewer than the rows and stand at the bottom.
  bool FillsFromBottom() const { return !TopAligned && GetCount() < VisibleLines; }
  // Screen y of the first drawn line.
  int32_t FirstRowY() const;
};
