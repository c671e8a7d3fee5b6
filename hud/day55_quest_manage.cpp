/*
 * Draws those of the three quiz windows that exist and turns the verdict byte of a message into a
 * text for the message panel.
 */
#include "hud/day55_quest_manage.h"

#include "core/body_reader.h"
#include "hud/day55_easy_form.h"
#include "hud/day55_hard_question.h"
#include "hud/day55_question_form.h"
#include "platform/codepage.h"
#include "ui/talk_msg_form_plus.h"

TLv_Day55QuestManage* Lv_Day55QuestManage = nullptr;

namespace {
constexpr int32_t Day55VerdictMs = 5000;
}

// The order matters where windows overlap, as a later one is painted over an earlier one.
void TLv_Day55QuestManage::DrawDay55QuizForms() {
  if (Lv_day55QuestionForm) Lv_day55QuestionForm->Draw();
  if (Lv_day55hardQuestion) Lv_day55hardQuestion->Draw();
  if (Lv_Day55EasyForm) Lv_Day55EasyForm->Draw();
}

void TLv_Day55QuestManage::ShowResult(const std::string& data) {
  const std::string comfort =
      cp874("มีรางวัลปลอบใจมอบให้เจ้า จำไว้นะว่าถ้ามีเวลาว่างก็ศึกษาหาความรู้เพิ่มเติมให้มากไว้");
  std::string text;
  // Verdicts 1 and 2 are followed by the comfort text on a line of its own, 3 is the win and
  // stands alone, and any other value shows nothing.
  switch (TBodyReader::Message(data, 1).U8()) {
    case 1:
      text = cp874("เอ่อ... จอมยุทธน้อยเป็นคนมีน้ำใจจริงๆ แม้แต่คำถามง่ายๆ ยังตอบผิด") + "\r" + comfort;
      break;
    case 2:
      text = cp874("หลงคิดว่าเจ้าเป็นคนร่ำเรียนหนังสือ ที่แท้ก็เป็นแค่พวกกระจอก โธ่เอ๊ย...") + " \r" + comfort;
      break;
    case 3:
      text = cp874("เก่งกาจจริงๆ ของรางวัลเจ้าสมควรได้ไป  ยินดีด้วย ขอแสดงความยินดี");
      break;
    default:
      return;
  }
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(text, Day55VerdictMs, true);
}
