/*
 * Lists the deletable skills of the second-generation warrior and turns a double click into
 * request 69/1, or a confirmed group into 69/2. Nothing is removed locally until RevResult reads
 * the server's answer, which then clears the warrior's skills and the player's own copy together.
 */
#include "items/child_skill_del_form.h"

#include "core/body_reader.h"
#include "core/protocol.h"
#include "fight/skill_table.h"
#include "items/bi_img_list.h"
#include "platform/codepage.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/follow_npc.h"
#include "world/player/player.h"

TTq_ChildSkillDelForm* Tq_ChildSkillDelForm = nullptr;

TTq_ChildSkillDelForm::TTq_ChildSkillDelForm() {
  Name = "ChildSkillDelForm";
  InstructionText = cp874(
      "โปรดเลือกทักษะใดทักษะหนึ่ง เมื่อคลิกปุ่มซ้ายของ mouse "
      "สองครั้งจะลบทักษะนั้นๆ ออกโดยอัตโนมัติ");
  EmptyText = cp874("ไม่มีทักษะที่สามารถลบได้");
}

// ChildKind is an index into Followers; 0 means no such warrior, and an index past the end gives
// null too.
TFollowNpc* TTq_ChildSkillDelForm::Warrior() {
  if (!Player || Player->ChildKind == 0 || Player->ChildKind >= Player->Followers.size())
    return nullptr;
  return Player->Followers[Player->ChildKind].get();
}

void TTq_ChildSkillDelForm::Fill() {
  StartFill();
  if (const TFollowNpc* warrior = Warrior(); warrior && FSkill)
    for (size_t k = 1; k < warrior->OwnSkills.size(); ++k) {
      const TFollowNpc::TOwnSkill& s = warrior->OwnSkills[k];
      // Empty entries and skills the skill table does not know get no row.
      if (s.Id == 0 || s.Level == 0 || FSkill->IndexOf(s.Id) == 0) continue;
      AddRow("Lv " + std::to_string(s.Level), "icon_sk" + std::to_string(s.Id),
             FSkill->GetName(s.Id));
    }
  EndFill();
}

void TTq_ChildSkillDelForm::RowDoubleClick(int32_t Index) {
  if (!ChooseRow(Index)) return;
  const TFollowNpc* warrior = Warrior();
  // The row carries the skill's id, so its entry is looked up again here, before the request goes
  // out.
  SkillSlot = warrior ? uint8_t(warrior->IndexOfSkill(ChosenValue)) : 0;
  if (FConnect) FConnect->Send(69, 1);
}

void TTq_ChildSkillDelForm::Confirm() {
  if (FConnect) FConnect->Send(69, 2);
}

void TTq_ChildSkillDelForm::RevResult(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const uint8_t kind = in.U8();
  const uint8_t result = in.U8();
  const uint8_t which = in.U8();
  // These results are failures: skills and ItemSlot stay as they were.
  if (result == 1 || result == 2 || result == 5 || result == 255) {
    if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874("การลบทักษะของนักรบรุ่นที่สองล้มเหลว"), 1200);
    return;
  }
  if (result == 0 && Px_MsgPanel)
    Px_MsgPanel->ShowMessage(cp874("การลบทักษะของนักรบรุ่นที่สองเสร็จสมบูรณ์"), 1200);
  TFollowNpc* warrior = Warrior();
  const auto clear = [&](size_t entry) {
    if (warrior) warrior->OwnSkills[entry] = {};
    if (Player) Player->ChildSkills[entry] = {};
  };
  // Entries outside 1..9 and groups outside 1..3 name nothing to clear.
  if (kind == 1) {
    if (which >= 1 && which <= 9) clear(which);
    Hide();
  } else if (kind == 2 && which >= 1 && which <= 3) {
    // Groups are three entries long: group 2 clears entries 4, 5 and 6.
    for (size_t k = 1; k <= 3; ++k) clear(size_t(which - 1) * 3 + k);
  }
  ItemSlot = 0;
}
