// The emblem replies and the emblem file cut at every length: a short entry reads its missing
// bytes as 0 and counts only when it starts before the message's last byte, a file is read
// record by record up to its first short one, and nothing is written outside the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/cross_server.h"
#include "platform/files.h"
#include "social/city_manage.h"
#include "social/organ_manage.h"
#include "tests/kit/dispatch_fixture.h"
#include "tests/kit/temp_folder.h"
#include "tools/body_builder.h"
#include "tools/emblem_file_writer.h"
#include "ui/talk_msg_form_plus.h"
#include "world/player/player.h"

namespace emblem_store_test {
namespace {
class EmblemCuts : public DispatcherTest {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    saved_ = AppPath;
    SetAppPath(folder_.Folder());
    ServerNo = 4;
    Own(Px_MsgPanel);
    Own(OrganManage);
    Own(CityManage);
  }
  void TearDown() override {
    ServerNo = 0;
    SetAppPath(saved_);
    DispatcherTest::TearDown();
  }
  // How many entries of the size a body of that length holds: those starting before its last
  // byte.
  static size_t EntriesIn(size_t length, size_t entry) {
    size_t n = 0;
    for (size_t at = 2; at + 1 < length; at += entry) ++n;
    return n;
  }
  TempFolder folder_;
  std::string saved_;
};

TEST_F(EmblemCuts, AListCutAtEveryLengthKeepsTheEntriesThatBegan) {
  const std::string whole = EmblemListBody({{0x04030201, 9}, {0x08070605, 10}, {0x0C0B0A09, 11}});
  for (size_t length = 2; length <= whole.size(); ++length) {
    const std::string cut = whole.substr(0, length);
    Receive(cut);
    const size_t n = EntriesIn(length, 5);
    ASSERT_EQ(OrganManage->Emblems.size(), n) << length;
    if (n == 0) continue;
    // The last entry's missing bytes read as 0.
    const TEmblemRecord& last = OrganManage->Emblems.back();
    std::string want = cut.substr(2 + 5 * (n - 1), 5);
    want.resize(5, '\0');
    std::string got;
    for (size_t i = 0; i < 4; ++i) got += char(last.ArmyId >> (8 * i));
    got += char(last.Version);
    EXPECT_EQ(got, want) << length;
    EXPECT_TRUE(THx_OrganManage::IsBlankEmblem(last.Pixels));
  }
}

TEST_F(EmblemCuts, DataCutAtEveryLengthRenewsOrAppendsTheEntriesThatBegan) {
  const std::vector<TEmblemFixture> armies{{21, 1, SolidEmblemPixels(2)},
                                           {22, 2, SolidEmblemPixels(3)}};
  const std::string whole = EmblemDataBody(armies);
  for (size_t length = 2; length <= whole.size(); ++length) {
    OrganManage->ClearEmblems();
    const std::string cut = whole.substr(0, length);
    Receive(cut);
    const size_t n = EntriesIn(length, 293);
    ASSERT_EQ(OrganManage->Emblems.size(), n) << length;
    for (size_t i = 0; i < n; ++i) {
      std::string want = cut.substr(2 + 293 * i, 293);
      want.resize(293, '\0');
      const TEmblemRecord& r = OrganManage->Emblems[i];
      std::string got;
      for (size_t k = 0; k < 4; ++k) got += char(r.ArmyId >> (8 * k));
      got += char(r.Version);
      got.append(r.Pixels.begin(), r.Pixels.end());
      EXPECT_EQ(got, want) << length << " entry " << i;
    }
  }
}

TEST_F(EmblemCuts, TheFileCutAtEveryLengthIsReadToItsFirstShortRecord) {
  const std::vector<TEmblemFixture> file{{31, 1, SolidEmblemPixels(4)},
                                         {32, 1, SolidEmblemPixels(5)}};
  const std::string whole = EmblemFileBytes(file);
  for (size_t length = 0; length <= whole.size(); ++length) {
    folder_.Write("user/Server4/AllOrgEnsign.dat", whole.substr(0, length));
    Receive(EmblemListBody({{31, 1}, {32, 1}}));
    ASSERT_EQ(OrganManage->Emblems.size(), 2u);
    const size_t wholeRecords = length / EmblemRecordSize;
    for (size_t i = 0; i < 2; ++i)
      EXPECT_EQ(OrganManage->Emblems[i].Pixels == SolidEmblemPixels(uint8_t(4 + i)),
                i < wholeRecords)
          << length << " record " << i;
  }
}

TEST_F(EmblemCuts, ShortSingleFieldRepliesReadTheirMissingBytesAsZero) {
  Player->OrganId = 0x0201;
  // The own army's emblem with no bytes after its version: all pixels 0.
  Receive(TBodyBuilder(39, 30).U8(6));
  ASSERT_EQ(OrganManage->Emblems.size(), 1u);
  EXPECT_EQ(OrganManage->Emblems[0].Version, 6);
  EXPECT_EQ(OrganManage->Emblems[0].Pixels, SolidEmblemPixels(0));
  Receive(TBodyBuilder(39, 30));
  EXPECT_EQ(OrganManage->Emblems[0].Version, 0);
  // Without an army the local player has no emblem to renew.
  Player->OrganId = 0;
  Receive(TBodyBuilder(39, 30).U8(6));
  EXPECT_EQ(OrganManage->Emblems.size(), 1u);
  // A forced change naming army 0x0201 and sample 0 when cut: user\sample00.ens.
  folder_.Write("user/sample00.ens", std::string(288, '\x77'));
  Receive(TBodyBuilder(39, 34).U8(1).U8(2));
  EXPECT_EQ(OrganManage->Emblems[0].Pixels, SolidEmblemPixels(7));
  EXPECT_EQ(THx_OrganManage::SampleEmblemPath(0), AppPath + "user\\sample00.ens");
  EXPECT_EQ(THx_OrganManage::SampleEmblemPath(9), AppPath + "user\\sample09.ens");
  EXPECT_EQ(THx_OrganManage::SampleEmblemPath(12), AppPath + "user\\sample12.ens");
  EXPECT_EQ(THx_OrganManage::SampleEmblemPath(255), AppPath + "user\\sample255.ens");
}

TEST_F(EmblemCuts, TheCitiesTakeTheIndexesOfTheirArmies) {
  CityManage->Cities[2].OwnerArmyId = 42;
  CityManage->Cities[2].RivalArmyId = 43;
  CityManage->Cities[5].OwnerArmyId = 41;
  Receive(EmblemDataBody({{41, 1, SolidEmblemPixels(1)}, {42, 1, SolidEmblemPixels(1)}}));
  EXPECT_EQ(CityManage->Cities[2].OwnerEmblem, 1);
  EXPECT_EQ(CityManage->Cities[2].RivalEmblem, -1);
  EXPECT_EQ(CityManage->Cities[5].OwnerEmblem, 0);
  EXPECT_EQ(CityManage->Cities[1].OwnerEmblem, -1) << "a city nobody holds";
}
}  // namespace
}  // namespace emblem_store_test
