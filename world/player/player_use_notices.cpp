// The refusals of an item use and of setting up a stall, and the answer to the server's check
// question.
#include <cstdint>
#include <string>

#include "core/body_reader.h"
#include "core/protocol.h"
#include "core/settings.h"
#include "platform/codepage.h"
#include "ui/talk_msg_form_plus.h"
#include "world/player/player.h"

namespace {
void ShowRefusal(const char* text, uint32_t ms) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(text), int32_t(ms));
}
}  // namespace

void TPlayer::ReceiveUseRefusal(const std::string& data) {
  switch (TBodyReader::Message(data, 1).U8()) {
    case 1:
      ShowRefusal("ไม่สามารถใช้ยาเสริมฤทธิ์กับขุนพลนี้", 2000);
      break;
    case 2:
      ShowRefusal("ไม่สามารถตั้งแผงที่นี่", 1200);
      break;
    case 3:
      ShowRefusal("ค่าประสบการณ์เต็มถึงขีดสุดแล้ว ", 1200);
      break;
    default:
      break;
  }
}

void TPlayer::ReceiveStallFailure(const std::string& data) {
  if (TBodyReader::Message(data, 1).U8() == 1) ShowRefusal("ตั้งแผงค้าขายล้มเหลว", 1500);
}

void TPlayer::AnswerCheck() {
  CheckByte = uint8_t(Experience & 0xFF) ^ ClientSettings.CheckByteMask;
  if (FConnect) FConnect->Send(25, 41);
}
