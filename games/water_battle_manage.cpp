/*
 * Turns the lake battle's server messages into text and tells which role a map has in it.
 * RevBattleState sends the line made by BattleStateText to the chat and, for news of the player's
 * own group, to the information window; RevRefusal shows a numbered message. The battlefield table
 * behind RoleOf and the texts is built once and not changed afterwards.
 */
#include "games/water_battle_manage.h"

#include <cstddef>

#include "core/body_reader.h"
#include "games/water_battle_info.h"
#include "platform/codepage.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/npc_table.h"
#include "world/player/player.h"

TNz_WaterBattleManage* Nz_WaterBattleManage = nullptr;

namespace {
constexpr uint16_t WaterBattleCapacity = 40;
constexpr uint16_t WaterBattlePlace = 500;
constexpr size_t WaterBattleSeaMaps = 4;

// Group g (1..5) has the head map 494g9 and the sea maps 494g1..494g4; the fifth member entry
// and the extra map stay empty.
std::array<TWaterBattlefield, 2> MakeBattlefields() {
  std::array<TWaterBattlefield, 2> table{};
  TWaterBattlefield& field = table[1];
  field.Name = cp874("การศึกทะเลสาปผอหยาง");
  field.Capacity = WaterBattleCapacity;
  for (size_t g = 0; g < field.Groups.size(); ++g) {
    const uint16_t base = uint16_t(49400 + 10 * g);
    TWaterBattleGroup& group = field.Groups[g];
    group.Head = {uint16_t(base + 9), WaterBattlePlace, WaterBattlePlace};
    for (size_t m = 0; m < WaterBattleSeaMaps; ++m)
      group.Members[m] = {uint16_t(base + 1 + m), WaterBattlePlace, WaterBattlePlace};
  }
  return table;
}
}  // namespace

const std::array<TWaterBattlefield, 2>& TNz_WaterBattleManage::Battlefields() {
  // A local static is built at the first call and kept, so the returned reference stays valid.
  static const std::array<TWaterBattlefield, 2> table = MakeBattlefields();
  return table;
}

uint8_t TNz_WaterBattleManage::RoleOf(uint16_t mapNo) const {
  // Empty entries hold map id 0, which is no map: it never takes their role.
  if (mapNo == 0) return 0;
  for (const TWaterBattleGroup& group : Battlefields()[1].Groups) {
    if (group.Head.MapNo == mapNo) return 1;
    for (const TWaterBattleMap& member : group.Members)
      if (member.MapNo == mapNo) return 2;
    if (group.Extra.MapNo == mapNo) return 3;
  }
  return 0;
}

namespace {
constexpr int32_t WaterBattleRefusalMs = 1200;

std::string WaterBattleNpcName(uint32_t npcId, bool& known) {
  known = false;
  // An id above 0xFFFF is rejected before the cast, which would otherwise turn 0x10005 into NPC 5.
  // An empty name alone could not tell a missing record from a nameless one, so known reports it.
  if (!FNpc || npcId == 0 || npcId > 0xFFFF) return {};
  const uint16_t record = FNpc->IndexOfId(uint16_t(npcId));
  known = record != 0;
  return known ? FNpc->RecordName(record) : std::string();
}
}  // namespace

std::string TNz_WaterBattleManage::BattleStateText(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const uint8_t state = in.U8();
  switch (state) {
    case 1:
      return cp874("การรบทางน้ำใกล้เริ่มต้นแล้วนะ ขอเชิญผู้เล่นทุกท่านรีบเข้าสนามรบ");
    case 2:
      return cp874("การรบทางน้ำเริ่มต้นขึ้นแล้ว ขอเชิญผู้เล่นทุกท่านเข้าสนามรบเตรียมตัว");
    case 3:
      return cp874("การรบทางน้ำยุติลงแล้ว");
    case 4:
    case 5:
    case 6:
      break;
    default:
      return {};
  }
  // Only states 4 to 6 get here. The battlefield is at offset 3, the group at 4 and the NPC id at
  // 5 to 8; they must be read in this order, as the reader moves on with each call.
  const uint8_t field = in.U8();
  const uint8_t group = in.U8();
  const uint32_t npcId = in.U32();
  const std::string name = field == 1 ? Battlefields()[1].Name : std::string();
  const std::string head =
      name + cp874("‘ลำดับที่’") + std::to_string(group) + cp874("สนามรบ") + cp874("ข่าวการทหาร:");
  bool known = false;
  if (state == 4) {
    const std::string npc = WaterBattleNpcName(npcId, known);
    if (!known) return {};
    return head + npc + cp874("รบแพ้แล้ว");
  }
  if (state == 5) return head + cp874("เรือต่อสู้ผอหยางทางตะวันตกเฉียงเหนือล่าถอย");
  // Unlike the defeat in state 4, reinforcements are announced even when the NPC is unknown; its
  // name is then left out.
  return head + cp874("ทัพหนุนของศัตรู") + WaterBattleNpcName(npcId, known) + cp874("ออกรบ!!");
}

void TNz_WaterBattleManage::RevBattleState(const std::string& data) {
  const uint8_t state = BodyAt(data, 2).U8();
  // The start of the battle empties the window, so the news of the one before does not stay in it.
  if (state == 2 && Nz_WaterBattleInFor) Nz_WaterBattleInFor->Reset();
  const std::string line = BattleStateText(data);
  if (line.empty()) return;
  if (TalkMsgForm) TalkMsgForm->AddTalk(0, line, 0);
  if (state < 4) return;
  // Offset 4 is the group, after the state at 2 and the battlefield at 3. The lines of states 1 to
  // 3 name no group and have stopped at the chat.
  const uint8_t group = BodyAt(data, 4).U8();
  if (Player && group == Player->ExpBonusB && Nz_WaterBattleInFor)
    Nz_WaterBattleInFor->AddLine(line);
}

void TNz_WaterBattleManage::RevRefusal(const std::string& data) {
  static const std::array<const char*, 14> texts{
      "กองทัพที่ท่านสังกัดเวลาก่อตั้งไม่พอ",
      "จำนวนคนของกองทัพเงื่อนไขไม่สอดคล้อง",
      "จำนวนคนในสนามรบเต็มแล้ว โปรดเลือกสนามรบอื่น",
      "การรบเริ่มขึ้นแล้วไม่สามารถเปลี่ยนสนามรบได้อีก",
      "สนามรบยังไม่เริ่ม",
      "พักผ่อนไม่ถึง3นาที,ไม่สามารถออกจากเขตเตรียมตัว",
      "ท่านไม่ได้เข้าร่วมการรบนี้!",
      "การรบยุติลงแล้ว!",
      "พักผ่อนไม่ถึง3นาที,ไม่สามารถตั้งกลุ่ม",
      "ฝ่ายตรงข้ามพักผ่อนไม่ถึง3นาที",
      "ยังไม่ได้เข้าร่วมการรบ,ไม่สามารถตั้งกลุ่ม",
      "ฝ่ายตรงข้ามยังไม่ได้เข้าร่วมการรบ,ไม่สามารถตั้งกลุ่ม",
      "ยังไม่ได้กำหนดเรือรบที่จะออกรบ",
      "บนตัวไม่มียันต์พยัคฆ์โยกทหาร!",
  };
  const uint8_t number = BodyAt(data, 2).U8();
  // Numbers count from 1: 3 shows texts[2], the full battlefield. 0 and anything from 15 on show
  // nothing.
  if (number < 1 || number > texts.size() || !Px_MsgPanel) return;
  Px_MsgPanel->ShowMessage(cp874(texts[number - 1u]), WaterBattleRefusalMs);
}
