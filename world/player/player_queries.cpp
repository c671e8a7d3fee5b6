// The local player's small queries: the chosen general, the pill's count of
// fights, the maps that refuse player kills, learned skills.
#include <algorithm>
#include <array>

#include "fight/skill_table.h"
#include "ui/fnpc_manage_menu.h"
#include "world/characters/follow_npc.h"
#include "world/player/player.h"

namespace {
constexpr std::array<uint16_t, 2> NoPkMaps{12901, 15901};
constexpr std::array<uint16_t, 7> CultivationMaps{11423, 12412, 15434, 55001, 11401, 14424, 12402};
}  // namespace

// Slot 0 means that no general is chosen. The pointer stays owned by Followers and is null when
// the slot is empty.
TFollowNpc* TPlayer::SelectedFollower() const {
  if (SelectedFollowerSlot == 0 || SelectedFollowerSlot >= Followers.size()) return nullptr;
  return Followers[SelectedFollowerSlot].get();
}

void TPlayer::RefreshFollowerMenu() {
  if (Hx_FNpcManageMenu) Hx_FNpcManageMenu->RefreshList();
}

// The selection changes only when a present follower has this id; otherwise the old choice stays
// and the menu is not refreshed. The search starts at 1 because slot 0 stands for no choice.
void TPlayer::SelectFollower(int32_t id) {
  for (size_t slot = 1; slot < Followers.size(); ++slot) {
    const TFollowNpc* f = Followers[slot].get();
    if (!f || !f->Present || f->Id != id) continue;
    SelectedFollowerId = uint32_t(id);
    SelectedFollowerSlot = uint8_t(slot);
    RefreshFollowerMenu();
    return;
  }
}

void TPlayer::ClearSelectedFollower() {
  SelectedFollowerSlot = 0;
  SelectedFollowerId = 0;
  RefreshFollowerMenu();
}

// AutoPillSkip spares one fight from the count and is used up by it. The command is dropped when
// the count reaches 0: from 1, the next counted fight clears it.
void TPlayer::CountDownFights() {
  if (AutoPillSkip) {
    AutoPillSkip = 0;
    return;
  }
  if (AutoPillFights > 0) --AutoPillFights;
  if (AutoPillFights == 0) AutoPillCommand = 0;
}

bool TPlayer::IsNoPkMap() const {
  return std::ranges::find(NoPkMaps, MapNo) != NoPkMaps.end();
}

bool TPlayer::IsCultivationMap() const {
  return std::ranges::find(CultivationMaps, MapNo) != CultivationMaps.end();
}

// Returns the index in Skills, or 0 when the skill is unknown or unlearned. The entry must hold
// the same id and at least level 1, as the table's index alone does not prove that it was learned.
uint16_t TPlayer::IndexOfSkill(uint16_t skillId) const {
  const uint16_t record = FSkill ? FSkill->IndexOf(skillId) : 0;
  if (record < 1 || record >= Skills.size()) return 0;
  const TSkillEntry& entry = Skills[record];
  return entry.Id == skillId && entry.Level >= 1 ? record : 0;
}
