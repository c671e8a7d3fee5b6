#include "ui/talk_msg_form.h"

#include "core/wire_transport.h"

TTalkMsgForm* TalkMsgForm = nullptr;

namespace {
// Notices to the player stand without a speaker's prefix: their own first
// ":" starts the part that is checked, as it would in a prefixed line.
constexpr uint8_t PlainNoticeChannel = 10;

std::string CheckedPart(const std::string& text, uint8_t channel) {
  if (channel != PlainNoticeChannel) return text;
  const size_t colon = text.find(':');
  return colon == std::string::npos ? text : text.substr(colon + 1);
}
}  // namespace

void TTalkMsgForm::AddTalk(int32_t speakerId, const std::string& text, uint8_t channel) {
  if (!TFCtrl::IsNotTaboo(CheckedPart(text, channel))) return;
  Lines.push_back({speakerId, text, channel});
}
