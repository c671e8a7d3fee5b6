// The skill and ship-skill tables read from the program folder: the getters of a skill in the
// file and of one it lacks, the later of two records with one id, the version refusal, a cut
// file, and the walk back along a ship skill's grade chain.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fight/boat_skill_table.h"
#include "fight/skill_table.h"
#include "tests/items/table_fixture.h"
#include "tools/skill_writer.h"

namespace {
using namespace table_rows;

// Fixture for the Skill.Dat tests. GoogleTest builds a fresh fixture object for each test, so
// skills_ starts unread and no record or index carries over from the test before. A test of a
// missing file must leave Load out and call LoadFromFile itself.
class SkillTable : public TableTest {
 protected:
  // Writes the file first, as LoadFromFile reads what lies in the folder at that moment. The
  // reference returned is to the fixture's own member, so it stays good until the test ends.
  TFSkill& Load(const TRecordFileWriter& file) {
    Write("Skill.Dat", file);
    skills_.LoadFromFile();
    return skills_;
  }
  TFSkill skills_;
};

TEST_F(SkillTable, ASkillOfTheFileAnswersItsFieldsAndAnAbsentOneTheEmptyAnswers) {
  // The middle record has id 0. It still takes up a place in the file, which is why 1002 is
  // expected at index 3 and not at 2, yet looking up id 0 must find nothing.
  const TFSkill& t = Load(SkillFile()
                              .Add(Skill(1001)
                                       .Name("Fire Ball")
                                       .Category(239)
                                       .SpCost(12)
                                       .Element(3)
                                       .TargetKind(2)
                                       .MaxLevel(10)
                                       .Text("burns one foe"))
                              .Add(Skill(0).Name("empty"))
                              .Add(Skill(1002).Name("Heal").SpCost(0).Element(5)));
  EXPECT_TRUE(Messages().empty());
  // Records count from 1. Index 0 is the header's place and so can double as the answer for an
  // absent skill.
  EXPECT_EQ(t.IndexOf(1001), 1);
  EXPECT_EQ(t.IndexOf(1002), 3);
  EXPECT_EQ(t.GetName(1001), "Fire Ball");
  EXPECT_EQ(t.GetCategory(1001), 239);
  EXPECT_EQ(t.GetSpCost(1001), 12);
  EXPECT_EQ(t.GetElement(1001), 3);
  EXPECT_EQ(t.GetTargetKind(1001), 2);
  EXPECT_EQ(t.GetMaxLevel(1001), 10);
  EXPECT_EQ(t.GetSpCost(1002), 0) << "a free skill is not an absent one";
  EXPECT_EQ(t.GetElement(1002), 5);
  TFSkill::TRecord r{};
  t.GetRecord(1001, r);
  // Byte 55 holds the length of the text and the text starts at byte 56, so the range takes just
  // the used part of the field.
  EXPECT_EQ(std::string(r.begin() + 56, r.begin() + 56 + r[55]), "burns one foe");

  // 0 is the id a record of this file does carry, 999 lies below the ids present, and 65535 is the
  // top of the 16-bit range.
  for (uint16_t absent : {0, 999, 65535}) {
    SCOPED_TRACE(absent);
    EXPECT_EQ(t.IndexOf(absent), 0);
    EXPECT_EQ(t.GetName(absent), "");
    EXPECT_EQ(t.GetSpCost(absent), 65535);
    EXPECT_EQ(t.GetCategory(absent), 0);
    EXPECT_EQ(t.GetElement(absent), 0);
    EXPECT_EQ(t.GetTargetKind(absent), 0);
    EXPECT_EQ(t.GetMaxLevel(absent), 0);
    // r still holds the record of 1001 here, so the comparison below also shows that an absent id
    // overwrites the caller's buffer.
    t.GetRecord(absent, r);
    EXPECT_EQ(r, TFSkill::TRecord{}) << "the header, its version cleared after the reading";
  }
}

TEST_F(SkillTable, OfTwoRecordsWithOneIdTheLaterIsFound) {
  // The second record sets no SP cost. Its 0, rather than the 1 of the first, shows that the
  // answers come from the later record whole and are not merged from both.
  const TFSkill& t =
      Load(SkillFile().Add(Skill(7).Name("first").SpCost(1)).Add(Skill(7).Name("second")));
  EXPECT_EQ(t.IndexOf(7), 2);
  EXPECT_EQ(t.GetName(7), "second");
  EXPECT_EQ(t.GetSpCost(7), 0);
}

TEST_F(SkillTable, AnotherVersionIsRefusedWithTheErrorSuffixAndTheRecordsStayAsRead) {
  TFSkill::TRecord header{};
  const TFSkill& t = Load(SkillFile(3).Add(Skill(44).Name("old")));
  EXPECT_EQ(Messages(),
            std::vector<std::string>{"Skill.dat 版本不符, 請立刻更新 <讀Skill.Dat檔錯誤>"});
  EXPECT_EQ(t.GetName(44), "old") << "the index is built from the records as read";
  // No record has id 1, so GetRecord falls back to index 0 and hands out the header. Byte 27 is
  // the version, which an accepted file has cleared by now.
  t.GetRecord(1, header);
  EXPECT_EQ(header[27], 3) << "the header keeps its version";
}

TEST_F(SkillTable, ACutFileKeepsItsWholeRecords) {
  // The tail is the first 40 bytes of a record that is longer than that. The cut goes unannounced:
  // no message is expected, and the skill is simply absent.
  Load(SkillFile().Add(Skill(5).Name("whole")).Tail(Skill(6).Name("cut").Bytes().substr(0, 40)));
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(skills_.GetName(5), "whole");
  EXPECT_EQ(skills_.IndexOf(6), 0) << "the cut record is not read";
}

TEST_F(SkillTable, AMissingFileIsToldAndEverySkillIsAbsent) {
  skills_.LoadFromFile();
  EXPECT_EQ(Messages(), std::vector<std::string>{"Skill.Dat檔不存在"});
  EXPECT_EQ(skills_.GetSpCost(1), 65535);
}

// The same arrangement for the ship skills, which live in Skill2.Dat and have their own table
// class.
class BoatSkillTable : public TableTest {
 protected:
  TFBoatSkill& Load(const TRecordFileWriter& file) {
    Write("Skill2.Dat", file);
    ships_.LoadFromFile();
    return ships_;
  }
  TFBoatSkill ships_;
};

TEST_F(BoatSkillTable, AShipSkillAnswersItsFieldsAndAnAbsentOneTheEmptyAnswers) {
  const TFBoatSkill& t = Load(BoatSkillFile().Add(BoatSkill(301)
                                                      .Name("Cannon")
                                                      .Ammunition(3)
                                                      .Range(6)
                                                      .Cooldown(4)
                                                      .MaxLevel(5)
                                                      .NextGrade(302)
                                                      .TargetCount(1)
                                                      .LearnCost(2)
                                                      .LevelUpCost(1)));
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(t.GetName(301), "Cannon");
  EXPECT_EQ(t.GetAmmunition(301), 3);
  EXPECT_EQ(t.GetMaxLevel(301), 5);
  EXPECT_EQ(t.GetNextSkill(301), 302);
  EXPECT_EQ(t.GetTargetCount(301), 1);
  EXPECT_EQ(t.GetLearnCost(301), 2);
  EXPECT_EQ(t.GetLevelUpCost(301), 1);
  TFBoatSkill::TRecord r{};
  t.GetRecord(301, r);
  // Range and cooldown are checked in the raw bytes of the record, which pins their offsets.
  EXPECT_EQ(r[29], 6) << "range";
  EXPECT_EQ(r[32], 4) << "cooldown";
  // 302 is named as the next grade of 301 but has no record of its own: being linked to does not
  // make a skill present.
  for (uint16_t absent : {0, 302, 65535}) {
    SCOPED_TRACE(absent);
    EXPECT_EQ(t.GetName(absent), "");
    // Ammunition answers 65535 when the skill is absent, since 0 could be a real amount; the other
    // numbers answer 0.
    EXPECT_EQ(t.GetAmmunition(absent), 65535);
    EXPECT_EQ(t.GetMaxLevel(absent), 0);
    EXPECT_EQ(t.GetTargetCount(absent), 0);
    EXPECT_EQ(t.GetLearnCost(absent), 0);
    EXPECT_EQ(t.GetLevelUpCost(absent), 0);
    EXPECT_EQ(t.GetNextSkill(absent), 0);
  }
}

TEST_F(BoatSkillTable, AMissingFileIsToldWithItsOwnName) {
  ships_.LoadFromFile();
  EXPECT_EQ(Messages(), std::vector<std::string>{"Skill2.Dat檔不存在"});
  EXPECT_EQ(ships_.GetAmmunition(1), 65535);
}

TEST_F(BoatSkillTable, TheBaseGradeIsFoundByWalkingTheChainBack) {
  // 10 -> 11 -> 12; 20 names itself; 30 <-> 31 loop; 40 names 41, which has no record.
  const TFBoatSkill& t = Load(BoatSkillFile()
                                  .Add(BoatSkill(12))
                                  .Add(BoatSkill(11).NextGrade(12))
                                  .Add(BoatSkill(10).NextGrade(11))
                                  .Add(BoatSkill(20).NextGrade(20))
                                  .Add(BoatSkill(30).NextGrade(31))
                                  .Add(BoatSkill(31).NextGrade(30))
                                  .Add(BoatSkill(40).NextGrade(41)));
  // One walk: the grade to start from, the depth the count starts at, and the grade where the walk
  // must stop.
  struct TCase {
    uint16_t id;
    uint8_t depth;
    uint16_t base;
  };
  // A step back is taken while the depth is at most 50. From 12 at depth 49 the walk goes to 11
  // (depth 50), then to 10 (depth 51) and stops; from 50 it makes one step, from 51 or 255 none.
  // 41 has no record, but 40 names it, so the walk still reaches 40.
  const TCase cases[] = {
      {12, 1, 10}, {11, 1, 10},  {10, 1, 10},  {99, 1, 99},  {0, 1, 0},     {20, 1, 20},
      {41, 1, 40}, {12, 50, 11}, {12, 51, 12}, {12, 49, 10}, {12, 255, 12},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " from depth " + std::to_string(c.depth));
    EXPECT_EQ(t.BaseGradeOf(c.id, c.depth), c.base);
  }
  // A loop ends at the depth bound, on one of its grades.
  const uint16_t looped = t.BaseGradeOf(30, 1);
  // Which of the two comes out depends on how many steps the bound allows, so either one passes;
  // what matters is that the call returns.
  EXPECT_TRUE(looped == 30 || looped == 31) << looped;
}
}  // namespace
