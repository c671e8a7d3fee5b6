// The timed activities and missions over a real connection: grilling (20/53) and the two
// activities (20/56) with their map rules, poses and bars read back as pixels, the stop the
// server receives (23/53), and the timed missions of 20/54 with their lines at the top.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "items/mark_table.h"
#include "platform/codepage.h"
#include "tests/world/player/work_bar_fixture.h"
#include "tools/body_builder.h"
#include "tools/record_file_writer.h"
#include "ui/char_msg.h"
#include "ui/talk_msg_form.h"
#include "world/events/map_npc.h"
#include "world/player/player.h"

namespace timed_test {
namespace {
using work_bar_test::WorkBarTest;

// Runs grilling, the two activities and the timed missions against a clock the tests control, and
// checks the player's state, the drawn pixels and the requests the server receives. An activity
// goes from a start message through its map rule to a pose and a bar, and its stop is reported
// back to the server. Missions live in five numbered entries that messages fill, change and end,
// and a frame draws them. The activity fixture lends its own cook to slot 4 of MapNpcs and takes
// it out again before the base is torn down.
class TimedActivities : public WorkBarTest {
 protected:
  void SetUp() override {
    WorkBarTest::SetUp();
    StartStore();
    cook_.ScreenX = PlayerScreenXLeft;
    cook_.ScreenY = work_bar_test::PlayerScreenY;
    MapNpcs[4] = &cook_;
  }
  void TearDown() override {
    MapNpcs[4] = nullptr;
    WorkBarTest::TearDown();
  }
  static constexpr int32_t PlayerScreenXLeft = 100;
  TMapNpc cook_;
};

// The message carries 1 for a start and then the cook's slot, 4. A start on a wrong map leaves the
// state at 0.
TEST_F(TimedActivities, GrillingStartsOnlyOnItsMapsAndFacesTheCook) {
  struct Case {
    uint16_t map;
    bool starts;
  };
  for (const Case c : {Case{12420, false}, Case{1201, false}, Case{49803, true}, Case{12406, true},
                       Case{54828, true}}) {
    SCOPED_TRACE(c.map);
    // Back to 0 for each map, because a start while already grilling takes no new pose.
    Player->GrillState = 0;
    Player->Pose = 8 + 4;  // standing, facing right
    Player->MapNo = c.map;
    Deliver(TBodyBuilder(20, 53).U8(1).U8(4));
    EXPECT_EQ(Player->GrillState, c.starts ? 1 : 0);
    if (c.starts) {
      EXPECT_EQ(Player->Action, 46);
      // A pose is the action plus a direction. The player began with direction 4, facing right, so
      // a value below 4 shows that it turned.
      EXPECT_LT(Player->Pose - 46, 4) << "turned toward the cook on its left";
    }
  }
}

// The bar has 22 steps of 3 pixels over 180,000 ms, rounded to the nearest step: 179,999 ms is
// 21.9999 steps and already gives 66 pixels.
TEST_F(TimedActivities, TheGrillBarFillsInThreeMinutesAndStartsAgain) {
  Player->MapNo = 49803;
  Deliver(TBodyBuilder(20, 53).U8(1).U8(4));
  ASSERT_EQ(Player->GrillState, 1);
  const uint32_t start = Player->GrillTick;
  struct Case {
    uint32_t passed;
    int32_t pixels;
  };
  // 90,000 ms is 11 of 22 steps; 4,090 ms is 0.4998 step.
  for (const Case c : {Case{0, 0}, Case{4090, 0}, Case{90000, 33}, Case{179999, 66}}) {
    SCOPED_TRACE(c.passed);
    // Moves the start back instead of the clock forward, so each case has its exact time passed.
    Player->GrillTick = GetTickCount() - c.passed;
    Frame();
    EXPECT_TRUE(BarShown());
    EXPECT_EQ(FilledPixels(), c.pixels);
  }
  // The frame that finds the time used up still draws the full bar and only then sets the new
  // start, so the empty bar comes one frame later.
  Player->GrillTick = GetTickCount() - 180000;
  Frame();
  EXPECT_EQ(FilledPixels(), 66) << "full for one frame";
  EXPECT_EQ(Player->GrillTick, GetTickCount()) << "and then the bar begins again";
  Frame();
  EXPECT_EQ(FilledPixels(), 0);
  EXPECT_NE(start, 0u);

  // A second start while grilling only restarts the bar.
  clock_->Advance(5000);
  Player->Pose = 8;
  Deliver(TBodyBuilder(20, 53).U8(1).U8(4));
  EXPECT_EQ(Player->GrillTick, GetTickCount());
  EXPECT_EQ(Player->Pose, 8) << "no new pose";

  Deliver(TBodyBuilder(20, 53).U8(2));
  EXPECT_EQ(Player->GrillState, 0);
  EXPECT_EQ(Player->Action, 8);
  Frame();
  EXPECT_FALSE(BarShown());
  // The stop goes out as a message without content, once for the grilling that ran.
  EXPECT_EQ(Requests(23, 53, 1), std::vector<std::string>{TBodyBuilder(23, 53)});
  Deliver(TBodyBuilder(20, 53).U8(2));
  EXPECT_EQ(Requests(23, 53, 1).size(), 1u) << "no stop while not grilling";
}

// Activity 2 may start on 12407 and activity 1 may not. While one runs, no other replaces it, and
// after a stop the next can start.
TEST_F(TimedActivities, AnActivityRunsAloneOnItsMapsAndTheStopTellsTheServer) {
  Player->MapNo = 12407;
  Deliver(TBodyBuilder(20, 56).U8(1).U8(4));
  EXPECT_EQ(Player->ActionRunning, 0) << "activity 1 belongs to 12406 and 12418";
  Deliver(TBodyBuilder(20, 56).U8(2).U8(4));
  EXPECT_EQ(Player->ActionRunning, 1);
  EXPECT_EQ(Player->ActionKind, 2);
  EXPECT_EQ(Player->Action, 38);
  EXPECT_EQ(Player->ActionDuration, 300000u);
  const uint32_t start = Player->ActionStart;

  clock_->Advance(1000);
  // On this map activity 1 is allowed, so only the running activity can be what refuses it.
  Player->MapNo = 12418;
  Deliver(TBodyBuilder(20, 56).U8(1).U8(4));
  EXPECT_EQ(Player->ActionKind, 2) << "a second start changes nothing";
  EXPECT_EQ(Player->ActionStart, start);

  // The bar takes 180,000 ms here too, not the 300,000 of ActionDuration: 90,000 ms gives 11 steps
  // or 33 pixels, where the longer time would give 7 steps or 21.
  Player->ActionStart = GetTickCount() - 90000;
  Frame();
  EXPECT_EQ(FilledPixels(), 33);
  Player->ActionStart = GetTickCount() - 180000;
  Frame();
  EXPECT_EQ(Player->ActionStart, GetTickCount());

  Player->StopActivity();
  EXPECT_EQ(Player->ActionRunning, 0);
  EXPECT_EQ(Player->Action, 8);
  // The activity has already ended through StopActivity, so this stop must not send a second
  // request.
  Deliver(TBodyBuilder(20, 56).U8(3));
  EXPECT_EQ(Requests(23, 53, 1).size(), 1u) << "told once";

  Player->MapNo = 12406;
  Deliver(TBodyBuilder(20, 56).U8(1).U8(4));
  EXPECT_EQ(Player->ActionKind, 1);
  EXPECT_EQ(Player->Action, 34);
}

class TimedMissions : public WorkBarTest {
 protected:
  void SetUp() override {
    WorkBarTest::SetUp();
    StartStore();
    TalkMsgForm = new TTalkMsgForm;
    FMark = new TFMark;
    // Gives names to marks 10001 and 10002 only; the entries take their names from this table when
    // they are drawn.
    TRecordFileWriter file = table_rows::MarkFile();
    file.Add(table_rows::Mark(10001, 1, "Ferry"));
    file.Add(table_rows::Mark(10002, 2, "Bridge"));
    FMark->ReadRecords(file.Bytes());
  }
  void TearDown() override {
    delete FMark;
    FMark = nullptr;
    delete TalkMsgForm;
    TalkMsgForm = nullptr;
    WorkBarTest::TearDown();
  }
  struct Entry {
    uint16_t mark;
    int32_t minutes;
    bool operator==(const Entry&) const = default;
  };
  static std::vector<Entry> Entries() {
    std::vector<Entry> entries;
    // Entries are numbered from 1 to 5, as in the messages, so index 0 is left out.
    for (size_t k = 1; k <= 5; ++k)
      entries.push_back({Player->TimedMissions[k].MarkId, Player->TimedMissions[k].Minutes});
    return entries;
  }
};

// Kind 1 brings milliseconds and always takes a new entry, while kind 4 brings minutes and does
// nothing for a listed mark. Kinds 3 and 5 address an entry by number, and kind 2 ends entries by
// mark. The steps share one list, so their order matters: each expected list starts from the one
// before.
TEST_F(TimedMissions, TheKindsAddCountDownAndEndEntries) {
  struct Step {
    const char* what;
    std::string body;
    std::vector<Entry> after;
  };
  const std::vector<Step> steps = {
      {"kind 1: 125,000 ms are 2 minutes",
       TBodyBuilder(20, 54).U8(1).U16(10001).I32(125000),
       {{10001, 2}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}},
      {"kind 4 of a listed mark",
       TBodyBuilder(20, 54).U8(4).U16(10001).U16(30),
       {{10001, 2}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}},
      {"kind 1 of the same mark adds a second entry",
       TBodyBuilder(20, 54).U8(1).U16(10001).I32(60000),
       {{10001, 2}, {10001, 1}, {0, 0}, {0, 0}, {0, 0}}},
      {"kind 4 of a new mark",
       TBodyBuilder(20, 54).U8(4).U16(10002).U16(45),
       {{10001, 2}, {10001, 1}, {10002, 45}, {0, 0}, {0, 0}}},
      {"kind 5 sets the minutes",
       TBodyBuilder(20, 54).U8(5).U8(3).U16(44),
       {{10001, 2}, {10001, 1}, {10002, 44}, {0, 0}, {0, 0}}},
      {"kind 3 runs out",
       TBodyBuilder(20, 54).U8(3).U8(1),
       {{10001, 0}, {10001, 1}, {10002, 44}, {0, 0}, {0, 0}}},
      {"entries outside 1..5",
       TBodyBuilder(20, 54).U8(5).U8(6).U16(9),
       {{10001, 0}, {10001, 1}, {10002, 44}, {0, 0}, {0, 0}}},
      {"entry 0",
       TBodyBuilder(20, 54).U8(3).U8(0),
       {{10001, 0}, {10001, 1}, {10002, 44}, {0, 0}, {0, 0}}},
      {"another kind",
       TBodyBuilder(20, 54).U8(6).U16(10003).U16(5),
       {{10001, 0}, {10001, 1}, {10002, 44}, {0, 0}, {0, 0}}},
      {"kind 2 of mark 0 ends no free entry",
       TBodyBuilder(20, 54).U8(2).I32(0),
       {{10001, 0}, {10001, 1}, {10002, 44}, {0, 0}, {0, 0}}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    Deliver(s.body);
    EXPECT_EQ(Entries(), s.after);
  }
  // A free entry has mark 0, so ending mark 0 could match the free ones and tell a line for each.
  // No line may appear.
  EXPECT_TRUE(TalkMsgForm->List->Messages.empty());

  // Has to come before the ending, whose line tells the name.
  Frame();  // the player's drawing names the entries
  EXPECT_EQ(Player->TimedMissions[3].Name, "Bridge");
  // Ends both entries of the mark, and entry 3 keeps its place instead of moving up.
  Deliver(TBodyBuilder(20, 54).U8(2).I32(10001));
  EXPECT_EQ(Entries(), (std::vector<Entry>{{0, 0}, {0, 0}, {10002, 44}, {0, 0}, {0, 0}}));
  EXPECT_EQ(Player->TimedMissions[1].Name, "");
  const auto& lines = TalkMsgForm->List->Messages;
  ASSERT_EQ(lines.size(), 2u) << "one line per entry ended";
  for (const auto& line : lines) {
    EXPECT_EQ(line.Text, cp874("(ระบบประกาศ):จำกัดเวลาภารกิจ:") + "Ferry" + cp874("ยุติ"));
    EXPECT_EQ(line.SpeakerId, 0);
    EXPECT_EQ(line.Channel, 0);
  }

  // New marks go to the lowest free entries, here 1, 2, 4 and 5 around the one still in use.
  for (int k = 0; k < 4; ++k) Deliver(TBodyBuilder(20, 54).U8(1).U16(uint16_t(20000 + k)).I32(0));
  Deliver(TBodyBuilder(20, 54).U8(1).U16(20009).I32(600000));
  EXPECT_EQ(Entries(),
            (std::vector<Entry>{{20000, 0}, {20001, 0}, {10002, 44}, {20002, 0}, {20003, 0}}))
      << "all five used: nothing more is added";
}

// Each entry keeps its own height, 10 for the first and 30 more for each next one, so entry 3
// stands at 70 even when it is alone. At 0 minutes the line tells overtime, above that the minutes
// left.
TEST_F(TimedMissions, EachEntryHasItsLineAtTheTopMinutesLeftOrOvertime) {
  Deliver(TBodyBuilder(20, 54).U8(4).U16(10001).U16(0));
  Deliver(TBodyBuilder(20, 54).U8(4).U16(10002).U16(0));
  Deliver(TBodyBuilder(20, 54).U8(4).U16(10003).U16(0));
  // Ending the first two leaves entry 3 alone, which tells its fixed height from a list that
  // closes up.
  Deliver(TBodyBuilder(20, 54).U8(2).I32(10001));
  Deliver(TBodyBuilder(20, 54).U8(2).I32(10002));
  Deliver(TBodyBuilder(20, 54).U8(5).U8(3).U16(0));
  // Mark 10003 is not in the table, so the name is set by hand, and the drawing must not replace
  // it.
  Player->TimedMissions[3].Name = "Gate";
  Player->TimedMissions[3].Deadline = 1.5;  // named already: kept
  Frame();
  EXPECT_EQ(BackPixels(),
            ExpectedText({{250, 70, cp874("ภารกิจ:") + "Gate" + cp874("กBภารกิจเกินเวลา")}}))
      << "entry 3 alone, at y 70";
  Deliver(TBodyBuilder(20, 54).U8(5).U8(3).U16(12));
  // Takes entry 1, the first free one, so this later mission is drawn above the older.
  Deliver(TBodyBuilder(20, 54).U8(1).U16(10002).I32(60000));
  Frame();
  EXPECT_EQ(BackPixels(),
            ExpectedText({{250, 10, cp874("ภารกิจ:") + "Bridge" + cp874("กBเหลือ1นาที")},
                          {250, 70, cp874("ภารกิจ:") + "Gate" + cp874("กBเหลือ12นาที")}}));
}
}  // namespace
}  // namespace timed_test
