// Data\Npc.Dat as the main window loads it: the version, the index (a
// later record of an id wins), the lookups by id and name, and the boxes of
// a missing or wrong file.
#include "world/npc_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/files.h"
#include "tests/kit/dialog_recorder.h"
#include "tools/npc_writer.h"
#include "tools/program_folder.h"

namespace {

NpcEntry Npc(uint16_t id, const std::string& name, uint8_t level) {
  NpcEntry e;
  e.npcId = id;
  e.name = name;
  e.level = level;
  // Level, kind and element get neighbouring values, so a lookup that reads the wrong field gives
  // a different number.
  e.kind = uint8_t(level + 1);
  e.element = uint8_t(level + 2);
  return e;
}

class NpcTable : public ::testing::Test {
 protected:
  void Load(const std::vector<uint8_t>& file) {
    folder_.Write("Data\\Npc.Dat", file);
    LoadWritten();
  }
  // Loads whatever is in the folder into a new table; called without Load, it finds no file.
  void LoadWritten() {
    npc_ = std::make_unique<TFNpc>();
    npc_->LoadFromFile(AppPath + "Data\\Npc.Dat");
  }
  std::vector<std::string> Boxes() const { return dialogs_.ShownBytes(); }

  ProgramFolder folder_;
  ScopedDialogRecorder dialogs_;
  std::unique_ptr<TFNpc> npc_;
};

TEST_F(NpcTable, AGoodFileGivesEveryNamedField) {
  NpcEntry guard = Npc(40041, "Guard", 30);
  guard.look = 2017;
  guard.lookByte = 1003;
  guard.dyes = {1234, 5, 0, 4294967295u};
  guard.weapon = {7, 9};
  guard.hp = 0x00012345;
  guard.stats = {1, 2, 3, 4, 5, 6};
  guard.cartKind = 4;
  // Raw entries set single bytes of the record by offset. 0x34 at 63 and 0x12 at 64 read back as
  // 0x1234, low byte first.
  guard.raw = {{62, 3}, {63, 0x34}, {64, 0x12}};
  Load(NpcFile({Npc(1, "First", 1), guard}));
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(npc_->RecordCount, 2);
  // Records count from 1 because slot 0 holds the file's header, so the second entry is at 2.
  ASSERT_EQ(npc_->IndexOfId(40041), 2);
  const TNpcRecord& r = npc_->Records[2];
  EXPECT_EQ(r.Name, "Guard");
  EXPECT_EQ(r.Look, 2017);
  EXPECT_EQ(r.LookByte, 1003);
  EXPECT_EQ(r.Dyes[3], 4294967295u);
  EXPECT_EQ(r.Weapon[1], 9);
  EXPECT_EQ(r.Hp, 0x00012345u);
  EXPECT_EQ(r.Stats[5], 6);
  EXPECT_EQ(r.CartKind, 4);
  EXPECT_EQ(npc_->GetLevel(40041), 30);
  EXPECT_EQ(npc_->GetKind(40041), 31);
  EXPECT_EQ(npc_->GetElement(40041), 32);
  TNpcRecordBytes bytes{};
  npc_->GetRecord(40041, bytes);
  EXPECT_EQ(bytes[62], 3);
  EXPECT_EQ(bytes[63] | bytes[64] << 8, 0x1234);
  EXPECT_EQ(bytes[87], 4);
}

TEST_F(NpcTable, AbsentIdsGiveTheHeaderAndZeros) {
  Load(NpcFile({Npc(1, "First", 1)}));
  EXPECT_EQ(npc_->IndexOfId(2), 0);
  EXPECT_EQ(npc_->GetLevel(2), 0);
  EXPECT_EQ(npc_->GetKind(2), 0);
  EXPECT_EQ(npc_->GetElement(2), 0);
  TNpcRecordBytes bytes;
  // Filled with 0xAA first, so that the zeros below prove GetRecord wrote the whole record.
  bytes.fill(0xAA);
  npc_->GetRecord(2, bytes);
  EXPECT_EQ(bytes, TNpcRecordBytes{}) << "the header, its version cleared";
  EXPECT_EQ(npc_->Records[0].Hp, 0u);
  // Indexes outside the table, below 0 or above 10000, give an empty name instead of reading past
  // the records.
  EXPECT_EQ(npc_->RecordName(-1), "");
  EXPECT_EQ(npc_->RecordName(10001), "");
  EXPECT_EQ(npc_->RecordName(1), "First");
}

TEST_F(NpcTable, ALaterRecordOfAnIdWinsAndTheFirstNameIsFound) {
  Load(NpcFile({Npc(7, "Twin", 1), Npc(8, "Other", 2), Npc(7, "Twin", 3)}));
  // The index by id keeps the last record, 3, while the search by name stops at the first, 1. An
  // index of 0 means not found.
  EXPECT_EQ(npc_->IndexOfId(7), 3);
  EXPECT_EQ(npc_->GetLevel(7), 3);
  EXPECT_EQ(npc_->IndexOfName("Twin"), 1);
  EXPECT_EQ(npc_->IndexOfName("twin"), 0) << "letter case counts";
  EXPECT_EQ(npc_->IndexOfName("Other"), 2);
}

TEST_F(NpcTable, AMissingFileLeavesTheTableEmpty) {
  LoadWritten();
  EXPECT_EQ(Boxes(), std::vector<std::string>{cp950("Npc.Dat檔不存在")});
  EXPECT_EQ(npc_->RecordCount, 0);
  EXPECT_EQ(npc_->IndexOfId(1), 0);
}

TEST_F(NpcTable, AWrongVersionKeepsTheRecordsAndIndexesThem) {
  // The second argument is the version, which the header holds where a record has its Hp. A
  // matching version is cleared to 0 after loading; this one stays 1.
  Load(NpcFile({Npc(9, "Nine", 9)}, 1));
  EXPECT_EQ(Boxes(),
            std::vector<std::string>{cp950("Npc.dat 版本不符, 請立刻更新 <讀Npc.Dat檔錯誤>")});
  EXPECT_EQ(npc_->GetLevel(9), 9);
  EXPECT_EQ(npc_->Records[0].Hp, 1u) << "the header stays as read";
}

TEST_F(NpcTable, AHeaderOnlyAndALongFile) {
  Load(NpcFile({}));
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(npc_->RecordCount, 0);

  std::vector<NpcEntry> many;
  // Ids equal their positions, so the two records beyond the room of 10000 are those with ids
  // 10001 and 10002, and they must not be found.
  for (int32_t i = 1; i <= 10002; ++i) many.push_back(Npc(uint16_t(i), "n", 1));
  Load(NpcFile(many));
  EXPECT_EQ(npc_->RecordCount, 10000) << "the table's room";
  EXPECT_EQ(npc_->IndexOfId(10000), 10000);
  EXPECT_EQ(npc_->IndexOfId(10001), 0);
  // The largest 16-bit id must also be within the index's reach.
  EXPECT_EQ(npc_->IndexOfId(65535), 0);
}

}  // namespace
