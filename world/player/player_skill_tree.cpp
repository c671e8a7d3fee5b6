// The local player's element skill tree marks and nodes, and the item
// bank's level.
#include <string>

#include "core/body_reader.h"
#include "hud/skill_tree_form.h"
#include "items/thing_account_form.h"
#include "media/picture_store.h"
#include "world/player/player.h"

// The old marks are wiped first, so the message must name the full set. After the points, each
// byte is the index of one mark; an index outside the table is skipped.
void TPlayer::ReceiveSkillTreeMarks(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  SkillTreeMarks.fill(0);
  SkillTreePoints = in.U8();
  while (!in.AtEnd()) {
    const uint8_t entry = in.U8();
    if (entry < SkillTreeMarks.size()) SkillTreeMarks[entry] = 1;
  }
}

void TPlayer::ReceiveSkillTreeNodes(const std::string& data) {
  if (RebirthStage() < 2 || !Px_SkillTreeForm) return;
  constexpr size_t RecordSize = 3;
  // The leading byte is left out and only whole records count: 8 bytes give 7 / 3 = 2 records, and
  // the odd byte is ignored.
  const size_t count = data.size() > 1 ? (data.size() - 1) / RecordSize : 0;
  TBodyReader in = TBodyReader::Message(data, 1);
  for (size_t r = 0; r < count; ++r) {
    const uint8_t position = in.U8();
    const uint16_t skill = in.U16();
    // Hero slots 1..8 are the outer hero nodes 6..13; other positions name no node.
    const int32_t node = position + 5;
    // Position 3 gives node 8. The record is read in full before this test, so a skipped one does
    // not shift those after it.
    if (node >= 6 && node <= 13) {
      Px_SkillTreeForm->SetHeroNode(node, skill, false, 0, 0, 0);
      Px_SkillTreeForm->HeroIcons[size_t(node)] =
          PicDB ? PicDB->GetIndex("icon_sk" + std::to_string(skill)) : -1;
    }
  }
}

// The level is set before page 2 is selected. Without the form it is dropped.
void TPlayer::ReceiveBankLevel(const std::string& data) {
  const uint8_t level = TBodyReader::Message(data, 1).U8();
  if (!ThingAccountForm) return;
  ThingAccountForm->Level = level;
  ThingAccountForm->SelectPage(2);
}
