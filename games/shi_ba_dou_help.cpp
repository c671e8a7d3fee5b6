/*
 * Builds the three-dice rules text once, in the constructor, and hands it to the shared rules
 * window helpers, which also lay out the parts and draw the icon.
 */
#include "games/shi_ba_dou_help.h"

#include <string>

#include "platform/codepage.h"

TNz_ShiBaDouHelp* Nz_ShiBaDouHelp = nullptr;

TNz_ShiBaDouHelp::TNz_ShiBaDouHelp() {
  Name = "Nz_ShiBaDouHelp";
  SetupRulesWindow(*this, Parts);
  std::string text;
  // The second rule is two adjacent literals with no comma between them, so they form one line.
  for (const char* line : {
           "กฏการทอดลูกเต๋า:",
           "1.ใช้ลูกเต๋า 3 ลูก",
           "2.ต้องมีลูกเต๋าอย่างน้อย 2 ลูกที่แต้มเท่ากัน แล้วนับแต้มของลูกที่สาม ถ้าไม่มีคู่ให้ทอดใหม่"
           "จนกว่าจะได้คู่ ลูกเต๋า 3 ลูกแต้มเท่ากันเรียกว่าสี",
           "3.เงินพนันขั้นต่ำ 100 ทอง ขั้นสูง 10000 ทอง",
           "4.คลิกที่เงินพนันเพื่อเปลี่ยนจำนวนเงินพนันได้",
           "5.ผู้เล่นทอดก่อน เจ้ามือทอดทีหลัง",
           "6.แต้มสูงกว่าเป็นฝ่ายชนะ",
           "7.ชนะได้ 1:1 ทอดได้สีชนะทันทีได้ 1:3",
           "8.แต้มเท่ากันถือว่าเจ้ามือชนะ",
           "9.ออกจากเกมได้ทุกเวลา แต่ถ้าออกหลังจากทอดแล้วถือว่าเจ้ามือชนะ",
       }) {
    // The separator goes before each line but the first, so the text has no empty line at either
    // end.
    if (!text.empty()) text += '\r';
    text += cp874(line);
  }
  SetRulesText(Parts, text);
}

void TNz_ShiBaDouHelp::Draw() {
  TPx_Form::Draw();
  DrawRulesIcon(*this, Parts);
}
