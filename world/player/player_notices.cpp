// The server's notices to the player: numbers in short messages that the
// client turns into its own texts in the chat window, the message panel or
// the question panel.
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>

#include "core/body_reader.h"
#include "core/door_lights.h"
#include "core/settings.h"
#include "items/item_table.h"
#include "items/mark_table.h"
#include "platform/codepage.h"
#include "social/send_mail_form.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/characters/w_hum_manage.h"
#include "world/characters/world_player.h"
#include "world/events/event_manage.h"
#include "world/events/map_npc.h"
#include "world/player/player.h"
#include "world/sky/effect_manage.h"
#include "world/talk_table.h"

namespace {
// The default duration for NoticesPanel, two seconds; the refusals for money and for an item
// usable once pass shorter times of their own.
constexpr uint32_t NoticesPanelMs = 2000;
// The notices whose text the dialogue table holds, and the event NPC that speaks some of them.
constexpr uint16_t GiftTalkId = 31141;
constexpr uint16_t FestivalTalkId = 34151;
// The role that speaks the festival notices on the festival maps.
constexpr size_t FestivalSpeakerRole = 14;
// The moon festival's maps and the door of each whose light shows while it runs.
constexpr uint16_t MoonMapA = 12403;
constexpr uint16_t MoonMapB = 12405;
// Doors pair with maps by letter: map 12403 has door 5 and map 12405 has door 2.
// MoonDoorLightPlace is the one place that joins them, so a further festival map needs its own
// pair there.
constexpr size_t MoonDoorA = 5;
constexpr size_t MoonDoorB = 2;

// Where the festival's door light of the map stands; none off its maps or without the door.
std::optional<TPoint> MoonDoorLightPlace(uint16_t mapNo) {
  // Door 0 stands for "no festival door here": 12403 gives 5, 12405 gives 2, and another map such
  // as 12404 gives 0 and so no place. Adding and removing the light both go through this choice,
  // which keeps them on the same spot.
  const size_t door = mapNo == MoonMapA ? MoonDoorA : mapNo == MoonMapB ? MoonDoorB : 0;
  if (door == 0 || !EventManage) return std::nullopt;
  return EventManage->DoorLightPlace(door);
}

// Where the text of a notice ends up. Chat adds a line to the talk window, Panel shows a timed
// message, PanelAndChat does both with a separate text for the chat line, and Ask shows a question
// panel with a speaking figure that stays until clicked.
enum class TOutlet : uint8_t { Chat, Panel, PanelAndChat, Ask };
// What a notice does besides its text.
enum class TExtra : uint8_t {
  // The text is shown as the table has it.
  None,
  NewYear,
  // Also ends the player's own grilling; the chat notice 31 carries this, while notice 32 shows
  // the same text on the panel without it.
  GrillEnds,
  // The official site from the client's settings is appended to the text, which therefore ends in
  // a colon.
  WebAddress,
  Fireworks,
  // Sets EventNoticeFlag and lights the festival door of the current map; MoonEnd undoes both.
  MoonStart,
  MoonEnd,
  // The amount follows the variant in the body and is appended to the text.
  Coupons,
  // The body carries a mark id instead of a variant, and the name of that mark is appended to the
  // text.
  MarkName
};

// One row of the notice table, found by Number and Variant together. The search stops at the first
// match, so a row with Variant 0 hides later rows of the same number; a number is listed either
// once with 0 or once for each variant.
struct TEventNotice {
  uint8_t Number;
  uint8_t Variant;  // 0: whatever the variant
  TOutlet Outlet;
  // Kept in UTF-8 and converted with cp874 when shown, so the table itself can stay constexpr.
  const char* Text;      // UTF-8
  // Read for PanelAndChat alone, and null in rows with another outlet. A new row with that outlet
  // has to fill it in.
  const char* ChatText;  // the chat line of a notice shown in both
  // Carried out before the text is shown, because some extras add to it.
  TExtra Extra;
};

// Message 23/57 by notice number and variant; notices 49, 55/4, 56 and 60 are built from the
// message and the tables.
constexpr TEventNotice EventNotices[] = {
    {1, 0, TOutlet::Chat,
     "ผู้เล่นที่รักทุกท่าน กิจกรรมแจกอั่งเปาเริ่มต้นแล้ว ต้องการได้ก็ต้องรีบหน่อยนะ ช้าไปก็ไม่ทันการแล้ว", nullptr,
     TExtra::None},
    {2, 0, TOutlet::Chat, "ผู้เล่นที่รักทุกท่าน กิจกรรมแจกอั่งเปาเริ่มยุติแล้ว", nullptr, TExtra::None},
    {3, 0, TOutlet::Chat, "ผู้เล่นที่รักทุกท่าน กิจกรรมฉลองเทศกาลไหว้บ๊ะจ่างกินบ๊ะจ่าง สะสมไข่มุกศักดิ์สิทธิ์เริ่มต้นแล้ว",
     nullptr, TExtra::None},
    {4, 0, TOutlet::Chat, "ผู้เล่นที่รักทุกท่าน กิจกรรมฉลองเทศกาลไหว้บ๊ะจ่างกินบ๊ะจ่าง สะสมไข่มุกศักดิ์สิทธิ์ยุติแล้ว",
     nullptr, TExtra::None},
    {5, 0, TOutlet::Chat,
     "กิจกรรมฮัลโลวีนเริ่มต้นแล้วนะ  รีบเข้าไปขอท็อฟฟี่จอมกวนจากจอมมารที่อยู่ในสุสานเถอะ "
     "เชิญผู้เล่นไปสอบถามรายละเอียดกิจกรรมจากนักพรตหยุนอิ๋วที่ซากเมืองป๋อไห่",
     nullptr, TExtra::None},
    {6, 0, TOutlet::Chat, "กิจกรรมฮัลโลวีนยุติแล้ว จอมมารกลับวังไปแล้ว ขอให้ทุกคนแฮปปี้วันฮัลโลวีน", nullptr,
     TExtra::None},
    {7, 0, TOutlet::Chat, "ไข่มุกเสียหายระหว่างหลอมรวม", nullptr, TExtra::None},
    {8, 0, TOutlet::Chat,
     "ผู้เล่นที่รักทุกท่าน ลานกว้างจัวจวิ้นจะจัดกิจกรรมอั่งเปาปีระกาตกจากสวรรค์ ผู้เล่นที่สนใจโปรดรีบมาลานกว้างจัวจวิ้นด่วนนะ!",
     nullptr, TExtra::None},
    {9, 0, TOutlet::Chat, "ปีใหม่กำลังจะมาถึงแล้ว พวกเรามาร่วมกันนับถอยหลัง!", nullptr, TExtra::None},
    {10, 0, TOutlet::Chat,
     "HAPPY NEW YEAR! VE dovovu  ขออวยพรให้ผู้เล่นทุกท่านสำเร็จสมหวังทุกประการในปีใหม่นี้!", nullptr,
     TExtra::NewYear},
    {11, 0, TOutlet::Chat, "กิจกรรมอั่งเปาปีใหม่ตกจากสวรรค์เริ่มต้นขึ้นแล้ว ผู้เล่นที่สนใจโปรดรีบไปที่ฉากกิจกรรม",
     nullptr, TExtra::None},
    {12, 0, TOutlet::Chat,
     "กิจกรรมอั่งเปาปีใหม่ตกจากสวรรค์ยุติแล้ว ขอบคุณผู้เล่นทุกท่านที่มาร่วมอย่างอบอุ่น  "
     "ขออวยพรให้ผู้เล่นทุกท่านสำเร็จสมหวังทุกประการในปีใหม่นี้!",
     nullptr, TExtra::None},
    {13, 0, TOutlet::Chat, "ซองแดงฉลองข้ามปีกำลังจะร่วงหล่นจากฟากฟ้าแล้ว จะทิ้งไอเท็มก็รออีกสักครู่นะ!", nullptr,
     TExtra::None},
    {14, 1, TOutlet::Chat,
     "สวัสดี ผู้เล่นเกมที่รักทุกท่าน  กิจกรรมของเทศกาลสงกรานต์ได้เริ่มต้นแล้วขณะนี้\r ขอให้ผู้เล่นทุกท่าน "
     "จงรีบเก็บรวบรวมไอเท็มของ เพื่อนำไปแลกเป็นของรางวัลกับ พนักงานQX\r ที่อยู่ ณ ลานกว้างจัวจวิ๋นด้วยเถิด!",
     nullptr, TExtra::None},
    {14, 2, TOutlet::Chat,
     "กิจกรรมเทศกาลสงกรานต์ ใกล้จะจบลงแล้ว ผู้เล่นทุกท่านโปรดรีบแลกของรางวัลให้เสร็จสิ้นก่อนเวลา!", nullptr,
     TExtra::None},
    {14, 3, TOutlet::Chat,
     "กิจกรรมเทศกาลสงกรานต์ จบอย่างสมบูรณ์แล้ว ขอบพระคุณผู้เล่นทุกท่านที่เข้าร่วมกิจกรรม\r และ "
     "ขออวยพรให้ผู้เล่นทุกท่านมีความสุขในเทศกาลสงกรานต์ !",
     nullptr, TExtra::None},
    {21, 0, TOutlet::Chat,
     "ผู้เล่นที่รักทุกท่าน กิจกรรมเทศกาลคริสมาสต์เริ่มต้นขึ้นแล้ว เชิญรีบไปเข้าร่วมปาร์ตี้คริสมาสต์ที่ดินแดนหิมะคริสมาสต์ข้างๆ "
     "หลูหลงโข่วเถอะ",
     nullptr, TExtra::None},
    {22, 0, TOutlet::Chat,
     "ผู้เล่นที่รักทุกท่าน กิจกรรมเทศกาลคริสมาสต์ยุติลงแล้ว ขอบคุณผู้เล่นทุกท่านที่เข้าร่วม พบกันใหม่ปีหน้า", nullptr,
     TExtra::None},
    {23, 0, TOutlet::Chat,
     "กิจกรรมผู้ชนะแห่งสะพานผ่านแดนเริ่มต้นขึ้นแล้ว ผู้เล่น 100 คนแรกที่เอาชนะกงซุนจั้นข้ามสะพานผ่านแดนได้ "
     "จะได้รับรางวัลตามลำดับในวันที่ 28 กันยายน เวลา 20:00 น ตามลำดับนะ!",
     nullptr, TExtra::None},
    {24, 0, TOutlet::Chat, "กิจกรรมผู้ชนะแห่งสะพานผ่านแดนกำลังจะยุติแล้ว, ขอบคุณทุกท่านที่เข้าร่วมอย่างคึกคัก!",
     nullptr, TExtra::None},
    {25, 0, TOutlet::Chat,
     "กิจกรรมผู้ชนะแห่งทหารบ้านเริ่มต้นแล้ว, ผู้เล่น 10 คนแรกที่ทำภารกิจกองทัพทหารบ้านสำเร็จก่อน "
     "จะได้รางวัลที่น่าตื่นตาตื่นใจโดยตามลำดับ!",
     nullptr, TExtra::None},
    {26, 0, TOutlet::Chat, "ผู้ชนะแห่งทหารบ้านได้ยุติลงแล้ว, ขอบคุณทุกท่านที่เข้าร่วมอย่างคึกคัก!", nullptr,
     TExtra::None},
    {27, 0, TOutlet::Chat,
     "เมืองผีเฟิงตูอันน่าสะพรึงกลัวเปิดแล้ว "
     "ผู้เล่นทุกท่านรีบชักชวนสหายเดินทางไปด่านประตูปิศาจหานักพรตอี้อิวจับรางวัลใหญ่กันเถอะ ",
     nullptr, TExtra::None},
    {28, 0, TOutlet::Chat, "กิจกรรมเมืองผีเฟิงตูยุติลงแล้ว", nullptr, TExtra::None},
    {29, 0, TOutlet::Panel, "กิจกรรมเมืองผีเฟิงตูยุติลงแล้ว", nullptr, TExtra::None},
    {30, 0, TOutlet::Chat, "แล้วช่วยกันรักษาความสะอาด อย่าลืมเอากระดูกที่กินเหลือกับขยะของทุกคนกลับไปด้วย",
     nullptr, TExtra::None},
    {31, 0, TOutlet::Chat, "งานเนื้อย่างไหว้พระจันทร์ของปีนี้ยุติลงแล้ว ขอบคุณท่านที่เข้าร่วมอย่างครึกครื้น", nullptr,
     TExtra::GrillEnds},
    {32, 0, TOutlet::Panel, "งานเนื้อย่างไหว้พระจันทร์ของปีนี้ยุติลงแล้ว ขอบคุณท่านที่เข้าร่วมอย่างครึกครื้น", nullptr,
     TExtra::None},
    {33, 0, TOutlet::Panel, "ระดับของท่านไม่เพียงพอ ไม่สามารถเข้าร่วมงานเนื้อย่าง", nullptr, TExtra::None},
    {34, 0, TOutlet::Panel, "บนตัวท่านไม่มีถุงเนื้อย่าง", nullptr, TExtra::None},
    {35, 0, TOutlet::Panel, "ช่องสิ่งของของท่านเต็มแล้ว พักผ่อนสักครู่เถอะ", nullptr, TExtra::None},
    {36, 0, TOutlet::Panel, "ท่านต้องลงจากม้าก่อนจึงจะย่างเนื้อได้", nullptr, TExtra::None},
    {37, 0, TOutlet::Chat,
     "งานเนื้อย่างไหว้พระจันทร์ QX เริ่มต้นขึ้นแล้ว ทางเข้าอยู่ในสวนท้อเมืองจัวจวิ้น "
     "ในงานนอกจากมีเนื้อย่างจากหลายประเทศให้ผู้เล่นลิ้มลองแล้ว ยังได้จัดเตรียมดอกไม้ไฟกับลูกบอลน้ำมอบให้ทุกท่านด้วย",
     nullptr, TExtra::None},
    {38, 0, TOutlet::Panel, "เวลาแปลงกายไม่สามารถย่างเนื้อ", nullptr, TExtra::None},
    {39, 1, TOutlet::PanelAndChat, "ได้รับคะแนน skill1คะแนน", "เพราะแลกไข่มุกฟ้า,ได้รับคะแนน skill1คะแนน",
     TExtra::None},
    {39, 2, TOutlet::PanelAndChat, "ได้รับคะแนนพลังปัญญา3คะแนน",
     "เพราะแลกไข่มุกฟ้า,ได้รับคะแนนพลังปัญญา3คะแนน", TExtra::None},
    {39, 3, TOutlet::PanelAndChat, "ได้รับคะแนนพลังโจมตี3คะแนน",
     "เพราะแลกไข่มุกฟ้า,ได้รับคะแนนพลังโจมตี3คะแนน", TExtra::None},
    {40, 1, TOutlet::Panel, "คะแนนพลังเกินขีดจำกัดบน", nullptr, TExtra::None},
    {40, 2, TOutlet::Panel, "คะแนนพลังปัญญาเกินขีดจำกัดบน", nullptr, TExtra::None},
    {41, 0, TOutlet::Panel, "กิจกรรมดนตรีคริสมาสต์ยุติลงแล้ว", nullptr, TExtra::None},
    {42, 0, TOutlet::Panel, "ของขวัญเทศกาลคริสมาสต์แจกหมดแล้ว ขอให้ท่านสุขสันต์เทศกาลคริสมาสต์", nullptr,
     TExtra::None},
    {43, 1, TOutlet::Chat,
     "กิจกรรมเทศกาลคริสมาสต์เริ่มต้นขึ้นแล้ว ในเผ่าคริสมาสต์มีงานดนตรีและภารกิจย่อยรอผู้เล่นอยู่ รีบเข้าไปดูสิ "
     "รายละเอียดดูได้ที่:",
     nullptr, TExtra::WebAddress},
    {43, 2, TOutlet::Chat, "กิจกรรมเทศกาลคริสมาสต์ยุติแล้ว ขอบคุณผู้เล่นทุกท่านที่เข้าร่วมอย่างครึกครื้น", nullptr,
     TExtra::None},
    {44, 1, TOutlet::Chat, "กิจกรรมเทศกาลขนมอี๋เริ่มต้นแล้ว ทุกท่านรีบไปข้างกำแพงเมืองจัวจวิ้น หาธิดาเง็กเซียนเถอะ",
     nullptr, TExtra::None},
    {44, 2, TOutlet::Chat, "กิจกรรมเทศกาลขนมอี๋ยุติลงแล้ว ขอบคุณทุกท่านที่เข้าร่วม", nullptr, TExtra::None},
    {44, 3, TOutlet::Panel, "กิจกรรมเทศกาลขนมอี๋ยุติลงแล้ว ขอบคุณทุกท่านที่เข้าร่วม", nullptr, TExtra::None},
    {45, 0, TOutlet::Panel, "ที่ว่างเรือรบของท่านไม่เพียงพอ", nullptr, TExtra::None},
    {46, 0, TOutlet::Panel, "ท่านไม่มีค่าทรัพย์สิน ไม่สามารถฟื้นฟู", nullptr, TExtra::None},
    {47, 0, TOutlet::Chat, "เรือรบของท่านถูกทำลายแล้ว", nullptr, TExtra::None},
    {48, 0, TOutlet::Panel, "ท่านไม่ต้องการฟื้นฟู", nullptr, TExtra::None},
    {50, 0, TOutlet::Panel, "ทุกคืนวันพุธเวลา7:00ถึง9:00มีการแข่งขันเวทีประลองเซียนนะ", nullptr,
     TExtra::None},
    {51, 1, TOutlet::Panel, "กิจกรรมเทศกาลตวนอู่ได้ยุติลงแล้ว! ขอบคุณทุกท่านที่เข้าร่วมสนุก!", nullptr,
     TExtra::None},
    {51, 2, TOutlet::Chat,
     "กิจกรรมเทศกาลตวนอู่ประจำปีนี้เริ่มต้นขึ้นแล้ว ความรักอันสัตย์ซื่อของสวี่เซียนกับไป๋ซู่เจิน  การปกป้องอย่างสุดชีวิตของเสี่ยวชิง "
     "ฝาไห่ผู้ชั่วร้าย รวมเป็นเรื่องราวความรักอันซึ้งใจ ผู้เล่นทั้งหลาย รีบไปประตูเมืองจัวจวิ้นดูว่าเรื่องราวเป็นอย่างไรกันแน่นะ",
     nullptr, TExtra::None},
    {51, 3, TOutlet::Chat,
     "กิจกรรมเทศกาลตวนอู่ประจำปีนี้ยุติแล้ว ขอบคุณทุกท่านที่เข้าร่วมสนุกอย่างคึกคัก "
     "หวังว่าจะได้พบกับทุกท่านอีกในเทศกาลตวนอู่ปีหน้านะ",
     nullptr, TExtra::None},
    {52, 1, TOutlet::Chat,
     "เทศกาลความรัก7ค่ำประจำปีมาถึงอีกครั้งหนึ่งแล้ว ปีนี้หนุ่มเลี้ยงวัวตัดสินใจขอสาวทอผ้าแต่งงาน "
     "จะต้องพบอุปสรรคอะไรบ้างนะ? ผู้เล่นที่อยากช่วยเหลือหนุ่มเลี้ยงวัว รีบไปประตูเมืองจัวจวิ้นหาปาโต้เยาคิวปิดเถอะ",
     nullptr, TExtra::None},
    {52, 2, TOutlet::Chat, "กิจกรรมเทศกาลความรัก7ค่ำประจำปีนี้ยุติแล้ว  ขอให้ทุกท่านสุขสันต์ในเทศกาลความรัก",
     nullptr, TExtra::None},
    {52, 3, TOutlet::Chat,
     "กิจกรรมในเทศกาลความรักใกล้ยุติแล้ว ผู้เล่นที่ยังทำภารกิจไม่เสร็จ โปรดรีบเร่งมือหน่อยนะ "
     "ถ้ากิจกรรมยุติลงแล้วจะไม่มีรางวัลให้ภายหลัง สุดท้ายนี้ขอให้ทุกท่านสุขสันต์ในเทศกาลความรัก",
     nullptr, TExtra::Fireworks},
    {53, 1, TOutlet::Chat,
     "เทศกาลความรัก7ค่ำประจำปีนี้มาถึงแล้ว ท่านจะมีโอกาสได้รับนกสี่เชี่ยซึ่งเป็นสัญลักษณ์แห่งความสุขในเทศกาลนี้ "
     "ที่จัวจวิ้นมีหนุ่มเลี้ยงวัวผู้โศกเศร้าเพราะพิษรัก และยังมีสาวทอผ้าที่เฝ้ารอคอยด้วยความคิดถึง "
     "ผู้เล่นทั้งหลายรีบไปช่วยพวกเขาเถอะ",
     nullptr, TExtra::None},
    {53, 2, TOutlet::Chat, "กิจกรรมเทศกาลความรัก7ค่ำยุติแล้ว ขอบคุณทุกท่านที่เข้าร่วมสนุกอย่างคึกคัก", nullptr,
     TExtra::None},
    {54, 0, TOutlet::Panel, "เทพโชคลาภบนตัวท่านเกินจำนวนที่กำหนดแล้ว", nullptr, TExtra::None},
    {55, 1, TOutlet::Panel, "กองทหารที่ยึดครองเมืองนี้จึงจะสามารถรับไอเท็มพิเศษ", nullptr, TExtra::None},
    {55, 2, TOutlet::Panel, "ประมุขกองทหารหรือรองประมุขกองทหารจึงจะสามารถรับไอเท็มพิเศษ", nullptr,
     TExtra::None},
    {55, 3, TOutlet::Panel, "ระหว่างสงครามโจมตีเมืองดำเนินอยู่จึงจะสามารถรับไอเท็มพิเศษ", nullptr,
     TExtra::None},
    {55, 5, TOutlet::Panel, "ไอเท็มพิเศษนี้จำกัดใช้เฉพาะสมาชิกฝ่ายป้องกันเมือง", nullptr, TExtra::None},
    {55, 6, TOutlet::Panel, "ไอเท็มพิเศษนี้จำกัดใช้เฉพาะแม่ทัพหรือรองแม่ทัพ", nullptr, TExtra::None},
    {55, 7, TOutlet::Panel, "ไอเท็มพิเศษนี้จำกัดใช้เฉพาะช่วงสงครามโจมตีเมือง", nullptr, TExtra::None},
    {55, 8, TOutlet::Panel, "ขออภัย คอลัมน์สิ่งของของท่านเต็มแล้ว!", nullptr, TExtra::None},
    {55, 9, TOutlet::Panel, "ทรัพยากรไม่พอ ไม่สามารถรับ", nullptr, TExtra::None},
    {55, 10, TOutlet::Ask,
     "จอมยุทธน้อย!ไอเท็มนี้ถูกท่านและเหล่าสหายในกองทัพรับไปจนหมดสิ้นแล้ว คราวหน้ามาเร็วหน่อยนะ!", nullptr,
     TExtra::None},
    {57, 1, TOutlet::Chat,
     "เทศกาลไหว้พระจันทร์เวียนมาถึงอีกแล้ว ในค่ำคืนเทศกาลไหว้พระจันทร์ทุกปีพระจันทร์เพ็ญ "
     "กิจกรรมชมดวงจันทร์ใต้ในค่ำคืนไหว้พระจันทร์จึงได้เริ่มต้นขึ้นอีก เหล่าผู้เล่นรีบไปที่นอกบ้านน้อยเขาสวีอู๋ "
     "ดูความสนุกสนานกันเถอะ!",
     nullptr, TExtra::MoonStart},
    {57, 2, TOutlet::Chat,
     "พระจันทร์คืนเทศกาลไหว้พระจันทร์กลมเป็นพิเศษ ข้าฝากความคิดถึงของข้าไป "
     "กิจกรรมชมดวงจันทร์ใต้ในค่ำคืนไหว้พระจันทร์ยุติลงแล้ว ขออวยพรให้ทุกท่านมีความสุขในเทศกาลไหว้พระจันทร์",
     nullptr, TExtra::MoonEnd},
    {57, 3, TOutlet::Ask, "อ๊า...ข้าลืมลงจากม้า!", nullptr, TExtra::None},
    {57, 4, TOutlet::Panel, "เลเวลของท่านยังไม่ถึง15 ไม่สามารถเข้าร่วมกิจกรรมนี้?", nullptr, TExtra::None},
    {57, 5, TOutlet::Panel, "ช่องสิ่งของของท่านเต็มแล้ว เคลียร์สักหน่อยเถอะ!", nullptr, TExtra::None},
    {57, 6, TOutlet::Panel, "กิจกรรมเทศกาลไหว้พระจันทร์ยุติแล้ว!ขอบคุณทุกท่านที่เข้าร่วมอย่างคึกคัก", nullptr,
     TExtra::None},
    {58, 0, TOutlet::Chat,
     "เซียนฉางเอ๋อผู้ทำอาหารเป็นเลิศ และกระต่ายหยกต้องการเชิญทุกท่านกินเนื้อย่างให้อิ่มหนำสำราญ "
     "ชิมขนมเปี๊ยะท่ามกลางความหอมอบอวล ทุกท่านต้องมือเท้าเร็วหน่อยนะ!",
     nullptr, TExtra::None},
    {59, 1, TOutlet::Chat,
     "เทศกาลคริสมาสต์อันสนุกสนานกำลังจะมาถึงแล้ว คิวเอ็กซ์ออนไลน์ได้จัดเตรียมกิจกรรมหลากหลายรูปแบบให้ผู้เล่น "
     "บัดนี้เริ่มต้นอย่างเป็นทางการแล้ว ขออวยพรให้ทุกท่านเล่นอย่างมีความสุข!",
     nullptr, TExtra::None},
    {59, 2, TOutlet::Chat, "กิจกรรมเทศกาลคริสมาสต์ของปีนี้ต้องยุติลงแล้ว ขออวยพรให้ทุกท่านมีความสุข!", nullptr,
     TExtra::None},
    {59, 3, TOutlet::Chat, "ซานตาคลอสแจกของขวัญแล้ว เชิญผู้เล่นทุกท่านรีบไปฉากกิจกรรมรับของขวัญ!", nullptr,
     TExtra::None},
    {59, 4, TOutlet::Panel, "กิจกรรมเทศกาลคริสมาสต์ของปีนี้ต้องยุติลงแล้ว ขออวยพรให้ทุกท่านมีความสุข!", nullptr,
     TExtra::None},
    {59, 5, TOutlet::Ask, "นำถุงเท้าคริสมาสต์มอบให้สหายของข้า ตอน6โมงเช้าก็จะได้รับของขวัญ!", nullptr,
     TExtra::None},
    {61, 1, TOutlet::Chat,
     "ผู้เล่นที่รัก กิจกรรมเทศกาลขนมอี๋เริ่มต้นขึ้นแล้ว! พี่ชายเจ้าหน้าที่ที่หน้าที่ว่าการจัวจวิ้นดูเหมือนมีเรื่องต้องการให้ผู้เล่น "
     "ผู้เล่นที่จิตใจเปี่ยมคุณธรรมรีบไปดูหน่อยเถอะ!",
     nullptr, TExtra::None},
    {61, 2, TOutlet::Chat,
     "เหล่าผู้เล่นที่กำลังรวบรวมปฐมจิตมังกรยักษ์ รีบไปทำภารกิจให้เสร็จภายในเวลา หากเมื่อเทศกาลขนมอี๋ผ่านไปแล้ว "
     "ภารกิจก็จะล้มเหลว!",
     nullptr, TExtra::None},
    {61, 3, TOutlet::Chat, "กิจกรรมเทศกาลขนมอี๋ยุติแล้ว ขอบคุณผู้เล่นทุกท่านที่เข้าร่วม ขอให้ทุกท่านมีช่วงวันหยุดที่แสนดี!",
     nullptr, TExtra::None},
    {61, 4, TOutlet::Panel, "กิจกรรมเทศกาลขนมอี๋ยุติแล้ว ขอบคุณผู้เล่นทุกท่านที่เข้าร่วม ขอให้ทุกท่านมีช่วงวันหยุดที่แสนดี!",
     nullptr, TExtra::None},
    {62, 0, TOutlet::Panel, "สะสมอักษรแลกรางวัลปีหมูยุติลงแล้ว  ขอบคุณผู้เล่นทุกท่านที่เข้าร่วม!", nullptr,
     TExtra::None},
    {63, 1, TOutlet::Panel,
     "กิจกรรมตีโคมไฟเทศกาลขนมอี๋ยุติลงแล้ว ถ้าบนตัวท่านยังมีโคมไฟที่ยังไม่ได้แลกรางวัลโปรดไปหาข้าที่จัวจวิ้นแลกได้นะ!",
     nullptr, TExtra::None},
    {63, 2, TOutlet::Chat,
     "กิจกรรมตีโคมไฟเทศกาลขนมอี๋เริ่มต้นขึ้นแล้ว ขอเชิญทุกท่านไปหาธิดาเง็กเซียนที่ประตูเมืองจัวจวิ้น "
     "นางมีเรื่องสำคัญต้องการให้ผู้เล่นช่วย",
     nullptr, TExtra::None},
    {63, 3, TOutlet::Chat,
     "กิจกรรมตีโคมไฟเทศกาลขนมอี๋ยุติลงแล้ว ถ้าบนตัวผู้เล่นยังมีโคมไฟ ก็สามารถไปหาธิดาเง็กเซียนที่ประตูเมืองจัวจวิ้นแลกรางวัล "
     "อีกสองวันนางก็จะกลับสวรรค์แล้วนะ!",
     nullptr, TExtra::None},
    {64, 1, TOutlet::Panel, "Serverกำลังยุ่ง โปรดรอสักครู่จึงทดลองใหม่", nullptr, TExtra::None},
    {64, 2, TOutlet::Panel, "server หักแต้มล้มเหลว", nullptr, TExtra::None},
    {64, 3, TOutlet::Panel, "การเพิ่มคูปองโทรศัพท์มือถือล้มเหลว", nullptr, TExtra::None},
    {64, 4, TOutlet::Panel, "ได้รับคูปองโทรศัพท์มือถือ:", nullptr, TExtra::Coupons},
    {65, 0, TOutlet::Panel, "รับภารกิจ:", nullptr, TExtra::MarkName},
    {66, 1, TOutlet::Chat,
     "ผู้เล่นที่รักทุกท่าน นักพรตหัวซานแห่งเมืองจัวจวิ้นดูเหมือนจะมีอะไรให้ท่านช่วยนะ ผู้เล่นที่แสนใจดีรีบไปดูกันหน่อย!", nullptr,
     TExtra::None},
    {66, 2, TOutlet::Chat,
     "ผู้เล่นที่กำลังรวบรวมแร่รีลการ์และปลาหัวหินอยู่ รีบทำภารกิจให้สำเร็จลุล่วงเร็วๆ หากผ่านเทศกาลตวนอู่ไป "
     "ภารกิจก็ล้มเหลวแล้วนะ!",
     nullptr, TExtra::None},
    {66, 3, TOutlet::Chat, "เทศกาลตวนอู่สิ้นสุดลงแล้ว ขอบคุณผู้เล่นทุกท่นที่มาร่วมสนุก ขอให้ทุกท่านมีวันหยุดที่แสนสุขสันต์!",
     nullptr, TExtra::None},
    {66, 4, TOutlet::Ask, "เทศกาลตวนอู่สิ้นสุดลงแล้ว ขอบคุณผู้เล่นทุกท่นที่มาร่วมสนุก ขอให้ทุกท่านมีวันหยุดที่แสนสุขสันต์!",
     nullptr, TExtra::None},
    {67, 1, TOutlet::Chat,
     "ผู้เล่นที่รักทุกท่าน กิจกรรรมวันแม่ ได้เริ่มต้นแล้ว ณ บัดนี้  จิตของเหล่ามอนสเตอร์ที่ได้รับระหว่างการตี "
     "ดูเหมือนจะมีประโยชน์ใช้สอยมากกว่าที่คิด ขอเชิญผู้เล่นทุกท่านร่วมทดสอบดูเถิด!",
     nullptr, TExtra::None},
    {67, 2, TOutlet::Chat,
     "กิจกรรรมวันแม่สิ้นสุดลงแล้ว ขอบพระคุณผู้เล่นทุกท่านที่เข้าร่วมกิจกรรม และ ขออวยพรให้ทุกท่านมีความสุขมากๆ ในวันแม่!",
     nullptr, TExtra::None},
};

// Message 37/3, notices 1..10.
constexpr const char* ArenaNotices[] = {
    "ผู้เล่นที่รักทุกท่าน,เวลาประลองมาถึงแล้ว,เชิญทุกท่านเข้าสู่เวทีประลองร่วมต่อสู้ได้ ณ บัดนี้!",
    "ผู้เล่นที่รักทุกท่าน,เวลาของการประลองวันนี้ได้สิ้นสุดลงแล้ว,เชิญมาประลองกันใหม่ในสัปดาห์หน้า",
    "ผู้เล่นที่รักทุกท่าน เวลาการประลองของวันนี้ได้ยุติลงแล้ว อย่าลืมไปแลกของรางวัลกับแม่นางแลกของนะ!",
    "กิจกรรมเวทีประลองวันนี้ยุติแล้ว ยินดีต้อนรับทุกท่านมาท้าทายใหม่ในครั้งหน้า",
    "กิจกรรมเวทีประลองวันนี้เริ่มต้นแล้ว เชิญทุกท่านเข้าสู่เวทีประลองทางจัวจวิ้น",
    "—เวทีประลอง เวทีประลองแบบกลุ่ม –เริ่มต้นแข่งขันแล้ว เชิญทุกท่านเข้าร่วมแข่งขันได้!",
    "—เวทีประลอง เวทีประลองแบบสู้ชุลมุน-- เริ่มต้นแข่งขันแล้ว เชิญทุกท่านเข้าร่วมแข่งขันได้!",
    "\"การแข่งขันเวทีประลองสู้ชุลมุน\" ของสัปดาห์นี้เป็นเวทีประลองจ้าวมือใหม่, ผู้เล่น3อันดับแรก, จะได้รางวัลที่น่าตื่นตาตื่นใจ",
    ("เวทีประลองจ้าวมือใหม่ครั้งนี้ยุติลงแล้ว ขอแสดงความยินดีผู้เล่น3อันดับแรก, จะได้รับยุทธภัณฑ์สัญลักษณ์ความเป็นจ้าวมือใหม่, "
     "ขอบคุณทุกท่านที่เข้าร่วมอย่างคึกคัก!"),
    "ผู้เล่นที่รักทุกท่าน การประลองเวทีกลางหาวเริ่มต้นขึ้นแล้ว ขอเชิญทุกท่านโปรดรีบไปลานประลองลอยฟ้า",
};

// Expects text already in the client's code page, so callers convert their literals first. The
// default speaker 0 and channel 0 serve general notices; the flower results choose another channel
// and the arena groups name the player as speaker. Without a talk window the line is dropped.
void Chat(const std::string& text, int32_t speakerId = 0, uint8_t channel = 0) {
  if (TalkMsgForm) TalkMsgForm->AddTalk(speakerId, text, channel);
}

void NoticesPanel(const std::string& text, uint32_t ms = NoticesPanelMs) {
  PanelMessage(text, ms);
}

// The event NPC of a role number, when the map has it.
const TMapNpc* EventNpc(size_t index) {
  // The role number may come straight from a message byte, so it is checked against the list of
  // the current map. A number beyond it gives null, and callers must be ready for that.
  return index < MapNpcs.size() ? MapNpcs[index] : nullptr;
}

// The role the player talks with, which speaks the notices that name no role of their own.
const THuman* TalkingNpc() {
  // A TalkNpc of zero or below counts as talking with nobody and gives null, as does a missing
  // event manager.
  return EventManage && EventManage->TalkNpc > 0 ? EventNpc(size_t(EventManage->TalkNpc)) : nullptr;
}

// A question panel entry: the text, spoken by the figure beside it, shown until it is clicked.
void Ask(const std::string& text, const THuman* speaker) {
  if (!Px_AskPanel) return;
  // The speaker is handed over with each question, even when it is null, and before the text.
  Px_AskPanel->SetSpeaker(speaker, false);
  // The 0 is the duration: unlike the timed messages of NoticesPanel, this one waits for the
  // click.
  Px_AskPanel->ShowMessage(text, 0);
}

// The text from a body offset to the end; empty when the body ends before it.
std::string RestAt(const std::string& data, size_t offset) {
  // Offsets count from 1, so offset 4 starts at data[3]. With a body of three bytes, 3 < 3 fails
  // and the result is empty; without the test, substr would throw for a start beyond the end.
  // Offset 0 wraps to the largest size_t and gives an empty text too.
  return offset - 1 < data.size() ? data.substr(offset - 1) : std::string();
}

// Lengths are bytes. The code page has one byte for each Thai character, so converted text can be
// cut anywhere, whereas a cut in UTF-8 could split a character. Shorter text comes back unchanged.
std::string NoticesCut(const std::string& text, size_t length) {
  return text.substr(0, length);
}

// The table's text goes to the panel as it is, without the cp874 conversion that the literals here
// need. A missing table or an unknown id gives an empty text.
std::string TalkText(uint16_t id) {
  if (!FTalk) return {};
  const uint16_t record = FTalk->SearchId(id);
  // Record 0 is taken as "not found", and the upper bound guards the index into Records.
  return record == 0 || record >= FTalk->Records.size() ? std::string()
                                                        : FTalk->Records[record].Text;
}

// A linear search in table order. Number 14 with variant 2 finds the second of its three rows, 14
// with variant 9 finds none, and number 1 matches whatever the variant. The pointer leads into the
// constant table, so it stays valid.
const TEventNotice* FindEventNotice(uint8_t number, uint8_t variant) {
  for (const TEventNotice& n : EventNotices)
    if (n.Number == number && (n.Variant == 0 || n.Variant == variant)) return &n;
  // Numbers without a row, such as 15 to 20, end here, and the caller then shows nothing.
  return nullptr;
}
}  // namespace

// Works in three steps. Notices built from the message return early from the first switch; the
// others are looked up in the table; then the row's extra runs and the finished text goes to its
// outlet. A table row for 49, 55/4, 56 or 60 would never be reached.
void TPlayer::ShowEventNotice(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  const uint8_t number = in.U8();
  const uint8_t variant = in.U8();
  switch (number) {
    case 49: {
      // For this notice the variant byte is the role number of an NPC on the map. If the map lacks
      // it, the name stays empty and the line is still shown.
      const TMapNpc* npc = EventNpc(variant);
      const std::string name = npc ? npc->Name : std::string();
      // The limit of 20 bytes covers the name and the word after it: the word takes three, so a
      // name of up to 17 bytes fits whole. The text from the body starts at data[3], behind number
      // and variant, and is not cut.
      Chat(NoticesCut(name + cp874("ถูก"), 20) + RestAt(data, 4) + cp874("โจมตีจมลงแล้ว"));
      return;
    }
    case 55:
      // Variant 4 alone names a player and an item; the other variants of 55 have fixed texts and
      // leave the switch for the table lookup.
      if (variant == 4) {
        // The id must be read before the item, as the reader moves on through the body with each
        // call.
        const int32_t id = in.I32();
        const uint16_t item = in.U16();
        // The player's own id is answered with this object, and other ids are looked up among the
        // characters on the map. One that is not found leaves the name empty, but the line still
        // tells which item was taken.
        const THuman* who = IsLocalPlayerId(id) ? static_cast<const THuman*>(this)
                                                : (HumManage ? HumManage->OnMap(id) : nullptr);
        const std::string name = who ? who->Name : std::string();
        Chat(name + " " + cp874("รับไปแล้ว") + " " + (FItem ? FItem->GetName(item) : std::string()));
        return;
      }
      break;
    case 56:
      // Here the variant byte chooses the speaking role, while notice 60 ignores it and uses a
      // fixed role.
      Ask(TalkText(GiftTalkId), EventNpc(variant));
      return;
    case 60:
      Ask(TalkText(FestivalTalkId), EventNpc(FestivalSpeakerRole));
      return;
    default:
      break;
  }
  const TEventNotice* notice = FindEventNotice(number, variant);
  // An unknown number or variant is ignored entirely: neither an extra nor an outlet runs.
  if (!notice) return;
  // Converted before the extras run, so what they append, such as digits or a mark's name, is
  // added to text already in the code page.
  std::string text = cp874(notice->Text);
  // Must stay ahead of the outlet switch: the web address, the coupons and the mark name would
  // otherwise be missing from the shown text.
  switch (notice->Extra) {
    case TExtra::NewYear:
      if (EffectManage) EffectManage->StartNewYearBanner();
      break;
    case TExtra::GrillEnds:
      StopGrill();
      break;
    case TExtra::WebAddress:
      text += ClientSettings.OfficialSite;
      break;
    case TExtra::Fireworks:
      // Gets the whole body rather than the reader, which has already moved past number and
      // variant.
      if (EffectManage) EffectManage->ReceiveFirework(data);
      break;
    case TExtra::MoonStart:
      // The flag is set on whatever map the player stands, whereas the light is added on the two
      // festival maps only.
      EventNoticeFlag = 1;
      AddMoonDoorLights();
      break;
    case TExtra::MoonEnd:
      EventNoticeFlag = 0;
      RemoveMoonDoorLights();
      break;
    case TExtra::Coupons:
      // The reader stands just behind the variant, so the next four bytes are the amount.
      text += std::to_string(in.U32());
      break;
    case TExtra::MarkName: {
      // A second reader starts one byte later than the first, at the byte that was read as the
      // variant, because notice 65 has its id there. That byte can thus hold any value, which is
      // why the row of 65 has Variant 0.
      const uint16_t markId = TBodyReader::Message(data, 2).U16();
      // Without the mark table the notice is still shown and ends at its colon.
      text += FMark ? FMark->GetNameById(markId) : std::string();
      break;
    }
    case TExtra::None:
      break;
  }
  switch (notice->Outlet) {
    case TOutlet::Chat:
      Chat(text);
      break;
    case TOutlet::Panel:
      NoticesPanel(text);
      break;
    case TOutlet::PanelAndChat:
      NoticesPanel(text);
      // The chat line is converted separately and gets nothing an extra appended. The rows with
      // this outlet, those of notice 39, have no extra, so both texts are complete.
      Chat(cp874(notice->ChatText));
      break;
    case TOutlet::Ask:
      // Of the notices with this outlet, 66 is spoken by the festival role and 55, 57 and 59 by
      // the NPC the player is talking with.
      Ask(text, number == 66 ? EventNpc(FestivalSpeakerRole) : TalkingNpc());
      break;
  }
}

void TPlayer::ShowFlowerResult(const std::string& data) {
  constexpr uint32_t NoMoneyMs = 1500;
  switch (TBodyReader::Message(data, 1).U8()) {
    case 1:
      Chat(cp874("ช่อดอกไม้ของท่านส่งถึงแล้ว"), 0, OwnNoticeChannel);
      break;
    case 2:
      Chat(cp874("ฝ่ายตรงข้ามคอลัมน์สิ่งของเต็มแล้ว"), 0, OwnNoticeChannel);
      break;
    case 3:
      NoticesPanel(cp874("เงินทองไม่พอ"), NoMoneyMs);
      break;
    default:
      break;
  }
}

void TPlayer::ShowValentineGift(const std::string& data) {
  const int32_t id = TBodyReader::Message(data, 1).I32();
  const TWorldPlayer* sender = WHumManage ? WHumManage->GetById(id) : nullptr;
  // The line is built around the sender's name, so a sender the manager does not know leaves
  // nothing to show.
  if (!sender) return;
  // The inner cut leaves the name 17 bytes: the opening words take 9 of the 26. The closing words
  // take 37, and 26 + 37 = 63, so the outer cut just fits the longest line. Changing either text
  // means working out both limits again.
  Chat(NoticesCut(
      NoticesCut(cp874("นางได้รับ") + sender->Name, 26) + cp874("ช่อดอกไม้วันวาเลนไทน์ แฮปปี้วาเลนไทน์"),
      63));
}

// Reads six bytes in a row, five drawn numbers and then the special one. Bytes 3, 8, 15, 22, 30
// and 7 give "3  8  15  22  30  " followed by the special number's label and 7.
void TPlayer::ShowLotteryNumbers(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  std::string text = cp874("หมายเลขสลากสุดสุขสันต์งวดนี้:");
  for (int i = 0; i < 5; ++i) text += std::to_string(in.U8()) + "  ";
  text += cp874("หมายเลขพิเศษ:") + std::to_string(in.U8());
  Chat(text);
}

void TPlayer::ShowLotteryWinners(const std::string& data) {
  // The names are everything from data[1] to the end, appended without conversion. With no names
  // in the body the congratulation ends at its colon.
  Chat(cp874(" ขอแสดงความยินดีกับผู้ถูกรางวัลที่ 1 ของสลากสุดสุขสันต์งวดนี้:") + RestAt(data, 2));
}

// One sentence serves two contests: congratulation, name, rank, and an ending chosen by kind, 1
// for the bridge and 2 for the militia quest.
void TPlayer::ShowBridgeWinner(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  const uint8_t kind = in.U8();
  const uint8_t rank = in.U8();
  // The name begins at data[3], behind kind and rank, and runs to the end of the body, so no field
  // can follow it.
  const std::string name = RestAt(data, 4);
  const char* ending = kind == 1 ? "ได้เป็นผู้ชนะแห่งสะพานผ่านแดน!"
                       : kind == 2 ? "ของการทำภารกิจกองทัพทหารบ้านทั้งหมด, ขอให้ทุกคนตบมือด้วย!"
                                   : nullptr;
  // Another kind has no ending; leaving here keeps the null pointer from being converted below.
  if (!ending) return;
  Chat(cp874("ขอแสดงความยินดี") + name + cp874("ได้ลำดับ") + std::to_string(rank) + cp874(ending));
}

// The first byte chooses between two layouts. Kind 1 announces a title with its number and the
// player's name; kinds 2 and 3 list compensation points, for attributes and for skills, as three
// byte values.
void TPlayer::ShowHeroTitle(const std::string& data) {
  static constexpr const char* Titles[] = {"[จอมยุทธ]", "[จอมทัพ]", "[กุนซือ]", "[เซียน]"};
  TBodyReader in = TBodyReader::Message(data, 1);
  const uint8_t kind = in.U8();
  if (kind == 1) {
    const uint8_t title = in.U8();
    // Title numbers start at 1 while the array starts at 0: 1 picks the first title and 4 the
    // last. The check keeps title - 1 inside the array.
    if (title < 1 || title > 4) return;
    Chat(cp874("ขอแสดงความยินดี") + RestAt(data, 4) + cp874("ได้รับ ") + cp874(Titles[title - 1]) +
         cp874("ฉายา Hero!"));
    return;
  }
  if (kind != 2 && kind != 3) return;
  const uint8_t a = in.U8();
  const uint8_t b = in.U8();
  const uint8_t c = in.U8();
  const char* heading =
      kind == 2 ? "ท่านได้รับชดเชย คะแนนคุณสมบัติ:ทั้งหมดคิดเป็น" : "ท่านได้รับชดเชย คะแนนทักษะ:ทั้งหมดคิดเป็น";
  // Labels and values are matched by index, so the order here has to follow the order in which the
  // three bytes were read.
  const char* parts[] = {kind == 2 ? "ระดับ" : "ยังไม่ได้จุติใหม่", kind == 2 ? "ภารกิจ" : "จุติใหม่",
                         kind == 2 ? "ยาเซียนไท่ซ่าง" : "ภารกิจ"};
  const uint8_t values[] = {a, b, c};
  // The sum is worked out as int, so it does not wrap at 256: 200, 100 and 50 give 350.
  std::string text = "\r" + cp874(heading) + std::to_string(a + b + c) + cp874("คะแนน");
  for (int i = 0; i < 3; ++i)
    text += "\r" + cp874(parts[i]) + cp874("ชดเชย") + cp874("ได้รับ") + std::to_string(values[i]) +
            cp874("คะแนน");
  Chat(text);
}

// Reason 1, an item usable once in a lifetime, is shown for 1.2 seconds; reason 2, all uses spent,
// for the default two. Other reasons are ignored.
void TPlayer::ShowOnceItemRefusal(const std::string& data) {
  constexpr uint32_t OnceMs = 1200;
  const uint8_t reason = TBodyReader::Message(data, 1).U8();
  if (reason == 1) NoticesPanel(cp874("สิ่งของนี้ใช้ได้ครั้งเดียวในชีวิต"), OnceMs);
  if (reason == 2) NoticesPanel(cp874("จำนวนการใช้ครบแล้ว"), NoticesPanelMs);
}

void TPlayer::ShowArenaNotice(const std::string& data) {
  const uint8_t notice = TBodyReader::Message(data, 1).U8();
  // The upper bound comes from the array itself, so a text added at its end can be shown without a
  // change here. Notice 0 has to be refused, as it would index in front of the first entry.
  if (notice >= 1 && notice <= std::size(ArenaNotices)) Chat(cp874(ArenaNotices[notice - 1]));
}

// The body holds three lists in rank order, each a four-byte count followed by that many four-byte
// group numbers. For rank 1 with count 2 and groups 12 and 40, one chat line names the rank and
// then both groups.
void TPlayer::ShowArenaGroups(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  for (int32_t rank = 1; rank <= 3; ++rank) {
    // Read for each rank even when it is 0, since the next list starts right behind it.
    const uint32_t count = in.U32();
    std::string list;
    // A count the body cannot hold reads no further than its end.
    for (uint32_t i = 0; i < count && !in.AtEnd(); ++i)
      list += cp874("ลำดับที่") + std::to_string(in.I32()) + cp874("กลุ่ม") + " ";
    // A rank without groups gets no line. The test looks at the count and not at the list, so a
    // body that ends early still shows the rank with the groups read so far.
    if (count > 0) Chat(cp874("ลำดับที่") + std::to_string(rank) + cp874("ที่") + ":  " + list, Id, 0);
  }
}

// Tells the player of a ban and marks it in the mail form. Kinds 1 and 2 set the same flag, so the
// difference between 15 minutes and one day lies in the text alone; kind 3 sets a separate flag
// for the GM channel. The chat line appears even when the form does not exist.
void TPlayer::ShowChatBan(const std::string& data) {
  switch (TBodyReader::Message(data, 1).U8()) {
    case 1:
      Chat(cp874("ปิดช่องเสียง,ห้ามพูด 15 นาที"));
      if (Px_SendMailForm) Px_SendMailForm->Muted = 1;
      break;
    case 2:
      Chat(cp874(" ปิดช่องเสียง,GM ห้ามการพูด 1 วัน"));
      if (Px_SendMailForm) Px_SendMailForm->Muted = 1;
      break;
    case 3:
      Chat(cp874("ปิดช่องเสียง GM,ห้ามใช้ช่องเสียง GM 15 นาที"));
      if (Px_SendMailForm) Px_SendMailForm->GmMuted = 1;
      break;
    default:
      break;
  }
}

// The place follows from MapNo at the moment of the call, so nothing is lit when the player stands
// off the two festival maps.
void TPlayer::AddMoonDoorLights() {
  const std::optional<TPoint> at = MoonDoorLightPlace(MapNo);
  // A festival told twice keeps one light: the end puts out only the first.
  if (!at || !Hx_Door || Hx_Door->LitAt(at->X, at->Y)) return;
  Hx_Door->AddLight("DoorLight", at->X, at->Y, TEventManage::DoorLightLevel,
                    TEventManage::DoorLightFrameMs, TEventManage::DoorLightFrames);
}

// The place is worked out again from MapNo instead of being remembered, so this reaches only a
// light on the map the player is on now. Elsewhere it does nothing.
void TPlayer::RemoveMoonDoorLights() {
  const std::optional<TPoint> at = MoonDoorLightPlace(MapNo);
  if (at && Hx_Door) Hx_Door->DropLightAt(at->X, at->Y);
}
