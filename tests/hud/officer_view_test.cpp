// The officer posts window on the entered map over the scripted server's socket, with a
// scrambled txt\Officer.dat of twenty officers: the server's bit set (5/6) lists the officers it
// names, a general joining (15/1) adds its officer and sends the whole set back (5/6), the first
// officer listed is shown in detail, the arrows page through ten names at a time; a damaged or
// cut file leaves no officer and one line in the memo.
#include "hud/officer_view.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/main_window.h"
#include "core/reset_game_state.h"
#include "core/settings.h"
#include "tests/hud/hud_world_fixture.h"
#include "tools/body_builder.h"
#include "tools/jma_writer.h"
#include "tools/npc_writer.h"
#include "tools/officer_writer.h"
#include "ui/memo.h"
#include "ui/scroll_button.h"
#include "ui/task_view.h"
#include "world/characters/follow_npc.h"
#include "world/player/player.h"

namespace {
// Record r of the file, counted from 1, carries the number FirstOfficer + r - 1, so the twenty run
// from 31201 to 31220 and still fit the 16-bit npcId.
constexpr uint32_t FirstOfficer = 31201;
constexpr int32_t OfficerCount = 20;
// The officers' figure in the NPC set.
constexpr uint16_t OfficerLook = 401;
// One flat colour, so a single pixel is enough to tell that the figure is drawn.
constexpr uint32_t OfficerFigureRgb = 0xD07020;

std::string OfficerName(int32_t record) {
  return "Officer " + std::to_string(record);
}

// The last record carries the name of the fifth: a second officer of that name.
std::vector<OfficerEntry> Officers() {
  std::vector<OfficerEntry> list;
  for (int32_t r = 1; r <= OfficerCount; ++r) {
    // Record 20 becomes number 31220 with the name "Officer 5" but the description "Life of
    // Officer 20", so the two officers of one name still differ in number and text.
    const std::string name = OfficerName(r == OfficerCount ? 5 : r);
    list.push_back({FirstOfficer + uint32_t(r - 1), name, "Life of " + OfficerName(r)});
  }
  return list;
}

class OfficerPosts : public HudWorldTest {
 protected:
  void PrepareFiles() override {
    std::vector<NpcEntry> npcs;
    for (int32_t r = 1; r <= OfficerCount; ++r) {
      NpcEntry e;
      e.npcId = uint16_t(FirstOfficer + uint32_t(r - 1));
      // The NPC table names 31220 "Officer 20" while the officer file says "Officer 5", so the
      // duplicate exists in the officer file alone.
      e.name = OfficerName(r);
      e.kind = 4;
      e.look = OfficerLook;
      npcs.push_back(e);
    }
    const std::vector<uint8_t> file = NpcFile(npcs);
    folder_.Write("Data/Npc.Dat", std::string(file.begin(), file.end()));
    const JmaFiles figures =
        EncodeJma({SolidJmaFigure(1000 + OfficerLook, 20, 50, OfficerFigureRgb)});
    folder_.Write("jma/001.jma", std::string(figures.jma.begin(), figures.jma.end()));
    folder_.Write("jma/001.jxa", std::string(figures.jxa.begin(), figures.jxa.end()));
    folder_.Write("txt/Officer.dat", OfficerFile());
  }
  // Virtual so that a derived fixture can put another text in place while the NPCs and figures
  // stay the same.
  virtual std::string OfficerFile() {
    return ScrambledOfficerFile(OfficerText(Officers()), TClientSettings::DefaultOfficerKey);
  }
  std::vector<std::string> Listed() const {
    std::vector<std::string> names;
    for (int32_t i = 0; i < Ym_OfficerView->PostList->GetCount(); ++i)
      names.push_back(Ym_OfficerView->PostList->GetLine(i));
    return names;
  }
  // The wait reads Present through Followers[slot] without a null check, so the slot must already
  // hold a follower object. A failed ASSERT here ends the helper, not the calling test.
  void Join(uint8_t slot, uint32_t npc) {
    server_->Reply(TBodyBuilder(15, 1).I32(OwnId).U8(slot).U32(npc).U8(slot));
    ASSERT_TRUE(FramesUntil([&] { return Player->Followers[slot]->Present; }));
  }
  // The list's count is the sign that the set was handled, so it tells something only when listed
  // differs from the count before the call. The bytes go out with no count ahead of them.
  void ServerSet(const std::vector<uint8_t>& bytes, size_t listed) {
    TBodyBuilder body(5, 6);
    for (const uint8_t b : bytes) body.U8(b);
    server_->Reply(body);
    ASSERT_TRUE(
        FramesUntil([&] { return size_t(Ym_OfficerView->PostList->GetCount()) == listed; }));
    // A further frame once the count is reached lets the window catch up with the new list before
    // a test reads pixels or clicks arrows.
    Frame();
  }
  static std::string ShownName() {
    const std::vector<std::string>& lines = Ym_OfficerView->NameLine->Lines;
    return lines.empty() ? std::string() : lines[0];
  }
};

TEST_F(OfficerPosts, TheFileIsReadWhole) {
  ASSERT_EQ(Ym_OfficerView->Records.size(), size_t(OfficerCount));
  // Records counts from 0: index 15 is the sixteenth officer, number 31216.
  EXPECT_EQ(Ym_OfficerView->Records[15].Number, FirstOfficer + 15);
  EXPECT_EQ(Ym_OfficerView->Records[15].Name, "Officer 16");
  EXPECT_EQ(Ym_OfficerView->Records[15].Description, "Life of Officer 16");
  // 20 / 8 + 1 gives 3 bytes.
  EXPECT_EQ(Ym_OfficerView->HeldBits.size(), size_t(OfficerCount / 8 + 1));
}

TEST_F(OfficerPosts, TheServersSetNamesRecordsByBitFromTheHighestAndItsLastByteIsNotRead) {
  // 0x80 in byte 0 is record index 0, and 0x01 in byte 1 is index 8 + 7 = 15, "Officer 16". Were
  // the closing 0xFF read, it would reach indices 16 to 19 and list more names.
  ServerSet({0x80, 0x01, 0xFF}, 2);
  EXPECT_EQ(Listed(), (std::vector<std::string>{"Officer 1", "Officer 16"}));
  EXPECT_EQ(Ym_OfficerView->HeldBits, (std::vector<uint8_t>{0x80, 0x01, 0x00}));
  EXPECT_TRUE(SentSinceMark(5).empty()) << "the server's own set is not sent back";
  // The first listed is shown in detail; the later ones only listed.
  EXPECT_EQ(Ym_OfficerView->DetailShown, 1);
  EXPECT_EQ(ShownName(), "Officer 1");
}

TEST_F(OfficerPosts, AJoiningGeneralIsAddedAndTheWholeSetSentOnceOnly) {
  ServerSet({0x80, 0x00}, 1);
  Join(1, FirstOfficer + 4);
  EXPECT_EQ(Listed(), (std::vector<std::string>{"Officer 1", "Officer 5"}));
  // Reading also moves the mark on: the same call after the second join must come back empty
  // although this 5/6 was sent, so the result is kept here.
  const std::vector<std::string> sets = SentSinceMark(5);
  ASSERT_EQ(sets.size(), 1u);
  // Index 4 is the bit 0x80 >> 4 = 0x08, joined to the held 0x80 as 0x88; all three bytes go out,
  // not just the changed one.
  EXPECT_EQ(sets[0], TBodyBuilder(5, 6).U8(0x88).U8(0).U8(0).Bytes());
  EXPECT_EQ(ShownName(), "Officer 1") << "only the first is shown";
  Join(2, FirstOfficer + 19);
  EXPECT_TRUE(SentSinceMark(5).empty()) << "an officer whose name is listed sends nothing";
  EXPECT_EQ(Listed().size(), 2u);
}

TEST_F(OfficerPosts, TheGeneralsDetailRecordAddsItsOfficerWithoutSending) {
  // 15/8: a record of slot 1 naming the general's NPC; the rest of the record reads as zeros.
  server_->Reply(TBodyBuilder(15, 8).U8(1).U16(uint16_t(FirstOfficer + 6)));
  ASSERT_TRUE(FramesUntil([] { return Ym_OfficerView->PostList->GetCount() == 1; }));
  EXPECT_EQ(Listed(), (std::vector<std::string>{"Officer 7"}));
  // Number 31207 is index 6, and 0x80 >> 6 = 0x02.
  EXPECT_EQ(Ym_OfficerView->HeldBits[0], 0x02);
  EXPECT_TRUE(SentSinceMark(5).empty());
}

TEST_F(OfficerPosts, ElevenOfficersMakeTwoPagesTheArrowsStepThrough) {
  Ym_OfficerView->Show();
  Frame();
  EXPECT_EQ(Ym_OfficerView->PageText(), "1/1") << "an empty list";
  // 0xFF names eight officers and 0xE0 three more, one beyond a page of ten.
  ServerSet({0xFF, 0xE0, 0x00}, 11);
  EXPECT_EQ(Ym_OfficerView->PageText(), "1/2");
  // The first officer's figure stands over the window, its feet at (510, 260).
  const TPoint at = Ym_OfficerView->GetScreenPos();
  EXPECT_EQ(Shown().Pixel(at.X + 510, at.Y + 260 + 10), Rgb(OfficerFigureRgb));
  ClickOn(*Ym_OfficerView->NextPageButton);
  // Position is the index of the first name on the page, so the second page starts at 10.
  EXPECT_EQ(Ym_OfficerView->PostScrollBar->Position, 10);
  EXPECT_EQ(Ym_OfficerView->PageText(), "2/2");
  ClickOn(*Ym_OfficerView->NextPageButton);
  EXPECT_EQ(Ym_OfficerView->PostScrollBar->Position, 10) << "no lines beyond the last page";
  ClickOn(*Ym_OfficerView->PreviousPageButton);
  EXPECT_EQ(Ym_OfficerView->PageText(), "1/2");
}

TEST_F(OfficerPosts, LeavingTheWorldForgetsTheSetAndEnteringEmptiesTheList) {
  ServerSet({0x40, 0x00}, 1);
  // 0x40 names the second record, yet DetailShown is 1, so it does not hold a record number; 0
  // means no officer is shown.
  ASSERT_EQ(Ym_OfficerView->DetailShown, 1);
  ResetGameState();
  ASSERT_NO_FATAL_FAILURE(EnterAgain());
  EXPECT_TRUE(Listed().empty());
  EXPECT_EQ(Ym_OfficerView->DetailShown, 0);
  // The next character's first new officer sends only its own.
  MarkRequests();
  // Index 2 is the bit 0x20. Had the earlier 0x40 outlived the reset, the set sent would begin
  // with 0x60.
  Join(1, FirstOfficer + 2);
  EXPECT_EQ(SentSinceMark(5),
            (std::vector<std::string>{TBodyBuilder(5, 6).U8(0x20).U8(0).U8(0).Bytes()}));
}

struct DamagedOfficers {
  const char* name;
  std::string text;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace;
// failures then print the case's name instead of the raw bytes of the struct.
void PrintTo(const DamagedOfficers& c, std::ostream* os) {
  *os << c.name;
}

class DamagedOfficerFile : public OfficerPosts,
                           public ::testing::WithParamInterface<DamagedOfficers> {
 protected:
  std::string OfficerFile() override {
    // The text is damaged before it is scrambled with the usual key, so the fault lies in the
    // records and not in the scrambling.
    return ScrambledOfficerFile(GetParam().text, TClientSettings::DefaultOfficerKey);
  }
};

TEST_P(DamagedOfficerFile, LeavesNoOfficerAndOneLineInTheMemo) {
  EXPECT_TRUE(Ym_OfficerView->Records.empty());
  // With no records the size is 0 / 8 + 1 = 1 byte, so HeldBits is not empty even here.
  EXPECT_EQ(Ym_OfficerView->HeldBits.size(), 1u);
  int32_t notes = 0;
  for (int32_t i = 0; i < Form1->Memo1->Lines.Count(); ++i)
    if (Form1->Memo1->Lines[i].find("Officer.dat") != std::string::npos) ++notes;
  EXPECT_EQ(notes, 1);
  // Bits that have no record behind them add no name.
  ServerSet({0xFF, 0xFF, 0xFF}, 0);
  EXPECT_TRUE(Listed().empty());
}

const std::string WholeOfficers = OfficerText(Officers());
// In NoNumber a good record comes before the bad one, and still no officer may remain: one bad
// record empties the whole list. Each name becomes part of a test name, so it must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedOfficerFile,
    ::testing::Values(
        DamagedOfficers{"CutInALine", WholeOfficers.substr(0, WholeOfficers.size() - 3)},
        DamagedOfficers{"CutAfterTheName", "31201.Officer 1\r\nLife"},
        DamagedOfficers{"NoNumber", "31201.Officer 1\r\nLife\r\nx.Officer 2\r\nLife\r\n"},
        DamagedOfficers{"NoDot", "31201 Officer 1\r\nLife\r\n"}),
    [](const ::testing::TestParamInfo<DamagedOfficers>& info) { return info.param.name; });
}  // namespace
