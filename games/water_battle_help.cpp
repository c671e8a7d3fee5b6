/*
 * Fills the lake battle's rules text with the player count of one group and sends the request to
 * join it. RevJoinQuestion sets the group and opens the window as a question; RevGroupCount stores
 * counts as they arrive and rebuilds the text. FillText picks the number to show from GroupCounts
 * by Group.
 */
#include "games/water_battle_help.h"

#include <cstddef>

#include "core/body_reader.h"
#include "core/protocol.h"
#include "games/water_battle_manage.h"
#include "platform/codepage.h"

TNz_WaterBattleHelp* Nz_WaterBattleHelp = nullptr;

namespace {
constexpr size_t LakeHelpGroups = 5;

// Guards the indexing of GroupCounts, since group numbers come from the server as a raw byte: 0
// and anything from 6 on are rejected.
bool LakeHelpGroupKnown(uint8_t group) {
  return group >= 1 && group <= LakeHelpGroups;
}

const char* const LakeHelpHead[] = {"[การศึกทะเลสาปผอหยาง]", "ระดับความยาก:??", "จำนวนผู้ร่วมรบ:40คน",
                                    "จำกัดระดับ:ระดับ15ขึ้นไป"};
const char* const LakeHelpTail[] = {"เงื่อนไขการชนะ:",
                                    "1.พวกผู้เล่นต้องทำภารกิจ[ทลายรังเหยียนไป๋หู่]",
                                    "   ให้เสร็จภายในเวลาที่กำหนด",
                                    "2.เรือรบซุนเซ็กของสนามรบหลัก จะถูกทำลายไม่ได้",
                                    "ความเป็นมาของการรบ:",
                                    "ซุนเซ็กยกทัพเรือมาเพื่อพิชิตแดนกังตั๋ง",
                                    "โจรสลัดเหยียนไป๋หู่ตั้งรังอยู่ริมทะเลสาปผอหยาง",
                                    "เรือโจรออกปล้นสะดมชาวบ้านริมทะเลสาปอยู่เสมอ",
                                    "ซุนเซ็กจึงประกาศรับผู้กล้ามาร่วมรบทางน้ำ",
                                    "ผู้กล้าต้องล่องเรือฝ่าคลื่นไปยังรังโจร",
                                    "ทลายรังเหยียนไป๋หู่ให้ได้ภายในเวลาที่กำหนด",
                                    "และปกป้องเรือรบซุนเซ็กไม่ให้ถูกทำลาย",
                                    "ชัยชนะจะนำความสงบมาสู่ทะเลสาปผอหยาง"};
}  // namespace

TNz_WaterBattleHelp::TNz_WaterBattleHelp() {
  Name = "Nz_WaterBattleHelp";
  BattleNo = 1;
  Group = 1;
}

void TNz_WaterBattleHelp::SetMode(uint8_t mode) {
  SetButtons(mode);
}

void TNz_WaterBattleHelp::FillText() {
  const uint16_t capacity = TNz_WaterBattleManage::Battlefields()[1].Capacity;
  std::string text;
  for (const char* line : LakeHelpHead) text += cp874(line) + '\r';
  text += cp874("จำนวนคนในฉาก:");
  const bool known = LakeHelpGroupKnown(Group);
  // With 12 players in the group the line ends in 12/40; an unknown group gives only /40. The full
  // note appears from 40 on, and the zero test keeps an empty group from being called full if the
  // capacity were 0.
  const uint8_t count = known ? GroupCounts[Group] : 0;
  if (known) text += std::to_string(count);
  text += "/" + std::to_string(capacity);
  if (known && count != 0 && count >= capacity) text += cp874("(เต็มแล้ว)");
  text += '\r';
  for (const char* line : LakeHelpTail) text += cp874(line) + '\r';
  ShowRules(text);
}

void TNz_WaterBattleHelp::OkClick() {
  if (FConnect) FConnect->Send(63, 3);
  Hide();
}

void TNz_WaterBattleHelp::RevJoinQuestion(const std::string& data) {
  TBodyReader r = BodyAt(data, 2);
  BattleNo = r.U8();
  // A group past the table is kept: the rules then show no count.
  Group = r.U8();
  SetMode(JoinMode);
  Show();
}

void TNz_WaterBattleHelp::RevGroupCount(const std::string& data) {
  TBodyReader r = BodyAt(data, 2);
  // The count is stored for whichever known group it names; the text then shows the count of
  // Group, which may be another one.
  const uint8_t group = r.U8();
  const uint8_t count = r.U8();
  if (!LakeHelpGroupKnown(group)) return;
  GroupCounts[group] = count;
  FillText();
}
