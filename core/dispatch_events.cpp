// Event maps and event NPCs: step results, announcements, festival and hunt notices, NPC moves.
#include <string>

#include "core/big_npc_bmp.h"
#include "core/debug_memo.h"
#include "core/dispatch_cases.h"
#include "core/main_window.h"
#include "core/wire_transport.h"
#include "fight/fight_field.h"
#include "fight/fight_manage.h"
#include "games/apparatus_menu.h"
#include "games/cart_manage.h"
#include "games/water_manage.h"
#include "hud/input_bar.h"
#include "hud/system_form.h"
#include "items/inter_form.h"
#include "items/life_manage.h"
#include "items/thing_manage.h"
#include "items/vender_menu.h"
#include "media/sound.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/fnpc_manage.h"
#include "world/characters/hum_manage.h"
#include "world/characters/team_manage.h"
#include "world/events/event_manage.h"
#include "world/events/map_npc.h"
#include "world/player/player.h"

namespace {
// Panel time shared by every event text, since ShowPanel takes no time of its own.
constexpr uint32_t EventTextMs = 2000;
// The NPC whose vanishing and talks are marked with a light.
constexpr int32_t MarkedNpcId = 38010;

// Expects text already converted for display; callers pass their literals through cp874 first.
// Without the panel the text is dropped.
void ShowPanel(const std::string& text) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(text, EventTextMs, 0, 0);
}

// An announcement in the chat window, in the local player's name.
void ShowChat(const std::string& text) {
  if (TalkMsgForm) TalkMsgForm->AddTalk(Player ? Player->Id : 0, text, 0);
}

// The path is joined without adding a separator, so AppPath has to end in one.
void PlayGainSound() {
  PlayEffect(AppPath + "sound\\WA0014.wav");
}

// 20/1-20/6: the result of an event step, run by the event engine while the
// speaking NPC's portrait shows.
void RevEventResult(const std::string& data) {
  // The fields are read in wire order, 15 bytes from offset 2: one byte, a word, three bytes, a
  // word, a byte, a 32-bit value and a word. All are read before anything is stored, so a message
  // that is too short leaves the event state untouched.
  TBodyReader in = BodyAt(data, 2);
  TEventResult r;
  r.Source = in.U8();
  r.ResultId = in.U16();
  r.Param = in.U8();
  r.Kind = in.U8();
  r.Sub = in.U8();
  r.Target = in.U16();
  r.Op = in.U8();
  r.Value = in.I32();
  r.Ref = in.U16();
  if (EventManage) {
    // The result is in place and the wait is over before Inter_RunResults is called below, since
    // the engine works from this stored result.
    EventManage->Result = r;
    EventManage->AwaitingReply = false;
  }
  // Set between storing and running the result, which is why EventManage is tested twice. The
  // portrait changes state even without an event manager.
  if (Lv_BigNpcBmp) Lv_BigNpcBmp->State = 20;
  if (EventManage) EventManage->Inter_RunResults();
}

// Ends the wait without a result: nothing is stored and no step is run.
void RevEventReplied(const std::string&) {
  if (EventManage) EventManage->AwaitingReply = false;
}

// 20/19: a value was saved.
void RevValueSaved(const std::string& data) {
  const uint16_t value = BodyAt(data, 2).U16();
  PlayGainSound();
  // The two escaped bytes are joined as they stand, while the words after them go through cp874.
  ShowPanel(std::to_string(value) + "\xC2\x49" + cp874("บันทึกค่าสำเร็จ"));
}

// Kept as named constants because each text is used in two places. They stay UTF-8 and are
// converted when shown.
constexpr const char* ArenaThursdayFriday = "ทุกวันพฤหัสบดี/วันศุกร์เวลา19:00ถึง21:00จัดแข่งขันเวทีประลอง!";
constexpr const char* ArenaSunday = "ทุกคืนวันอาทิตย์ 7:00 ถึง 9:00 แข่งขันเวทีประลองนะ!";

// 20/20: the arena schedule of the NPC the player dealt with.
void ShowArenaSchedule(const std::string&) {
  if (!EventManage) return;
  // CurrentNpc is an index into the map's NPC table, not an NPC id; the tests below use both kinds
  // of number.
  const uint16_t current = EventManage->CurrentNpc;
  const TMapNpc* npc = MapNpcAt(current);
  const char* text = nullptr;
  // The order decides. The NPC's id goes first, so NPC 15162 at index 4 gives the Thursday and
  // Friday text, not the Sunday one. EventKind is asked last, when neither id nor index matched. A
  // null entry still gets the index tests.
  if (npc && npc->Id == 15162)
    text = ArenaThursdayFriday;
  else if (current == 4)
    text = ArenaSunday;
  else if (current == 3)
    text = "ทุกวันพุธเวลา19:00ถึง21:00ดำเนินการแข่งขันประลองกลางเวหา!";
  else if (current == 5)
    text = "ทุกวันศุกร์เวลา19:00ถึง21:00 จัดแข่งขันเวทีประลองท้าทาย!";
  else if (current == 14)
    text = "วันศุกร์หลังจากเวทีประลองท้าทายยุติแล้วจึงสามารถไปแลกของรางวัล!!";
  else if (EventManage->EventKind == 8)
    text = ArenaThursdayFriday;
  // No match means no text, and the player sees nothing.
  if (text) ShowPanel(cp874(text));
}

// 20/22: ability points gained.
void RevAbilityPoints(const std::string& data) {
  // The points are only announced; this handler does not add them to the player.
  const uint8_t points = BodyAt(data, 2).U8();
  PlayGainSound();
  ShowPanel(cp874("ได้รับคะแนนความสามารถ") + std::to_string(points) + cp874("คะแนน"));
}

// 20/23: skill points gained.
void RevSkillPoints(const std::string& data) {
  const uint8_t points = BodyAt(data, 2).U8();
  PlayGainSound();
  ShowPanel(cp874("ได้รับคะแนน skill") + std::to_string(points) + cp874("คะแนน"));
}

// 20/26: a finder's place in the hunt for the demon.
void RevFinderRank(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const uint8_t rank = in.U8();
  const int32_t finderId = in.I32();
  // Goes into the line as it arrived; only the literals around it are converted.
  const std::string name = in.LText();
  const std::string place = std::to_string(rank);
  ShowChat(cp874("ขอแสดงความยินดี กิจกรรมตามหาปาโต้เยาอสูร:ลำดับที่") + place + cp874("ที่") + name);
  // The chat line is for everyone. The finder, known by id and not by name, also gets a panel
  // message.
  if (Player && finderId == Player->Id)
    ShowPanel(cp874("ขอแสดงความยินดีท่านได้รับลำดับที่") + place + cp874("ที่"));
}

// 20/31: the places of the hunt's results.
void RevFinderResults(const std::string& data) {
  const uint8_t count = BodyAt(data, 2).U8();
  std::string text = cp874("กิจกรรมตามหาปาโต้เยาอสูร:");
  // The counter is an int because the count may be 255: an 8-bit counter would wrap to 0 and never
  // get past it. A count of 3 lists places 1, 2 and 3; a count of 0 leaves just the heading and
  // the closing words.
  for (int i = 1; i <= count; ++i) text += cp874("ลำดับที่") + std::to_string(i) + cp874("ที่") + " ";
  ShowChat(text + cp874("ผลลัพธ์ออกมาแล้ว!"));
}

// 20/33: the scene flag the event manager reads when it loads an event scene.
void RevFestivalFlag(const std::string& data) {
  const uint8_t value = BodyAt(data, 2).U8();
  // Any value other than 1 clears the flag, so the server can switch it off with whatever it
  // sends.
  if (Player) Player->EventSceneFlag = value == 1 ? 1 : 0;
}

void RevFestivalCounts(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const uint16_t first = in.U16();
  const uint16_t second = in.U16();
  // Tested after both words are read, so a short message fails whether or not a player exists.
  if (!Player) return;
  Player->EventWordA = first;
  Player->EventWordB = second;
}

void RevByte52(const std::string& data) {
  const uint8_t value = BodyAt(data, 2).U8();
  if (EventManage) EventManage->Byte52 = value;
}

// 20/53: grilling at the event NPC of the index starts (1) or ends (2).
void RevGrill(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const uint8_t kind = in.U8();
  // Present in both forms of the message and read for both, though stopping has no use for it.
  const uint8_t npcIndex = in.U8();
  if (!Player) return;
  if (kind == 1)
    Player->StartGrill(npcIndex);
  else if (kind == 2)
    Player->StopGrill();
}

// 20/56: activity 1 or 2 at the event NPC of the index starts, or the one running ends (3).
void RevActivity(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const uint8_t kind = in.U8();
  const uint8_t npcIndex = in.U8();
  if (!Player) return;
  // The two activities start separately but share one stop, which needs no index. Other kinds do
  // nothing.
  if (kind == 1)
    Player->StartActivity1(npcIndex);
  else if (kind == 2)
    Player->StartActivity2(npcIndex);
  else if (kind == 3)
    Player->StopActivity();
}

// Panel is the message that goes away after EventTextMs; Chat is a line in the chat window under
// the local player's id.
enum class TTextOut { Panel, Chat };

// Event announcements that are one fixed text.
struct TEventText {
  uint8_t SubCode;
  TTextOut Out;
  const char* Text;
};
// A sub-code added here also needs a ShowEventText row in EventSubCodes, otherwise the message
// never reaches this table. One row per sub-code: the search stops at the first match.
constexpr TEventText EventTexts[] = {
    {18, TTextOut::Panel, "เฉพาะหน้านี้ข้านึกคำถามที่จะมาถามท่านไม่ออกแล้ว อีก 2 ชั่วโมงค่อยมาหาข้าใหม่เถอะ!"},
    {21, TTextOut::Panel, ArenaSunday},
    {24, TTextOut::Panel, "ปาโต้เยาตัวนี้หาเจอแล้ว"},
    {25, TTextOut::Panel, "ทุกคืนวันศุกร์เวลา 8:00 ถึง 10:00 เปิดกิจกรรมตามหาปาโต้เยาอสูร"},
    {27, TTextOut::Panel, "ท่านได้รางวัลแล้ว อย่าจับข้าอีกเลย!"},
    {28, TTextOut::Chat, "ผู้เล่นที่รักทุกท่าน กิจกรรมตามหาปาโต้เยาอสูรยุติแล้ว!"},
    {29, TTextOut::Chat, "ผู้เล่นที่รักทุกท่าน กิจกรรมตามหาปาโต้เยาอสูรเริ่มต้นขึ้นแล้ว!"},
    {30, TTextOut::Panel, "ช่วงเวลากิจกรรมคริสมาสต์จึงสามารถเข้า"},
    {32, TTextOut::Panel, "ขออภัย ตอนนี้ยังไม่เปิดรับสมัคร"},
    {35, TTextOut::Panel, "วันที่ 5 กุมภาพันธ์ 19 น. ถึงวันที่ 7 เวลา 19 น. จัดกิจกรรมเทศกาลขนมอี๋จึงสามารถเข้า"},
    {37, TTextOut::Panel, "วันที่ 13 กุมภาพันธ์เวลา 19 น. ถึงวันที่ 14 เวลา 24 น. จัดกิจกรรมวันวาเลนไทน์"},
    {39, TTextOut::Panel, "การแข่งขันยังไม่เริ่มต้นนะ!"},
    {43, TTextOut::Panel, "เวลาสมัครแข่งขันKalvorหมดเขตตั้งแต่7/17ยุติแล้ว ขอบคุณท่านที่สนับสนุน"},
    {45, TTextOut::Panel, " วันนี้ไม่ใช่วันที่7 เดือน 7 นะ"},
    {55, TTextOut::Panel, "ทุกคืนวันพุธเวลา7:00ถึง9:00มีการแข่งขันเวทีประลองเซียนนะ"},
};

// Event announcements chosen by the byte at offset 2; a value without a text
// shows nothing.
struct TEventChoice {
  uint8_t SubCode;
  uint8_t Value;
  TTextOut Out;
  const char* Text;
};
// Sub-code and value together are the key, and the place to show the text belongs to the pair: 38
// with 1 or 2 goes to the chat, 38 with 3 to the panel. Neighbouring literals without a comma
// between them join into one text.
constexpr TEventChoice EventChoices[] = {
    {36, 1, TTextOut::Chat,
     "ผู้เล่นที่รักทุกท่าน,เมืองร้างป๋อไห่แห่งจี้โจว จะเปิดเป็นครั้งแรกในเทศกาลขนมอี๋,"
     "จะมีความแปลกใหม่และของวิเศษใดน่าสนใจ? รีบมาสำรวจกันเถอะ!"},
    {36, 2, TTextOut::Chat,
     "ผู้เล่นที่รักทุกท่าน,กิจกรรมเทศกาลขนมอี๋ที่จัดปีละครั้งได้ยุติลงแล้ว,"
     "ปีหน้าพวกเรานัดมาเจอกันใหม่นะ!"},
    {38, 1, TTextOut::Chat,
     "ผู้เล่นที่รักทุกท่าน,กิจกรรมวันวาเลนไทน์ได้เริ่มต้นขึ้นแล้ว,กิจกรรมจัดที่ "
     "ลานกว้างจัวจวิ้นและประตูเยี่ยเฉิง,ผู้เล่นทุกท่านโปรดดูเวลาให้ดี,"
     "เอ่ยปากบอกแม่ถึงความรักในใจที่มีต่อแม่ด้วยนะ!"},
    {38, 2, TTextOut::Chat, "ผู้เล่นที่รักทุกท่าน,กิจกรรมวันวาเลนไทน์ได้ยุติลงแล้ว ขอบคุณทุกท่านที่มาร่วมงาน"},
    {38, 3, TTextOut::Panel, " วันนี้ไม่ใช่วันวาเลนไทน์นะ"},
    {40, 1, TTextOut::Chat, "แข่งขันเวทีประลองเริ่มต้นแล้ว!"},
    {40, 2, TTextOut::Chat, "แข่งขันเวทีประลองยุติแล้ว!"},
    {41, 1, TTextOut::Panel, "การทดสอบของวันนี้ยุติแล้ว!"},
    {41, 2, TTextOut::Chat,
     "กิจกรรมช่วยสองสาวงามแห่งเจียงตงเริ่มต้นแล้วนะ "
     "เชิญผู้เล่นทุกท่านรีบเดินทางไปหอนกยูงที่เยี่ยเฉิงปฏิบัติการช่วยเหลือทันทีเถอะ!"},
    {41, 3, TTextOut::Chat, "กิจกรรมช่วยสองสาวงามแห่งเจียงตงยุติแล้ว ยินดีต้อนรับครั้งหน้ามาท้าทายใหม่อีก"},
    {46, 1, TTextOut::Chat,
     "กิจกรรมจับกระต่ายหยกวันไหว้พระจันทร์จะเริ่มต้นวันที่ 28เดือน กันยายน เวลา 0:00 น. "
     "สิ้นสุดวันที่ 29เดือน กันยายน เวลา 0:00 น. "
     "เชิญผู้เล่นไปรับภารกิจกับทารกบุปผาที่ลานกว้างมือใหม่จัวจวิ้น"},
    {46, 2, TTextOut::Chat,
     "ผู้เล่นที่รักทุกท่านที่รักทุกท่าน กิจกรรมจับกระต่ายหยกวันไหว้พระจันทร์ยุติลงแล้ว "
     "ขอบคุณผู้เล่นทุกท่านที่เข้าร่วม"},
    {46, 3, TTextOut::Panel, " วันนี้ไม่ใช่วันไหว้พระจันทร์นะ"},
    {47, 1, TTextOut::Chat,
     "ถามตอบปัญญาระกาเริ่มต้นขึ้นแล้ว ขอเชิญผู้เล่นไปลงชื่อสมัครกับเทพสมบัติที่ลานกว้างจัวจวิ้น "
     "ขอให้ทุกท่านร่วมฉลองปีใหม่ด้วยกัน!!!"},
    {47, 2, TTextOut::Chat, "ถามตอบปัญญาระกาของวันนี้ยุติลงแล้วนะ!!"},
    {47, 3, TTextOut::Panel, "วันนี้ท่านได้เข้าร่วมกิจกรรมไปแล้ว"},
    {47, 4, TTextOut::Panel, "ตอนนี้ไม่ใช่ช่วงเวลากิจกรรม"},
    {48, 1, TTextOut::Panel, "ท่านไม่มีขุนพลที่สามารถเรียนทักษะพิเศษขุนพลหรือระดับขุนพลไม่พอ"},
    {48, 2, TTextOut::Panel, "ท่านไม่มีคัมภีร์ลับ4ระบบที่จำเป็นสำหรับเรียนทักษะพิเศษ"},
    {48, 3, TTextOut::Panel, "ท่านไม่มีไอเท็มสำนึกที่จำเป็นสำหรับเรียนทักษะพิเศษ"},
};

// The one place where the tables' UTF-8 texts are converted, so rows must not hold converted text.
void ShowText(TTextOut out, const char* text) {
  if (out == TTextOut::Panel)
    ShowPanel(cp874(text));
  else
    ShowChat(cp874(text));
}

// 20/18, 20/21, 20/24, ...: the sub-code's one text.
void ShowEventText(const std::string& data) {
  // Many sub-codes share this handler and it is not told which one called it, so it reads the
  // sub-code from the body again.
  const uint8_t subCode = BodyAt(data, 1).U8();
  for (const TEventText& t : EventTexts)
    if (t.SubCode == subCode) return ShowText(t.Out, t.Text);
}

// 20/36, 20/38, 20/40, ...: the text of the sub-code and the value at offset 2.
void ShowEventChoice(const std::string& data) {
  const uint8_t subCode = BodyAt(data, 1).U8();
  // Read before the search, so a message without its value byte fails. For 38 and 3 the search
  // passes 38/1 and 38/2 and shows the third row; 38 and 4 finds nothing.
  const uint8_t value = BodyAt(data, 2).U8();
  for (const TEventChoice& c : EventChoices)
    if (c.SubCode == subCode && c.Value == value) return ShowText(c.Out, c.Text);
}

// Before every message of code 20: a story scene held on its last picture
// is let go by every message of the event engine.
void ReleaseStillScene(const std::string&) {
  // The still flag belongs to Form1 and the movie mode to FCtrl, so both must exist. In any mode
  // other than 2 the flag is left alone.
  if (Form1 && FCtrl && Form1->MovieStill == 1 && FCtrl->MovieMode == 2) Form1->MovieStill = 0;
}

// The event NPC a message of code 22 names; a number past the table is
// noted and names none, an empty entry names none.
TMapNpc* MessageNpc(uint16_t number) {
  // The number comes from the message, so it is checked against the table before use. Callers must
  // still test the result, because an entry within the table may be empty.
  if (number >= MapNpcs.size()) {
    AddMemoLine("event NPC " + std::to_string(number) + " ignored");
    return nullptr;
  }
  return MapNpcAt(number);
}

// 22/2: the event NPC walks to a point.
void RevNpcWalk(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const uint16_t number = in.U16();
  const uint16_t x = in.U16();
  const uint16_t y = in.U16();
  // The whole message is read before the NPC is looked up, so one that breaks off halfway moves
  // nobody.
  if (TMapNpc* npc = MessageNpc(number)) npc->MoveTo(x, y);
}

// 22/3: the event NPC fades away; at sea a sinking ship leaves its wreck.
void RevNpcVanish(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const uint16_t number = in.U16();
  const uint16_t seconds = in.U16();
  if (TMapNpc* npc = MessageNpc(number)) {
    // The message counts in seconds, StartVanish in milliseconds: 3 becomes 3000. The largest
    // value, 65535, becomes 65535000 and fits in 32 bits.
    npc->StartVanish(uint32_t(seconds) * 1000);
    // The light is placed at the NPC's own position, as the message carries no coordinates.
    if (npc->Id == MarkedNpcId && HumManage) HumManage->StartVanishEffect(npc->X, npc->Y);
  }
  // The wreck is named by the NPC's number, not by the object found above. MapMode 2 is the sea.
  if (Player && Player->MapMode == 2 && WaterManage) WaterManage->AddWreck(number);
}

// 22/5: the event NPC stands on a point at once.
void RevNpcJump(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const uint16_t number = in.U16();
  const uint16_t x = in.U16();
  const uint16_t y = in.U16();
  // The same layout as 22/2, but the NPC is put on the point without walking there.
  if (TMapNpc* npc = MessageNpc(number)) npc->JumpTo(x, y);
}

// 22/6: the event NPC is shown or hidden by the state byte.
void RevNpcState(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const uint16_t number = in.U16();
  const uint8_t state = in.U8();
  // Stored as received; the meaning of the values is left to the code that reads VanishState.
  if (TMapNpc* npc = MessageNpc(number)) npc->VanishState = state;
}

// Neighbouring sub-codes may share a handler: 1 to 6 all carry an event result, and 10, 11 and 13
// to 17 all report a finished step, with 12 in between going elsewhere. When adding a text
// sub-code, pick ShowEventText or ShowEventChoice to match the table that holds it.
constexpr TSubCodeCase EventSubCodes[] = {
    {20, 1, RevEventResult},
    {20, 2, RevEventResult},
    {20, 3, RevEventResult},
    {20, 4, RevEventResult},
    {20, 5, RevEventResult},
    {20, 6, RevEventResult},
    {20, 7, To<&EventManage, &TEventManage::RevDoorsSuspended>},
    {20, 8, To<&EventManage, &TEventManage::EndTalk>},
    {20, 9, RevEventReplied},
    {20, 10, To<&EventManage, &TEventManage::RevStepDone>},
    {20, 11, To<&EventManage, &TEventManage::RevStepDone>},
    {20, 12, To<&EventManage, &TEventManage::RevTalkHeld>},
    {20, 13, To<&EventManage, &TEventManage::RevStepDone>},
    {20, 14, To<&EventManage, &TEventManage::RevStepDone>},
    {20, 15, To<&EventManage, &TEventManage::RevStepDone>},
    {20, 16, To<&EventManage, &TEventManage::RevStepDone>},
    {20, 17, To<&EventManage, &TEventManage::RevStepDone>},
    {20, 18, ShowEventText},
    {20, 19, RevValueSaved},
    {20, 20, ShowArenaSchedule},
    {20, 21, ShowEventText},
    {20, 22, RevAbilityPoints},
    {20, 23, RevSkillPoints},
    {20, 24, ShowEventText},
    {20, 25, ShowEventText},
    {20, 26, RevFinderRank},
    {20, 27, ShowEventText},
    {20, 28, ShowEventText},
    {20, 29, ShowEventText},
    {20, 30, ShowEventText},
    {20, 31, RevFinderResults},
    {20, 32, ShowEventText},
    {20, 33, RevFestivalFlag},
    {20, 34, RevFestivalCounts},
    {20, 35, ShowEventText},
    {20, 36, ShowEventChoice},
    {20, 37, ShowEventText},
    {20, 38, ShowEventChoice},
    {20, 39, ShowEventText},
    {20, 40, ShowEventChoice},
    {20, 41, ShowEventChoice},
    {20, 42, To<&EventManage, &TEventManage::ShowSignUpReply>},
    {20, 43, ShowEventText},
    {20, 44, To<&HumManage, &THumManage::ReceiveWaitingSign>},
    {20, 45, ShowEventText},
    {20, 46, ShowEventChoice},
    {20, 47, ShowEventChoice},
    {20, 48, ShowEventChoice},
    {20, 49, To<&HumManage, &THumManage::ReceiveExtraSkill>},
    {20, 50, To<&HumManage, &THumManage::ReceiveFestivalNotice>},
    {20, 51, To<&HumManage, &THumManage::ReceiveEventNotice>},
    {20, 52, RevByte52},
    {20, 53, RevGrill},
    {20, 54, To<&Player, &TPlayer::ReceiveTimedMission>},
    {20, 55, ShowEventText},
    {20, 56, RevActivity},
    {22, 1, To<&TeamManage, &THx_TeamManage::SetNpcState>},
    {22, 2, RevNpcWalk},
    {22, 3, RevNpcVanish},
    {22, 4, To<&FightManage, &TFightManage::RevMapNpcFights>},
    {22, 5, RevNpcJump},
    {22, 6, RevNpcState},
    {22, 7, To<&HumManage, &THumManage::ReceiveNpcEmotion>},
    {22, 8, To<&HumManage, &THumManage::ReceiveNpcAction>},
    {22, 9, To<&HumManage, &THumManage::ReceiveNpcActionToward>},
    {22, 10, To<&HumManage, &THumManage::ReceiveNpcWalk>},
};

// Only code 20 has a step around it, and only before its messages; the null After means nothing
// runs once the handler is done. Code 22 leaves a still scene as it is.
constexpr TCodeHook EventHooks[] = {
    {20, ReleaseStillScene, nullptr},
};
}  // namespace

// The first list is empty because codes 20 and 22 are both handled by sub-code. The hooks must be
// passed along here, or the still scene would not be let go.
TDispatchCases EventCases() {
  return {{}, EventSubCodes, EventHooks};
}
