// The server's notices to the player through the dispatcher: every notice
// of 23/57, 25/31-32, 61/4, 61/10-11, 23/79, 23/116, 37/3-5 and 16/7 to its
// outlet (chat window, message panel or question panel) with its text and
// time.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/settings.h"
#include "platform/codepage.h"
#include "social/send_mail_form.h"
#include "tests/kit/dispatch_fixture.h"
#include "tests/kit/message_text.h"
#include "tools/body_builder.h"
#include "ui/char_msg.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/w_hum_manage.h"
#include "world/events/event_manage.h"
#include "world/events/map_npc.h"
#include "world/player/player.h"
#include "world/sky/effect_manage.h"

namespace {
// Each table row pairs a raw message body with the outlet, words and display time expected once
// the dispatcher has handled it, and one parameterised test runs through the rows. The fixture
// hides both panels first, so a panel that is visible after Receive was opened by the message.
// Results are read from three global objects: Px_MsgPanel, Px_AskPanel and the list of
// TalkMsgForm. A second group of tests reuses the fixture without the table for what a row cannot
// express: the speaker beside a question, flags on the player and the mail window, and messages
// that give several chat lines.
constexpr int32_t NoticesOwnId = 5000;

// ChatBesidePanel: the chat line of a notice that the message panel shows as well.
enum class Shown { Chat, ChatBesidePanel, ChatNotice, OwnChat, Panel, Ask, Nothing };

// One row of the table. The outlet decides which of the other fields are compared: a Panel row
// uses text and ms, an Ask or chat row uses text alone, and a Nothing row uses neither. A notice
// that reaches two outlets needs two rows with the same body, as n39_1 for the panel and
// n39_1_chat for the chat line.
struct PlayerNoticeCase {
  // Becomes the last part of the test's name, so it must be unique in the table and keep to
  // letters, digits and underscores, as GoogleTest requires of generated names.
  const char* name;
  std::string body;  // from the code byte on
  Shown outlet;
  // Held without the announcement prefix: the test adds it for Chat, ChatBesidePanel and OwnChat
  // rows and compares ChatNotice, panel and question texts as they stand. The comparison is exact,
  // so double spaces, trailing spaces and \r count too.
  std::string text;  // UTF-8
  // Compared with the panel's DisplayTime on Panel rows only; the other rows carry 0. The time
  // differs between notices: flower3 expects 1500, once1 1200 and once2 2000.
  uint32_t ms;
};
// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of the struct. Without it a failing row would be printed as a dump of the struct's bytes.
void PrintTo(const PlayerNoticeCase& c, std::ostream* os) {
  *os << c.name;
}

// Builds the body of message 23/57 from the notice number and one more byte. In notices such as 14
// that byte selects the wording, while for notice 56 it is the index of a role in MapNpcs, as the
// speaker test further down shows. Rows whose name ends in _any pass 1. Notices with more data,
// such as 64/4 with its U32, are built with TBodyBuilder directly.
std::string Notice(uint8_t number, uint8_t variant) {
  return TBodyBuilder(23, 57).U8(number).U8(variant);
}

// The rows are built on the first call and kept until the program ends, so the returned reference
// stays valid for the callers.
const std::vector<PlayerNoticeCase>& NoticeCases() {
  // Several rows check computed text. hero_attributes sends 1, 2 and 3 and expects the total 6
  // before the parts; hero_skills sends 10, 0 and 5 and expects 15, with the zero part still
  // listed. arena_groups sends the count 2 with groups 4 and 9, then two zero counts, and expects
  // one line, for rank 1. Nothing rows mark the edges: variant 4 of notice 14, notice 68, or title
  // 5 in 23/79 where 4 is announced.
  static const std::vector<PlayerNoticeCase> cases = {
      {"n1_any", Notice(1, 1), Shown::Chat,
       "ผู้เล่นที่รักทุกท่าน กิจกรรมแจกอั่งเปาเริ่มต้นแล้ว ต้องการได้ก็ต้องรีบหน่อยนะ ช้าไปก็ไม่ทันการแล้ว", 0},
      {"n2_any", Notice(2, 1), Shown::Chat, "ผู้เล่นที่รักทุกท่าน กิจกรรมแจกอั่งเปาเริ่มยุติแล้ว", 0},
      {"n3_any", Notice(3, 1), Shown::Chat,
       "ผู้เล่นที่รักทุกท่าน กิจกรรมฉลองเทศกาลไหว้บ๊ะจ่างกินบ๊ะจ่าง สะสมไข่มุกศักดิ์สิทธิ์เริ่มต้นแล้ว", 0},
      {"n4_any", Notice(4, 1), Shown::Chat,
       "ผู้เล่นที่รักทุกท่าน กิจกรรมฉลองเทศกาลไหว้บ๊ะจ่างกินบ๊ะจ่าง สะสมไข่มุกศักดิ์สิทธิ์ยุติแล้ว", 0},
      {"n5_any", Notice(5, 1), Shown::Chat,
       "กิจกรรมฮัลโลวีนเริ่มต้นแล้วนะ  รีบเข้าไปขอท็อฟฟี่จอมกวนจากจอมมารที่อยู่ในสุสานเถอะ "
       "เชิญผู้เล่นไปสอบถามรายละเอียดกิจกรรมจากนักพรตหยุนอิ๋วที่ซากเมืองป๋อไห่",
       0},
      {"n6_any", Notice(6, 1), Shown::Chat,
       "กิจกรรมฮัลโลวีนยุติแล้ว จอมมารกลับวังไปแล้ว ขอให้ทุกคนแฮปปี้วันฮัลโลวีน", 0},
      {"n7_any", Notice(7, 1), Shown::Chat, "ไข่มุกเสียหายระหว่างหลอมรวม", 0},
      {"n8_any", Notice(8, 1), Shown::Chat,
       "ผู้เล่นที่รักทุกท่าน ลานกว้างจัวจวิ้นจะจัดกิจกรรมอั่งเปาปีระกาตกจากสวรรค์ "
       "ผู้เล่นที่สนใจโปรดรีบมาลานกว้างจัวจวิ้นด่วนนะ!",
       0},
      {"n9_any", Notice(9, 1), Shown::Chat, "ปีใหม่กำลังจะมาถึงแล้ว พวกเรามาร่วมกันนับถอยหลัง!", 0},
      {"n10_any", Notice(10, 1), Shown::Chat,
       "HAPPY NEW YEAR! VE dovovu  ขออวยพรให้ผู้เล่นทุกท่านสำเร็จสมหวังทุกประการในปีใหม่นี้!", 0},
      {"n11_any", Notice(11, 1), Shown::Chat,
       "กิจกรรมอั่งเปาปีใหม่ตกจากสวรรค์เริ่มต้นขึ้นแล้ว ผู้เล่นที่สนใจโปรดรีบไปที่ฉากกิจกรรม", 0},
      {"n12_any", Notice(12, 1), Shown::Chat,
       "กิจกรรมอั่งเปาปีใหม่ตกจากสวรรค์ยุติแล้ว ขอบคุณผู้เล่นทุกท่านที่มาร่วมอย่างอบอุ่น  "
       "ขออวยพรให้ผู้เล่นทุกท่านสำเร็จสมหวังทุกประการในปีใหม่นี้!",
       0},
      {"n13_any", Notice(13, 1), Shown::Chat,
       "ซองแดงฉลองข้ามปีกำลังจะร่วงหล่นจากฟากฟ้าแล้ว จะทิ้งไอเท็มก็รออีกสักครู่นะ!", 0},
      {"n14_1", Notice(14, 1), Shown::Chat,
       "สวัสดี ผู้เล่นเกมที่รักทุกท่าน  กิจกรรมของเทศกาลสงกรานต์ได้เริ่มต้นแล้วขณะนี้\r ขอให้ผู้เล่นทุกท่าน "
       "จงรีบเก็บรวบรวมไอเท็มของ เพื่อนำไปแลกเป็นของรางวัลกับ พนักงานQX\r ที่อยู่ ณ ลานกว้างจัวจวิ๋นด้วยเถิด!",
       0},
      {"n14_2", Notice(14, 2), Shown::Chat,
       "กิจกรรมเทศกาลสงกรานต์ ใกล้จะจบลงแล้ว ผู้เล่นทุกท่านโปรดรีบแลกของรางวัลให้เสร็จสิ้นก่อนเวลา!", 0},
      {"n14_3", Notice(14, 3), Shown::Chat,
       "กิจกรรมเทศกาลสงกรานต์ จบอย่างสมบูรณ์แล้ว ขอบพระคุณผู้เล่นทุกท่านที่เข้าร่วมกิจกรรม\r และ "
       "ขออวยพรให้ผู้เล่นทุกท่านมีความสุขในเทศกาลสงกรานต์ !",
       0},
      {"n21_any", Notice(21, 1), Shown::Chat,
       "ผู้เล่นที่รักทุกท่าน กิจกรรมเทศกาลคริสมาสต์เริ่มต้นขึ้นแล้ว เชิญรีบไปเข้าร่วมปาร์ตี้คริสมาสต์ที่ดินแดนหิมะคริสมาสต์ข้างๆ "
       "หลูหลงโข่วเถอะ",
       0},
      {"n22_any", Notice(22, 1), Shown::Chat,
       "ผู้เล่นที่รักทุกท่าน กิจกรรมเทศกาลคริสมาสต์ยุติลงแล้ว ขอบคุณผู้เล่นทุกท่านที่เข้าร่วม พบกันใหม่ปีหน้า", 0},
      {"n23_any", Notice(23, 1), Shown::Chat,
       "กิจกรรมผู้ชนะแห่งสะพานผ่านแดนเริ่มต้นขึ้นแล้ว ผู้เล่น 100 คนแรกที่เอาชนะกงซุนจั้นข้ามสะพานผ่านแดนได้ "
       "จะได้รับรางวัลตามลำดับในวันที่ 28 กันยายน เวลา 20:00 น ตามลำดับนะ!",
       0},
      {"n24_any", Notice(24, 1), Shown::Chat,
       "กิจกรรมผู้ชนะแห่งสะพานผ่านแดนกำลังจะยุติแล้ว, ขอบคุณทุกท่านที่เข้าร่วมอย่างคึกคัก!", 0},
      {"n25_any", Notice(25, 1), Shown::Chat,
       "กิจกรรมผู้ชนะแห่งทหารบ้านเริ่มต้นแล้ว, ผู้เล่น 10 คนแรกที่ทำภารกิจกองทัพทหารบ้านสำเร็จก่อน "
       "จะได้รางวัลที่น่าตื่นตาตื่นใจโดยตามลำดับ!",
       0},
      {"n26_any", Notice(26, 1), Shown::Chat, "ผู้ชนะแห่งทหารบ้านได้ยุติลงแล้ว, ขอบคุณทุกท่านที่เข้าร่วมอย่างคึกคัก!",
       0},
      {"n27_any", Notice(27, 1), Shown::Chat,
       "เมืองผีเฟิงตูอันน่าสะพรึงกลัวเปิดแล้ว "
       "ผู้เล่นทุกท่านรีบชักชวนสหายเดินทางไปด่านประตูปิศาจหานักพรตอี้อิวจับรางวัลใหญ่กันเถอะ ",
       0},
      {"n28_any", Notice(28, 1), Shown::Chat, "กิจกรรมเมืองผีเฟิงตูยุติลงแล้ว", 0},
      {"n29_any", Notice(29, 1), Shown::Panel, "กิจกรรมเมืองผีเฟิงตูยุติลงแล้ว", 2000},
      {"n30_any", Notice(30, 1), Shown::Chat,
       "แล้วช่วยกันรักษาความสะอาด อย่าลืมเอากระดูกที่กินเหลือกับขยะของทุกคนกลับไปด้วย", 0},
      {"n31_any", Notice(31, 1), Shown::Chat,
       "งานเนื้อย่างไหว้พระจันทร์ของปีนี้ยุติลงแล้ว ขอบคุณท่านที่เข้าร่วมอย่างครึกครื้น", 0},
      {"n32_any", Notice(32, 1), Shown::Panel,
       "งานเนื้อย่างไหว้พระจันทร์ของปีนี้ยุติลงแล้ว ขอบคุณท่านที่เข้าร่วมอย่างครึกครื้น", 2000},
      {"n33_any", Notice(33, 1), Shown::Panel, "ระดับของท่านไม่เพียงพอ ไม่สามารถเข้าร่วมงานเนื้อย่าง", 2000},
      {"n34_any", Notice(34, 1), Shown::Panel, "บนตัวท่านไม่มีถุงเนื้อย่าง", 2000},
      {"n35_any", Notice(35, 1), Shown::Panel, "ช่องสิ่งของของท่านเต็มแล้ว พักผ่อนสักครู่เถอะ", 2000},
      {"n36_any", Notice(36, 1), Shown::Panel, "ท่านต้องลงจากม้าก่อนจึงจะย่างเนื้อได้", 2000},
      {"n37_any", Notice(37, 1), Shown::Chat,
       "งานเนื้อย่างไหว้พระจันทร์ QX เริ่มต้นขึ้นแล้ว ทางเข้าอยู่ในสวนท้อเมืองจัวจวิ้น "
       "ในงานนอกจากมีเนื้อย่างจากหลายประเทศให้ผู้เล่นลิ้มลองแล้ว ยังได้จัดเตรียมดอกไม้ไฟกับลูกบอลน้ำมอบให้ทุกท่านด้วย",
       0},
      {"n38_any", Notice(38, 1), Shown::Panel, "เวลาแปลงกายไม่สามารถย่างเนื้อ", 2000},
      {"n39_1", Notice(39, 1), Shown::Panel, "ได้รับคะแนน skill1คะแนน", 2000},
      {"n39_1_chat", Notice(39, 1), Shown::ChatBesidePanel, "เพราะแลกไข่มุกฟ้า,ได้รับคะแนน skill1คะแนน",
       0},
      {"n39_2", Notice(39, 2), Shown::Panel, "ได้รับคะแนนพลังปัญญา3คะแนน", 2000},
      {"n39_2_chat", Notice(39, 2), Shown::ChatBesidePanel, "เพราะแลกไข่มุกฟ้า,ได้รับคะแนนพลังปัญญา3คะแนน",
       0},
      {"n39_3", Notice(39, 3), Shown::Panel, "ได้รับคะแนนพลังโจมตี3คะแนน", 2000},
      {"n39_3_chat", Notice(39, 3), Shown::ChatBesidePanel, "เพราะแลกไข่มุกฟ้า,ได้รับคะแนนพลังโจมตี3คะแนน",
       0},
      {"n40_1", Notice(40, 1), Shown::Panel, "คะแนนพลังเกินขีดจำกัดบน", 2000},
      {"n40_2", Notice(40, 2), Shown::Panel, "คะแนนพลังปัญญาเกินขีดจำกัดบน", 2000},
      {"n41_any", Notice(41, 1), Shown::Panel, "กิจกรรมดนตรีคริสมาสต์ยุติลงแล้ว", 2000},
      {"n42_any", Notice(42, 1), Shown::Panel,
       "ของขวัญเทศกาลคริสมาสต์แจกหมดแล้ว ขอให้ท่านสุขสันต์เทศกาลคริสมาสต์", 2000},
      {"n43_2", Notice(43, 2), Shown::Chat,
       "กิจกรรมเทศกาลคริสมาสต์ยุติแล้ว ขอบคุณผู้เล่นทุกท่านที่เข้าร่วมอย่างครึกครื้น", 0},
      {"n44_1", Notice(44, 1), Shown::Chat,
       "กิจกรรมเทศกาลขนมอี๋เริ่มต้นแล้ว ทุกท่านรีบไปข้างกำแพงเมืองจัวจวิ้น หาธิดาเง็กเซียนเถอะ", 0},
      {"n44_2", Notice(44, 2), Shown::Chat, "กิจกรรมเทศกาลขนมอี๋ยุติลงแล้ว ขอบคุณทุกท่านที่เข้าร่วม", 0},
      {"n44_3", Notice(44, 3), Shown::Panel, "กิจกรรมเทศกาลขนมอี๋ยุติลงแล้ว ขอบคุณทุกท่านที่เข้าร่วม", 2000},
      {"n45_any", Notice(45, 1), Shown::Panel, "ที่ว่างเรือรบของท่านไม่เพียงพอ", 2000},
      {"n46_any", Notice(46, 1), Shown::Panel, "ท่านไม่มีค่าทรัพย์สิน ไม่สามารถฟื้นฟู", 2000},
      {"n47_any", Notice(47, 1), Shown::Chat, "เรือรบของท่านถูกทำลายแล้ว", 0},
      {"n48_any", Notice(48, 1), Shown::Panel, "ท่านไม่ต้องการฟื้นฟู", 2000},
      {"n50_any", Notice(50, 1), Shown::Panel, "ทุกคืนวันพุธเวลา7:00ถึง9:00มีการแข่งขันเวทีประลองเซียนนะ",
       2000},
      {"n51_1", Notice(51, 1), Shown::Panel, "กิจกรรมเทศกาลตวนอู่ได้ยุติลงแล้ว! ขอบคุณทุกท่านที่เข้าร่วมสนุก!",
       2000},
      {"n51_2", Notice(51, 2), Shown::Chat,
       "กิจกรรมเทศกาลตวนอู่ประจำปีนี้เริ่มต้นขึ้นแล้ว ความรักอันสัตย์ซื่อของสวี่เซียนกับไป๋ซู่เจิน  "
       "การปกป้องอย่างสุดชีวิตของเสี่ยวชิง ฝาไห่ผู้ชั่วร้าย รวมเป็นเรื่องราวความรักอันซึ้งใจ ผู้เล่นทั้งหลาย "
       "รีบไปประตูเมืองจัวจวิ้นดูว่าเรื่องราวเป็นอย่างไรกันแน่นะ",
       0},
      {"n51_3", Notice(51, 3), Shown::Chat,
       "กิจกรรมเทศกาลตวนอู่ประจำปีนี้ยุติแล้ว ขอบคุณทุกท่านที่เข้าร่วมสนุกอย่างคึกคัก "
       "หวังว่าจะได้พบกับทุกท่านอีกในเทศกาลตวนอู่ปีหน้านะ",
       0},
      {"n52_1", Notice(52, 1), Shown::Chat,
       "เทศกาลความรัก7ค่ำประจำปีมาถึงอีกครั้งหนึ่งแล้ว ปีนี้หนุ่มเลี้ยงวัวตัดสินใจขอสาวทอผ้าแต่งงาน "
       "จะต้องพบอุปสรรคอะไรบ้างนะ? ผู้เล่นที่อยากช่วยเหลือหนุ่มเลี้ยงวัว รีบไปประตูเมืองจัวจวิ้นหาปาโต้เยาคิวปิดเถอะ",
       0},
      {"n52_2", Notice(52, 2), Shown::Chat,
       "กิจกรรมเทศกาลความรัก7ค่ำประจำปีนี้ยุติแล้ว  ขอให้ทุกท่านสุขสันต์ในเทศกาลความรัก", 0},
      {"n52_3", Notice(52, 3), Shown::Chat,
       "กิจกรรมในเทศกาลความรักใกล้ยุติแล้ว ผู้เล่นที่ยังทำภารกิจไม่เสร็จ โปรดรีบเร่งมือหน่อยนะ "
       "ถ้ากิจกรรมยุติลงแล้วจะไม่มีรางวัลให้ภายหลัง สุดท้ายนี้ขอให้ทุกท่านสุขสันต์ในเทศกาลความรัก",
       0},
      {"n53_1", Notice(53, 1), Shown::Chat,
       "เทศกาลความรัก7ค่ำประจำปีนี้มาถึงแล้ว ท่านจะมีโอกาสได้รับนกสี่เชี่ยซึ่งเป็นสัญลักษณ์แห่งความสุขในเทศกาลนี้ "
       "ที่จัวจวิ้นมีหนุ่มเลี้ยงวัวผู้โศกเศร้าเพราะพิษรัก และยังมีสาวทอผ้าที่เฝ้ารอคอยด้วยความคิดถึง "
       "ผู้เล่นทั้งหลายรีบไปช่วยพวกเขาเถอะ",
       0},
      {"n53_2", Notice(53, 2), Shown::Chat,
       "กิจกรรมเทศกาลความรัก7ค่ำยุติแล้ว ขอบคุณทุกท่านที่เข้าร่วมสนุกอย่างคึกคัก", 0},
      {"n54_any", Notice(54, 1), Shown::Panel, "เทพโชคลาภบนตัวท่านเกินจำนวนที่กำหนดแล้ว", 2000},
      {"n55_1", Notice(55, 1), Shown::Panel, "กองทหารที่ยึดครองเมืองนี้จึงจะสามารถรับไอเท็มพิเศษ", 2000},
      {"n55_2", Notice(55, 2), Shown::Panel, "ประมุขกองทหารหรือรองประมุขกองทหารจึงจะสามารถรับไอเท็มพิเศษ",
       2000},
      {"n55_3", Notice(55, 3), Shown::Panel, "ระหว่างสงครามโจมตีเมืองดำเนินอยู่จึงจะสามารถรับไอเท็มพิเศษ",
       2000},
      {"n55_5", Notice(55, 5), Shown::Panel, "ไอเท็มพิเศษนี้จำกัดใช้เฉพาะสมาชิกฝ่ายป้องกันเมือง", 2000},
      {"n55_6", Notice(55, 6), Shown::Panel, "ไอเท็มพิเศษนี้จำกัดใช้เฉพาะแม่ทัพหรือรองแม่ทัพ", 2000},
      {"n55_7", Notice(55, 7), Shown::Panel, "ไอเท็มพิเศษนี้จำกัดใช้เฉพาะช่วงสงครามโจมตีเมือง", 2000},
      {"n55_8", Notice(55, 8), Shown::Panel, "ขออภัย คอลัมน์สิ่งของของท่านเต็มแล้ว!", 2000},
      {"n55_9", Notice(55, 9), Shown::Panel, "ทรัพยากรไม่พอ ไม่สามารถรับ", 2000},
      {"n55_10", Notice(55, 10), Shown::Ask,
       "จอมยุทธน้อย!ไอเท็มนี้ถูกท่านและเหล่าสหายในกองทัพรับไปจนหมดสิ้นแล้ว คราวหน้ามาเร็วหน่อยนะ!", 0},
      {"n57_1", Notice(57, 1), Shown::Chat,
       "เทศกาลไหว้พระจันทร์เวียนมาถึงอีกแล้ว ในค่ำคืนเทศกาลไหว้พระจันทร์ทุกปีพระจันทร์เพ็ญ "
       "กิจกรรมชมดวงจันทร์ใต้ในค่ำคืนไหว้พระจันทร์จึงได้เริ่มต้นขึ้นอีก เหล่าผู้เล่นรีบไปที่นอกบ้านน้อยเขาสวีอู๋ "
       "ดูความสนุกสนานกันเถอะ!",
       0},
      {"n57_2", Notice(57, 2), Shown::Chat,
       "พระจันทร์คืนเทศกาลไหว้พระจันทร์กลมเป็นพิเศษ ข้าฝากความคิดถึงของข้าไป "
       "กิจกรรมชมดวงจันทร์ใต้ในค่ำคืนไหว้พระจันทร์ยุติลงแล้ว ขออวยพรให้ทุกท่านมีความสุขในเทศกาลไหว้พระจันทร์",
       0},
      {"n57_3", Notice(57, 3), Shown::Ask, "อ๊า...ข้าลืมลงจากม้า!", 0},
      {"n57_4", Notice(57, 4), Shown::Panel, "เลเวลของท่านยังไม่ถึง15 ไม่สามารถเข้าร่วมกิจกรรมนี้?", 2000},
      {"n57_5", Notice(57, 5), Shown::Panel, "ช่องสิ่งของของท่านเต็มแล้ว เคลียร์สักหน่อยเถอะ!", 2000},
      {"n57_6", Notice(57, 6), Shown::Panel,
       "กิจกรรมเทศกาลไหว้พระจันทร์ยุติแล้ว!ขอบคุณทุกท่านที่เข้าร่วมอย่างคึกคัก", 2000},
      {"n58_any", Notice(58, 1), Shown::Chat,
       "เซียนฉางเอ๋อผู้ทำอาหารเป็นเลิศ และกระต่ายหยกต้องการเชิญทุกท่านกินเนื้อย่างให้อิ่มหนำสำราญ "
       "ชิมขนมเปี๊ยะท่ามกลางความหอมอบอวล ทุกท่านต้องมือเท้าเร็วหน่อยนะ!",
       0},
      {"n59_1", Notice(59, 1), Shown::Chat,
       "เทศกาลคริสมาสต์อันสนุกสนานกำลังจะมาถึงแล้ว คิวเอ็กซ์ออนไลน์ได้จัดเตรียมกิจกรรมหลากหลายรูปแบบให้ผู้เล่น "
       "บัดนี้เริ่มต้นอย่างเป็นทางการแล้ว ขออวยพรให้ทุกท่านเล่นอย่างมีความสุข!",
       0},
      {"n59_2", Notice(59, 2), Shown::Chat,
       "กิจกรรมเทศกาลคริสมาสต์ของปีนี้ต้องยุติลงแล้ว ขออวยพรให้ทุกท่านมีความสุข!", 0},
      {"n59_3", Notice(59, 3), Shown::Chat,
       "ซานตาคลอสแจกของขวัญแล้ว เชิญผู้เล่นทุกท่านรีบไปฉากกิจกรรมรับของขวัญ!", 0},
      {"n59_4", Notice(59, 4), Shown::Panel,
       "กิจกรรมเทศกาลคริสมาสต์ของปีนี้ต้องยุติลงแล้ว ขออวยพรให้ทุกท่านมีความสุข!", 2000},
      {"n59_5", Notice(59, 5), Shown::Ask, "นำถุงเท้าคริสมาสต์มอบให้สหายของข้า ตอน6โมงเช้าก็จะได้รับของขวัญ!",
       0},
      {"n61_1", Notice(61, 1), Shown::Chat,
       "ผู้เล่นที่รัก กิจกรรมเทศกาลขนมอี๋เริ่มต้นขึ้นแล้ว! พี่ชายเจ้าหน้าที่ที่หน้าที่ว่าการจัวจวิ้นดูเหมือนมีเรื่องต้องการให้ผู้เล่น "
       "ผู้เล่นที่จิตใจเปี่ยมคุณธรรมรีบไปดูหน่อยเถอะ!",
       0},
      {"n61_2", Notice(61, 2), Shown::Chat,
       "เหล่าผู้เล่นที่กำลังรวบรวมปฐมจิตมังกรยักษ์ รีบไปทำภารกิจให้เสร็จภายในเวลา หากเมื่อเทศกาลขนมอี๋ผ่านไปแล้ว "
       "ภารกิจก็จะล้มเหลว!",
       0},
      {"n61_3", Notice(61, 3), Shown::Chat,
       "กิจกรรมเทศกาลขนมอี๋ยุติแล้ว ขอบคุณผู้เล่นทุกท่านที่เข้าร่วม ขอให้ทุกท่านมีช่วงวันหยุดที่แสนดี!", 0},
      {"n61_4", Notice(61, 4), Shown::Panel,
       "กิจกรรมเทศกาลขนมอี๋ยุติแล้ว ขอบคุณผู้เล่นทุกท่านที่เข้าร่วม ขอให้ทุกท่านมีช่วงวันหยุดที่แสนดี!", 2000},
      {"n62_any", Notice(62, 1), Shown::Panel, "สะสมอักษรแลกรางวัลปีหมูยุติลงแล้ว  ขอบคุณผู้เล่นทุกท่านที่เข้าร่วม!",
       2000},
      {"n63_1", Notice(63, 1), Shown::Panel,
       "กิจกรรมตีโคมไฟเทศกาลขนมอี๋ยุติลงแล้ว ถ้าบนตัวท่านยังมีโคมไฟที่ยังไม่ได้แลกรางวัลโปรดไปหาข้าที่จัวจวิ้นแลกได้นะ!",
       2000},
      {"n63_2", Notice(63, 2), Shown::Chat,
       "กิจกรรมตีโคมไฟเทศกาลขนมอี๋เริ่มต้นขึ้นแล้ว ขอเชิญทุกท่านไปหาธิดาเง็กเซียนที่ประตูเมืองจัวจวิ้น "
       "นางมีเรื่องสำคัญต้องการให้ผู้เล่นช่วย",
       0},
      {"n63_3", Notice(63, 3), Shown::Chat,
       "กิจกรรมตีโคมไฟเทศกาลขนมอี๋ยุติลงแล้ว ถ้าบนตัวผู้เล่นยังมีโคมไฟ "
       "ก็สามารถไปหาธิดาเง็กเซียนที่ประตูเมืองจัวจวิ้นแลกรางวัล อีกสองวันนางก็จะกลับสวรรค์แล้วนะ!",
       0},
      {"n64_1", Notice(64, 1), Shown::Panel, "Serverกำลังยุ่ง โปรดรอสักครู่จึงทดลองใหม่", 2000},
      {"n64_2", Notice(64, 2), Shown::Panel, "server หักแต้มล้มเหลว", 2000},
      {"n64_3", Notice(64, 3), Shown::Panel, "การเพิ่มคูปองโทรศัพท์มือถือล้มเหลว", 2000},
      {"n66_1", Notice(66, 1), Shown::Chat,
       "ผู้เล่นที่รักทุกท่าน นักพรตหัวซานแห่งเมืองจัวจวิ้นดูเหมือนจะมีอะไรให้ท่านช่วยนะ ผู้เล่นที่แสนใจดีรีบไปดูกันหน่อย!", 0},
      {"n66_2", Notice(66, 2), Shown::Chat,
       "ผู้เล่นที่กำลังรวบรวมแร่รีลการ์และปลาหัวหินอยู่ รีบทำภารกิจให้สำเร็จลุล่วงเร็วๆ หากผ่านเทศกาลตวนอู่ไป "
       "ภารกิจก็ล้มเหลวแล้วนะ!",
       0},
      {"n66_3", Notice(66, 3), Shown::Chat,
       "เทศกาลตวนอู่สิ้นสุดลงแล้ว ขอบคุณผู้เล่นทุกท่นที่มาร่วมสนุก ขอให้ทุกท่านมีวันหยุดที่แสนสุขสันต์!", 0},
      {"n66_4", Notice(66, 4), Shown::Ask,
       "เทศกาลตวนอู่สิ้นสุดลงแล้ว ขอบคุณผู้เล่นทุกท่นที่มาร่วมสนุก ขอให้ทุกท่านมีวันหยุดที่แสนสุขสันต์!", 0},
      {"n67_1", Notice(67, 1), Shown::Chat,
       "ผู้เล่นที่รักทุกท่าน กิจกรรรมวันแม่ ได้เริ่มต้นแล้ว ณ บัดนี้  จิตของเหล่ามอนสเตอร์ที่ได้รับระหว่างการตี "
       "ดูเหมือนจะมีประโยชน์ใช้สอยมากกว่าที่คิด ขอเชิญผู้เล่นทุกท่านร่วมทดสอบดูเถิด!",
       0},
      {"n67_2", Notice(67, 2), Shown::Chat,
       "กิจกรรรมวันแม่สิ้นสุดลงแล้ว ขอบพระคุณผู้เล่นทุกท่านที่เข้าร่วมกิจกรรม และ ขออวยพรให้ทุกท่านมีความสุขมากๆ ในวันแม่!",
       0},
      {"n14_other_variant", Notice(14, 4), Shown::Nothing, "", 0},
      {"n16", Notice(16, 1), Shown::Nothing, "", 0},
      {"n0", Notice(0, 0), Shown::Nothing, "", 0},
      {"n68", Notice(68, 1), Shown::Nothing, "", 0},
      {"n55_other_variant", Notice(55, 11), Shown::Nothing, "", 0},
      {"n43_1_address", Notice(43, 1), Shown::Chat,
       "กิจกรรมเทศกาลคริสมาสต์เริ่มต้นขึ้นแล้ว ในเผ่าคริสมาสต์มีงานดนตรีและภารกิจย่อยรอผู้เล่นอยู่ รีบเข้าไปดูสิ "
       "รายละเอียดดูได้ที่:http://www.example.com/",
       0},
      {"n64_4_coupons", TBodyBuilder(23, 57).U8(64).U8(4).U32(123456), Shown::Panel,
       "ได้รับคูปองโทรศัพท์มือถือ:123456", 2000},
      {"n65_mark_unknown", TBodyBuilder(23, 57).U8(65).U16(10001), Shown::Panel, "รับภารกิจ:", 2000},
      {"n49_sunk", TBodyBuilder(23, 57).U8(49).U8(3).Text("Kong"), Shown::Chat,
       "GuardถูกKongโจมตีจมลงแล้ว", 0},
      {"n55_4_own", TBodyBuilder(23, 57).U8(55).U8(4).I32(NoticesOwnId).U16(77), Shown::Chat,
       "เรา รับไปแล้ว ", 0},
      {"n56_talk", Notice(56, 1), Shown::Ask, "", 0},
      {"flower1", Sub(25, 31, 1), Shown::ChatNotice, "ช่อดอกไม้ของท่านส่งถึงแล้ว", 0},
      {"flower2", Sub(25, 31, 2), Shown::ChatNotice, "ฝ่ายตรงข้ามคอลัมน์สิ่งของเต็มแล้ว", 0},
      {"flower3", Sub(25, 31, 3), Shown::Panel, "เงินทองไม่พอ", 1500},
      {"flower4", Sub(25, 31, 4), Shown::Nothing, "", 0},
      {"valentine", TBodyBuilder(25, 32).I32(7001), Shown::Chat,
       "นางได้รับSomchaiช่อดอกไม้วันวาเลนไทน์ แฮปปี้วาเลนไทน์", 0},
      {"valentine_not_cached", TBodyBuilder(25, 32).I32(7009), Shown::Nothing, "", 0},
      {"lottery", TBodyBuilder(61, 4).U8(1).U8(2).U8(3).U8(4).U8(5).U8(6), Shown::Chat,
       "หมายเลขสลากสุดสุขสันต์งวดนี้:1  2  3  4  5  หมายเลขพิเศษ:6", 0},
      {"lottery_winners", TBodyBuilder(61, 10).Text("Somchai"), Shown::Chat,
       " ขอแสดงความยินดีกับผู้ถูกรางวัลที่ 1 ของสลากสุดสุขสันต์งวดนี้:Somchai", 0},
      {"bridge1", TBodyBuilder(61, 11).U8(1).U8(7).Text("Somchai"), Shown::Chat,
       "ขอแสดงความยินดีSomchaiได้ลำดับ7ได้เป็นผู้ชนะแห่งสะพานผ่านแดน!", 0},
      {"bridge2", TBodyBuilder(61, 11).U8(2).U8(3).Text("Somchai"), Shown::Chat,
       "ขอแสดงความยินดีSomchaiได้ลำดับ3ของการทำภารกิจกองทัพทหารบ้านทั้งหมด, ขอให้ทุกคนตบมือด้วย!", 0},
      {"bridge3", TBodyBuilder(61, 11).U8(3).U8(3).Text("Somchai"), Shown::Nothing, "", 0},
      {"hero_title", TBodyBuilder(23, 79).U8(1).U8(4).Text("Somchai"), Shown::Chat,
       "ขอแสดงความยินดีSomchaiได้รับ [เซียน]ฉายา Hero!", 0},
      {"hero_title_other", TBodyBuilder(23, 79).U8(1).U8(5).Text("Somchai"), Shown::Nothing, "", 0},
      {"hero_attributes", TBodyBuilder(23, 79).U8(2).U8(1).U8(2).U8(3), Shown::Chat,
       "\rท่านได้รับชดเชย คะแนนคุณสมบัติ:ทั้งหมดคิดเป็น6คะแนน\rระดับชดเชยได้รับ1คะแนน"
       "\rภารกิจชดเชยได้รับ2คะแนน\rยาเซียนไท่ซ่างชดเชยได้รับ3คะแนน",
       0},
      {"hero_skills", TBodyBuilder(23, 79).U8(3).U8(10).U8(0).U8(5), Shown::Chat,
       "\rท่านได้รับชดเชย คะแนนทักษะ:ทั้งหมดคิดเป็น15คะแนน\rยังไม่ได้จุติใหม่ชดเชยได้รับ10คะแนน"
       "\rจุติใหม่ชดเชยได้รับ0คะแนน\rภารกิจชดเชยได้รับ5คะแนน",
       0},
      {"once1", Sub(23, 116, 1), Shown::Panel, "สิ่งของนี้ใช้ได้ครั้งเดียวในชีวิต", 1200},
      {"once2", Sub(23, 116, 2), Shown::Panel, "จำนวนการใช้ครบแล้ว", 2000},
      {"once3", Sub(23, 116, 3), Shown::Nothing, "", 0},
      {"arena1", Sub(37, 3, 1), Shown::Chat,
       "ผู้เล่นที่รักทุกท่าน,เวลาประลองมาถึงแล้ว,เชิญทุกท่านเข้าสู่เวทีประลองร่วมต่อสู้ได้ ณ บัดนี้!", 0},
      {"arena2", Sub(37, 3, 2), Shown::Chat,
       "ผู้เล่นที่รักทุกท่าน,เวลาของการประลองวันนี้ได้สิ้นสุดลงแล้ว,เชิญมาประลองกันใหม่ในสัปดาห์หน้า", 0},
      {"arena3", Sub(37, 3, 3), Shown::Chat,
       "ผู้เล่นที่รักทุกท่าน เวลาการประลองของวันนี้ได้ยุติลงแล้ว อย่าลืมไปแลกของรางวัลกับแม่นางแลกของนะ!", 0},
      {"arena4", Sub(37, 3, 4), Shown::Chat,
       "กิจกรรมเวทีประลองวันนี้ยุติแล้ว ยินดีต้อนรับทุกท่านมาท้าทายใหม่ในครั้งหน้า", 0},
      {"arena5", Sub(37, 3, 5), Shown::Chat,
       "กิจกรรมเวทีประลองวันนี้เริ่มต้นแล้ว เชิญทุกท่านเข้าสู่เวทีประลองทางจัวจวิ้น", 0},
      {"arena6", Sub(37, 3, 6), Shown::Chat,
       "—เวทีประลอง เวทีประลองแบบกลุ่ม –เริ่มต้นแข่งขันแล้ว เชิญทุกท่านเข้าร่วมแข่งขันได้!", 0},
      {"arena7", Sub(37, 3, 7), Shown::Chat,
       "—เวทีประลอง เวทีประลองแบบสู้ชุลมุน-- เริ่มต้นแข่งขันแล้ว เชิญทุกท่านเข้าร่วมแข่งขันได้!", 0},
      {"arena8", Sub(37, 3, 8), Shown::Chat,
       "\"การแข่งขันเวทีประลองสู้ชุลมุน\" ของสัปดาห์นี้เป็นเวทีประลองจ้าวมือใหม่, ผู้เล่น3อันดับแรก, "
       "จะได้รางวัลที่น่าตื่นตาตื่นใจ",
       0},
      {"arena9", Sub(37, 3, 9), Shown::Chat,
       "เวทีประลองจ้าวมือใหม่ครั้งนี้ยุติลงแล้ว ขอแสดงความยินดีผู้เล่น3อันดับแรก, จะได้รับยุทธภัณฑ์สัญลักษณ์ความเป็นจ้าวมือใหม่, "
       "ขอบคุณทุกท่านที่เข้าร่วมอย่างคึกคัก!",
       0},
      {"arena10", Sub(37, 3, 10), Shown::Chat,
       "ผู้เล่นที่รักทุกท่าน การประลองเวทีกลางหาวเริ่มต้นขึ้นแล้ว ขอเชิญทุกท่านโปรดรีบไปลานประลองลอยฟ้า", 0},
      {"arena11", Sub(37, 3, 11), Shown::Nothing, "", 0},
      {"arena_ignored", Sub(37, 4, 1), Shown::Nothing, "", 0},
      {"arena_groups", TBodyBuilder(37, 5).U32(2).I32(4).I32(9).U32(0).U32(0), Shown::OwnChat,
       "ลำดับที่1ที่:  ลำดับที่4กลุ่ม ลำดับที่9กลุ่ม ", 0},
      {"arena_groups_none", TBodyBuilder(37, 5).U32(0), Shown::Nothing, "", 0},
      {"ban1", Sub(16, 7, 1), Shown::Chat, "ปิดช่องเสียง,ห้ามพูด 15 นาที", 0},
      {"ban2", Sub(16, 7, 2), Shown::Chat, " ปิดช่องเสียง,GM ห้ามการพูด 1 วัน", 0},
      {"ban3", Sub(16, 7, 3), Shown::Chat, "ปิดช่องเสียง GM,ห้ามใช้ช่องเสียง GM 15 นาที", 0},
      {"ban4", Sub(16, 7, 4), Shown::Nothing, "", 0},
  };
  return cases;
}

// WithParamInterface adds only GetParam and the parameter type. The test base itself comes through
// DispatcherTest; TestWithParam in its place would bring in a second ::testing::Test base.
class PlayerNotices : public DispatcherTest,
                      public ::testing::WithParamInterface<PlayerNoticeCase> {
 protected:
  // The base SetUp goes first, since the lines below use Player, which this method does not
  // create. The outlets are handed to Own before anything is done through their pointers, and the
  // Hide calls come last.
  void SetUp() override {
    DispatcherTest::SetUp();
    Own(Px_MsgPanel);
    Own(Px_AskPanel);
    Own(TalkMsgForm);
    Own(WHumManage);
    Own(EffectManage);
    // The chat bans of 16/7 write their flags into this form, so it belongs to the set-up even
    // though no row of the table names it as an outlet.
    Own(Px_SendMailForm);
    // The id is part of some expectations: n55_4_own sends it in the body, and arena_groups
    // expects it as the speaker of its chat line. Both use the same constant, so the number can
    // change in one place.
    Player->Id = NoticesOwnId;
    // Thai names have to be in code page 874, because the expected texts are compared as bytes of
    // that code page.
    Player->Name = cp874("เรา");
    // The valentine row sends only the id 7001, so the name Somchai in its expected text comes
    // from this entry. The row with 7009 has no entry and expects no output in any of the three
    // outlets.
    Cache(1, 7001, "Somchai");
    Px_MsgPanel->Hide();
    Px_AskPanel->Hide();
  }
  // Returns the live list and not a copy, so a reference kept from an earlier call also shows
  // later messages and is emptied by ClearMessages.
  static const std::vector<TPx_CharMsg::TMessage>& Lines() { return TalkMsgForm->List->Messages; }
};

// Delivers one row's body and then goes through the three outlets. The visibility of both panels
// is compared for each row, so a notice that also opens a wrong panel fails even if its own outlet
// is right. The chat list comes last, because rows without a chat line return before it.
TEST_P(PlayerNotices, GoToTheirOutletWithTheirTextAndTime) {
  const PlayerNoticeCase& c = GetParam();
  // Row n49_sunk sends role index 3, and its expected sentence begins with this NPC's name, so the
  // slot must be filled before Receive. The other rows run with the same slot filled.
  TMapNpc guard;
  guard.Name = cp874("Guard");
  MapNpcs[3] = &guard;
  Receive(c.body);
  // The slot held the address of a local object. It is emptied before the checks, because the
  // ASSERT_EQ below can leave the function early.
  MapNpcs[3] = nullptr;
  const std::string text = cp874(c.text.c_str());
  const bool panel = c.outlet == Shown::Panel;
  const bool ask = c.outlet == Shown::Ask;
  // ChatBesidePanel rows expect an open panel as well, but leave its content to the row with the
  // same body and Shown::Panel. For n39_2_chat the panel must be visible here, while n39_2
  // compares its words and its 2000 ms.
  EXPECT_EQ(Px_MsgPanel->Visible, panel || c.outlet == Shown::ChatBesidePanel);
  if (panel) {
    EXPECT_EQ(ShownText(*Px_MsgPanel), text);
    EXPECT_EQ(Px_MsgPanel->DisplayTime, c.ms);
  }
  // Together with the comparison above, this excludes a notice that opens both panels: an Ask row
  // needs the message panel closed, and a Panel row needs this one closed.
  EXPECT_EQ(Px_AskPanel->Visible, ask);
  if (ask) {
    EXPECT_EQ(ShownText(*Px_AskPanel), text);
  }
  const bool chat = c.outlet == Shown::Chat || c.outlet == Shown::ChatBesidePanel ||
                    c.outlet == Shown::ChatNotice || c.outlet == Shown::OwnChat;
  if (!chat) {
    // A notice shown in both outlets has its chat line checked by its own row.
    if (!panel) {
      // Ask and Nothing rows must leave the chat empty. For a Nothing row this is the last of
      // three checks, since both panels were already required to be hidden.
      EXPECT_TRUE(Lines().empty());
    }
    return;
  }
  // An assertion and not an expectation, because the next statement indexes element 0, which an
  // empty vector does not have. The size must be exactly 1, so a notice written twice fails too.
  ASSERT_EQ(Lines().size(), 1u);
  const TPx_CharMsg::TMessage& line = Lines()[0];
  // The right words are not enough: chat outlets also differ in prefix, channel and speaker, and a
  // line with the wrong kind of sender must fail.
  switch (c.outlet) {
    case Shown::ChatNotice:
      // No prefix is added here. The notices flower1 and flower2 are expected as bare text on
      // channel 10, whereas the ordinary announcements carry the prefix on channel 0.
      EXPECT_EQ(line.Text, text);
      EXPECT_EQ(line.Channel, 10);
      EXPECT_EQ(line.SpeakerId, 0);
      break;
    case Shown::OwnChat:
      // The group list of 37/5 has the announcement prefix but is attributed to the player, so its
      // speaker is 5000 where the other announcements have 0. The channel is not compared for this
      // outlet.
      EXPECT_EQ(line.Text, cp874("(ระบบประกาศ):") + text);
      EXPECT_EQ(line.SpeakerId, NoticesOwnId);
      break;
    // Takes the Chat and ChatBesidePanel rows. The line beside a panel is expected to look like
    // any plain announcement, with no speaker.
    default:
      EXPECT_EQ(line.Text, cp874("(ระบบประกาศ):") + text);
      EXPECT_EQ(line.Channel, 0);
      EXPECT_EQ(line.SpeakerId, 0);
      break;
  }
}

// Makes one test per row and uses the row's name in place of an index, so a single notice can be
// run by filter, for example *n55_10, and adding a row does not rename the others.
INSTANTIATE_TEST_SUITE_P(Notices, PlayerNotices, ::testing::ValuesIn(NoticeCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Shares the prepared outlets and Lines() with the table test but is used with TEST_F. No row is
// attached to these tests, so GetParam must not be called in them.
class PlayerNoticeEffects : public PlayerNotices {};

// Checks whose id appears beside a question. The cases cover three sources of the speaker: the
// role byte of notice 56, the fixed role 14 for notices 60 and 66/4, and the role in
// EventManage->TalkNpc for 57/3 and 59/5. Without a matching role the panel still opens, with
// speaker id 0.
TEST_F(PlayerNoticeEffects, QuestionPanelNoticesAreSpokenByTheirRole) {
  Own(EventManage);
  TMapNpc guard, crier;
  // The ids 501 and 514 differ from the slots 3 and 14 that the NPCs are put in, so a speaker
  // filled with the slot index in place of the NPC's id would fail.
  guard.Id = 501;
  guard.Name = "Guard";
  crier.Id = 514;
  crier.Name = "Crier";
  MapNpcs[3] = &guard;
  MapNpcs[14] = &crier;
  struct Case {
    const char* name;
    std::string body;
    int32_t talking;  // the role the player talks with, 0 none
    int32_t speaker;  // the id beside the text, 0 none
  };
  // The third case talks with role 3 but expects 514, which shows that the fixed role 14 goes
  // before the role the player is talking with. The second case names index 9, a slot this test
  // does not fill.
  const Case cases[] = {
      {"gift by its role byte", Notice(56, 3), 0, 501},
      {"gift of an absent role", Notice(56, 9), 0, 0},
      {"festival by role 14", Notice(60, 0), 3, 514},
      {"festival's end by role 14", Notice(66, 4), 0, 514},
      {"the talking role", Notice(57, 3), 3, 501},
      {"no talk, no speaker", Notice(59, 5), 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the panel could still be open from the case before, and ASSERT_TRUE would pass
    // for a message that opened nothing.
    Px_AskPanel->Hide();
    // Has to be in place before Receive, because the speaker is chosen while the message is
    // handled. The value is an index in MapNpcs: 3 leads to the NPC with id 501.
    EventManage->TalkNpc = c.talking;
    Receive(c.body);
    ASSERT_TRUE(Px_AskPanel->Visible);
    EXPECT_EQ(Px_AskPanel->Speaker->Id, c.speaker);
  }
  MapNpcs[3] = MapNpcs[14] = nullptr;
}

// Follows state across several messages, which a table row with one body cannot do. 57/1 raises
// EventNoticeFlag and 57/2 brings it back to 0; after that, notice 31 ends the player's grilling
// besides having its chat text.
TEST_F(PlayerNoticeEffects, TheMoonFestivalSetsTheNoticeFlagAndTheGrillEnds) {
  // Set before the start notice, because the count of one chat line below is expected for this map
  // number.
  Player->MapNo = 1201;
  Receive(Notice(57, 1));
  EXPECT_EQ(Player->EventNoticeFlag, 1);
  EXPECT_EQ(Lines().size(), 1u) << "only the start line on another map";
  Receive(Notice(57, 2));
  EXPECT_EQ(Player->EventNoticeFlag, 0);
  // Both fields first get values other than the expected ones, so the 0 and the 8 checked below
  // must come from notice 31.
  Player->GrillState = 3;
  Player->Action = 0;
  Receive(Notice(31, 0));
  EXPECT_EQ(Player->GrillState, 0);
  EXPECT_EQ(Player->Action, 8) << "the griller stands";
}

// The rows ban1 to ban3 check the words of this message; here its effect on the mail form is
// checked. Code 3 goes first, so that Muted is read as 0 before code 2 raises it.
TEST_F(PlayerNoticeEffects, ChatBansSetTheMailWindowsFlags) {
  Receive(Sub(16, 7, 3));
  EXPECT_EQ(Px_SendMailForm->Muted, 0);
  EXPECT_EQ(Px_SendMailForm->GmMuted, 1);
  Receive(Sub(16, 7, 2));
  EXPECT_EQ(Px_SendMailForm->Muted, 1);
}

// The body is three lists in a row, one per rank, each a count followed by that many group
// numbers. Here rank 1 has group 4, rank 2 has none, and rank 3 has 12 and 13. The empty rank
// gives no line but keeps its place, so the second line speaks of rank 3.
TEST_F(PlayerNoticeEffects, ArenaGroupsAreToldForTheRanksThatHaveGroups) {
  Receive(TBodyBuilder(37, 5).U32(1).I32(4).U32(0).U32(2).I32(12).I32(13));
  ASSERT_EQ(Lines().size(), 2u);
  // SaidPart is compared with the words alone, without the announcement prefix that the
  // arena_groups row includes.
  EXPECT_EQ(SaidPart(Lines()[0].Text), cp874("ลำดับที่1ที่:  ลำดับที่4กลุ่ม "));
  EXPECT_EQ(SaidPart(Lines()[1].Text), cp874("ลำดับที่3ที่:  ลำดับที่12กลุ่ม ลำดับที่13กลุ่ม "));
  // Chat lines add up within a test. Clearing them makes the size and the index 0 below refer to
  // the second message alone.
  TalkMsgForm->List->ClearMessages();
  // A count that the body cannot hold reads no further than its end.
  Receive(TBodyBuilder(37, 5).U32(0xFFFFFFFF).I32(1));
  // The count claims 4,294,967,295 groups, but only four bytes follow it, enough for one number.
  // Group 1 is therefore reported for rank 1, and the two ranks whose counts are absent add no
  // line.
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_EQ(SaidPart(Lines()[0].Text), cp874("ลำดับที่1ที่:  ลำดับที่1กลุ่ม "));
}
}  // namespace
