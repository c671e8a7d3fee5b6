// The noble rank window on the entered map, over a rank table of 45 records: the rank the
// player's value reaches names its title, the medal level measures the bar between two medal
// records with its percentage as the tip, and the record's bonuses are listed up to the first
// entry that gives none of the four kinds.
#include "hud/rank_form.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "items/rank_table.h"
#include "platform/codepage.h"
#include "tests/hud/hud_world_fixture.h"
#include "tests/kit/scoped_working_folder.h"
#include "tools/record_file_writer.h"
#include "world/player/player.h"

namespace {
constexpr int32_t RankRecords = 45;
// Record r's threshold: ten points a record.
uint16_t RankThreshold(int32_t r) {
  return uint16_t(10 * r);
}

class RankWindow : public HudWorldTest {
 protected:
  void PrepareFiles() override {
    using namespace table_rows;
    TRecordFileWriter w(TFRank::RecordSize);
    for (int32_t r = 1; r <= RankRecords; ++r) {
      std::array<std::pair<uint8_t, uint32_t>, 4> entries{};
      if (r == 12) entries = {{{207, 300}, {209, 5}, {208, 40}, {0, 0}}};
      if (r == 42) entries = {{{211, 7}, {214, 9}, {207, 0}, {208, 50}}};
      w.Add(Rank("rank" + std::to_string(r), RankThreshold(r), entries));
    }
    folder_.Write("Data/Rank.Dat", w.Bytes());
    std::vector<PackMember> pictures{
        {"icon_SP1.bmp", EncodeSolidBmp(100, 10, 0x3050C0)},
        {"icon_Rail1.bmp", EncodeSolidBmp(106, 16, 0x202430)},
    };
    WritePictures(pictures);
  }
  void SetUp() override {
    HudWorldTest::SetUp();
    if (HasFatalFailure()) return;
    // The table is read from the working folder, as the client's start reads it.
    working_.emplace(folder_.Path());
    ASSERT_NE(FRank, nullptr);
    FRank->LoadFromFile();
    ASSERT_EQ(FRank->Records.RowCount, size_t(RankRecords));
  }
  void TearDown() override {
    working_.reset();
    HudWorldTest::TearDown();
  }
  // The window shown with the player's rank value, drawn once.
  void ShowAt(uint16_t value) {
    Player->RankValue = value;
    Px_RankForm->Show();
    Frame();
  }
  std::optional<ScopedWorkingFolder> working_;
};

TEST(MedalLevels, FollowTheMedalRecords) {
  const std::vector<std::pair<int32_t, int32_t>> cases{{0, 0},  {11, 0}, {12, 1}, {24, 1}, {25, 2},
                                                       {39, 3}, {40, 3}, {41, 4}, {42, 5}, {43, 0}};
  for (const auto& [rank, medal] : cases) EXPECT_EQ(TPx_RankForm::MedalLevel(rank), medal) << rank;
}

TEST_F(RankWindow, BelowTheFirstRecordThereIsNoTitleAndTheBarRunsFromTheFirstMedal) {
  ShowAt(5);
  EXPECT_EQ(Player->RankNumber, 0);
  // Between record 0 (threshold 0, the header's) and record 12 (120).
  EXPECT_EQ(Px_RankForm->EfficiencyText, "4.17%");
}

TEST_F(RankWindow, TheTwelfthRecordIsTheFirstMedalMeasuredTowardsTheSecond) {
  ShowAt(RankThreshold(12) + 65);
  EXPECT_EQ(Player->RankNumber, 18);
  ShowAt(RankThreshold(12));
  EXPECT_EQ(Player->RankNumber, 12);
  EXPECT_EQ(Px_RankForm->EfficiencyText, "0.00%") << "nothing gained past the medal yet";
  ShowAt(RankThreshold(12) + 65);
  EXPECT_EQ(TPx_RankForm::MedalLevel(Player->RankNumber), 1);
  EXPECT_EQ(Px_RankForm->EfficiencyText, "50.00%");
  // The bar is 50 pixels of its picture, the rest the rail's.
  const TPoint at = Px_RankForm->GetScreenPos();
  EXPECT_EQ(Shown().Pixel(at.X + 133 + 49, at.Y + 76), Rgb(0x3050C0));
  EXPECT_EQ(Shown().Pixel(at.X + 133 + 51, at.Y + 76), Rgb(0x202430));
}

TEST_F(RankWindow, TheLastMedalHasNoBarAndTheTipReadsZero) {
  ShowAt(RankThreshold(42) + 5);
  EXPECT_EQ(Player->RankNumber, 42);
  EXPECT_EQ(Px_RankForm->EfficiencyText, "0.00%");
  const TPoint at = Px_RankForm->GetScreenPos();
  EXPECT_EQ(Shown().Pixel(at.X + 134, at.Y + 76), Rgb(0x202430));
  // The tip over the bar, its border's top left corner where the box ends at (220, 110).
  Input().Move(at.X + 150, at.Y + 76);
  Frame();
  const TRect box = TextTipBoxAt(at.X + 220, at.Y + 110, "0.00%");
  EXPECT_EQ(Shown().Pixel(box.Left, box.Top), Rgb(0x0000FF));
}

TEST_F(RankWindow, TheBonusesStopAtTheFirstEntryOfAnotherKindOrNoAmount) {
  EXPECT_EQ(TPx_RankForm::BonusLines(12), "HP: +300");
  EXPECT_EQ(TPx_RankForm::BonusLines(42),
            cp874("พลังป้องกัน: ") + "+7\n" + cp874("ความว่องไว: ") + "+9");
  EXPECT_EQ(TPx_RankForm::BonusLines(3), "");
}
}  // namespace
