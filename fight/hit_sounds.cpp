/*
 * Turns a hit into wave file names and plays them. For a skill, the first table row that covers it
 * is taken, the phase picks one of its two columns and the step picks the files within that
 * column's text. For a normal attack, damage, hit points and weapon kind pick a single file. Both
 * lookups return paths relative to the program folder, and the TFightHum methods put AppPath
 * before them when they play. HasSkillSound asks a range list of its own, not the sound table.
 */
#include "fight/hit_sounds.h"

#include <array>
#include <cstdlib>
#include <string_view>

#include "fight/fight_hum.h"
#include "media/sound.h"
#include "platform/files.h"

namespace {
// Both ends belong to the range, so {12025, 12025} is a single skill.
struct TSkillRange {
  uint16_t From;
  uint16_t To;
};

// Kept apart from SkillSounds and narrower: 10005 has a row there, yet HasSkillSound answers false
// for it. A skill added to one list isn't thereby in the other.
constexpr TSkillRange OwnSoundSkills[] = {
    {10016, 10019}, {10028, 10034}, {11016, 11019}, {11027, 11034}, {12016, 12019},
    {12025, 12025}, {12027, 12034}, {13015, 13018}, {13026, 13031}, {14040, 14040},
    {20029, 20029}, {21013, 21014}, {21020, 21027}};

// A column of the table: "-" plays nothing; files joined by "+" play at every step; "n:files"
// entries apart by spaces play at step n only.
struct TSkillSoundRow {
  uint16_t From;
  uint16_t To;
  // Also serves phases other than 1 and 2, unless the skill is in TwoPhaseOnly.
  const char* PhaseOne;
  const char* PhaseTwo;
};

// For skills without a row only; a row that yields no file stays silent and does not fall back to
// this.
constexpr const char* DefaultSound = "WB0011.wav";

// Searched from the top, and the first row that covers the skill wins, so a new range overlapping
// an earlier row would never be reached for the shared skills. The rows are not in order of skill,
// so a binary search would not work here.
constexpr TSkillSoundRow SkillSounds[] = {
    {10005, 10005, "WB0011.wav", "WB0018.wav"},
    {20012, 20012, "WB0011.wav", "WB0018.wav"},
    {10013, 10013, "WB0011.wav", "WA0061.wav"},
    {10016, 10019, "WA0066.wav", "WA0066.wav"},
    {10024, 10024, "WA0066.wav", "WA0066.wav"},
    {14042, 14042, "WA0066.wav", "WA0066.wav"},
    {10021, 10021, "WB0003.wav", "WB0003.wav"},
    {10022, 10022, "1:WB0020.wav 2:WB0009.wav", "1:WB0020.wav 2:WB0009.wav"},
    {10023, 10023, "WA0061.wav", "WA0061.wav"},
    {10025, 10025, "WB0020.wav", "WB0020.wav"},
    {10033, 10033, "WB0020.wav", "WB0020.wav"},
    {10026, 10026, "WB0016.wav", "WB0016.wav"},
    {12024, 12024, "WB0016.wav", "WB0016.wav"},
    {10028, 10028, "WA0068.wav", "WA0068.wav"},
    {10029, 10030, "WA0066.wav", "WA0084.wav"},
    {10031, 10031, "WA0091.wav", "WA0091.wav"},
    {10032, 10032, "1:WA0089.wav 2:WA0088.wav", "1:WA0089.wav 2:WA0088.wav"},
    {10034, 10034, "WA0066.wav", "WA0065.wav"},
    {11016, 11019, "1:WA0069.wav 2:WA0069.wav", "1:WA0069.wav 2:WA0069.wav"},
    {11021, 11021, "1:WA0072.wav 2:WB0002.wav", "1:WA0072.wav 2:WB0002.wav"},
    {11027, 11027, "1:WA0072.wav 2:WB0002.wav", "1:WA0072.wav 2:WB0002.wav"},
    {11034, 11034, "1:WA0072.wav 2:WB0002.wav", "1:WA0072.wav 2:WB0002.wav"},
    {11022, 11022, "1:WA0072.wav 2:WA0069.wav 3:WB0002.wav",
     "1:WA0072.wav 2:WA0069.wav 3:WB0002.wav"},
    {11026, 11026, "WA0070.wav", "WA0070.wav"},
    {11029, 11030, "WA0070.wav", "WA0070.wav"},
    {11028, 11028, "1:WA0060.wav 2:WA0072.wav", "1:WA0060.wav 2:WA0072.wav"},
    {11031, 11032, "WA0069.wav", "WA0069.wav"},
    {12023, 12023, "WA0069.wav", "WA0069.wav"},
    {14040, 14040, "WA0069.wav", "WA0069.wav"},
    {11033, 11033, "WB0003.wav", "WB0015.wav"},
    {21012, 21012, "WB0003.wav", "WB0015.wav"},
    {12003, 12003, "WB0006.wav", "WB0008.wav"},
    {20011, 20011, "WB0006.wav", "WB0008.wav"},
    {12006, 12006, "WB0010.wav", "WB0010.wav"},
    {12009, 12009, "WB0002.wav", "WB0002.wav"},
    {12021, 12021, "WB0002.wav", "WB0002.wav"},
    {13033, 13033, "WB0002.wav", "WB0002.wav"},
    {12016, 12019, "1:WA0067.wav 2:WA0068.wav", "1:WA0067.wav 2:WA0068.wav"},
    {12022, 12022, "WA0065.wav", "WA0065.wav"},
    {12025, 12025, "WA0036.wav", "WA0036.wav"},
    {12027, 12027, "1:WB0009.wav 2:WB0010.wav 3:WB0011.wav",
     "1:WB0009.wav 2:WB0010.wav 3:WB0011.wav"},
    {12028, 12029, "WA0080.wav", "WA0080.wav"},
    {12030, 12030, "WA0087.wav", "WA0087.wav"},
    {12031, 12031, "1:WB0021.wav 2:WB0022.wav", "1:WB0021.wav 2:WB0022.wav"},
    {12032, 12032, "1:WA0081.wav 2:WA0087.wav", "1:WA0081.wav 2:WA0087.wav"},
    {12033, 12033, "WA0064.wav", "WA0064.wav"},
    {12034, 12034, "1:51.wav 2:WA0081.wav", "1:51.wav 2:WA0081.wav"},
    {13001, 13002, "WB0011.wav", "WA0059.wav"},
    {13004, 13004, "WB0011.wav", "WA0059.wav"},
    {13006, 13006, "WB0011.wav", "WA0059.wav"},
    {13009, 13009, "WB0011.wav", "WA0059.wav"},
    {13015, 13018, "1:WA0065.wav 2:WA0059.wav", "1:WA0065.wav 2:WA0059.wav"},
    {13022, 13022, "1:WA0059.wav 2:WB0012.wav", "1:WA0059.wav 2:WB0012.wav"},
    {13023, 13023, "WA0059.wav", "WA0059.wav"},
    {13024, 13024, "1:WB0015.wav 2:WB0002.wav", "1:WB0015.wav 2:WB0002.wav"},
    {13026, 13026, "1:WB0015.wav 2:WB0003.wav", "1:WB0015.wav 2:WB0003.wav"},
    {13027, 13027, "WB0012.wav", "WA0059.wav"},
    {13028, 13028, "WB0002.wav", "WB0007.wav"},
    {13029, 13029, "WB0021.wav", "WB0021.wav"},
    {13030, 13030, "WA0051.wav", "WA0051.wav"},
    {13031, 13031, "1:WA0087.wav 2:WB0012.wav", "1:WA0087.wav 2:WB0012.wav"},
    {14006, 14006, "WB0011.wav", "WA0064.wav"},
    {14033, 14033, "WA0076.wav", "WA0078.wav"},
    {14036, 14036, "WA0077.wav", "WA0076.wav"},
    {20029, 20029, "1:WA0064.wav 2:WB0023.wav", "WA0069.wav"},
    {20045, 20045, "WB0020.wav", "1:WB0023.wav 2:WA0066.wav"},
    {21009, 21009, "WB0020.wav", "WB0023.wav"},
    {21010, 21010, "WB0009.wav", "WA0064.wav"},
    {21011, 21011, "WA0081.wav", "WA0067.wav"},
    {21013, 21013, "WB0005.wav", "WA0065.wav"},
    {21014, 21014, "WB0005.wav", "WA0059.wav"},
    {21017, 21017, "WB0020.wav", "WB0019.wav"},
    {21018, 21018, "1:WB0023.wav 2:WB0002.wav 3:WB0003.wav", "-"},
    {21020, 21020, "WB0003.wav", "WB0023.WAV"},
    {21021, 21021, "WA0072.wav", "-"},
    {21022, 21022, "WA0080.wav", "WA0081.wav"},
    {21023, 21023, "WA0080.wav", "1:WA0060.wav 2:WA0059.wav 3:WA0087.wav"},
    {21024, 21024, "-", "WB0005.WAV"},
    {21025, 21025, "1:WA0069.wav 2:WB0005.wav 3:WB0020.wav 4:WA0090.wav", "WA0064.wav"},
    {21026, 21026, "1:WA0071.wav", "WA0086.wav"},
    {21027, 21027,
     "1:Wb0017.wav+Wb0018.wav+Wb0019.wav 2:Wb0002.wav 3:Wb0003.wav 4:Wb0007.wav 5:Wb0016.wav "
     "6:Wb0015.wav 7:WA0080.wav 8:Wa0069.wav",
     "WA0079.wav"},
    {21028, 21028, "1:WA0071.wav 2:WA0073.wav", "WA0086.wav"},
    {21029, 21029, "1:WB0023.wav", "WA0070.wav"},
    {21030, 21030, "1:WB0023.wav", "WA0073.wav"},
};

// These play nothing in a phase other than 1 and 2.
constexpr std::array<uint16_t, 5> TwoPhaseOnly{21018, 21020, 21021, 21022, 21023};

std::string SoundFile(std::string_view name) {
  return "sound\\" + std::string(name);
}

// Appends without clearing out, in the order written: "Wb0017.wav+Wb0018.wav+Wb0019.wav" adds
// three paths.
void AddFiles(std::string_view files, std::vector<std::string>& out) {
  while (!files.empty()) {
    const size_t plus = files.find('+');
    out.push_back(SoundFile(files.substr(0, plus)));
    // The test for npos ends the loop: npos + 1 wraps to 0, and substr(0) would give the same text
    // again without end.
    files = plus == std::string_view::npos ? std::string_view{} : files.substr(plus + 1);
  }
}

// For the column "1:WB0023.wav 2:WB0002.wav 3:WB0003.wav", step 2 adds sound\WB0002.wav and step 4
// adds nothing.
void ColumnFiles(std::string_view column, uint8_t step, std::vector<std::string>& out) {
  if (column == "-") return;
  // One colon anywhere makes the whole column a stepped one. A plain file name beside numbered
  // entries would then be skipped, as it has no step.
  if (column.find(':') == std::string_view::npos) {
    AddFiles(column, out);
    return;
  }
  while (!column.empty()) {
    const size_t space = column.find(' ');
    const std::string_view entry = column.substr(0, space);
    const size_t colon = entry.find(':');
    // The number is copied to a string because atoi needs a terminating zero, which a view into
    // the column does not have. The loop goes on after a match, so two entries with the same step
    // would both play.
    if (colon != std::string_view::npos &&
        std::atoi(std::string(entry.substr(0, colon)).c_str()) == step)
      AddFiles(entry.substr(colon + 1), out);
    column = space == std::string_view::npos ? std::string_view{} : column.substr(space + 1);
  }
}

// The two parts are joined as they stand, with no separator put between AppPath and "sound".
void PlayInFolder(const std::string& file) {
  PlayEffect(AppPath + file);
}
}  // namespace

std::vector<std::string> SkillSoundFiles(uint16_t skill, uint8_t phase, uint8_t step) {
  std::vector<std::string> files;
  for (const TSkillSoundRow& row : SkillSounds) {
    if (skill < row.From || skill > row.To) continue;
    // Skill 21022 at phase 3 leaves here with no files, while 10013 at phase 3 goes on and gets
    // its PhaseOne file, WB0011.wav.
    if (phase != 1 && phase != 2) {
      for (const uint16_t id : TwoPhaseOnly)
        if (id == skill) return files;
    }
    ColumnFiles(phase == 2 ? row.PhaseTwo : row.PhaseOne, step, files);
    // Returns even when files is empty, which keeps the default sound out of steps and phases that
    // the row leaves silent.
    return files;
  }
  files.push_back(SoundFile(DefaultSound));
  return files;
}

// The order of the tests decides. With hp 300 and maxHp 1000, a weapon of kind 1 dealing 1000
// gives WB0005.wav, but kind 0 gives WB0010.wav. Damage 300 also gives WB0010.wav, though it is
// under half of maxHp, because reaching hp is tested before the half. Damage 250 gives WB0011.wav.
// With hp 900, damage 600 passes every test and gives WB0009.wav.
std::string AttackSoundFile(int32_t hp, int32_t maxHp, int32_t damage, uint8_t weaponKind) {
  if (weaponKind >= 1 && weaponKind <= 6 && damage >= maxHp) return SoundFile("WB0005.wav");
  if (weaponKind == 7) return SoundFile("WA0077.wav");
  if (damage >= hp) return SoundFile("WB0010.wav");
  // Whole-number division: with maxHp 101 the limit is 50, so damage 51 already gets the stronger
  // file.
  if (damage <= maxHp / 2) return SoundFile("WB0011.wav");
  return SoundFile("WB0009.wav");
}

bool TFightHum::HasSkillSound(uint16_t skill) {
  for (const TSkillRange& r : OwnSoundSkills)
    if (skill >= r.From && skill <= r.To) return true;
  return false;
}

// Starts the files one after another in table order; an empty list plays nothing.
void TFightHum::PlaySkillSound(uint16_t skill, uint8_t phase, uint8_t step) {
  for (const std::string& f : SkillSoundFiles(skill, phase, step)) PlayInFolder(f);
}

void TFightHum::PlayAttackSound(int32_t hp, int32_t maxHp, int32_t damage, uint8_t weaponKind) {
  PlayInFolder(AttackSoundFile(hp, maxHp, damage, weaponKind));
}
