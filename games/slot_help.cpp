/*
 * Replaces the text of the inherited rules window with the slot machine's help, one paragraph per
 * rule.
 */
#include "games/slot_help.h"

#include <string>

#include "platform/codepage.h"

TNz_SlotHelp* Nz_SlotHelp = nullptr;

TNz_SlotHelp::TNz_SlotHelp() {
  Name = "Nz_SlotHelp";
  // The price in the first rule comes from CoinPoints, so changing the constant changes the text
  // too.
  std::string text = cp874("คำอธิบายเรื่อง Slot Machine?") + '\r' +
                     cp874("1.เหรียญหนึ่งเหรียญ (เงินรื่นรมย์) ใช้ ") + std::to_string(CoinPoints) +
                     cp874(" แต้ม แลกได้ที่ร้านค้าแต้ม");
  for (const char* line : {
           "2.กดใส่เหรียญครั้งละหนึ่งเหรียญ ใส่แล้วยกเลิกไม่ได้",
           "3.ปุ่มเปลี่ยนรางวัลเปลี่ยนรางวัลในช่องได้ ครั้งเดียวต่อการเล่นหนึ่งครั้ง",
           "4.หมุนหนึ่งครั้งต้องมีช่องว่างในกระเป๋าหนึ่งช่อง ใช้เหรียญที่ใส่หนึ่งเหรียญ ได้รางวัลหนึ่งชนิด",
           "5.หมุนแบบเดิมพันต้องมีช่องว่างในกระเป๋าสองช่อง ใช้สองเหรียญ ได้รางวัลหนึ่งชนิดจำนวนสองเท่า",
       }) {
    // The text already holds the title and first rule, so every further line can start with a
    // separator.
    text += '\r';
    text += cp874(line);
  }
  SetRulesText(Parts, text);
}
