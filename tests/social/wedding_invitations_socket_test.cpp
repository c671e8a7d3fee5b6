// The wedding invitations over the scripted server's socket: the server opens the recipients
// window (45/4); without an army it has three tabs from the friends tab; a name typed on the
// others tab joins that list marked; OK with a text mails the marked friends the invitation
// (14/1 with "^inviation^" in front) and sends the others (45/1: the count of all of them, the
// ids of the marked ones, the text).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/virtual_keys.h"
#include "social/organ_manage.h"
#include "social/wedding_friend_list.h"
#include "tests/social/friends_fixture.h"
#include "tools/army_message_writer.h"
#include "tools/body_builder.h"
#include "tools/character_message_writer.h"
#include "world/characters/hum_manage.h"
#include "world/player/player.h"

namespace wedding_invitations_socket_test {
namespace {
using namespace friends_fixture;

// These tests drive the invitation window through clicks and typed text and compare what it sends
// with bytes built by hand. SetUp brings two strangers into view, loads the friends and has the
// server open the window, so each test starts on a visible window whose own requests can be
// counted. AddOther and WriteText switch to the tab they need and leave it in front, so a later
// click on a check button falls on that tab's list.
class WeddingInvitations : public FriendsTest {
 protected:
  void SetUp() override {
    FriendsTest::SetUp();
    if (HasFatalFailure()) return;
    // The tests type these names and expect the matching ids in the 45/1 message, so both
    // characters have to be known before the window is used.
    for (const auto& [id, name] : {std::pair{StanderId, "Stander"}, std::pair{4504, "Guest"}}) {
      TLookMessage other;
      other.Id = id;
      other.MapNo = 1;
      other.X = 400;
      other.Y = 330;
      other.Name = name;
      server_->Reply(OtherEnterMessage(other));
    }
    ASSERT_TRUE(Settled([] { return HumManage->IndexOfId(4504) != 0; }));
    // The friends come before the window is opened, since the first test expects Walker in the
    // list as soon as it shows.
    Friends();
    Deliver(TBodyBuilder(45, 4), [] { return Px_WeddingFriendList->Visible; });
  }
  TPx_WeddingFriendList& W() { return *Px_WeddingFriendList; }
  void AddOther(const std::string& name) {
    ClickOn(W().TabButtons[2]);
    ClickOn(W().NameEditor, 6, 8);
    Input().Text(name);
    Input().Key(vkReturn);
    Frame();
  }
  void WriteText(const std::string& text) {
    ClickOn(W().TabButtons[3]);
    ClickOn(W().InvitationText, 20, 20);
    Input().Text(text);
    Frame();
  }
};

TEST_F(WeddingInvitations, WithoutAnArmyThreeTabsStartWithTheFriends) {
  EXPECT_FALSE(W().TabButtons[0].Visible);
  EXPECT_EQ(W().TabButtons[1].Left, 12);
  EXPECT_EQ(W().Tab, 1);
  EXPECT_EQ(W().NameList.Lines, std::vector<std::string>{"Walker"});
  EXPECT_TRUE(W().CheckButtons[0].Visible);
  EXPECT_TRUE(W().CheckMarked[0]) << "every friend starts invited";
  EXPECT_FALSE(W().CheckButtons[1].Visible);
  // Walker is marked here, so the absent text alone is what holds the invitation back.
  ClickOn(W().OkButton);
  Idle();
  EXPECT_TRUE(W().Visible) << "no text: nothing is sent and the window stays";
  EXPECT_TRUE(ReceivedOf(14).empty());
  EXPECT_TRUE(ReceivedOf(45).empty());
}

TEST_F(WeddingInvitations, OkMailsTheMarkedFriendsAndSendsTheOthers) {
  AddOther("Stander");
  EXPECT_EQ(W().NameList.Lines, std::vector<std::string>{"Stander"});
  EXPECT_TRUE(W().CheckMarked[0]) << "a name added is marked";
  WriteText("Come!");
  ClickOn(W().OkButton);
  const std::vector<std::string> got = SentOf({14, 45}, 2);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0], TBodyBuilder(14, 1).I32(WalkerId).Text("^inviation^Come!").Bytes());
  // The count 1 covers the whole others list and a single marked id follows. This text goes
  // without the prefix that the friend's mail carries.
  EXPECT_EQ(got[1], TBodyBuilder(45, 1).I32(1).I32(StanderId).Text("Come!").Bytes());
  EXPECT_TRUE(FramesUntil([this] { return !W().Visible; }));
}

TEST_F(WeddingInvitations, UnmarkedNamesGetNothingButTheOthersCountAll) {
  // The window opens on the friends tab, so this takes the mark off Walker.
  ClickOn(W().CheckButtons[0], 6, 6);
  EXPECT_FALSE(W().CheckMarked[0]);
  AddOther("Stander");
  AddOther("Guest");
  ASSERT_EQ(W().NameList.Lines.size(), 2u);
  // AddOther left the others tab in front, so row 0 is now Stander. The list still holds two
  // names, which is why the message below counts 2 but carries only Guest's id, 4504.
  ClickOn(W().CheckButtons[0], 6, 6);
  WriteText("Hi");
  ClickOn(W().OkButton);
  const std::vector<std::string> got = SentOf({14, 45}, 1);
  ASSERT_EQ(got.size(), 1u) << "no friend mail";
  EXPECT_EQ(got[0], TBodyBuilder(45, 1).I32(2).I32(4504).Text("Hi").Bytes());
}

TEST_F(WeddingInvitations, AMemberSeesFourTabsAndTheArmyWithoutThemselves) {
  // SetUp opened the window without an army. It is closed and opened again after joining, so that
  // the tabs and lists are seen as a member gets them.
  ClickOn(W().CancelButton);
  ASSERT_FALSE(W().Visible);
  JoinLions();
  Deliver(TBodyBuilder(45, 4), [] { return Px_WeddingFriendList->Visible; });
  EXPECT_TRUE(W().TabButtons[0].Visible);
  EXPECT_EQ(W().TabButtons[1].Left, 12 + 55);
  EXPECT_EQ(W().Tab, 0);
  EXPECT_EQ(W().NameList.Lines, std::vector<std::string>{"Walker"}) << "never the player";
  WriteText("Come!");
  ClickOn(W().OkButton);
  // Walker is both a fellow member and a friend and gets one mail in each role, the army's 39/4
  // first. The others list is empty, so no 45 is expected.
  const std::vector<std::string> got = SentOf({14, 39, 45}, 2);
  ASSERT_EQ(got.size(), 2u) << "the member's and the friend's mail; no others";
  EXPECT_EQ(got[0], TBodyBuilder(39, 4).I32(WalkerId).Text("^inviation^Come!").Bytes());
  EXPECT_EQ(got[1], TBodyBuilder(14, 1).I32(WalkerId).Text("^inviation^Come!").Bytes());
}

}  // namespace
}  // namespace wedding_invitations_socket_test
