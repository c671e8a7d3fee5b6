/*
 * Builds the rules text of the big/small game once, in the constructor: the converted lines are
 * joined with a carriage return between them, none after the last, and handed to SetRules as one
 * string.
 */
#include "games/bi_da_xiao_help.h"

#include "platform/codepage.h"

TOy_BiDaXiaoHelp* Oy_BiDaXiaoHelp = nullptr;

TOy_BiDaXiaoHelp::TOy_BiDaXiaoHelp() {
  Name = "BiDaXiaoHelp";
  std::string rules;
  for (const char* line :
       {" คำอธิบายพนันใหญ่เล็ก:", " 1,วิธีเล่นคือลูกเต๋า3ลูก",
        " 2,เจ้ามือเป็นฝ่ายเขย่าลูกเต๋า ผู้เล่นเลือกพนันคะแนนรวมลูกเต๋าว่าใหญ่", "    หรือเล็ก",
        " 3,คะแนนรวมเป็น3~10ถือเป็นเล็ก 11~18เป็นใหญ่", " 4,วงเงินพนันขั้นต่ำคือ10ทอง ขั้นสูงคือ1000ทอง",
        " 5,สัดส่วนแพ้เป็น1:1", " 6,ระหว่างการเล่นสามารถเลิกเล่นออกจากบ่อนพนันได้ทุกเวลา"}) {
    if (!rules.empty()) rules += '\r';
    rules += cp874(line);
  }
  SetRules(rules);
}
