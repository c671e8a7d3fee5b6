// The world's requests as the server receives them over the socket: each
// body from its holder's values at the call.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "hud/day55_easy_form.h"
#include "hud/day55_hard_question.h"
#include "hud/day55_question_form.h"
#include "hud/input_bar.h"
#include "hud/option_form.h"
#include "hud/question.h"
#include "hud/team_form.h"
#include "hud/vu_question.h"
#include "tests/kit/wire_fixture.h"
#include "ui/ask_team_menu.h"
#include "ui/invite_team_menu.h"
#include "world/characters/team_manage.h"
#include "world/events/event_manage.h"
#include "world/player/player.h"

namespace {
template <typename T>
struct Held {
  explicit Held(T*& global) : global_(global) { global_ = new T; }
  ~Held() {
    delete global_;
    global_ = nullptr;
  }
  T*& global_;
};

class WorldRequests : public WireTest {
 protected:
  Held<TPlayer> player_{Player};
  Held<TPx_InputBar> bar_{Px_InputBar};
  Held<THx_TeamManage> team_{TeamManage};
  Held<TPx_TeamForm> teamForm_{Px_TeamForm};
  Held<THx_AskTeamMenu> ask_{Hx_AskTeamMenu};
  Held<THx_InviteTeamMenu> invite_{Hx_InviteTeamMenu};
  Held<TVu_Question> gmQuiz_{Vu_Question};
  Held<TEp_Question> quiz_{QuizForm};
  Held<TLv_day55QuestionForm> day55_{Lv_day55QuestionForm};
  Held<TLv_day55hardQuestion> day55Hard_{Lv_day55hardQuestion};
  Held<TLv_Day55EasyForm> day55Easy_{Lv_Day55EasyForm};
  Held<TEventManage> events_{EventManage};
  Held<THx_OptionForm> options_{Hx_OptionForm};

  // Sends the request and returns the bodies the server got.
  std::vector<std::string> Sent(uint8_t code, uint8_t subCode) {
    FConnect->Send(code, subCode);
    FConnect->Send(0, 0);  // a greeting after it marks the end
    Connect();
    EXPECT_TRUE(Until([&] {
      TickLater();
      return SedQueue->Count() == 0 && !server_->Received().empty() &&
             server_->Received().back() == std::string(1, '\0');
    }));
    std::vector<std::string> bodies = server_->Received();
    if (!bodies.empty()) bodies.pop_back();
    return bodies;
  }
};

std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(char(b));
  return s;
}

struct RequestCase {
  const char* name;
  uint8_t code, subCode;
  std::function<void()> prepare;
  std::vector<std::string> bodies;
};
void PrintTo(const RequestCase& c, std::ostream* os) {
  *os << c.name;
}

class Bodies : public WorldRequests, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(Bodies, CarryTheHoldersValues) {
  const RequestCase& c = GetParam();
  c.prepare();
  const std::vector<std::string> sent = Sent(c.code, c.subCode);
  ASSERT_EQ(sent.size(), c.bodies.size());
  for (size_t i = 0; i < sent.size(); ++i)
    EXPECT_EQ(TScriptedServer::Hex(sent[i]), TScriptedServer::Hex(c.bodies[i]));
}

auto Line(const char* text) {
  return [text] { Px_InputBar->CurrentLine = text; };
}

INSTANTIATE_TEST_SUITE_P(
    WorldRequests, Bodies,
    ::testing::Values(
        RequestCase{"chat_all", 2, 1, Line("yo"), {Bytes({2, 1, 'y', 'o'})}},
        RequestCase{"chat_whisper", 2, 2, Line("a"), {Bytes({2, 2, 'a'})}},
        RequestCase{"chat_private_partner_300",
                    2,
                    3,
                    [] {
                      Px_InputBar->PartnerId = 300;
                      Px_InputBar->CurrentLine = "hi";
                    },
                    {Bytes({2, 3, 0x2C, 0x01, 0, 0, 'h', 'i'})}},
        RequestCase{"chat_game_master_reads_the_editor",
                    2,
                    4,
                    [] {
                      Px_InputBar->CurrentLine = "line";
                      Px_InputBar->Editor.Text = "gm";
                    },
                    {Bytes({2, 4, 'g', 'm'})}},
        RequestCase{"chat_party", 2, 5, Line(""), {Bytes({2, 5})}},
        RequestCase{"chat_army", 2, 6, Line("x"), {Bytes({2, 6, 'x'})}},
        RequestCase{"chat_alliance", 2, 7, Line("x"), {Bytes({2, 7, 'x'})}},
        RequestCase{"chat_unknown_channel", 2, 8, Line("x"), {}},
        RequestCase{"party_join", 13, 1, [] { TeamManage->PartyId = 0x01020304; },
                    {Bytes({13, 1, 4, 3, 2, 1})}},
        RequestCase{"party_answer",
                    13,
                    3,
                    [] {
                      Hx_AskTeamMenu->Answer = 2;
                      TeamManage->AskingId = 77;
                    },
                    {Bytes({13, 3, 2, 77, 0, 0, 0})}},
        RequestCase{"party_leave_to_leader", 13, 4, [] { Player->LeaderId = -1; },
                    {Bytes({13, 4, 0xFF, 0xFF, 0xFF, 0xFF})}},
        RequestCase{"party_member_switched", 13, 5, [] { Px_TeamForm->SwitchedMemberId = 5; },
                    {Bytes({13, 5, 5, 0, 0, 0})}},
        RequestCase{"party_member_field", 13, 6, [] { Px_TeamForm->MemberId = 6; },
                    {Bytes({13, 6, 6, 0, 0, 0})}},
        RequestCase{"party_dissolve", 13, 7, [] { TeamManage->PartyId = 8; },
                    {Bytes({13, 7, 8, 0, 0, 0})}},
        RequestCase{"party_invitation_answer",
                    13,
                    8,
                    [] {
                      Hx_InviteTeamMenu->Answer = 1;
                      Hx_InviteTeamMenu->InvitingId = 0x100;
                    },
                    {Bytes({13, 8, 1, 0, 1, 0, 0})}},
        RequestCase{"gm_quiz_answer", 16, 1, [] { Vu_Question->Answer = 3; },
                    {Bytes({16, 1, 3, 0, 0, 0})}},
        RequestCase{"quiz_answer", 16, 33, [] { QuizForm->Answer = 2; },
                    {Bytes({16, 33, 2, 0, 0, 0})}},
        RequestCase{"holiday_quiz_answers",
                    16,
                    34,
                    [] {
                      Lv_day55QuestionForm->Answer = 4;
                      Lv_day55hardQuestion->Answer = 9;
                    },
                    {Bytes({16, 34, 4, 0, 0, 0})}},
        RequestCase{"hard_holiday_quiz", 16, 35, [] { Lv_day55hardQuestion->Answer = 9; },
                    {Bytes({16, 35, 9, 0, 0, 0})}},
        RequestCase{"easy_holiday_quiz", 16, 36, [] { Lv_Day55EasyForm->Answer = 1; },
                    {Bytes({16, 36, 1, 0, 0, 0})}},
        RequestCase{"event_pending_kind_not_the_sub_code",
                    20,
                    2,
                    [] {
                      EventManage->PendingKind = 7;
                      EventManage->PendingValue = 0x0203;
                    },
                    {Bytes({20, 7, 3, 2})}},
        RequestCase{"event_zone",
                    20,
                    4,
                    [] {
                      EventManage->ZoneKind = 4;
                      EventManage->ZoneValue = 12;
                    },
                    {Bytes({20, 4, 12, 0})}},
        RequestCase{"event_bare", 20, 6, [] {}, {Bytes({20, 6})}},
        RequestCase{"event_choice", 20, 9, [] { EventManage->Choice = 2; },
                    {Bytes({20, 9, 2})}},
        RequestCase{"option_switch_1", 33, 1, [] { Hx_OptionForm->ServerSwitch1 = 1; },
                    {Bytes({33, 1, 1})}},
        RequestCase{"option_switch_2", 33, 2, [] { Hx_OptionForm->ServerSwitch2 = 0; },
                    {Bytes({33, 2, 0})}},
        RequestCase{"fight_world", 11, 6, [] {}, {Bytes({11, 6})}},
        RequestCase{"fight_main_interface", 11, 9, [] {}, {Bytes({11, 9})}},
        RequestCase{"fight_debug_button", 11, 250, [] {}, {Bytes({11, 250})}},
        RequestCase{"riding_right_click", 15, 5, [] {}, {Bytes({15, 5})}},
        RequestCase{"generals_bare", 15, 16, [] {}, {Bytes({15, 16})}},
        RequestCase{"followers_bare", 19, 2, [] {}, {Bytes({19, 2})}},
        RequestCase{"action_bare", 32, 3, [] {}, {Bytes({32, 3})}},
        RequestCase{"object_bare", 41, 2, [] {}, {Bytes({41, 2})}},
        RequestCase{"boat_bare", 64, 2, [] {}, {Bytes({64, 2})}}));

TEST_F(WorldRequests, EventRequestsAwaitTheReplyAndStaffSendNone) {
  EventManage->PendingKind = 1;
  Player->Id = 120;  // a staff id
  EXPECT_TRUE(Sent(20, 1).empty());
  EXPECT_FALSE(EventManage->AwaitingReply) << "left as it was";
  Player->Id = 5000;
  FConnect->Send(20, 3);
  EXPECT_TRUE(EventManage->AwaitingReply);
  EXPECT_EQ(SedQueue->Count(), 1);
}
}  // namespace
