// The army emblems over the scripted server's socket: the list (39/31) is filled from the
// server's emblem file where the versions agree and the rest is asked for (39/19); the data
// (39/32) is applied to the players and saved as the file; the own army's emblem (39/30) and a
// forced sample (39/34) change the list in place.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/cross_server.h"
#include "core/reset_game_state.h"
#include "media/emblems.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "social/organ_manage.h"
#include "tests/items/items_socket_fixture.h"
#include "tools/body_builder.h"
#include "tools/character_message_writer.h"
#include "tools/emblem_file_writer.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/player/player.h"

namespace emblem_store_socket_test {
namespace {
constexpr int32_t EmblemOwnId = 4601, EmblemWalkerId = 4602, EmblemStanderId = 4603;
constexpr uint32_t Lions = 77, Bears = 88, Owls = 99;
constexpr uint8_t EmblemServer = 3;

std::string IdBytes(std::vector<uint32_t> ids) {
  // With no ids the body is just the two code bytes, which is the request the client makes when it
  // has no emblem file.
  TBodyBuilder b(39, 19);
  for (uint32_t id : ids) b.U32(id);
  return b;
}

std::string EmblemFile() {
  // The folder carries the server's number, so this path and EmblemServer have to change together.
  return "user/Server3/AllOrgEnsign.dat";
}

class EmblemStore : public ItemsSocketTest {
 protected:
  EmblemStore() : ItemsSocketTest(EmblemOwnId) {}
  void SetUp() override {
    ServerNo = EmblemServer;
    ItemsSocketTest::SetUp();
    if (HasFatalFailure()) return;
    // Set a second time so that the tests run with server 3 whatever the base SetUp left there.
    ServerNo = EmblemServer;
    for (const auto& [id, x] : {std::pair{EmblemWalkerId, 460}, std::pair{EmblemStanderId, 520}}) {
      TLookMessage other;
      other.Id = id;
      other.MapNo = 1;
      other.X = x;
      other.Y = 300;
      other.Name = id == EmblemWalkerId ? "Walker" : "Stander";
      server_->Reply(OtherEnterMessage(other));
    }
    // Both characters have to be known before the next message, which assigns armies to them by
    // id.
    ASSERT_TRUE(Settled([] {
      return HumManage->IndexOfId(EmblemWalkerId) != 0 &&
             HumManage->IndexOfId(EmblemStanderId) != 0;
    }));
    // The local player and Walker in the Lions, Stander in the Bears.
    TBodyBuilder armies(39, 9);
    armies.I32(EmblemOwnId).I32(Lions).LText("Lions");
    armies.I32(EmblemWalkerId).I32(Lions).LText("Lions");
    armies.I32(EmblemStanderId).I32(Bears).LText("Bears");
    // Walker() is null while the character is not on the map, hence the check before its army is
    // read.
    Deliver(armies, [] { return Walker() && Walker()->OrganId == Lions; });
  }
  static TPlayers* Walker() { return HumManage->OnMap(EmblemWalkerId); }
  static TPlayers* Stander() { return HumManage->OnMap(EmblemStanderId); }
  std::string FileBytes() const {
    // The result of the read is not looked at. Where a missing file matters, the tests ask
    // FileExists.
    std::string bytes;
    ReadWholeFile(AppPath + EmblemFile(), bytes);
    return bytes;
  }
  // The emblem requests the server holds once a fence sent after the list has come.
  std::vector<std::string> EmblemRequests() {
    // "\x27\x13" is 39 and 19, the code and sub code. rfind from position 0 matches only at the
    // start of the body.
    return ReceivedUpToFence([](const std::string& b) { return b.rfind("\x27\x13", 0) == 0; });
  }
  void List(const std::vector<TEmblemFixture>& armies) {
    // The wait looks at the number of records alone. That is enough because each test sends one
    // list, to a client that has none yet.
    Deliver(EmblemListBody(armies),
            [n = armies.size()] { return OrganManage->Emblems.size() == n; });
  }
  // The army requests (code 39) the server holds once a fence sent after them has come.
  std::vector<std::string> ArmyRequests() {
    return ReceivedUpToFence([](const std::string& b) { return !b.empty() && b[0] == 39; });
  }
  void Data(const std::vector<TEmblemFixture>& armies) {
    // What the list asked for is in before the data comes: its request may still be on its way.
    const size_t before = ArmyRequests().size();
    // The count before has to be complete at this point. A list request arriving later would be
    // blamed on the data.
    server_->Reply(EmblemDataBody(armies));
    // The data's last army stands in the list with its version once it is played.
    const TEmblemFixture last = armies.back();
    // The version alone would not show that the data came, since the list may already have brought
    // the same one. The pixels settle it.
    ASSERT_TRUE(FramesUntil([&] {
      const TEmblemRecord* r = OrganManage->FindEmblem(last.ArmyId);
      return r && r->Version == last.Version && r->Pixels == last.Pixels;
    }));
    // One more frame lets a request that the data might cause go out before the second count.
    Frame();
    EXPECT_EQ(ArmyRequests().size(), before) << "the data asks for nothing";
  }
  // How many pixels of the colour the display shows.
  int32_t Shows(uint16_t colour) {
    int32_t n = 0;
    // The whole 800 by 600 display is counted, so an emblem drawn anywhere else would show up in
    // the number too.
    for (int32_t y = 0; y < 600; ++y)
      for (int32_t x = 0; x < 800; ++x) n += Shown().Pixel(x, y) == colour;
    return n;
  }
};

TEST_F(EmblemStore, TheFirstRunAsksWithNoIdsAndAppliesNothingUntilTheData) {
  const uint16_t lionColour = EnsignPalette[11];
  // A colour of 0 is black and would be counted wherever the display is black.
  ASSERT_NE(lionColour, 0);
  // The world is ready: the characters and their labels are drawn.
  Deliver(TBodyBuilder(5, 4), [] { return HumManage->WorldReady; });
  List({{Lions, 1}, {Bears, 2}});
  // No file exists, so one request without ids goes out. An existing but empty file leads to a
  // request that names the armies instead, as the case an_empty_file shows.
  EXPECT_EQ(EmblemRequests(), std::vector<std::string>{IdBytes({})});
  // The Lions are in the list already, but their record is not given to anyone while the client
  // waits for the data.
  EXPECT_EQ(Player->Emblem, -1);
  EXPECT_EQ(Walker()->Emblem, -1);
  EXPECT_EQ(Shows(lionColour), 0);
  EXPECT_FALSE(FileExists(AppPath + EmblemFile()));

  Data({{Lions, 1, SolidEmblemPixels(11)}});
  // Emblem is an index into the list, in the order the server listed the armies, and -1 means
  // none.
  EXPECT_EQ(Player->Emblem, 0);
  EXPECT_EQ(Walker()->Emblem, 0);
  EXPECT_EQ(Stander()->Emblem, 1) << "the Bears' record, blank until its data comes";
  // An emblem is 288 bytes with two pixels to the byte, 576 pixels. Stander adds nothing, for the
  // Bears' record is still blank.
  EXPECT_EQ(Shows(lionColour), 2 * 576) << "the emblems of the local player and Walker";
  EXPECT_EQ(FileBytes(),
            EmblemFileBytes({{Lions, 1, SolidEmblemPixels(11)}, {Bears, 2, BlankEmblemPixels()}}));
}

TEST_F(EmblemStore, APlayerOfAnArmyWithoutARecordHasNoEmblem) {
  List({{Lions, 1}});
  // The Owls are in the data but not in the list, and the Bears, Stander's army, are in neither.
  Data({{Lions, 1, SolidEmblemPixels(5)}, {Owls, 4, SolidEmblemPixels(6)}});
  EXPECT_EQ(Walker()->Emblem, 0);
  EXPECT_EQ(Stander()->Emblem, -1);
  EXPECT_EQ(OrganManage->IndexOfEmblem(Owls), 1) << "data of an unlisted army is appended";
  EXPECT_EQ(FileBytes(),
            EmblemFileBytes({{Lions, 1, SolidEmblemPixels(5)}, {Owls, 4, SolidEmblemPixels(6)}}));
}

struct FileCase {
  const char* name;
  std::vector<TEmblemFixture> file;
  size_t cut;  // bytes taken off the file's end
  std::vector<TEmblemFixture> list;
  std::vector<std::vector<uint32_t>> asked;  // the ids of each 39/19
  std::vector<bool> filled;                  // per listed army: its pixels came from the file
};
// Found by googletest through the parameter's namespace, so a failing case is printed by its name
// and not as raw bytes.
void PrintTo(const FileCase& c, std::ostream* os) {
  *os << c.name;
}

class EmblemFileCases : public EmblemStore, public ::testing::WithParamInterface<FileCase> {};

TEST_P(EmblemFileCases, AskOnlyForWhatTheFileLacks) {
  const FileCase& c = GetParam();
  std::string file = EmblemFileBytes(c.file);
  // A cut of 1 leaves the last record one byte short. The cut must not exceed the file's size, and
  // the empty file has 0.
  file.resize(file.size() - c.cut);
  // The file has to be there before the list arrives, because the list's arrival is what makes the
  // client read it.
  folder_.Write(EmblemFile(), file);
  List(c.list);
  std::vector<std::string> want;
  // An empty "asked" means no request at all. One request without ids would be written as {{}}.
  for (const auto& ids : c.asked) want.push_back(IdBytes(ids));
  EXPECT_EQ(EmblemRequests(), want);
  for (size_t i = 0; i < c.list.size(); ++i) {
    // The records follow the order of the list and not of the file: an_army_the_file_lacks has the
    // Owls at 0 and the Lions, first in the file, at 1.
    const TEmblemRecord& r = OrganManage->Emblems[i];
    EXPECT_EQ(r.ArmyId, c.list[i].ArmyId);
    EXPECT_EQ(r.Version, c.list[i].Version);
    EXPECT_EQ(!THx_OrganManage::IsBlankEmblem(r.Pixels), bool(c.filled[i])) << i;
  }
  // This holds for unlisted armies too, where both sides are -1, and for records still blank,
  // which have an index like the others.
  EXPECT_EQ(Walker()->Emblem, OrganManage->IndexOfEmblem(Lions)) << "applied";
  EXPECT_EQ(Stander()->Emblem, OrganManage->IndexOfEmblem(Bears));
}

const TEmblemFixture LionsFile{Lions, 1, SolidEmblemPixels(3)};
const TEmblemFixture BearsFile{Bears, 5, SolidEmblemPixels(4)};

// A record serves only if army and version both match and its pixels are not blank. Bears 5 in the
// file against 6 in the list is asked for again, and so is a blank Lions record of the right
// version. The names become test names, so they keep to letters and underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, EmblemFileCases,
    ::testing::Values(
        FileCase{"all_there", {LionsFile, BearsFile}, 0, {{Lions, 1}, {Bears, 5}}, {}, {1, 1}},
        FileCase{"another_version",
                 {LionsFile, BearsFile},
                 0,
                 {{Lions, 1}, {Bears, 6}},
                 {{Bears}},
                 {1, 0}},
        FileCase{
            "an_army_the_file_lacks", {LionsFile}, 0, {{Owls, 2}, {Lions, 1}}, {{Owls}}, {0, 1}},
        FileCase{"a_blank_record",
                 {{Lions, 1, BlankEmblemPixels()}, BearsFile},
                 0,
                 {{Bears, 5}, {Lions, 1}},
                 {{Lions}},
                 {1, 0}},
        FileCase{"a_record_of_no_listed_army",
                 {{Owls, 1, SolidEmblemPixels(2)}, LionsFile},
                 0,
                 {{Lions, 1}},
                 {},
                 {1}},
        // A short last record ends the reading: what came before stays, nothing is asked.
        FileCase{
            "a_short_last_record", {LionsFile, BearsFile}, 1, {{Lions, 1}, {Bears, 5}}, {}, {1, 0}},
        FileCase{"an_empty_file", {}, 0, {{Lions, 1}}, {{Lions}}, {0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EmblemStore, ANewerVersionIsSavedOverTheOldRecord) {
  folder_.Write(EmblemFile(), EmblemFileBytes({LionsFile, BearsFile}));
  List({{Lions, 1}, {Bears, 6}});
  // Only the Bears come from the server. The Lions in the saved file are those read from the old
  // one, so saving writes the whole list and not just the new data.
  Data({{Bears, 6, SolidEmblemPixels(9)}});
  EXPECT_EQ(FileBytes(), EmblemFileBytes({LionsFile, {Bears, 6, SolidEmblemPixels(9)}}));
}

TEST_F(EmblemStore, ForcedChangesReadTheSampleOfTheirNumber) {
  folder_.Write(EmblemFile(), EmblemFileBytes({LionsFile}));
  const auto sample = [](uint8_t colour) {
    const auto p = SolidEmblemPixels(colour);
    return std::string(p.begin(), p.end());
  };
  // Numbers below 10 are padded in the file name, so sample 5 is read from sample05.ens.
  folder_.Write("user/sample05.ens", sample(12));
  folder_.Write("user/sample10.ens", sample(13));
  folder_.Write("user/sample07.ens", sample(14).substr(0, 100));
  List({{Lions, 1}});
  // The file's bytes are kept to show at the end that forced changes stay out of it.
  const std::string before = FileBytes();
  for (const auto& [number, colour] : {std::pair{5, 12}, std::pair{10, 13}}) {
    ClearPanel();
    // The colour is captured as c = colour because a structured binding cannot be captured by name
    // before C++20.
    Deliver(TBodyBuilder(39, 34).U32(Lions).U8(uint8_t(number)), [c = colour] {
      return OrganManage->Emblems[0].Pixels == SolidEmblemPixels(uint8_t(c));
    });
    EXPECT_EQ(Panel(), cp874("ตรากลุ่มถูกบังคับให้เปลี่ยน"));
    EXPECT_EQ(Px_MsgPanel->DisplayTime, 3000u);
    // A forced change replaces the pixels but leaves the version as it was.
    EXPECT_EQ(OrganManage->Emblems[0].Version, 1);
    EXPECT_EQ(Walker()->Emblem, 0);
  }
  // A missing sample, a sample shorter than an emblem, an army without a record: nothing.
  ClearPanel();
  // sample05.ens exists, so the Owls' change fails only because they have no record.
  for (const auto& [army, number] : {std::pair{Lions, 6}, std::pair{Lions, 7}, std::pair{Owls, 5}})
    server_->Reply(TBodyBuilder(39, 34).U32(army).U8(uint8_t(number)));
  // Changes that do nothing give no condition to wait for, so the client is left to run before the
  // state is checked.
  Idle();
  EXPECT_EQ(OrganManage->Emblems[0].Pixels, SolidEmblemPixels(13));
  EXPECT_EQ(OrganManage->Emblems.size(), 1u);
  EXPECT_FALSE(Px_MsgPanel->Visible);
  EXPECT_EQ(FileBytes(), before) << "nothing is saved";
}

TEST_F(EmblemStore, TheOwnArmysNewEmblemReachesItsMembersOnTheMap) {
  // Only the Bears are listed, so the Lions' emblem has no record to renew and has to be appended
  // at index 1.
  List({{Bears, 2}});
  const auto pixels = SolidEmblemPixels(7);
  ClearPanel();
  // The message holds a version and the pixels but no army id. The client takes the local player's
  // army, here the Lions.
  Deliver(TBodyBuilder(39, 30).U8(4).Text(std::string(pixels.begin(), pixels.end())),
          [] { return OrganManage->FindEmblem(Lions) != nullptr; });
  EXPECT_EQ(OrganManage->IndexOfEmblem(Lions), 1) << "appended";
  EXPECT_EQ(OrganManage->Emblems[1].Version, 4);
  EXPECT_EQ(OrganManage->Emblems[1].Pixels, pixels);
  EXPECT_EQ(Player->Emblem, 1);
  EXPECT_EQ(Walker()->Emblem, 1);
  // The Bears do have a record at index 0, so Stander's -1 comes from whom the emblem is applied
  // to and not from a missing record.
  EXPECT_EQ(Stander()->Emblem, -1) << "applied to the own army's members only";
  EXPECT_EQ(Panel(), cp874("ปรับปรุงตราของกลุ่มนี้"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 3000u);
  EXPECT_FALSE(FileExists(AppPath + EmblemFile())) << "the file is not written here";
}
TEST_F(EmblemStore, LeavingTheWorldSavesTheEmblemsAndForgetsThem) {
  List({{Bears, 2}});
  const auto pixels = SolidEmblemPixels(8);
  Deliver(TBodyBuilder(39, 30).U8(3).Text(std::string(pixels.begin(), pixels.end())),
          [] { return OrganManage->FindEmblem(Lions) != nullptr; });
  // Shows that the file checked below is written by ResetGameState and not by the message before
  // it.
  ASSERT_FALSE(FileExists(AppPath + EmblemFile()));
  ResetGameState();
  // Records that never got their data are saved too, as blanks. The saving has to come before the
  // list is emptied, or the file would hold nothing.
  EXPECT_EQ(FileBytes(),
            EmblemFileBytes({{Bears, 2, BlankEmblemPixels()}, {Lions, 3, SolidEmblemPixels(8)}}));
  EXPECT_TRUE(OrganManage->Emblems.empty());
  EXPECT_EQ(OrganManage->IndexOfEmblem(Lions), -1);
}
}  // namespace
}  // namespace emblem_store_socket_test
