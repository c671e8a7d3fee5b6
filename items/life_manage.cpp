/*
 * Turns the server's arena messages into notices for the player. RevArena and RevRanking only show
 * text, as chat lines or short panel messages, and keep nothing; ReadNumber stores the count of
 * survivors in AliveCount.
 */
#include "items/life_manage.h"

#include <array>

#include "core/body_reader.h"
#include "platform/codepage.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"

TLifeManage* LifeManage = nullptr;

namespace {
// Without a chat window the line is dropped.
void ArenaChat(const std::string& text) {
  if (TalkMsgForm) TalkMsgForm->AddTalk(0, text, 0);
}

// Indexed by the message kind less 3, so the order must follow kinds 3 to 6.
constexpr std::array<const char*, 4> ArenaShortTexts{
    "ไม่สามารถเข้าเวทีประลองเพื่อความอยู่รอดชั่วคราว",
    "จำนวนการตายของท่านถึงขีดจำกัดแล้ว ยินดีต้อนรับมาร่วมท้าทายใหม่ครั้งหน้า",
    "ยังไม่ถึงกำหนดเวลาเปลี่ยนฉาก",
    "เวลาลงชื่อเกาะไถ่ทัณฑ์ยุติแล้ว",
};
}  // namespace

void TLifeManage::ReadNumber(const std::string& data) {
  AliveCount = BodyAt(data, 2).U16();
}

void TLifeManage::RevArena(const std::string& data) {
  const uint8_t kind = BodyAt(data, 2).U8();
  if (kind == 1)
    ArenaChat(
        cp874("ท่านผู้เล่นที่รักทั้งหลาย  เวทีประลองไถ่ทัณฑ์อันตื่นเต้นเร้าใจได้เริ่มต้นขึ้นแล้ว "
              "ผู้เล่นที่ต้องการสมัครเข้าร่วมโปรดเคลื่อนย้ายไปลานประลองไถ่ทัณฑ์ "));
  else if (kind == 2)
    ArenaChat(
        cp874("ท่านผู้เล่นที่รักทั้งหลาย  เวทีประลองไถ่ทัณฑ์ได้ยุติลงแล้ว "
              "ขอบคุณทุกท่านที่เข้าร่วมอย่างอุ่นหนาฝาคั่ง"));
  else if (kind >= 3 && kind <= 6 && Px_MsgPanel)
    Px_MsgPanel->ShowMessage(cp874(ArenaShortTexts[kind - 3u]), 2000);
}

void TLifeManage::RevRanking(const std::string& data) {
  TBodyReader r = BodyAt(data, 2);
  // Entries past the third rank are still read, since each must be consumed to reach the next.
  for (size_t n = 0; n < MaxRankingEntries && r.Remaining() >= 2; ++n) {
    const uint8_t rank = r.U8();
    const uint8_t length = r.U8();
    // A length beyond the end of the body is cut to what remains.
    const std::string name = r.Block(std::min<size_t>(length, r.Remaining()));
    // The rank test also keeps the digit conversion to a single character.
    if (rank >= 1 && rank <= 3) ArenaChat(cp874("อันดับ ") + char('0' + rank) + ":" + name);
  }
}
