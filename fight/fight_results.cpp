// The experience kept at fight start and the results text shown when the field is freed.
#include <cstdlib>
#include <string>

#include "fight/calculator.h"
#include "fight/fight_manage.h"
#include "media/sound.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/follow_npc.h"
#include "world/player/player.h"

namespace {
constexpr uint8_t ExpStat = 36;
constexpr int32_t ResultsMs = 6000;
// The results do not know the world's class bytes; the levels are those of growth kind 0.
constexpr uint8_t GrowthKind = 0;

TFollowNpc* FollowerOf(size_t slot) {
  TFollowNpc* f = Player ? Player->Followers[slot].get() : nullptr;
  return f && f->Id > 0 ? f : nullptr;
}

void NewLine(std::string& text) {
  if (!text.empty()) text += char(13);
}

// The gain or loss of a character's experience, on a line of its own when text has one.
void AppendExperience(std::string& text, const std::string& name, int32_t d) {
  if (d == 0) return;
  NewLine(text);
  text += d > 0 ? name + cp874(" ได้ประสบการณ์:") + std::to_string(d)
                : name + cp874(" เสียค่าประสบการณ์ ") + std::to_string(-int64_t(d));
}

void AppendLevel(std::string& text, const std::string& name, uint8_t level) {
  text += char(13) + name + cp874(" ระดับเพิ่มเป็น") + std::to_string(level) + cp874("ระดับ");
}
}  // namespace

void TFightManage::SaveExperience() {
  if (!Player) return;
  StartExp = Player->GetStat(ExpStat);
  for (size_t slot = 1; slot <= 4; ++slot) {
    const TFollowNpc* f = FollowerOf(slot);
    FollowerStartExp[slot - 1] = f ? f->GetStat(ExpStat) : -1;
    FollowerStartLoyalty[slot - 1] = f ? f->Loyalty : -1;
  }
}

void TFightManage::ShowResults() {
  if (!Player) return;
  std::string text;
  const int32_t exp = Player->GetStat(ExpStat);
  // The first line has no line break before it.
  const int32_t d = exp - StartExp;
  if (d > 0) text = Player->Name + cp874(" ได้ประสบการณ์:") + std::to_string(d);
  if (d < 0) text = Player->Name + cp874(" เสียค่าประสบการณ์ ") + std::to_string(-int64_t(d));
  const uint8_t now = TCalculator::LevelFromExp(exp, GrowthKind, 1);
  const bool levelUp = now > TCalculator::LevelFromExp(StartExp, GrowthKind, 1);
  if (levelUp) {
    AppendLevel(text, Player->Name, now);
    Player->Level = now;
    Player->Say("LevelUP", 0);
  }
  for (size_t slot = 1; slot <= 4; ++slot) {
    TFollowNpc* f = FollowerOf(slot);
    if (!f || FollowerStartExp[slot - 1] == -1) continue;
    const int32_t fexp = f->GetStat(ExpStat);
    AppendExperience(text, f->Name, fexp - FollowerStartExp[slot - 1]);
    const int32_t loss = int32_t(f->Loyalty) - FollowerStartLoyalty[slot - 1];
    if (loss < 0) {
      NewLine(text);
      text += f->Name + cp874(" ระดับความซื่อสัตย์ ลดลง ") + std::to_string(-loss);
    }
    const uint8_t level = TCalculator::LevelFromExp(fexp, GrowthKind, 1);
    if (level > TCalculator::LevelFromExp(FollowerStartExp[slot - 1], GrowthKind, 1)) {
      AppendLevel(text, f->Name, level);
      f->Level = level;
      f->Say("LevelUp", 0);
    }
  }
  if (levelUp) PlayEffect(AppPath + "sound\\WA0013.wav", 0);
  if (!text.empty() && Px_MsgPanel) Px_MsgPanel->ShowMessage(text, ResultsMs);
}
