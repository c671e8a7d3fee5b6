// The egg-rolling announcement opened by the server (23/107): its pages over the egg prize table
// turned with the arrows on the display, five prizes a page, every kind on pages of its own, and
// the pages where a kind without prizes leaves the next kind out of reach.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "games/roll_egg_ann_menu.h"
#include "items/roll_egg_table.h"
#include "tests/games/services_fixture.h"
#include "tests/kit/pixel565.h"
#include "tests/kit/scoped_working_folder.h"
#include "tools/bmp_writer.h"
#include "tools/pack_writer.h"

namespace roll_egg_ann_test {
namespace {
using namespace services_fixture;
constexpr int32_t EggOwnId = 7721;
constexpr uint32_t EggSkin = 0x503040, EggPrize = 0x30C0E0;

class RollEggAnn : public ServicesTest {
 protected:
  RollEggAnn() : ServicesTest(EggOwnId) {}
  void Prepare() override {
    using namespace table_rows;
    ServicesTest::Prepare();
    TRecordFileWriter items = ItemFile();
    for (uint16_t n = 0; n < 25; ++n)
      items.Add(Item(uint16_t(FirstGoods + n)).Name("prize" + std::to_string(n)).Picture(903));
    folder_.Write("Data/Item.Dat", items.Bytes());
    const std::vector<uint8_t> pack = EncodePack({
        {"Form_RollEgg.bmp", EncodeSolidBmp(228, 286, EggSkin)},
        {"903.bmp", EncodeSolidBmp(32, 32, EggPrize)},
    });
    folder_.Write("pic/images.Bmg", std::string(pack.begin(), pack.end()));
  }
  void TearDown() override {
    ServicesTest::TearDown();
    RollEggPrizes = {};
  }
  // The egg table as the program's start reads it: kind k with counts[k - 1] prizes.
  void Prizes(const std::vector<int32_t>& counts) {
    TRecordFileWriter rg(7);
    uint16_t next = FirstGoods;
    for (size_t k = 0; k < counts.size(); ++k)
      for (int32_t n = 0; n < counts[k]; ++n)
        rg.Add(table_rows::RollEgg(uint8_t(k + 1), next++, uint16_t(n + 1)));
    folder_.Write("Data/RG.Dat", rg.Bytes());
    ScopedWorkingFolder working(folder_.Path());
    Ko_ThingInitialization();
  }
  THx_RollEggAnnMenu& W() { return *Hx_RollEggAnnMenu; }
  void Open() {
    server_->Reply(TBodyBuilder(23, 107));
    ASSERT_TRUE(Settled([this] { return W().Visible; }));
    Frame();
  }
  // The prizes the page shows: cells with the prize picture.
  int32_t Shown() {
    Frame();
    int32_t n = 0;
    for (int32_t j = 1; j <= THx_RollEggAnnMenu::CellCount; ++j) {
      const TPoint at = W().Cells[size_t(j)].GetScreenPos();
      n += MainWindowTest::Shown().Pixel(at.X + 16, at.Y + 16) == Rgb565(EggPrize);
    }
    return n;
  }
  void Arrow(bool right) { ClickOn(right ? *W().RightArrow : *W().LeftArrow, 9, 13); }
};

struct TEggCase {
  const char* name;
  std::vector<int32_t> counts;
  std::vector<bool> clicks;    // true: the right arrow
  std::vector<int32_t> shown;  // the prizes on the page after each click
};

TEST_F(RollEggAnn, ThePagesHoldFivePrizesAndEachKindBeginsAPage) {
  const std::vector<TEggCase> cases = {
      {"seven, then three", {7, 3, 0}, {true, true, true, true}, {2, 3, 3, 3}},
      {"back before the first page", {7, 3, 0}, {false, false}, {5, 5}},
      {"an empty kind hides the next", {7, 0, 4}, {true, true, true, false}, {2, 2, 2, 5}},
      {"no prizes at all", {0, 0, 0}, {true, false}, {0, 0}},
      {"twenty in one kind", {20, 1, 0}, {true, true, true, true, true}, {5, 5, 5, 1, 1}},
  };
  for (const TEggCase& c : cases) {
    SCOPED_TRACE(c.name);
    Prizes(c.counts);
    Open();
    if (HasFatalFailure()) return;
    EXPECT_EQ(Shown(), std::min(c.counts[0], 5)) << "page 1 on opening";
    for (size_t i = 0; i < c.clicks.size(); ++i) {
      Arrow(c.clicks[i]);
      EXPECT_EQ(Shown(), c.shown[i]) << "after click " << i + 1;
    }
    ClickOn(*W().SmallCloseButton);
    EXPECT_FALSE(W().Visible);
  }
}
}  // namespace
}  // namespace roll_egg_ann_test
