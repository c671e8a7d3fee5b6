/*
 * Poses the choice after the first stage: old lines and answers are cleared, then a fixed question
 * with two answers goes to TakeQuestion, and the message data is not read.
 */
#include "hud/day55_easy_form.h"

#include "platform/codepage.h"

TLv_Day55EasyForm* Lv_Day55EasyForm = nullptr;

void TLv_Day55EasyForm::ShowStageChoice(const std::string&) {
  MemoLines.clear();
  Answers.clear();
  TakeQuestion(cp874("ขอแสดงความยินดีที่ผ่านด่านเต่าเทพพยากรณ์ "
                     "รีบไปทดสอบเต่าเทพปฏิภาณคว้ารางวัลใหญ่เถอะ"),
               {cp874("ข้าต้องการประลองกับเต่าเทพปฏิภาณเอารางวัลใหญ่ต่ออีก"),
                cp874("ไม่ละ ข้าต้องรีบไปร่วมการแข่งเรือมังกร รีบเอารางวัลมาให้ข้าเถอะ")});
}
