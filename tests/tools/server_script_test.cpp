#include "tools/server_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/client_socket.h"
#include "tools/scripted_server.h"

namespace {
constexpr uint32_t WaitMs = 10000;

std::string Frame(const std::string& body) {
  return std::string("\xF4\x44", 2) + char(body.size() & 0xFF) + char(body.size() >> 8) + body;
}

// A script's steps played by a scripted server of key 0 (no scrambling),
// driven by a plain socket on 127.0.0.1.
class ServerScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = std::make_unique<TApplication>();
    Application = app_.get();
    server_ = std::make_unique<TScriptedServer>(0);
    ASSERT_TRUE(server_->Listening());
    socket_.Address = "127.0.0.1";
    socket_.Port = server_->Port();
    socket_.OnRead = [this](TClientSocket& s) { received_ += s.ReceiveText(); };
  }
  void TearDown() override {
    socket_.Close();
    server_.reset();
    Application = nullptr;
    app_.reset();
  }

  void Play(const std::string& text) {
    std::istringstream in(text);
    std::vector<TScriptLine> lines;
    std::string error;
    ASSERT_TRUE(ReadServerScript(in, "test.script", lines, error)) << error;
    for (const TScriptLine& line : lines) ASSERT_TRUE(AddScriptStep(*server_, line));
    socket_.Open();
    ASSERT_TRUE(Application->ProcessMessagesUntil([&] { return socket_.Connected(); }, WaitMs));
  }

  template <typename F>
  bool Until(F done) {
    return Application->ProcessMessagesUntil(done, WaitMs);
  }

  std::unique_ptr<TApplication> app_;
  std::unique_ptr<TScriptedServer> server_;
  TClientSocket socket_;
  std::string received_;
};

TEST_F(ServerScriptTest, ReplyCopiesBytesOfAnEarlierRequest) {
  // The login's account number, 123, at offset 2, answered after a later
  // request of another code; a frame before the login is passed over.
  Play("request 01\nreply 01 03 00\nrequest 09 01\nreply 03 @01:2:4 AA @09:1:1\n");
  socket_.SendText(Frame(std::string("\x00", 1)));
  socket_.SendText(Frame(std::string("\x01\x06\x7B\x00\x00\x00\x51\x57", 8)));
  ASSERT_TRUE(Until([&] { return received_.size() == 7; }));
  socket_.SendText(Frame(std::string("\x09\x01\x02", 3)));
  ASSERT_TRUE(Until([&] { return received_.size() == 7 + 11; }));
  EXPECT_EQ(TScriptedServer::Hex(received_.substr(7)),
            TScriptedServer::Hex(Frame(std::string("\x03\x7B\x00\x00\x00\xAA\x01", 7))));
  ASSERT_TRUE(server_->WaitIdle(WaitMs));
  EXPECT_TRUE(server_->Failures().empty());
}

TEST_F(ServerScriptTest, ACopyToTheEndTakesTheRestOfTheRequestWhateverItsLength) {
  // A chat line sent back as another speaker's: the text runs to the end of both bodies.
  Play("on 02 02\nreply 02 02 B9 0B 00 00 @02:2:*\nend\n");
  socket_.SendText(Frame("\x02\x02hello"));
  ASSERT_TRUE(Until([&] { return received_.size() == 4 + 11; }));
  socket_.SendText(Frame(std::string("\x02\x02", 2)));
  ASSERT_TRUE(Until([&] { return received_.size() == 4 + 11 + 4 + 6; }));
  EXPECT_EQ(TScriptedServer::Hex(received_),
            TScriptedServer::Hex(Frame(std::string("\x02\x02\xB9\x0B\x00\x00hello", 11)) +
                                 Frame(std::string("\x02\x02\xB9\x0B\x00\x00", 6))));
  EXPECT_TRUE(server_->Failures().empty()) << testing::PrintToString(server_->Failures());
}

TEST_F(ServerScriptTest, CopyTheRequestCannotGiveIsAFailureFilledWithZeros) {
  Play("expect 09 01\nreply 03 @09:1:3 @01:0:1\n");
  socket_.SendText(Frame(std::string("\x09\x01", 2)));
  ASSERT_TRUE(Until([&] { return received_.size() == 9; }));
  EXPECT_EQ(TScriptedServer::Hex(received_),
            TScriptedServer::Hex(Frame(std::string("\x03\x00\x00\x00\x00", 5))));
  ASSERT_TRUE(server_->WaitIdle(WaitMs));
  EXPECT_EQ(server_->Failures(),
            (std::vector<std::string>{"a reply copies bytes 1 to 4 of a request 09 of 2 bytes",
                                      "a reply copies bytes 0 to 1 of a request 01 of 0 bytes"}));
}

TEST_F(ServerScriptTest, AnUnexpectedRequestIsToldByItsLengthsNotItsBytes) {
  // A login whose password differs from the script's in its third letter.
  Play("expect 01 06 7B 00 00 00 51 57 73 65 63\n");
  socket_.SendText(Frame(std::string("\x01\x06\x7B\x00\x00\x00\x51\x57\x73\x65\x58\x72", 12)));
  ASSERT_TRUE(server_->WaitIdle(WaitMs));
  EXPECT_EQ(server_->Failures(),
            (std::vector<std::string>{
                "expected a request of 11 bytes, got 12 bytes, first differing at offset 10"}));
}

TEST(ServerScriptRead, CopyTokensAreReadOrRefused) {
  struct TCase {
    const char* line;
    bool readable;
  };
  const TCase cases[] = {
      {"reply 03 @01:2:4", true},    {"reply @01:0:1 01 @1f:5:2", true},
      {"reply 03 @01:2", false},     {"reply 03 @2:4", false},
      {"reply 03 @:2:4", false},     {"reply 03 @01::4", false},
      {"reply 03 @01:2:0", false},   {"reply 03 @01:2:4x", false},
      {"reply 03 @100:2:4", false},  {"reply 03 @-1:2:4", false},
      {"request 01 @01:2:4", false}, {"stray @01:0:1", false},
      {"drip @01:0:1", false},       {"reply 02 @02:2:*", true},
      {"reply 02 @02:*", false},     {"reply 02 @02:2:*7", false},
  };
  for (const TCase& c : cases) {
    std::istringstream in(c.line);
    std::vector<TScriptLine> lines;
    std::string error;
    EXPECT_EQ(ReadServerScript(in, "t", lines, error), c.readable) << c.line;
  }
  std::istringstream in("reply @01:0:1 01 @1f:5:2\n");
  std::vector<TScriptLine> lines;
  std::string error;
  ASSERT_TRUE(ReadServerScript(in, "t", lines, error));
  ASSERT_EQ(lines[0].Copies.size(), 2u);
  EXPECT_EQ(lines[0].Copies[0].at, 0u);
  EXPECT_EQ(lines[0].Copies[0].code, 0x01);
  EXPECT_EQ(lines[0].Copies[1].at, 1u);
  EXPECT_EQ(lines[0].Copies[1].code, 0x1F);
  EXPECT_EQ(lines[0].Copies[1].from, 5u);
  EXPECT_EQ(lines[0].Copies[1].count, 2u);
  EXPECT_EQ(lines[0].Bytes, std::string("\x01", 1));
}

TEST(ServerScriptRead, RepeatedBlocksAreWrittenOutInOrder) {
  struct TCase {
    const char* script;
    const char* verbs;  // the steps read, one letter each; "" when refused
    const char* error;
  };
  const TCase cases[] = {
      {"repeat 2\npause 5\nreply 06\nend\n", "prpr", ""},
      {"reply 01\nrepeat 2\npause 5\nrepeat 3\nreply 06\nend\nend\nreply 07\n", "rprrrprrrr", ""},
      {"repeat 1\nend\n", "", ""},
      {"repeat 0\npause 5\nend\n", nullptr, "t:1: cannot read \"repeat 0\""},
      {"repeat\nend\n", nullptr, "t:1: cannot read \"repeat\""},
      {"repeat 2 3\nend\n", nullptr, "t:1: cannot read \"repeat 2 3\""},
      {"pause 5\nend\n", nullptr, "t:2: cannot read \"end\""},
      {"repeat 2\npause 5\nend 2\n", nullptr, "t:3: cannot read \"end 2\""},
      {"pause 1\nrepeat 4\npause 5\n", nullptr, "t:2: cannot read \"repeat 4\""},
      // Ten million steps are refused at the repeat that makes them.
      {"repeat 100000\nrepeat 100\npause 5\nend\nend\n", nullptr,
       "t:1: cannot read \"repeat 100000\""},
  };
  for (const TCase& c : cases) {
    std::istringstream in(c.script);
    std::vector<TScriptLine> lines;
    std::string error;
    const bool read = ReadServerScript(in, "t", lines, error);
    ASSERT_EQ(read, c.verbs != nullptr) << c.script;
    if (!read) {
      EXPECT_EQ(error, c.error) << c.script;
      continue;
    }
    std::string verbs;
    for (const TScriptLine& line : lines) verbs += line.Verb[0];
    EXPECT_EQ(verbs, c.verbs) << c.script;
  }
}

TEST_F(ServerScriptTest, ARepeatedBlockIsPlayedAsOftenAsItSays) {
  Play("request 01\nrepeat 3\nreply 06 01 @01:1:1\npause 10\nend\nreply 07\n");
  socket_.SendText(Frame(std::string("\x01\x2A", 2)));
  const std::string walk = Frame(std::string("\x06\x01\x2A", 3));
  const std::string expected = walk + walk + walk + Frame(std::string("\x07", 1));
  ASSERT_TRUE(Until([&] { return received_.size() >= expected.size(); }));
  EXPECT_EQ(TScriptedServer::Hex(received_), TScriptedServer::Hex(expected));
  ASSERT_TRUE(server_->WaitIdle(WaitMs));
  EXPECT_TRUE(server_->Failures().empty());
}

TEST_F(ServerScriptTest, WhatTheClientSendsDuringAPauseIsTakenAtOnce) {
  // A walk sent while the server pauses is received before the pause ends.
  Play("pause 3000\nreply 07\n");
  socket_.SendText(Frame(std::string("\x06\x01\x08", 3)));
  ASSERT_TRUE(Until([&] { return server_->Received().size() == 1; }));
  EXPECT_TRUE(received_.empty()) << "the pause was over before the walk was taken";
  ASSERT_TRUE(Until([&] { return !received_.empty(); }));
  EXPECT_EQ(TScriptedServer::Hex(received_), TScriptedServer::Hex(Frame(std::string("\x07", 1))));
}
TEST(ServerScriptRead, StandingAnswersAreReadOrRefused) {
  struct TCase {
    const char* script;
    int replies;  // of the one on line read; -1 when refused
    const char* error;
  };
  const TCase cases[] = {
      {"on 14 08\nreply 07 @14:2:1\n# a comment\nreply 0C\nend\n", 2, ""},
      {"on 14\nend\n", 0, ""},
      {"on\nend\n", -1, "t:1: cannot read \"on\""},
      {"on 14 split 1\nend\n", -1, "t:1: cannot read \"on 14 split 1\""},
      {"on 14 @14:0:1\nend\n", -1, "t:1: cannot read \"on 14 @14:0:1\""},
      {"on 14\npause 5\nend\n", -1, "t:2: cannot read \"pause 5\""},
      {"on 14\nreply 07 split 2\nend\n", -1, "t:2: cannot read \"reply 07 split 2\""},
      {"on 14\nend 2\n", -1, "t:2: cannot read \"end 2\""},
      {"on 14\nreply 07\n", -1, "t:1: cannot read \"on 14\""},
      {"on 14\non 15\nend\nend\n", -1, "t:2: cannot read \"on 15\""},
      {"on 14\nrepeat 2\nend\n", -1, "t:2: cannot read \"repeat 2\""},
      {"repeat 2\non 14\nend\nend\n", -1, "t:2: cannot read \"on 14\""},
  };
  for (const TCase& c : cases) {
    std::istringstream in(c.script);
    std::vector<TScriptLine> lines;
    std::string error;
    const bool read = ReadServerScript(in, "t", lines, error);
    ASSERT_EQ(read, c.replies >= 0) << c.script;
    if (!read) {
      EXPECT_EQ(error, c.error) << c.script;
      continue;
    }
    ASSERT_EQ(lines.size(), 1u) << c.script;
    EXPECT_EQ(lines[0].Verb, "on");
    EXPECT_EQ(lines[0].Bytes, std::string("\x14\x08", 2).substr(0, lines[0].Bytes.size()));
    EXPECT_EQ(lines[0].Replies.size(), size_t(c.replies)) << c.script;
  }
}

TEST(ServerScriptRead, StagesOfStandingAnswersAreReadOrRefused) {
  struct TStageCase {
    const char* script;
    const char* stage;  // null when refused
    const char* next;
    const char* error;
  };
  const TStageCase cases[] = {
      {"on 14 08 in lake\nreply 07\nstage sea\nend\n", "lake", "sea", ""},
      {"on 14 08\nstage lake\nreply 07\nend\n", "", "lake", ""},
      {"on 14 08 in lake\nend\n", "lake", "", ""},
      {"on 14 in\nend\n", nullptr, nullptr, "t:1: cannot read \"on 14 in\""},
      {"on in lake\nend\n", nullptr, nullptr, "t:1: cannot read \"on in lake\""},
      {"on 14 in lake sea\nend\n", nullptr, nullptr, "t:1: cannot read \"on 14 in lake sea\""},
      {"on 14\nstage\nend\n", nullptr, nullptr, "t:2: cannot read \"stage\""},
      {"on 14\nstage a b\nend\n", nullptr, nullptr, "t:2: cannot read \"stage a b\""},
      {"on 14\nstage a\nstage b\nend\n", nullptr, nullptr, "t:3: cannot read \"stage b\""},
      {"stage a\n", nullptr, nullptr, "t:1: cannot read \"stage a\""},
  };
  for (const TStageCase& c : cases) {
    std::istringstream in(c.script);
    std::vector<TScriptLine> lines;
    std::string error;
    const bool read = ReadServerScript(in, "t", lines, error);
    ASSERT_EQ(read, c.stage != nullptr) << c.script;
    if (!read) {
      EXPECT_EQ(error, c.error) << c.script;
      continue;
    }
    ASSERT_EQ(lines.size(), 1u) << c.script;
    EXPECT_EQ(lines[0].Bytes, std::string("\x14\x08", 2).substr(0, lines[0].Bytes.size()));
    EXPECT_EQ(lines[0].Stage, c.stage) << c.script;
    EXPECT_EQ(lines[0].NextStage, c.next) << c.script;
  }
}

TEST_F(ServerScriptTest, AStagedAnswerGoesBeforeTheOthersWhileTheConnectionIsInItsStage) {
  // The same door frame answered by the map the player stands on, as the answers have moved it.
  Play(
      "on 14 08\nreply 07\nstage lake\nend\non 0C\nreply 0A\nend\n"
      "on 14 08 in lake\nreply 08\nstage sea\nend\non 0C in sea\nreply 09\nend\n");
  std::string expected;
  const auto send = [&](const std::string& body, const std::string& answer) {
    socket_.SendText(Frame(body));
    expected += Frame(answer);
    ASSERT_TRUE(Until([&] { return received_.size() >= expected.size(); }));
  };
  send("\x0C", "\x0A");
  send("\x14\x08\x01", "\x07");
  send("\x0C", "\x0A");
  send("\x14\x08\x01", "\x08");
  send("\x0C", "\x09");
  send("\x14\x08\x01", "\x07");
  send("\x0C", "\x0A");
  EXPECT_EQ(TScriptedServer::Hex(received_), TScriptedServer::Hex(expected));
  EXPECT_EQ(server_->Answered(), 7u);
}

// An answer given also answers the request and leaves it to the step that waits for it: the
// answer's reply and the step's both come, and a second such request only reaches the steps.
TEST_F(ServerScriptTest, AnAnswerGivenAlsoLeavesItsRequestToTheSteps) {
  Play(
      "on 25 01 once also\nreply 10 01\nend\nrequest 25 01\nreply 07 @25:2:1\nrequest 25 "
      "01\nreply 08\n");
  socket_.SendText(Frame(std::string("\x25\x01\x09", 3)));
  // The answer and the step run side by side: either reply may come first.
  const std::string answer = Frame("\x10\x01"), step = Frame(std::string("\x07\x09", 2));
  ASSERT_TRUE(Until([&] { return received_.size() >= answer.size() + step.size(); }));
  EXPECT_TRUE(received_ == answer + step || received_ == step + answer)
      << TScriptedServer::Hex(received_);
  socket_.SendText(Frame("\x25\x01"));
  const size_t before = received_.size();
  const std::string last = Frame("\x08");
  ASSERT_TRUE(Until([&] { return received_.size() >= before + last.size(); }));
  EXPECT_EQ(TScriptedServer::Hex(received_.substr(before)), TScriptedServer::Hex(last));
  EXPECT_TRUE(server_->WaitIdle(WaitMs));
  EXPECT_EQ(server_->Answered(), 1u);
}

TEST(ServerScriptRead, AStandingAnswerForOnceIsReadAfterItsStage) {
  struct TOnceCase {
    const char* script;
    const char* stage;
    bool once;
  };
  const TOnceCase cases[] = {
      {"on 06 01 06 once\nreply 0F\nend\n", "", true},
      {"on 06 01 06 in lake once\nreply 0F\nend\n", "lake", true},
      {"on 06 01 06 in lake\nreply 0F\nend\n", "lake", false},
      {"on 06 01 06\nreply 0F\nend\n", "", false},
  };
  for (const TOnceCase& c : cases) {
    std::istringstream in(c.script);
    std::vector<TScriptLine> lines;
    std::string error;
    ASSERT_TRUE(ReadServerScript(in, "t", lines, error)) << c.script << error;
    ASSERT_EQ(lines.size(), 1u) << c.script;
    EXPECT_EQ(lines[0].Bytes, std::string("\x06\x01\x06", 3)) << c.script;
    EXPECT_EQ(lines[0].Stage, c.stage) << c.script;
    EXPECT_EQ(lines[0].Once, c.once) << c.script;
  }
  for (const char* refused :
       {"on once\nend\n", "on 06 once lake\nend\n", "on 06 once in lake\nend\n"}) {
    std::istringstream in(refused);
    std::vector<TScriptLine> lines;
    std::string error;
    EXPECT_FALSE(ReadServerScript(in, "t", lines, error)) << refused;
  }
}

TEST_F(ServerScriptTest, AnAnswerForOnceAnswersTheFirstFrameOfEachConnectionOnly) {
  // The first walk east of a connection brings the followers; later walks
  // east are answered as any walk is, and a new connection starts afresh.
  Play("on 06 01 06 once\nreply 0F\nend\non 06 01\nreply 06\nend\n");
  std::string expected;
  const auto send = [&](const std::string& body, const std::string& answer) {
    socket_.SendText(Frame(body));
    expected += Frame(answer);
    ASSERT_TRUE(Until([&] { return received_.size() >= expected.size(); }));
  };
  send("\x06\x01\x02", "\x06");
  send("\x06\x01\x06", "\x0F");
  send("\x06\x01\x06", "\x06");
  EXPECT_EQ(TScriptedServer::Hex(received_), TScriptedServer::Hex(expected));
  socket_.Close();
  ASSERT_TRUE(server_->WaitPeerClosed(WaitMs));
  received_.clear();
  expected.clear();
  socket_.Open();
  ASSERT_TRUE(Until([&] { return socket_.Connected() && server_->Connections() == 2; }));
  send("\x06\x01\x06", "\x0F");
  send("\x06\x01\x06", "\x06");
  EXPECT_EQ(TScriptedServer::Hex(received_), TScriptedServer::Hex(expected));
  EXPECT_EQ(server_->Answered(), 5u);
}

TEST_F(ServerScriptTest, AStandingAnswerRepliesWheneverItsRequestComes) {
  // The door frame (14 08, then its index) is answered while the script
  // waits on the login, and again in the middle of a pause; the expect step
  // never sees it.
  Play(
      "on 14 08\nreply 07 @14:2:1\nreply 0C 0D\nend\nexpect 01 02\nreply 05\npause 3000\n"
      "reply 06\n");
  const auto door = [](char index) {
    return Frame(std::string("\x07", 1) + index) + Frame(std::string("\x0C\x0D", 2));
  };
  socket_.SendText(Frame(std::string("\x14\x08\x05", 3)));
  ASSERT_TRUE(Until([&] { return received_.size() >= door(5).size(); }));
  EXPECT_EQ(TScriptedServer::Hex(received_), TScriptedServer::Hex(door(5)));
  socket_.SendText(Frame(std::string("\x01\x02", 2)));
  std::string expected = door(5) + Frame(std::string("\x05", 1));
  ASSERT_TRUE(Until([&] { return received_.size() >= expected.size(); }));
  socket_.SendText(Frame(std::string("\x14\x08\x09", 3)));
  expected += door(9) + Frame(std::string("\x06", 1));
  ASSERT_TRUE(Until([&] { return received_.size() >= expected.size(); }));
  EXPECT_EQ(TScriptedServer::Hex(received_), TScriptedServer::Hex(expected));
  ASSERT_TRUE(server_->WaitIdle(WaitMs));
  EXPECT_TRUE(server_->Failures().empty());
  EXPECT_EQ(server_->Answered(), 2u);
  EXPECT_EQ(server_->Received().size(), 3u);
}
}  // namespace

namespace {
TEST(ServerScriptRead, DelaysOfAStandingAnswersRepliesAreReadOrRefused) {
  std::istringstream in("on 14\nreply 07\nafter 250\nreply 08\nreply 09\nafter 5\nreply 0A\nend\n");
  std::vector<TScriptLine> lines;
  std::string error;
  ASSERT_TRUE(ReadServerScript(in, "t", lines, error)) << error;
  ASSERT_EQ(lines.size(), 1u);
  std::vector<uint32_t> delays;
  for (const TScriptLine& r : lines[0].Replies) delays.push_back(r.Values.at(0));
  EXPECT_EQ(delays, (std::vector<uint32_t>{0, 250, 0, 5}));
  for (const char* bad :
       {"on 14\nafter\nend\n", "on 14\nafter x\nend\n", "on 14\nafter 1 2\nend\n"}) {
    std::istringstream b(bad);
    EXPECT_FALSE(ReadServerScript(b, "t", lines, error)) << bad;
    EXPECT_EQ(error.rfind("t:2: cannot read", 0), 0u) << error;
  }
}

// The reply after the delay comes behind the first, no sooner than its delay, while the script's
// own steps go on meanwhile.
TEST_F(ServerScriptTest, AStandingAnswersDelayedReplyComesLaterWhileTheStepsGoOn) {
  Play("on 14 08\nreply 07\nafter 400\nreply 08 @14:2:1\nend\nexpect 01\nreply 05\n");
  const auto asked = std::chrono::steady_clock::now();
  socket_.SendText(Frame(std::string("\x14\x08\x03", 3)));
  socket_.SendText(Frame(std::string("\x01", 1)));
  const std::string first = Frame(std::string("\x07", 1)) + Frame(std::string("\x05", 1));
  ASSERT_TRUE(Until([&] { return received_.size() >= first.size(); }));
  EXPECT_EQ(TScriptedServer::Hex(received_.substr(0, first.size())), TScriptedServer::Hex(first));
  const std::string all = first + Frame(std::string("\x08\x03", 2));
  ASSERT_TRUE(Until([&] { return received_.size() >= all.size(); }));
  EXPECT_GE(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(400));
  EXPECT_EQ(TScriptedServer::Hex(received_), TScriptedServer::Hex(all));
  EXPECT_TRUE(server_->Failures().empty());
}

// Once the server owes nothing, what it sent lies in the client's socket: one turn of the
// client's loop that does not wait takes it all.
TEST_F(ServerScriptTest, OwingNothingLeavesEveryReplyInTheClientsSocket) {
  Play("on 14 08\nafter 300\nreply 08 @14:2:1\nend\npause 200\nreply 05\n");
  socket_.SendText(Frame(std::string("\x14\x08\x03", 3)));
  ASSERT_TRUE(server_->WaitReceived(1, WaitMs));
  ASSERT_TRUE(server_->WaitOwingNothing(WaitMs));
  Application->ProcessMessages();
  const std::string both = Frame(std::string("\x05", 1)) + Frame(std::string("\x08\x03", 2));
  const std::string other = Frame(std::string("\x08\x03", 2)) + Frame(std::string("\x05", 1));
  EXPECT_TRUE(received_ == both || received_ == other) << TScriptedServer::Hex(received_);
  EXPECT_FALSE(server_->Owes());
}

// A frame of the client's that a step waits for keeps the server owing until the step and the
// reply after it have run.
TEST_F(ServerScriptTest, AFrameAStepWaitsForIsOwedItsReply) {
  Play("expect 01\nreply 05\nexpect 02\nreply 06\n");
  // The server's thread comes to its first step on its own time; waiting there, it owes nothing.
  EXPECT_TRUE(server_->WaitOwingNothing(WaitMs)) << "the first step waits for the client";
  socket_.SendText(Frame(std::string("\x01", 1)));
  ASSERT_TRUE(server_->WaitReceived(1, WaitMs));
  ASSERT_TRUE(server_->WaitOwingNothing(WaitMs));
  Application->ProcessMessages();
  EXPECT_EQ(TScriptedServer::Hex(received_), TScriptedServer::Hex(Frame(std::string("\x05", 1))));
  EXPECT_TRUE(server_->Failures().empty());
}
}  // namespace

namespace {
// The demo's own script reads whole: a block that lost its end in an edit, or a line no step
// takes, stops the demo server before any client can connect.
TEST(DemoScript, ReadsWhole) {
  std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/tools/demo_server.script");
  ASSERT_TRUE(in.good());
  std::vector<TScriptLine> lines;
  std::string error;
  EXPECT_TRUE(ReadServerScript(in, "demo_server.script", lines, error)) << error;
  EXPECT_FALSE(lines.empty());
}

// The first block whose bytes fit answers: a chat line the demo listens for ("dock", "lotto")
// must stand before Walker's answer to every other line, or Walker answers it.
TEST(DemoScript, EveryChatLineItListensForStandsBeforeTheAnswerToAnyLine) {
  std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/tools/demo_server.script");
  ASSERT_TRUE(in.good());
  std::string line;
  int32_t number = 0, generic = 0;
  std::vector<std::pair<int32_t, std::string>> specific;
  while (std::getline(in, line)) {
    ++number;
    if (line.rfind("on 02 02", 0) != 0) continue;
    if (line == "on 02 02")
      generic = generic == 0 ? number : generic;
    else
      specific.push_back({number, line});
  }
  ASSERT_NE(generic, 0) << "no answer to any chat line";
  ASSERT_FALSE(specific.empty());
  for (const auto& [at, text] : specific) EXPECT_LT(at, generic) << text;
  // A block answers every frame that starts with its bytes: a chat line that starts with an
  // earlier one's words (in the same stage) is never heard.
  const auto split = [](const std::string& text) {
    std::istringstream words(text);
    std::vector<std::string> bytes;
    std::string word, rest;
    words >> word;  // on
    while (words >> word) {
      if (word.size() == 2 && std::isxdigit(uint8_t(word[0])) && std::isxdigit(uint8_t(word[1])))
        bytes.push_back(word);
      else
        rest += " " + word;
    }
    return std::pair{bytes, rest};
  };
  for (size_t i = 0; i < specific.size(); ++i)
    for (size_t j = i + 1; j < specific.size(); ++j) {
      const auto [earlier, earlierRest] = split(specific[i].second);
      const auto [later, laterRest] = split(specific[j].second);
      if (earlierRest != laterRest || earlier.size() > later.size()) continue;
      EXPECT_FALSE(std::equal(earlier.begin(), earlier.end(), later.begin()))
          << "line " << specific[j].first << " (" << specific[j].second << ") is taken by line "
          << specific[i].first;
    }
}
}  // namespace

namespace {
// The long waits of the on blocks, changed as the demo server's --long-waits changes them: a
// short wait stays, a long one becomes the given wait or, with never, goes with what follows it
// in its block; the other blocks and the steps keep theirs.
TEST(ServerScriptRead, LongWaitsAreShortenedOrDroppedWithWhatFollowsThem) {
  const std::string script =
      "on 06 02 once\nreply 01\nafter 500\nreply 02\nafter 60000\nreply 03\nafter 100\nreply "
      "04\nend\non 07\nafter 30000\nreply 05\nend\non 08\nafter 29999\nreply 06\nend\npause "
      "60000\n";
  const auto delays = [&](uint32_t waitMs) {
    std::istringstream in(script);
    std::vector<TScriptLine> lines;
    std::string error;
    EXPECT_TRUE(ReadServerScript(in, "t", lines, error)) << error;
    ChangeLongWaits(lines, waitMs);
    std::vector<std::vector<uint32_t>> out;
    for (const TScriptLine& line : lines) {
      std::vector<uint32_t> d;
      for (const TScriptLine& r : line.Replies) d.push_back(r.Values[0]);
      if (line.Verb != "on") d = line.Values;
      out.push_back(d);
    }
    return out;
  };
  using V = std::vector<std::vector<uint32_t>>;
  EXPECT_EQ(delays(3000), (V{{0, 500, 3000, 100}, {3000}, {29999}, {60000}}));
  EXPECT_EQ(delays(NeverWait), (V{{0, 500}, {}, {29999}, {60000}}));
}
}  // namespace

namespace {
// A timeout line stands in for the client: read with its wait and bytes after a reply of its
// block, refused without them or where no reply stands before it.
TEST(ServerScriptRead, TimeoutsOfAStandingAnswerAreReadOrRefused) {
  std::istringstream in("on 14\nreply 07\nafter 100\ntimeout 250 32 01 02\nreply 08\nend\n");
  std::vector<TScriptLine> lines;
  std::string error;
  ASSERT_TRUE(ReadServerScript(in, "t", lines, error)) << error;
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(lines[0].Replies.size(), 3u);
  EXPECT_EQ(lines[0].Replies[1].Verb, "timeout");
  EXPECT_EQ(lines[0].Replies[1].Values, (std::vector<uint32_t>{350}));
  EXPECT_EQ(TScriptedServer::Hex(lines[0].Replies[1].Bytes), "32 01 02");
  for (const char* bad :
       {"on 14\ntimeout 250 32\nend\n", "on 14\nreply 07\ntimeout 32\nend\n",
        "on 14\nreply 07\ntimeout 0 32\nend\n", "on 14\nreply 07\ntimeout 250\nend\n",
        "on 14\nreply 07\ntimeout 250 32 @14:1:1\nend\n"}) {
    std::istringstream b(bad);
    EXPECT_FALSE(ReadServerScript(b, "t", lines, error)) << bad;
  }
  std::istringstream outside("timeout 250 32\n");
  EXPECT_FALSE(ReadServerScript(outside, "t", lines, error));
}

// A phase the client lets run out: its stand-in is answered by the standing answers as if the
// client had sent it, once its wait is over; a body of its code from the client meanwhile
// cancels it, so that only the client's own is answered. A stand-in is no request received.
TEST_F(ServerScriptTest, AStandInIsAnsweredWhenTheClientStaysSilentAndOnlyThen) {
  Play(
      "on 34 01\nreply 34 01\ntimeout 300 32 01 05\nend\n"
      "on 32 01\nreply 32 01 @32:2:1\nend\non 40\nafter 600\nreply 40\nend\n");
  const auto asked = std::chrono::steady_clock::now();
  socket_.SendText(Frame(std::string("\x34\x01", 2)));
  const std::string played =
      Frame(std::string("\x34\x01", 2)) + Frame(std::string("\x32\x01\x05", 3));
  ASSERT_TRUE(Until([&] { return received_.size() >= played.size(); }));
  EXPECT_GE(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(300));
  EXPECT_EQ(TScriptedServer::Hex(received_), TScriptedServer::Hex(played));
  EXPECT_EQ(server_->Received().size(), 1u);

  // The client speaks for itself before the wait is over; the reply that a third answer sends
  // twice the stand-in's wait later is the clock that shows nothing else came.
  received_.clear();
  socket_.SendText(Frame(std::string("\x34\x01", 2)));
  socket_.SendText(Frame(std::string("\x32\x01\x09", 3)));
  socket_.SendText(Frame(std::string("\x40", 1)));
  const std::string own = Frame(std::string("\x34\x01", 2)) +
                          Frame(std::string("\x32\x01\x09", 3)) + Frame(std::string("\x40", 1));
  ASSERT_TRUE(Until([&] { return received_.size() >= own.size(); }));
  EXPECT_EQ(TScriptedServer::Hex(received_), TScriptedServer::Hex(own));
  EXPECT_TRUE(server_->Failures().empty());
}
}  // namespace

namespace {
// The demo's dragon-boat block as the demo server plays it: the chat line opens the arena, the
// lake's arena door leads to the race map, the arrival starts the countdown, each stroke moves the
// boat further on, a player who stops rowing is rowed for, and the ninth stroke finishes the race
// with the wins, the winner and the standings.
std::string DemoBlock(const std::string& name) {
  std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/tools/demo_server.script");
  std::string block, line;
  bool inside = false;
  while (std::getline(in, line)) {
    if (line == "# ---- " + name + " (begin) ----") inside = true;
    if (inside) block += line + "\n";
    if (line == "# ---- " + name + " (end) ----") break;
  }
  return block;
}

TEST_F(ServerScriptTest, TheDemoRaceRunsFromTheArenaDoorToTheStandings) {
  const std::string block = DemoBlock("The dragon-boat race");
  ASSERT_FALSE(block.empty());
  // The login the copies take the player's id from, and the way onto the lake map.
  Play("on 01\nend\non 14 08 01 00\nreply 14 08\nstage lake\nend\n" + block);
  const std::string id("\x39\x30\x00\x00", 4);
  std::string expected;
  const auto send = [&](const std::string& body, const std::vector<std::string>& answers) {
    socket_.SendText(Frame(body));
    for (const std::string& a : answers) expected += Frame(a);
    ASSERT_TRUE(Until([&] { return received_.size() >= expected.size(); }));
    EXPECT_EQ(TScriptedServer::Hex(received_), TScriptedServer::Hex(expected));
  };
  send(std::string("\x01\x00", 2) + id, {});
  send(
      "\x02\x02"
      "dragonboat",
      {std::string("\x46\x01\x01", 3), std::string("\x46\x02", 2)});
  send(std::string("\x14\x08\x01\x00", 4), {std::string("\x14\x08", 2)});
  send(std::string("\x14\x08\x27\x00", 4),
       {std::string("\x14\x08", 2),
        "\x0C" + id + std::string("\xF7\xC2\xC8\x00\x2C\x01\x00\x00", 8)});
  const std::string moves = std::string("\x46\x03\x01", 3) + id;
  send(std::string("\x0C\x01", 2), {std::string("\x05\x04", 2), std::string("\x46\x07", 2),
                                    moves + std::string("\xC8\x00\x2C\x01\x00", 5)});
  const std::string stroke("\x46\x01", 2);
  for (int32_t k = 1; k <= 8; ++k) {
    const int32_t x = 200 + 120 * k;
    send(stroke, {moves + char(x & 0xFF) + char(x >> 8) + std::string("\x2C\x01\x64", 3)});
  }
  std::string board("\x46\x06\x06", 3);
  for (const auto& [name, wins] : std::vector<std::pair<std::string, char>>{
           {"Walker", 5}, {"Stander", 4}, {"Carter", 3}, {"Seller", 2}, {"Wen", 2}, {"Rower", 1}})
    board += char(name.size()) + name + wins;
  send(stroke,
       {moves + std::string("\x00\x05\x2C\x01\x64", 5), "\x46\x05\x01" + id,
        std::string("\x46\x08\x01", 3), "\x46\x01\x07" + id, board, std::string("\x24\x18", 2)});
  EXPECT_TRUE(server_->Failures().empty());
}
}  // namespace
