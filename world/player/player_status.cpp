// The local player's status messages: the full status after entering the
// world, the automatic pills, cultivation points and the recoveries that
// the chat window tells.
#include <algorithm>
#include <cstdint>
#include <string>

#include "core/body_reader.h"
#include "fight/calculator.h"
#include "fight/skill_table.h"
#include "hud/input_bar.h"
#include "hud/main_status.h"
#include "hud/skill_form.h"
#include "items/money_menu.h"
#include "platform/codepage.h"
#include "social/organ_manage.h"
#include "ui/button.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/follow_npc.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/player/player.h"

namespace {
// The stall skill: a level above 0 brings the money menu's stall button.
constexpr uint16_t StallSkillId = 14003;
constexpr uint32_t PillNoticeMs = 1500;
constexpr uint32_t CultivationNoticeMs = 2000;
// The full status's fixed part; the learned skills follow, three bytes each.
constexpr size_t SkillListOffset = 113;
constexpr size_t SkillEntrySize = 3;

void AddNotice(int32_t speakerId, const std::string& text) {
  if (TalkMsgForm) TalkMsgForm->AddTalk(speakerId, text, OwnNoticeChannel);
}

// The length counts bytes, not letters; a shorter text comes back whole.
std::string StatusCut(const std::string& text, size_t length) {
  return text.substr(0, length);
}

// The local player, or a player on the map; null for any other id.
const THuman* PlayerOnMap(int32_t id) {
  if (IsLocalPlayerId(id)) return Player;
  return HumManage ? HumManage->OnMap(id) : nullptr;
}
}  // namespace

// Each read moves the reader on, so the order of the fields is the message's layout: one left out
// or swapped would shift every value after it. The windows are refreshed at the end, once the
// values they show are set.
void TPlayer::ReceiveFullStatus(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  Element = in.U8();
  Hp = in.U16();
  Sp = in.U16();
  // Filled from index 1, like Stat50 and the two record arrays below; index 0 is not touched.
  for (size_t i = 1; i <= 6; ++i) Attributes[i] = in.U16();
  Level = in.U8();
  Stat36 = in.U32();
  Stat37 = in.U16();
  Stat38 = in.U16();
  Experience = in.U32();
  // Not in the message but worked out from Experience, so it has to follow that read.
  Stat62 = uint8_t(TCalculator::GradeOfValue(int32_t(Experience)));
  MaxHp = in.U16();
  MaxSp = in.U16();
  Stat210 = in.U32();
  Stat211 = in.U32();
  Stat212 = in.U32();
  Stat214 = in.U32();
  Stat207 = in.U32();
  Stat208 = in.U32();
  for (size_t i = 1; i <= 5; ++i) Stat50[i] = in.U16();
  CultivationPoints = int32_t(in.U32());
  CultivationLevel = TCalculator::LevelFromPoints(uint32_t(CultivationPoints), 0);
  AutoPillCommand = in.U8();
  AutoPillFights = in.U8();
  // Holds the reader by reference, so that each call goes on where the last one stopped. The level
  // is not sent but derived from the points.
  auto readRecord = [&in](TWorkRecord& record) {
    record.Points = int32_t(in.U32());
    record.Level = uint8_t(TCalculator::LevelFromPoints(uint32_t(record.Points), 0));
  };
  // The message puts the two build records between work records 4 and 5, which is why the fifth
  // has a call of its own instead of a longer loop.
  for (size_t i = 1; i <= 4; ++i) readRecord(WorkRecords[i]);
  for (size_t i = 1; i <= 2; ++i) readRecord(BuildRecords[i]);
  readRecord(WorkRecords[5]);
  OrganId = in.U32();
  AutoHpPillCount = in.U8();
  Stat215 = in.U16();
  Stat216 = in.U16();

  Emblem = OrganManage ? OrganManage->IndexOfEmblem(OrganId) : -1;
  // Hidden first, and shown again below only if this message lists the stall skill with a level
  // above 0. A player without the skill so ends up without the button.
  if (Hx_MoneyMenu) Hx_MoneyMenu->StallButton->SetVisible(false);
  // data holds the body from its sub-code on, one byte short of the body's length.
  const size_t bodyLength = data.size() + 1;
  // Data of 118 bytes means a body of 119, and (119 - 113) / 3 = 2 skills; leftover bytes are
  // ignored. The comparison comes first because the unsigned subtraction would wrap to a huge
  // count for a short body.
  const size_t skillCount =
      bodyLength > SkillListOffset ? (bodyLength - SkillListOffset) / SkillEntrySize : 0;
  for (size_t i = 0; i < skillCount; ++i) {
    const uint16_t id = in.U16();
    const uint8_t level = in.U8();
    const uint16_t k = FSkill ? FSkill->IndexOf(id) : 0;
    // The id and the level have both been read by now, so skipping an entry leaves the reader at
    // the start of the next one.
    if (k >= Skills.size()) continue;
    Skills[k] = {id, level};
    if (Skills[k].Id == StallSkillId && Skills[k].Level > 0 && Hx_MoneyMenu)
      Hx_MoneyMenu->StallButton->SetVisible(true);
  }
  if (Px_MainStatus) Px_MainStatus->SetElement(Element);
  // Redrawn when the form shows this character or nobody; if it shows another character, that view
  // is left alone.
  if (Px_SkillForm && (Px_SkillForm->ShownCharacter == this || !Px_SkillForm->ShownCharacter))
    Px_SkillForm->ShowSkillsOf(this);
  // This only switches the extended bar on; a lower value does not switch it off here.
  if (Stat62 >= ExtendedBarStat62 && Px_InputBar) Px_InputBar->SetExtended(true);
}

// The command is replaced, but the fights are added to those left. The sum is taken as int and
// held at 255: 250 left and 10 more give 255, where a plain byte would wrap to 4. Commands other
// than 1 and 2 are stored without a notice.
void TPlayer::ReceiveAutoPill(uint8_t command, uint8_t fights) {
  AutoPillCommand = command;
  AutoPillFights = uint8_t(std::min(255, AutoPillFights + fights));
  const std::string count = std::to_string(AutoPillFights) + cp874("ครั้ง");
  if (command == 1) PanelMessage(cp874("ใช้ยาเม็ดโจมตีอัตโนมัติ") + count, PillNoticeMs);
  if (command == 2) PanelMessage(cp874("ใช้ยาเม็ดF1โจมตีอัตโนมัติ") + count, PillNoticeMs);
}

// Unlike the fights above, the count from the server replaces the old one; the panel tells it only
// when notice is 1.
void TPlayer::ReceiveAutoHpPill(uint8_t count, uint8_t notice) {
  constexpr uint32_t HpPillNoticeMs = 2000;
  AutoHpPillCount = count;
  if (notice == 1)
    PanelMessage(cp874("ใช้ยาเม็ดบำรุงเลือดอัตโนมัติ") + std::to_string(AutoHpPillCount) + cp874("ครั้ง"),
                 HpPillNoticeMs);
}

void TPlayer::ReceiveCultivation(uint32_t points) {
  // Kept before the new value overwrites it, since the notice tells the gain: 1200 to 1500 shows
  // 300. The difference is taken in 64 bits so that it cannot overflow.
  const int64_t old = CultivationPoints;
  CultivationPoints = int32_t(points);
  // While the cultivation is shown its own drawing keeps the level.
  if (CultivationShown != 0) return;
  CultivationLevel = TCalculator::LevelFromPoints(points, CultivationLevel);
  PanelMessage(cp874("ค่าบำเพ็ญพรตเพิ่มขึ้น") + std::to_string(int64_t(CultivationPoints) - old),
               CultivationNoticeMs);
}

// Only tells of the recovery; Hp and Sp are not changed here. If either of the two is not found,
// nothing is said.
void TPlayer::ReceiveRecovery(int32_t healerId, int32_t healedId, uint16_t hp, uint16_t sp) {
  const THuman* healer = PlayerOnMap(healerId);
  const THuman* healed = PlayerOnMap(healedId);
  if (!healer || !healed) return;
  auto tell = [&](uint16_t amount, const char* what) {
    if (amount == 0) return;
    std::string text;
    // Both lookups give the same pointer when someone heals themselves, and the text then names
    // that player once instead of healer and healed.
    if (healer == healed)
      text = StatusCut(healer->Name + cp874(what), 27);
    else
      text = StatusCut(
          StatusCut(StatusCut(healer->Name + cp874("ช่วย"), 21) + healed->Name, 38) + cp874(what),
          48);
    // The number is added after the last cut, so long names can shorten the words but not the
    // amount.
    AddNotice(healedId, text + std::to_string(amount));
  };
  tell(hp, "ฟื้นฟู HP:");
  tell(sp, "ฟื้นฟู SP:");
}

void TPlayer::ReceiveFollowerRecovery(uint8_t slot, uint16_t hp, uint16_t sp) {
  if (slot < 1 || slot >= Followers.size() || !Followers[slot]) return;
  const std::string& name = Followers[slot]->Name;
  auto tell = [&](uint16_t amount, const char* what) {
    // The line is spoken under the local player's id, with the follower only named in the text.
    if (amount > 0) AddNotice(Id, StatusCut(name + cp874(what), 27) + std::to_string(amount));
  };
  tell(hp, "ฟื้นฟู HP:");
  tell(sp, "ฟื้นฟู SP:");
}
