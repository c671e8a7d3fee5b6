// The arena rank window over the scripted server's socket: the server's 36/9 lists, merged per
// arena and contest kind and sorted by rank with equal ranks in message order, the server names
// from Server.ini, the pages and their arrows clicked on the display, and hostile lists whose
// counts lie or that are cut at every length.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/galaxy_rank_form.h"
#include "platform/codepage.h"
#include "tests/items/items_socket_fixture.h"
#include "tools/bmp_writer.h"
#include "tools/body_builder.h"
#include "tools/pack_writer.h"

namespace galaxy_rank_test {
namespace {
constexpr int32_t GalaxyOwnId = 7801;

struct TGalaxyEntry {
  uint8_t server;
  // At most 14 bytes fit: the name starts at byte 6 of the entry and the rank sits at byte 20.
  std::string team;
  uint8_t rank;
};

// A 36/9 list: arena code, contest kind, the count as sent, then the 72-byte entries.
std::string RankList(uint8_t arena, uint8_t kind, uint16_t n,
                     const std::vector<TGalaxyEntry>& entries) {
  // The count is passed apart from the entries, so a test can promise more records than the body
  // carries.
  std::string body = TBodyBuilder(36, 9).U8(arena).U8(kind).U16(n);
  for (const TGalaxyEntry& e : entries) {
    // The filler is not zero, so a reader that strays past the name's length, or takes a byte not
    // set here, shows stray text instead of an innocent blank.
    std::string entry(TOy_GalaxyRankForm::EntrySize, '\x5A');
    entry[4] = char(e.server);
    entry[5] = char(e.team.size());
    // Replaces as many bytes as the name has, which keeps the entry at its fixed size.
    entry.replace(6, e.team.size(), e.team);
    entry[20] = char(e.rank);
    body += entry;
  }
  return body;
}

class GalaxyRanks : public ItemsSocketTest {
 protected:
  GalaxyRanks() : ItemsSocketTest(GalaxyOwnId) {}
  void Prepare() override {
    if (WithServerList())
      folder_.Write("Server.ini", "1.North*127.0.0.1*\r\n2.South*127.0.0.2*\r\n");
    const std::vector<uint8_t> pack = EncodePack({
        {"form_modulePlus.bmp", EncodeSolidBmp(200, 205, 0x405060)},
        {"Arrow_L2.bmp", EncodeSolidBmp(27, 57, 0x606060)},
        {"Arrow_R2.bmp", EncodeSolidBmp(27, 57, 0x606060)},
        {"btn_close.bmp", EncodeSolidBmp(70, 75, 0x606060)},
    });
    folder_.Write("pic/images.Bmg", std::string(pack.begin(), pack.end()));
  }
  // Virtual so that a derived fixture can leave Server.ini out of the folder before the program
  // reads it.
  virtual bool WithServerList() const { return true; }
  TOy_GalaxyRankForm& W() { return *Oy_GalaxyRankForm; }
  void Open() {
    server_->Reply(TBodyBuilder(36, 10));
    ASSERT_TRUE(Settled([this] { return W().Visible; }));
  }
  // Lists delivered, then a frame: the next message is the fence.
  void Lists(const std::vector<std::string>& bodies) {
    for (const std::string& b : bodies) server_->Reply(b);
    server_->Reply(TBodyBuilder(11, 9));
    ASSERT_TRUE(FramesUntil([this] { return !server_->Owes(); }));
    Frame();
  }
};

TEST_F(GalaxyRanks, ListsMergePerArenaAndKindSortedByRankWithServerNames) {
  // The second 99/1 list takes the place of the first one's entries: Tigers, Cranes and Bears are
  // gone, and Hawks (1) stands before Wolves (3). The 7/2 list sent between them gets page 2.
  Lists({RankList(99, 1, 3, {{1, "Tigers", 2}, {2, "Cranes", 1}, {1, "Bears", 2}}),
         RankList(7, 2, 0, {}), RankList(99, 1, 2, {{2, "Wolves", 3}, {1, "Hawks", 1}})});
  Open();
  // An ASSERT inside Open leaves only Open, so the test must stop itself before it reads a window
  // that never showed.
  if (HasFatalFailure()) return;
  EXPECT_EQ(W().ContestCount, 2) << "two messages of one arena and kind keep one page";
  EXPECT_EQ(W().Page, 1);
  EXPECT_EQ(W().Contests[0].Title,
            cp874("[เวทีต่อสู้ชั้น1]") + "  " + cp874("ประลองแบบกลุ่ม") + cp874("การแข่งขัน"));
  EXPECT_EQ(W().List.Lines, (std::vector<std::string>{"Hawks", "Wolves"}));
  EXPECT_EQ(W().List.Column2, (std::vector<std::string>{"1.North", "2.South"}));
  ClickOn(W().NextButton);
  EXPECT_EQ(W().Page, 2);
  EXPECT_TRUE(W().List.Lines.empty()) << "a list of none makes an empty page";
  // Arena 7 is titled by its number, where 99 above has a fixed title.
  EXPECT_EQ(W().Contests[1].Title,
            cp950("第") + "7" + cp950("伺服器") + "  " + cp874("สู้ชุลมุน") + cp874("การแข่งขัน"));
  ClickOn(W().NextButton);
  EXPECT_EQ(W().Page, 2) << "the last page";
  // The first click goes from page 2 to 1; the second finds no earlier page and must change
  // nothing.
  ClickOn(W().PrevButton);
  ClickOn(W().PrevButton);
  EXPECT_EQ(W().Page, 1) << "the first page";
}

TEST_F(GalaxyRanks, EqualRanksKeepTheirOrderAndUnknownServersTheirNumber) {
  // Sent as D5, A4, B5, C4: rank 4 gives A, C and rank 5 gives D, B, each pair in the order sent.
  // A sort that is not stable could swap them.
  Lists({RankList(98, 0, 4, {{9, "D", 5}, {1, "A", 4}, {2, "B", 5}, {1, "C", 4}})});
  Open();
  if (HasFatalFailure()) return;
  EXPECT_EQ(W().List.Lines, (std::vector<std::string>{"A", "C", "D", "B"}));
  EXPECT_EQ(W().List.Column2[1], "1.North");
  // D comes from server 9, which Server.ini does not list, so the number stands in for the name.
  EXPECT_EQ(W().List.Column2[2], cp874("ลำดับที่") + "9Server");
  // Contest kind 0 adds neither a kind text nor the two spaces before it.
  EXPECT_EQ(W().Contests[0].Title, cp874("[เวทีต่อสู้ชั้น2]") + cp874("การแข่งขัน"));
}

TEST_F(GalaxyRanks, LyingCountsAndCutListsReadOnlyWhatTheyHold) {
  std::vector<TGalaxyEntry> many;
  for (int32_t i = 0; i < 120; ++i) many.push_back({1, "T" + std::to_string(i), uint8_t(i % 7)});
  const std::string full = RankList(96, 1, 0xFFFF, many);
  std::vector<std::string> bodies;
  // Cuts run from the bare two code bytes to one byte into the third entry: the header is 6 bytes,
  // so with 72-byte entries the last cut is 6 + 144 + 1 = 151 bytes.
  for (size_t cut = 2; cut <= 6 + 2 * TOy_GalaxyRankForm::EntrySize + 1; ++cut)
    bodies.push_back(full.substr(0, cut));
  bodies.push_back(full);
  Lists(bodies);
  Open();
  if (HasFatalFailure()) return;
  // Must come before the back() calls below, which are undefined on an empty vector.
  ASSERT_GE(W().Entries.size(), 1u);
  EXPECT_LE(W().Entries.back().size(), TOy_GalaxyRankForm::MostEntries);
  // The count 0xFFFF is kept as 255 although 120 entries were sent, so EntryCount must not be used
  // as the number of stored entries.
  EXPECT_EQ(W().Contests.back().EntryCount, 0xFF) << "the low byte of the count";
  EXPECT_LE(W().List.Lines.size(), TOy_GalaxyRankForm::MostEntries);
}

class GalaxyRanksWithoutServerList : public GalaxyRanks {
 protected:
  bool WithServerList() const override { return false; }
};

TEST_F(GalaxyRanksWithoutServerList, EveryServerIsNamedByItsNumber) {
  Lists({RankList(97, 1, 1, {{2, "Solo", 1}})});
  Open();
  if (HasFatalFailure()) return;
  EXPECT_EQ(W().List.Column2, (std::vector<std::string>{cp874("ลำดับที่") + "2Server"}));
}

// Adds nothing to its base; the test sends no list before opening the window.
class GalaxyRanksEmpty : public GalaxyRanks {};

TEST_F(GalaxyRanksEmpty, NoContestShowsPageZero) {
  Open();
  if (HasFatalFailure()) return;
  EXPECT_EQ(W().Page, 0);
  EXPECT_EQ(W().ContestCount, 0);
  // With no contest the next arrow must not step from page 0 to a page 1 that has nothing behind
  // it.
  ClickOn(W().NextButton);
  EXPECT_EQ(W().Page, 0);
}
}  // namespace
}  // namespace galaxy_rank_test
