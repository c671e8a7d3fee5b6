/*
 * Turns the server's messages about a land battle into Thai text in code page 874, and finds the
 * part a map plays in a battle. Both uses rest on one constant table, built on first use and
 * indexed by battle number. The course of the battle goes to the chat, and refusals go to the
 * timed message panel. Helpers resolve NPC and player ids to names; an id without a name drops its
 * message instead of showing half a sentence. The class keeps no state of its own, so messages can
 * be handled in any order.
 */
#include "games/batter_manage.h"

#include <cstddef>

#include "core/body_reader.h"
#include "platform/codepage.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/w_hum_manage.h"
#include "world/characters/world_player.h"
#include "world/npc_table.h"
#include "world/player/player.h"

TNzBatterManage* NzBatterManage = nullptr;

namespace {
constexpr int32_t LandRefusalMs = 1200;
constexpr uint16_t LandBattlePlace = 500;
constexpr size_t LandBattleCount = 3;
constexpr uint16_t LandAlarmGrave = 5000, LandAlarmUrgent = 10000;
constexpr size_t LandGraveCut = 58, LandUrgentCut = 48;

// Battle b has its camp and the battle maps first..last.
TLandBattle MakeLandBattle(const char* name, uint16_t head, uint16_t first, uint16_t last) {
  // The map numbers from first to last, both included, must fit the ten member entries. The second
  // battle fills them exactly, 49711 to 49720; a wider range would write past the array. Entries
  // not filled keep map number 0.
  TLandBattle battle;
  battle.Name = cp874(name);
  battle.Head = {head, LandBattlePlace, LandBattlePlace};
  for (uint16_t m = first; m <= last; ++m)
    battle.Members[size_t(m - first)] = {m, LandBattlePlace, LandBattlePlace};
  return battle;
}

std::array<TLandBattle, 4> MakeLandBattles() {
  // The empty record in front makes the index equal to the battle number the server sends, so the
  // order here is part of the protocol.
  return {TLandBattle{}, MakeLandBattle("การศึกเขาต้าซิง", 49708, 49701, 49706),
          MakeLandBattle("การศึกที่จวี้ลู่", 49721, 49711, 49720),
          MakeLandBattle("ศึกปราบตั๋งโต๊ะ", 49738, 49731, 49737)};
}

void LandAnnounce(const std::string& text) {
  if (TalkMsgForm) TalkMsgForm->AddTalk(0, text, 0);
}

// The name of an NPC of the NPC table; nothing for an id the table does not hold.
bool LandNpcName(uint32_t npcId, std::string& name) {
  // The range is tested before the id is narrowed to 16 bits; otherwise 65537 would become 1 and
  // name a wrong NPC.
  if (!FNpc || npcId > 0xFFFF) return false;
  const uint16_t record = FNpc->IndexOfId(uint16_t(npcId));
  if (record == 0) return false;
  name = FNpc->RecordName(record);
  return true;
}

// The player of the id, the local player's own name first; empty when unknown.
std::string LandPlayerName(int32_t id) {
  // The own player is answered from Player, so his name is found even when WHumManage has no entry
  // for him or does not exist.
  if (Player && Player->Id == id) return Player->Name;
  const TWorldPlayer* entry = WHumManage ? WHumManage->GetById(id) : nullptr;
  return entry ? entry->Name : std::string();
}

// The cut counts bytes of code page 874, where a Thai letter or mark takes one. The grave sentence
// is 44 bytes and the urgent one 34, so with cuts of 58 and 48 a name of up to 14 bytes fits
// whole; a longer one costs the sentence its end. Any other level gives an empty text.
std::string LandAlarm(const std::string& npc, uint16_t level) {
  if (level == LandAlarmGrave)
    return (npc + cp874("สถานการณ์วิกฤตแล้ว ขอให้ทุกคนป้องกันสุดชีวิต")).substr(0, LandGraveCut);
  if (level == LandAlarmUrgent)
    return (npc + cp874("สถานการณ์คับขัน โปรดรีบช่วยโดยด่วน")).substr(0, LandUrgentCut);
  return {};
}
}  // namespace

const std::array<TLandBattle, 4>& TNzBatterManage::Battles() {
  // Built at the first call and kept for the rest of the run, so references into the table stay
  // valid.
  static const std::array<TLandBattle, 4> table = MakeLandBattles();
  return table;
}

uint8_t TNzBatterManage::RoleOf(uint16_t mapNo) const {
  // Empty entries hold map id 0, which is no map: it never takes their role.
  if (mapNo == 0) return 0;
  for (size_t b = 1; b <= LandBattleCount; ++b) {
    const TLandBattle& battle = Battles()[b];
    // A head map is recognised before the member maps of its battle, so it gives 1 even if it were
    // listed among them too.
    if (battle.Head.MapNo == mapNo) return 1;
    for (const TLandBattleMap& member : battle.Members)
      if (member.MapNo == mapNo) return 2;
  }
  return 0;
}

void TNzBatterManage::RevBattleState(const std::string& data) {
  // The reader moves on with each value taken, so the fields must be read in message order: the
  // state at byte 2, then the battle number for the states that carry one, then what the state
  // itself needs.
  TBodyReader r = BodyAt(data, 2);
  const uint8_t state = r.U8();
  // The states that name a battle carry its number in byte 3; a number past the table makes the
  // message do nothing.
  const bool named = state == 3 || state == 4 || state == 5 || state == 7;
  uint8_t battle = 0;
  if (named) {
    battle = r.U8();
    // This guards the table index below. Number 0 passes and picks the empty record, so the
    // announcement then simply lacks a battle name.
    if (battle > LandBattleCount) return;
  }
  const std::string& name = Battles()[battle].Name;
  std::string npc;
  switch (state) {
    case 1:
      return LandAnnounce(cp874("การรบเริ่มต้นขึ้นแล้ว, ขอให้ผู้เล่นทุกท่านเฝ้ารักษาสนามรบ!!"));
    case 2:
      return LandAnnounce(cp874("การรบกำลังจะเริ่มต้นขึ้นแล้ว ขอให้ผู้เล่นทุกท่านรีบเข้าสนามรบเตรียมตัว"));
    case 3: {
      const uint8_t result = r.U8();
      if (result == 1) return LandAnnounce(name + cp874("ชนะแล้ว!"));
      if (result == 2) return LandAnnounce(name + cp874("แพ้แล้ว!"));
      return LandAnnounce({});
    }
    case 4:
      return LandAnnounce(name + cp874("ข่าวการทหาร:") + cp874("กระโจมทหารเสียหาย!"));
    case 5:
      if (!LandNpcName(r.U32(), npc)) return;
      return LandAnnounce(name + cp874(":ทัพหนุนศัตรู") + npc + cp874("ออกรบ!!"));
    case 6: {
      // This state carries no battle number, so the NPC id follows the state directly. Both fields
      // are read before the name lookup can end the case.
      const uint32_t npcId = r.U32();
      const uint16_t level = r.U16();
      if (!LandNpcName(npcId, npc)) return;
      return LandAnnounce(LandAlarm(npc, level));
    }
    case 7:
      if (!LandNpcName(r.U32(), npc)) return;
      return LandAnnounce(name + cp874("ข่าวการทหาร:") + npc + cp874("รบแพ้แล้ว"));
    case 8: {
      const std::string player = LandPlayerName(r.I32());
      if (player.empty()) return;
      return LandAnnounce(cp874("ขอแสดงความยินดี") + player +
                          cp874("ผู้เล่นมีผลงานการรบอันยอดเยี่ยม ได้รับพระราชทานจอก 1จอก!"));
    }
    default:
      return;
  }
}

void TNzBatterManage::RevResult(const std::string& data) {
  static const std::array<const char*, 11> refusals = {nullptr,
                                                       "การรบยุติลงแล้ว!",
                                                       "ท่านไม่ได้เข้าร่วมการรบนี้!",
                                                       "พักผ่อนไม่ถึง3นาที,ไม่สามารถออกจากเขตเตรียมตัว",
                                                       "จำนวนผู้เข้าร่วมรบเต็มแล้ว",
                                                       "พักผ่อนไม่ถึง3นาที,ไม่สามารถตั้งกลุ่ม",
                                                       "ฝ่ายตรงข้ามพักผ่อนไม่ถึง3นาที",
                                                       "ยังไม่ได้เข้าร่วมการรบ,ไม่สามารถตั้งกลุ่ม",
                                                       "ฝ่ายตรงข้ามยังไม่ได้เข้าร่วมการรบ,ไม่สามารถตั้งกลุ่ม",
                                                       "ท่านได้เข้าร่วมการรบอื่นแล้ว",
                                                       "บนตัวไม่มียันต์พยัคฆ์โยกทหาร!"};
  // The number is the index into the refusals. Entry 0 is a null pointer and must not reach cp874,
  // so 0 is turned away together with numbers above 10.
  const uint8_t number = BodyAt(data, 2).U8();
  if (number == 0 || number >= refusals.size() || !Px_MsgPanel) return;
  Px_MsgPanel->ShowMessage(cp874(refusals[number]), LandRefusalMs);
}
