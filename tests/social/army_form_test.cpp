// The army window on the client entered over the scripted server's socket: opened by the
// status bar's army button, its pages chosen by clicks on the tabs, the action buttons by the
// local player's post, the weapon sub-pages, and the leave and dissolve questions whose
// requests are checked as bytes at the server.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "hud/input_bar.h"
#include "items/rank_table.h"
#include "items/taboo_table.h"
#include "media/emblems.h"
#include "platform/codepage.h"
#include "platform/text_output.h"
#include "social/army_create_form.h"
#include "social/army_form.h"
#include "social/army_list.h"
#include "social/army_weapon_info.h"
#include "social/change_declare_form.h"
#include "social/city_manage.h"
#include "social/donate_form.h"
#include "social/organ_manage.h"
#include "tests/hud/hud_world_fixture.h"
#include "tests/kit/scoped_working_folder.h"
#include "tools/army_message_writer.h"
#include "tools/body_builder.h"
#include "tools/emblem_file_writer.h"
#include "tools/record_file_writer.h"
#include "ui/talk_msg_form_plus.h"
#include "world/player/player.h"

namespace army_form_test {
namespace {
// A 0 in the army helpers and case tables stands for the local player, so the other people in
// these armies get ids of their own.
constexpr uint32_t DeputyId = 6100, MemberId = 6200, CommanderId = 6300;
constexpr uint16_t VkBack = 8, VkReturn = 13, VkEnd = 35;

// Gives each test a running client with its own data folder, plus helpers that bring in an army
// and press the button. The tests read the client's global forms and tables directly, so state set
// by one message stays until a later one replaces it.
class ArmyFormWindow : public HudWorldTest {
 protected:
  void PrepareFiles() override {
    std::vector<PackMember> pictures = {
        {"panel16.bmp", EncodeSolidBmp(50, 20, 0x101010)},
    };
    for (const std::string name :
         {"Btn_ArmyMail", "btn_Resource", "btn_weaponry", "btn_ensign", "btn_Donate",
          "btn_weaponBank", "Arrow_L2", "Arrow_R2", "btn_059"})
      pictures.push_back({name + ".bmp", EncodeSolidBmp(70, 30, hud_colours::Button)});
    for (int32_t i = 1; i <= 6; ++i)
      pictures.push_back({"Btn_ArmyMain" + std::to_string(i) + ".bmp",
                          EncodeSolidBmp(70, 25, hud_colours::Button)});
    // The picture names count from 1 while WeaponButtons is indexed from 0, so button 0 belongs
    // with Btn_weapon1 and button 21 with Btn_weapon22.
    for (int32_t k = 1; k <= 22; ++k)
      pictures.push_back(
          {"Btn_weapon" + std::to_string(k) + ".bmp", EncodeSolidBmp(70, 25, hud_colours::Button)});
    for (const std::string name : {"btn_ok", "btn_cancel"})
      pictures.push_back({name + ".bmp", EncodeSolidBmp(70, 25, hud_colours::Button)});
    pictures.push_back({"panel18.bmp", EncodeSolidBmp(50, 50, hud_colours::Form)});
    WritePictures(pictures);
    TRecordFileWriter ranks(TFRank::RecordSize);
    // Twenty records with thresholds 10, 20 up to 200, so a test can put the player exactly on a
    // rank by setting the points.
    for (int32_t r = 1; r <= 20; ++r)
      ranks.Add(table_rows::Rank("rank" + std::to_string(r), RankThreshold(r), {}));
    folder_.Write("Data/Rank.Dat", ranks.Bytes());
    // One lower-case word is enough: the naming cases try it in capitals inside a name and in
    // lower case at the end.
    folder_.Write("Data/QxoTw.Dat",
                  TRecordFileWriter(TEp_Taboo::RecordSize).Add(table_rows::Taboo("bad")).Bytes());
  }
  void SetUp() override {
    // An ASSERT that fails in the base SetUp returns only from that function, hence the check
    // before going on. LoadFromFile is given no path, so the working folder has to be switched to
    // the test's own before the rank table is read.
    HudWorldTest::SetUp();
    if (HasFatalFailure()) return;
    working_.emplace(folder_.Path());
    ASSERT_NE(FRank, nullptr);
    FRank->LoadFromFile();
  }
  // Undone in the reverse order of SetUp: the working folder is given back before the base class
  // tears down.
  void TearDown() override {
    working_.reset();
    HudWorldTest::TearDown();
  }
  // Record r's threshold: ten points a record.
  static uint16_t RankThreshold(int32_t r) { return uint16_t(10 * r); }
  // Optional because the switch of folder has to happen inside SetUp, after the base class is
  // ready, and end inside TearDown.
  std::optional<ScopedWorkingFolder> working_;

  // The army Lions: the posts as given (0 for the local player), the members after them.
  void ArmyOf(uint32_t commander, std::vector<uint32_t> deputies, std::vector<uint32_t> members,
              double dissolve = 0.0) {
    const auto idOf = [](uint32_t id) { return id == 0 ? uint32_t(OwnId) : id; };
    TArmyInfoFixture army;
    army.Name = "Lions";
    // The record has one flat list of people and this count. The commander must come first, then
    // the deputies, then the members, or people would take the wrong post.
    army.Deputies = uint8_t(deputies.size());
    army.DissolveDate = dissolve;
    army.Entries.push_back(TArmyMemberFixture{.Id = idOf(commander), .Name = "Head"});
    for (uint32_t d : deputies) army.Entries.push_back(TArmyMemberFixture{.Id = idOf(d)});
    for (uint32_t m : members) army.Entries.push_back(TArmyMemberFixture{.Id = idOf(m)});
    // The client's count comes to the ordinary members plus 4, however many deputies there are. A
    // commander and one member give 2 - 1 - 0 + 4 = 5; adding a deputy gives 3 - 1 - 1 + 4, still
    // 5.
    const int32_t count = int32_t(army.Entries.size()) - 1 - army.Deputies + 4;
    const uint32_t head = idOf(commander);
    // All three values are needed to tell one army from the one before. In the post cases the
    // second differs from the first only in the dissolve date, the third from the second only in
    // the leader, and the fourth from the third only in the count, 6 after 5.
    Deliver(ArmyInfoBody(army), [count, head, dissolve] {
      return OrganManage->ArmyMemberCount == count && Player->ArmyLeaderId == head &&
             OrganManage->DissolveDate == dissolve;
    });
    // The army's entry names the local player's army.
    Deliver(TBodyBuilder(39, 9).I32(OwnId).I32(21).LText("Lions").U8(0),
            [] { return Player->OrganId == 21; });
  }
  // The status bar's army button.
  void PressArmyButton() {
    Frame();
    // The button toggles: with the army window open, a press closes it. A player whose army has
    // not been named gets the founding window instead.
    ClickOn(Px_InputBar->FunctionButtons[5]);
  }
  // Kept in button order and compared as a whole, so a wrong number of buttons fails as well as a
  // wrong flag.
  std::vector<bool> MainShown() const {
    std::vector<bool> v;
    for (const TPx_FixedButton& b : Px_ArmyForm->MainButtons) v.push_back(b.Visible);
    return v;
  }
};

// One post of the local player with the buttons it should bring.
struct ArmyPostCase {
  const char* name;
  uint32_t commander;  // 0: the local player
  // A 0 in this list makes the local player a deputy.
  std::vector<uint32_t> deputies;
  // 0.0 means no dissolution is under way.
  double dissolve;
  // Same order as MainButtons. Other tests here use index 2 to leave, 3 to edit the declaration
  // and 5 for the dissolve question.
  std::vector<bool> shown;  // the six action buttons
};

// Buttons 2 and 3 exclude each other: the commander edits the declaration, everyone else may
// leave. Button 5 needs both the commander's post and a dissolve date, which is why the deputy and
// the member are tried with a date too.
TEST_F(ArmyFormWindow, TheActionButtonsFollowThePost) {
  const ArmyPostCase cases[] = {
      {"commander", 0, {}, 0.0, {true, true, false, true, true, false}},
      {"commander, dissolving", 0, {}, 47000.0, {true, true, false, true, true, true}},
      {"deputy", CommanderId, {0}, 47000.0, {true, true, true, false, true, false}},
      {"member", CommanderId, {}, 47000.0, {true, true, true, false, true, false}},
  };
  for (const ArmyPostCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint32_t> members = {MemberId};
    // The local player has to be somewhere in the army. If the case makes him neither commander
    // nor deputy, he joins as a second member.
    if (c.commander != 0 && c.deputies.empty()) members.push_back(0);
    ArmyOf(c.commander, c.deputies, members, c.dissolve);
    // The window is still open from the case before, and a press would only close it. Closing it
    // first means the flags are read from a fresh opening for the new post.
    if (Px_ArmyForm->Visible) PressArmyButton();
    ASSERT_FALSE(Px_ArmyForm->Visible);
    PressArmyButton();
    ASSERT_TRUE(Px_ArmyForm->Visible);
    EXPECT_EQ(Px_ArmyForm->Page, 0);
    EXPECT_EQ(MainShown(), c.shown);
  }
}

TEST_F(ArmyFormWindow, TheCommanderAloneCountsOneAndNoCityGivesNoLine) {
  ArmyOf(0, {}, {});
  PressArmyButton();
  ASSERT_TRUE(Px_ArmyForm->Visible);
  EXPECT_EQ(Px_ArmyForm->CityText, "");
  Frame();
  const TPoint at = Px_ArmyForm->GetScreenPos();
  // The line counts people, so it reads 1 here although ArmyMemberCount is 4 for the same army.
  ExpectTextEnd(at.X + 20, at.Y + 87, 110, cp874("คนในกองทัพ:") + "1");
  // InkEnd gives -1 when nothing is drawn in the strip. The held-city test finds its line at this
  // same spot, so the place checked is the right one.
  EXPECT_EQ(InkEnd(at.X + 20, at.Y + 124, 250), -1) << "nothing under the founding date";
}

TEST_F(ArmyFormWindow, TheWeaponSubPagesOpenTheirKinds) {
  ArmyOf(0, {}, {});
  PressArmyButton();
  ClickOn(Px_ArmyForm->TabButtons[2]);
  ASSERT_EQ(Px_ArmyForm->Page, 2);
  ASSERT_TRUE(Px_ArmyForm->NextWeaponPageButton.Visible);
  EXPECT_TRUE(Px_ArmyForm->WeaponBankButton.Visible) << "the commander";
  ClickOn(Px_ArmyForm->NextWeaponPageButton);
  EXPECT_EQ(Px_ArmyForm->WeaponPage, 2);
  Frame();
  // The second sub-page shows indexes 11 to 21 and hides 0 to 10.
  for (int32_t k = 0; k < 22; ++k)
    EXPECT_EQ(Px_ArmyForm->WeaponButtons[size_t(k)].Visible, k >= 11);
  for (int32_t k = 11; k < 22; ++k) {
    SCOPED_TRACE(k);
    ClickOn(Px_ArmyForm->WeaponButtons[size_t(k)]);
    ASSERT_TRUE(Px_ArmyWeaponInfo->Visible);
    // Kinds count from 1: index 11 opens kind 12 and index 21 opens kind 22.
    EXPECT_EQ(Px_ArmyWeaponInfo->Kind, k + 1);
    // Hidden before the next click, so that the visibility check in the next turn proves that
    // click opened the window.
    Px_ArmyWeaponInfo->Hide();
    Frame();
  }
  // The two sub-pages form a ring: right from 2 gives 1, and left from 1 gives 2.
  ClickOn(Px_ArmyForm->NextWeaponPageButton);
  EXPECT_EQ(Px_ArmyForm->WeaponPage, 1) << "two right arrows return to the first sub-page";
  ClickOn(Px_ArmyForm->PrevWeaponPageButton);
  EXPECT_EQ(Px_ArmyForm->WeaponPage, 2);
  ClickOn(Px_ArmyForm->TabButtons[0]);
  // Index 11 was showing a moment ago on sub-page 2, so this catches weapon buttons left behind
  // when the tab changes.
  EXPECT_FALSE(Px_ArmyForm->WeaponButtons[11].Visible || Px_ArmyForm->NextWeaponPageButton.Visible);
}

TEST_F(ArmyFormWindow, TheQuestionsSendLeaveAndDissolve) {
  // A failed ASSERT in here leaves only the lambda; the test itself goes on and then fails waiting
  // for the request.
  const auto answerOk = [this] {
    ASSERT_TRUE(Px_AskPanel->Visible);
    // The panel grows as it opens. The OK button's place is read only at full height, or the click
    // could miss it.
    ASSERT_TRUE(FramesUntil([] { return Px_AskPanel->Height == Px_AskPanel->OpenHeight; }));
    const TRect ok = Px_AskPanel->OkButton->GetScreenRect();
    // Moving, pressing and releasing get a frame each, so the client sees every state of the mouse
    // in turn.
    Input().Move(ok.Left + 8, ok.Top + 8);
    Frame();
    Input().Press();
    Frame();
    Input().Release();
    Frame();
  };
  // Looks through everything received so far without touching the mark. That works because each
  // request is made once in the test, so an earlier match cannot be mistaken for it.
  const auto sent39 = [this](uint8_t sub) {
    return FramesUntil([this, sub] {
      for (const std::string& f : server_->Received())
        if (f.size() >= 2 && uint8_t(f[0]) == 39 && uint8_t(f[1]) == sub) return true;
      return false;
    });
  };
  ArmyOf(CommanderId, {}, {0});
  PressArmyButton();
  ASSERT_TRUE(Px_ArmyForm->MainButtons[2].Visible);
  ClickOn(Px_ArmyForm->MainButtons[2]);
  answerOk();
  ASSERT_TRUE(sent39(6));
  // 0x27 is 39. The request is exactly these two bytes and carries no army or player id.
  EXPECT_EQ(SentSinceMark(39).back(), std::string("\x27\x06", 2));
  // Closes the window, still open after the leave request, so that the press after the new army
  // record opens it again with the commander's buttons.
  PressArmyButton();
  ArmyOf(0, {}, {}, 47000.0);
  PressArmyButton();
  ASSERT_TRUE(Px_ArmyForm->MainButtons[5].Visible);
  ClickOn(Px_ArmyForm->MainButtons[5]);
  answerOk();
  ASSERT_TRUE(sent39(8));
  EXPECT_EQ(SentSinceMark(39).back(), std::string("\x27\x08", 2));
}

// The found-an-army window, opened by the army button of a player in no army.
class ArmyCreateWindow : public ArmyFormWindow {
 protected:
  // Leaves each test with the founding window open. The wait is on Extended because the army
  // button can be pressed only once the bar has it.
  void SetUp() override {
    ArmyFormWindow::SetUp();
    if (HasFatalFailure()) return;
    // An army record turns the status bar's army button on; no army entry names one.
    TArmyInfoFixture one;
    one.Entries.push_back(TArmyMemberFixture{.Id = uint32_t(OwnId), .Name = "Me"});
    Deliver(ArmyInfoBody(one), [] { return Px_InputBar->Extended; });
    PressArmyButton();
    ASSERT_TRUE(Px_ArmyCreateForm->Visible);
    ASSERT_FALSE(Px_ArmyForm->Visible);
  }
  // End and sixteen backspaces clear whatever the last case left, since the window keeps its text.
  // Names longer than 16 characters would need more backspaces.
  void TypeName(const std::string& name) {
    ClickOn(Px_ArmyCreateForm->NameEditor);
    Input().Key(VkEnd);
    for (int i = 0; i < 16; ++i) Input().Key(VkBack);
    Input().Text(name);
    Frame();
  }
  // Also moves the mark on, so a call whose result is dropped discards the messages sent so far.
  std::vector<std::string> Sent39() { return SentSinceMark(39); }
  // Counts over the whole history and leaves the mark alone, which makes it fit for waiting in a
  // loop.
  size_t Count39() const {
    size_t n = 0;
    for (const std::string& f : server_->Received()) n += !f.empty() && f[0] == 39 ? 1 : 0;
    return n;
  }
};

// One attempt at founding an army and what it should leave behind.
struct ArmyFoundCase {
  const char* name;
  int32_t rank;
  std::string typed;
  bool byEnter;
  const char* notice;  // nullptr: sent
  // A forbidden word empties the editor, while too low a rank leaves the name for another try.
  std::string editorAfter;
};

// Ranks 12 and 13 sit on either side of the limit. The word cases use a sufficient rank, so their
// refusal can come only from the name.
TEST_F(ArmyCreateWindow, TheRankAndTheWordsAreCheckedBeforeTheName) {
  const ArmyFoundCase cases[] = {
      {"rank 12", 12, "Lions", false, "ระดับขุนนางของท่านไม่สามารถสร้างกองทัพ", "Lions"},
      {"rank 13", 13, "Lions", false, nullptr, "Lions"},
      {"enter", 13, "Tigers", true, nullptr, "Tigers"},
      {"word inside", 13, "xBADy", false, "ชื่อกลุ่มไม่ถูกต้องจึงล้มเหลว", ""},
      {"word at the end", 20, "Mybad", true, "ชื่อกลุ่มไม่ถูกต้องจึงล้มเหลว", ""},
  };
  for (const ArmyFoundCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A sent request closes the window, a refused one leaves it open, so only some cases need the
    // button again.
    if (!Px_ArmyCreateForm->Visible) PressArmyButton();
    ASSERT_TRUE(Px_ArmyCreateForm->Visible);
    // Sets the lowest points of the rank: 120 for rank 12 is refused, 130 for rank 13 is enough.
    Player->RankValue = RankThreshold(c.rank);
    TypeName(c.typed);
    Sent39();
    const size_t before = Count39();
    if (c.byEnter) {
      // Works because TypeName's click left the keyboard focus in the name editor.
      Input().Key(VkReturn);
      Frame();
    } else {
      ClickOn(Px_ArmyCreateForm->OkButton);
    }
    if (c.notice) {
      EXPECT_EQ(PanelText(), cp874(c.notice));
      EXPECT_EQ(Px_MsgPanel->DisplayTime, 1500u);
      EXPECT_TRUE(Px_ArmyCreateForm->Visible);
      Frame();
      EXPECT_EQ(Count39(), before);
      // The player waits the notice out: when it goes it hands the focus back to what held it
      // when it came, which must not fall between the next case's click and its keys.
      EXPECT_TRUE(FramesUntil([] { return !Px_MsgPanel->Visible; }));
    } else {
      ASSERT_TRUE(FramesUntil([&] { return Count39() > before; }));
      const std::vector<std::string> sent = Sent39();
      ASSERT_EQ(sent.size(), 1u);
      // The name follows the two leading bytes directly and runs to the end of the message, with
      // no length before it.
      EXPECT_EQ(sent[0], TBodyBuilder(39, 1).Bytes() + c.typed);
      EXPECT_FALSE(Px_ArmyCreateForm->Visible);
    }
    EXPECT_EQ(Px_ArmyCreateForm->NameEditor.Text, c.editorAfter);
  }
}

// Follows one declaration through its whole round: from the army record into the editor, out to
// the server, and back into the army window.
TEST_F(ArmyFormWindow, TheDeclarationEditorLoadsSendsAndIsAnswered) {
  TArmyInfoFixture army;
  army.Name = "Lions";
  army.Declaration = "Be brave\rBe kind";
  army.Entries.push_back(TArmyMemberFixture{.Id = uint32_t(OwnId), .Name = "Head"});
  Deliver(ArmyInfoBody(army), [] { return OrganManage->Declaration == "Be brave\rBe kind"; });
  // Without this entry the player belongs to no named army, and the button would open the founding
  // window.
  Deliver(TBodyBuilder(39, 9).I32(OwnId).I32(21).LText("Lions").U8(0),
          [] { return Player->OrganId == 21; });
  PressArmyButton();
  ASSERT_TRUE(Px_ArmyForm->MainButtons[3].Visible);
  TPx_ChangeDeclareForm& editor = *Px_ChangeDeclareForm;
  // Opened twice without sending: the current declaration each time.
  for (int round = 0; round < 2; ++round) {
    // The second round shows that cancelled typing is dropped and the text loaded afresh.
    ClickOn(Px_ArmyForm->MainButtons[3]);
    ASSERT_TRUE(editor.Visible);
    EXPECT_EQ(editor.Left, Px_ArmyForm->Left);
    EXPECT_EQ(editor.Top, Px_ArmyForm->Top + 76);
    EXPECT_EQ(editor.DeclarationMemo.Text, "Be brave\rBe kind");
    ClickOn(editor.DeclarationMemo);
    Input().Text("zz");
    Frame();
    EXPECT_NE(editor.DeclarationMemo.Text, "Be brave\rBe kind") << "typed into";
    ClickOn(editor.CancelButton);
    ASSERT_FALSE(editor.Visible);
  }
  // The limit: 200 characters over the lines, the warning after each one typed past it.
  ClickOn(Px_ArmyForm->MainButtons[3]);
  ClickOn(editor.DeclarationMemo);
  Input().Key(VkEnd);
  // The loaded text has 8 + 7 = 15 characters, its line break not being counted, so 185 more make
  // exactly 200. The warning already comes on reaching the limit.
  Input().Text(std::string(200 - 15, 'a'));
  Frame();
  EXPECT_EQ(editor.DeclarationMemo.CharacterCount(), 200u);
  EXPECT_EQ(PanelText(), cp874("ขออภัย,กฎของท่านมีตัวอักษรมากเกินไป"));
  // Put away so that the notice checked after the next key is a new one.
  Px_MsgPanel->Hide();
  Frame();
  const std::string full = editor.DeclarationMemo.Text;
  Input().Text("b");
  Frame();
  EXPECT_EQ(editor.DeclarationMemo.Text, full) << "nothing more goes in";
  EXPECT_EQ(PanelText(), cp874("ขออภัย,กฎของท่านมีตัวอักษรมากเกินไป")) << "warned again";
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 1200u);
  // Moves the mark past earlier messages, so the list read below holds the save alone.
  SentSinceMark(39);
  const auto count39 = [this] {
    size_t n = 0;
    for (const std::string& f : server_->Received()) n += !f.empty() && f[0] == 39 ? 1 : 0;
    return n;
  };
  const size_t before = count39();
  ClickOn(editor.OkButton);
  EXPECT_FALSE(editor.Visible);
  ASSERT_TRUE(FramesUntil([&] { return count39() > before; }));
  const std::vector<std::string> got = SentSinceMark(39);
  ASSERT_EQ(got.size(), 1u);
  // Going to the server, 39/9 carries the declaration as plain text to the end; coming from it,
  // 39/9 names a player's army.
  EXPECT_EQ(got[0], TBodyBuilder(39, 9).Bytes() + full);
  // Sending does not change the army window; only the server's 39/11 does.
  EXPECT_EQ(Px_ArmyForm->DeclarationMemo.Text, "Be brave\rBe kind") << "until the answer";
  // The answer renews the army window's declaration.
  Deliver(TBodyBuilder(39, 11).Bytes() + "New rules",
          [] { return Px_ArmyForm->DeclarationMemo.Text == "New rules"; });
}

TEST_F(ArmyFormWindow, AHeldCityIsNamedUnderTheFoundingDate) {
  ArmyOf(0, {}, {});
  // 41/5: city 1 held by Lions (army 21), city 3 by another army.
  const auto city = [](uint8_t n, const std::string& owner, uint32_t army) {
    TBodyBuilder b(41, 5);
    b.U8(n).U8(2).U8(0).LText(owner);
    for (int k = 0; k < 8; ++k) b.U32(0);  // no commanders named on either side
    b.U32(army).LText("").U32(0);          // no rival
    return b.Bytes();
  };
  Deliver(city(1, "Lions", 21), [] { return CityManage->Cities[1].OwnerName == "Lions"; });
  // A second city under a different army shows that the line picks by owner and does not list
  // every held city.
  Deliver(city(3, "Tigers", 22), [] { return CityManage->Cities[3].OwnerName == "Tigers"; });
  PressArmyButton();
  ASSERT_TRUE(Px_ArmyForm->Visible);
  // The space after the name is there even with a single city.
  EXPECT_EQ(Px_ArmyForm->CityText, cp874("เมือง:") + CityTable[1].Name + " ");
  Frame();
  const TPoint at = Px_ArmyForm->GetScreenPos();
  ExpectTextEnd(at.X + 20, at.Y + 124, 250, Px_ArmyForm->CityText);
}

// The army is built by hand because ArmyOf sets no merits. The two people have different ones, 5
// and 321, so taking the commander's by mistake would show.
TEST_F(ArmyFormWindow, TheDonationWindowTakesTheOwnMerit) {
  TArmyInfoFixture army;
  army.Name = "Lions";
  army.Entries = {TArmyMemberFixture{.Id = CommanderId, .Name = "Head", .Merit = 5},
                  TArmyMemberFixture{.Id = uint32_t(OwnId), .Name = "Me", .Merit = 321}};
  Deliver(ArmyInfoBody(army), [] { return OrganManage->ArmyMemberCount == 5; });
  Deliver(TBodyBuilder(39, 9).I32(OwnId).I32(21).LText("Lions").U8(0),
          [] { return Player->OrganId == 21; });
  PressArmyButton();
  ClickOn(Px_ArmyForm->TabButtons[1]);
  ASSERT_EQ(Px_ArmyForm->Page, 1);
  EXPECT_FALSE(Px_ArmyForm->MainButtons[0].Visible || Px_ArmyForm->DeclarationPanel.Visible);
  ASSERT_TRUE(Px_ArmyForm->DonateButton.Visible);
  ClickOn(Px_ArmyForm->DonateButton);
  EXPECT_TRUE(Px_DonateForm->Visible);
  EXPECT_EQ(Px_DonateForm->CurrentMerit, 321);
  ClickOn(Px_ArmyForm->TabButtons[2]);
  // The same button is seen by the commander in the weapon sub-page test.
  EXPECT_FALSE(Px_ArmyForm->WeaponBankButton.Visible) << "a member has no weapon bank";
}

// The memo must hold text first, or its being empty would prove nothing. The window is not opened
// here: the memo follows the messages even while closed.
TEST_F(ArmyFormWindow, AnEmptyDeclarationAnswerEmptiesTheMemo) {
  TArmyInfoFixture army;
  army.Name = "Lions";
  army.Declaration = "Old";
  army.Entries.push_back(TArmyMemberFixture{.Id = uint32_t(OwnId), .Name = "Head"});
  Deliver(ArmyInfoBody(army), [] { return Px_ArmyForm->DeclarationMemo.Text == "Old"; });
  Deliver(TBodyBuilder(39, 11).Bytes(), [] { return Px_ArmyForm->DeclarationMemo.Text.empty(); });
}

TEST_F(ArmyFormWindow, TheArmysEmblemStandsInThePreviewFrame) {
  ArmyOf(0, {}, {});
  const uint16_t lion = EnsignPalette[11];
  // A palette entry of 0 could match a blank screen, and the pixel checks below would then mean
  // nothing.
  ASSERT_NE(lion, 0);
  // The list names the army's emblem and the data then brings its pixels, every one of them
  // palette index 11.
  Deliver(EmblemListBody({{21, 1}}), [] { return OrganManage->Emblems.size() == 1; });
  Deliver(EmblemDataBody({{21, 1, SolidEmblemPixels(11)}}), [] { return Player->Emblem == 0; });
  PressArmyButton();
  ASSERT_TRUE(Px_ArmyForm->Visible);
  const auto previewShows = [this](uint16_t colour) {
    const TPoint at = Px_ArmyForm->GetScreenPos();
    // Samples a point 12 pixels inside the frame's corner at 242, 68, clear of the border.
    return Shown().Pixel(at.X + 242 + 12, at.Y + 68 + 12) == colour;
  };
  ASSERT_TRUE(FramesUntil([&] { return previewShows(lion); }));
  ClickOn(Px_ArmyForm->TabButtons[1]);
  Frame();
  EXPECT_TRUE(previewShows(lion)) << "the resources page too";
  ClickOn(Px_ArmyForm->TabButtons[2]);
  Frame();
  EXPECT_FALSE(previewShows(lion)) << "not on the weapons page";
}

// Same client and army, but the player enters the world on a map where the window is barred.
class ArmyFormOnClosedMap : public ArmyFormWindow {
 protected:
  uint16_t EntryMap() const override { return 10701; }
};

// These steps open the window in the other tests, so the map alone accounts for the refusal.
TEST_F(ArmyFormOnClosedMap, TheWindowRefusesToOpen) {
  ArmyOf(0, {}, {});
  PressArmyButton();
  EXPECT_FALSE(Px_ArmyForm->Visible);
  EXPECT_EQ(PanelText(), cp874("สถานที่นี้ไม่สามารถใช้ความสามารถนี้ชั่วคราว"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 1200u);
}

}  // namespace
}  // namespace army_form_test

namespace army_form_dates {
// A date as a count of days, with the text it should give.
struct ArmyDateCase {
  double when;
  const char* text;
};

// Day 0 is 1899/12/30 and is shown like any other date. The fraction is the time of day and is
// dropped: 36585.75 is 18:00 on 2000/2/29. Months and days have no leading zero. Values that are
// not finite, or finite but far beyond the calendar such as 1.0e18, give an empty text.
TEST(ArmyDates, ServerDatesOutsideTheCalendarShowNothing) {
  const ArmyDateCase cases[] = {
      {46357.0, "2026/12/1"},
      {36585.75, "2000/2/29"},
      {0.0, "1899/12/30"},
      {std::numeric_limits<double>::quiet_NaN(), ""},
      {std::numeric_limits<double>::infinity(), ""},
      {-1.0e300, ""},
      {1.0e18, ""},
  };
  for (const ArmyDateCase& c : cases) EXPECT_EQ(ArmyDateText(c.when), c.text) << c.when;
}
}  // namespace army_form_dates
