// The local player's second-generation warrior: its results, gains, values, skills and record
// from the server, and the checks of the three skill-removal items before they are used.
#include <array>
#include <cstdint>
#include <string>

#include "core/body_reader.h"
#include "fight/skill_table.h"
#include "items/child_skill_del_form.h"
#include "media/sound.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "social/child_form.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/follow_npc.h"
#include "world/player/player.h"

namespace {
// Takes the server's messages about the child into the player's Child fields and the follower's
// OwnSkills, and tells the player what changed. The Receive methods read their body from offset 2;
// the full record goes through TakeChildRecord, while the smaller messages change single values.
// ChildKind picks the follower in Followers, with 0 meaning none. CheckChildSkillItem reads the
// same OwnSkills that ReceiveChildSkill fills, before it asks whether a group of skills may be
// removed.
constexpr uint32_t GainMs = 4000;
constexpr uint32_t DeathMs = 2000;
constexpr uint32_t SkillMs = 4000;
constexpr uint32_t NoSkillMs = 1500;
constexpr uint8_t Died = 2;
constexpr uint8_t Grown = 3;
constexpr uint16_t GrownAge = 400;
constexpr uint8_t FirstAttribute = 27;
constexpr uint8_t LastAttribute = 32;
constexpr uint16_t RecordSize = 93;
constexpr uint16_t RemovalWindowItem = 65025;
constexpr uint16_t FirstGroupItem = 65026;
constexpr uint16_t LastGroupItem = 65028;

void TellDeath() {
  PanelMessage(cp874("ลูกของท่านตายแล้ว"), DeathMs);
}

bool IsAttribute(uint8_t code) {
  return code >= FirstAttribute && code <= LastAttribute;
}

const char* AttributeWord(uint8_t code) {
  static constexpr std::array<const char*, 6> words{"ปัญญา",      "พลังโจมตี",    "พลังป้องกัน",
                                                    "ความว่องไว", "สภาพร่างกาย", "พลังงาน"};
  // Code 27 gives words[0] and code 32 words[5], so the table needs one entry for each code of the
  // range, in code order. Other codes give null, which callers must test.
  return IsAttribute(code) ? words[size_t(code - FirstAttribute)] : nullptr;
}

// The child window's figure reacts to the first attribute gained while it is at rest.
int32_t ReactionOf(uint8_t code) {
  switch (code) {
    case 27:
      return 1;
    case 28:
    case 29:
      return 2;
    case 30:
      return 3;
    default:
      return 5;
  }
}

// The texts for one skill group; GroupTexts is indexed by the group less 1.
struct TGroupTexts {
  const char* NoSkill;
  const char* Question;
};
constexpr std::array<TGroupTexts, 3> GroupTexts{{
    {"นักรบรุ่นที่สองของท่านยังไม่ได้เรียนรู้ทักษะทั่วไปใดๆ", "เมื่อใช้อุปกรณ์นี้ จะลบทักษะทั่วไปทั้งหมดของนักรบรุ่นที่สอง"},
    {"นักรบรุ่นที่สองของท่านยังไม่ได้เรียนรู้ทักษะจุติใดๆ", "เมื่อใช้อุปกรณ์นี้ จะลบทักษะจุติทั้งหมดของนักรบรุ่นที่สอง"},
    {"นักรบรุ่นที่สองของท่านยังไม่ได้เรียนรู้ทักษะวีรบุรุษใดๆ", "เมื่อใช้อุปกรณ์นี้ จะลบทักษะวีรบุรุษทั้งหมดของนักรบรุ่นที่สอง"},
}};
}  // namespace

void TPlayer::ReceiveChildResult(const std::string& data) {
  static constexpr std::array<const char*, 6> lines{
      "การขอรับเลี้ยงนักรบรุ่นที่สองสำเร็จ", "การขอรับเลี้ยงนักรบรุ่นที่สองล้มเหลว", "นักรบรุ่นที่สองเป็นขุนนางได้สำเร็จ",
      "นักรบรุ่นที่สองเป็นขุนนางไม่สำเร็จ",  "นักรบรุ่นที่สองของท่านคืนชีพสำเร็จ",   "ท่านได้รับเลี้ยงนักรบรุ่นที่สองแล้ว"};
  const uint8_t result = BodyAt(data, 2).U8();
  // Results 1 to 6 pick lines[0] to lines[5]; 0 and anything above 6 is dropped without a message.
  if (result < 1 || result > lines.size() || !TalkMsgForm) return;
  TalkMsgForm->AddTalk(0, cp874(lines[result - 1]), 0);
}

// Builds one panel message out of n pairs of a code byte and a 32-bit amount. A code outside 27 to
// 32 still shows its amount, just without an attribute word.
void TPlayer::ReceiveChildGains(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const uint8_t n = in.U8();
  std::string text;
  for (int32_t k = 1; k <= n; ++k) {
    const uint8_t code = in.U8();
    const int32_t amount = in.I32();
    if (k > 1) text += cp874("กับ");
    text += std::to_string(amount);
    if (const char* word = AttributeWord(code)) text += cp874(word);
    text += cp874("ค่าประสบการณ์");
    // Skips the figure's reaction only; the text is already added, so the message is complete
    // without the window.
    if (!Px_ChildForm) continue;
    Px_ChildForm->MoodStamp = GetTickCount();
    Px_ChildForm->MoodPhase = 0;
    // Mood is set only while it is 0, so the first attribute wins: gains of codes 27 and 30 in one
    // message leave Mood at 1, not 3.
    if (IsAttribute(code) && Px_ChildForm->Mood == 0) Px_ChildForm->Mood = ReactionOf(code);
  }
  PanelMessage(cp874("ลูกของท่านได้รับ") + text, GainMs);
}

void TPlayer::ReceiveChildGrowth(const std::string& data) {
  ChildGrowth = BodyAt(data, 2).U16();
  // A growth of 0 means that the child has died; any other value leaves ChildState alone.
  if (ChildGrowth != 0) return;
  ChildState = Died;
  TellDeath();
}

void TPlayer::ReceiveChildWord(const std::string& data) {
  ChildWord = BodyAt(data, 2).U16();
}

void TPlayer::ReceiveChildStat(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const uint8_t code = in.U8();
  const uint8_t byte = in.U8();
  const uint16_t value = in.U16();
  if (!IsAttribute(code)) return;
  // The arrays count from 1, as in TakeChildRecord: code 27 goes to entry 1 and code 32 to entry
  // 6.
  const size_t k = size_t(code - FirstAttribute + 1);
  ChildStats[k] = value;
  ChildStatBytes[k] = byte;
}

void TPlayer::ReceiveChildSkill(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const uint8_t entry = in.U8();
  const uint16_t skillId = in.U16();
  const uint8_t level = in.U8();
  // ChildKind must name an existing follower before its skills are touched; entry 0 of Followers
  // is not used for a child.
  if (ChildKind == 0 || ChildKind >= Followers.size() || !Followers[ChildKind]) return;
  if (entry < 1 || entry > 9) return;
  Followers[ChildKind]->OwnSkills[entry] = {skillId, level};
  // A level of 0 is stored like the others but brings no sound or message. Level 1 is told as a
  // skill learned, higher levels as a skill raised.
  if (level == 0) return;
  PlayEffect(AppPath + "sound\\WA0014.wav");
  const std::string name = FSkill ? FSkill->GetName(skillId) : std::string();
  if (level == 1)
    PanelMessage(cp874(" เรียนได้ [") + name + cp874("] "), SkillMs);
  else
    PanelMessage(name + cp874("ทักษะเลื่อนขั้น"), SkillMs);
}

void TPlayer::ReceiveChildRecord(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  // The length field in front of the record must be exactly 93, or the whole message is ignored.
  if (in.U16() != RecordSize) return;
  // A cut record reads its missing bytes as 0.
  std::string record = in.Block(RecordSize);
  // TakeChildRecord refuses any other size, so a short block has to be padded before the call.
  record.resize(RecordSize, '\0');
  TakeChildRecord(record);
  if (ChildState == Died) TellDeath();
}

void TPlayer::TakeChildRecord(std::string_view record) {
  if (record.size() != RecordSize) return;
  // The record lies over the fields from ChildState on; what the client does not read is
  // skipped.
  TBodyReader in(record);
  // The reads and skips must keep this order, since each one moves the reader on. The skills start
  // at byte 7, ChildGrowth at 42, ChildWord at 52, the stats at 54 and ChildAge at 72; the 19
  // bytes after byte 73 are not read.
  ChildState = in.U8();
  ChildByteA = in.U8();
  in.Skip(1);
  ChildByteB = in.U8();
  in.Skip(3);
  for (size_t k = 1; k <= 9; ++k) {
    ChildSkills[k].Id = in.U16();
    ChildSkills[k].Level = in.U8();
  }
  in.Skip(8);
  // A growth of 0 does not change the state here, unlike in ReceiveChildGrowth: the record's own
  // state byte counts.
  ChildGrowth = in.U16();
  in.Skip(8);
  ChildWord = in.U16();
  for (size_t k = 1; k <= 6; ++k) ChildStats[k] = in.U16();
  for (size_t k = 1; k <= 6; ++k) ChildStatBytes[k] = in.U8();
  ChildAge = in.U16();
}

void TPlayer::ReceiveChildAge(const std::string& data) {
  ChildAge = BodyAt(data, 2).U16();
  // Age 400 and above moves the child to Grown; below that the state stays as it was.
  if (ChildAge >= GrownAge) ChildState = Grown;
}

void TPlayer::ReceiveChildState(const std::string& data) {
  // Takes the state as sent; a value of Died brings no death message on this path.
  ChildState = BodyAt(data, 2).U8();
}

// Item 65025 opens the removal window; items 65026 to 65028 each stand for one group of three
// skills and lead to a question first.
void TPlayer::CheckChildSkillItem(uint16_t itemId) {
  if (!Tq_ChildSkillDelForm) return;
  if (itemId == RemovalWindowItem) {
    Tq_ChildSkillDelForm->Show();
    return;
  }
  if (itemId < FirstGroupItem || itemId > LastGroupItem) return;
  if (ChildKind == 0 || ChildKind >= Followers.size() || !Followers[ChildKind]) return;
  const uint8_t group = uint8_t(itemId - FirstGroupItem + 1);
  const TGroupTexts& texts = GroupTexts[group - 1];
  const auto& skills = Followers[ChildKind]->OwnSkills;
  // Nine skill entries fall into three groups of three: item 65027 gives group 2, whose entries
  // are 4, 5 and 6.
  const size_t first = size_t(group - 1) * 3 + 1;
  // The group counts as empty only if all three ids are 0; then there is nothing to ask and the
  // form's ItemSlot is cleared.
  if (skills[first].Id == 0 && skills[first + 1].Id == 0 && skills[first + 2].Id == 0) {
    PanelMessage(cp874(texts.NoSkill), NoSkillMs);
    Tq_ChildSkillDelForm->ItemSlot = 0;
    return;
  }
  // The callbacks below capture nothing, so the chosen group is kept in the form.
  Tq_ChildSkillDelForm->SkillGroup = group;
  if (Px_AskPanel)
    Px_AskPanel->Ask(
        cp874(texts.Question), false,
        [] {
          // The answer comes later than the question, so the form is looked up and tested again.
          if (Tq_ChildSkillDelForm) Tq_ChildSkillDelForm->Confirm();
        },
        [] {
          if (Tq_ChildSkillDelForm) Tq_ChildSkillDelForm->Reset();
        });
}
