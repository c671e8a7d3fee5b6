#include "core/startup_windows.h"

#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <memory>
#include <string>

#include "core/display_mode.h"
#include "core/main_window.h"
#include "core/settings.h"
#include "core/startup_info.h"
#include "platform/application.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "tests/kit/dialog_recorder.h"
#include "tests/kit/main_window_fixture.h"
#include "tests/kit/temp_folder.h"
#include "tools/jma_writer.h"

namespace {
std::string Scrambled(const std::string& text, uint8_t key = TClientSettings::DefaultAgreementKey) {
  std::string s = text;
  for (char& c : s) c = char(uint8_t(c) ^ key);
  return s;
}

class StartupWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = std::make_unique<TApplication>();
    Application = app_.get();
    SetAppPath(folder_.Folder());
    ClientSettings = TClientSettings();
    DesktopModes = TDesktopModes();
    for (const auto& [name, bytes] : EmptyRoleSetFiles()) folder_.Write(name, bytes);
  }
  void TearDown() override {
    ClientSettings = TClientSettings();
    FreeWhatTheReleaseLeaves();
    DesktopModes = TDesktopModes();
    Application = nullptr;
    app_.reset();
  }

  std::unique_ptr<TApplication> app_;
  TempFolder folder_;
  ScopedDialogRecorder dialogs_;
};

struct AgreementCase {
  const char* name;
  // Files of the program folder: path, bytes (null path ends the list).
  std::vector<std::pair<std::string, std::string>> files;
  uint8_t screenMode;
  std::vector<std::string> memo;  // empty: the built-in text
  bool simplified;
};
void PrintTo(const AgreementCase& c, std::ostream* os) {
  *os << c.name;
}

class AgreementText : public StartupWindowsTest,
                      public ::testing::WithParamInterface<AgreementCase> {};

TEST_P(AgreementText, SinfoAndTheAgreementFiles) {
  const AgreementCase& c = GetParam();
  for (const auto& [path, bytes] : c.files) folder_.Write(path, bytes);

  TForm3 agreement;
  const std::string builtIn = agreement.Memo1->Lines.Text();
  agreement.FormCreate();
  EXPECT_EQ(agreement.ScreenMode, c.screenMode);
  if (c.memo.empty())
    EXPECT_EQ(agreement.Memo1->Lines.Text(), builtIn);
  else
    EXPECT_EQ(agreement.Memo1->Lines.Strings, c.memo);
  EXPECT_TRUE(agreement.Memo1->ReadOnly);
  EXPECT_EQ(agreement.Caption, cp874("สัญญาตกลงใช้เกม VE DoVovu"));
  EXPECT_EQ(agreement.Agree->Caption, cp874("ตกลง"));
  EXPECT_EQ(agreement.DisAgree->Caption, cp874("ไม่ตกลง"));

  TForm4 notice;
  notice.FormCreate();
  EXPECT_EQ(notice.ScreenMode, c.screenMode);
  EXPECT_EQ(notice.Caption, cp874(c.simplified ? " VE DoVovu ประกาศ" : "VE DoVovu ประกาศ"));
  EXPECT_EQ(notice.WebBrowser1->LocationURL(),
            NavigationURL(folder_.Folder() + (c.simplified ? "index1s.html" : "index1.html")));
  EXPECT_EQ(notice.FormStyle, c.screenMode == FullScreenMode ? fsStayOnTop : fsNormal);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AgreementText,
    ::testing::Values(
        AgreementCase{"nothing", {}, 1, {}, false},
        AgreementCase{"windowed_plain_text",
                      {{"Sinfo.txt", "WindowScreen\r\n\r\n"}, {"txt/AgreeT.txt", "one\r\ntwo\r\n"}},
                      2,
                      {"one", "two"},
                      false},
        AgreementCase{"trailing_blank_is_full_screen",
                      {{"Sinfo.txt", "WindowScreen \r\nSim\r\n"}, {"txt/AgreeT.txt", "a\r\n"}},
                      1,
                      {"a"},
                      true},
        AgreementCase{
            "letter_case_counts", {{"Sinfo.txt", "windowscreen\nsimplified\n"}}, 1, {}, false},
        AgreementCase{"simplified", {{"Sinfo.txt", "x\r\nSimplified\r\n"}}, 1, {}, true},
        AgreementCase{
            "one_line_is_the_default_variant", {{"Sinfo.txt", "WindowScreen"}}, 2, {}, false},
        AgreementCase{"scrambled_wins_over_plain",
                      {{"Sinfo.txt", "WindowScreen\r\n"},
                       {"txt/AgreeT.dat", Scrambled("first\r\nsecond")},
                       {"txt/AgreeT.txt", "plain\r\n"}},
                      2,
                      {"first", "second"},
                      false},
        // Without Sinfo.txt the base name is txt\Agree.txt, to which the
        // extensions are added as to txt\AgreeT.
        AgreementCase{"no_sinfo_takes_agree_txt_base",
                      {{"txt/Agree.txt.txt", "base\r\n"}, {"txt/AgreeT.txt", "not this\r\n"}},
                      1,
                      {"base"},
                      false},
        AgreementCase{
            "no_sinfo_scrambled", {{"txt/Agree.txt.dat", Scrambled("s")}}, 1, {"s"}, false},
        AgreementCase{"no_sinfo_ignores_the_plain_agree_txt",
                      {{"txt/Agree.txt", "plain file\r\n"}},
                      1,
                      {},
                      false},
        AgreementCase{"folder_names_in_other_letter_case",
                      {{"Sinfo.txt", "WindowScreen\r\n"}, {"TXT/agreet.TXT", "found\r\n"}},
                      2,
                      {"found"},
                      false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupWindowsTest, AgreementLayoutFollowsTheDesktop) {
  DesktopModes.Current = TDisplayModeRecord{1280, 1024, 60, 16};
  TForm3 agreement;
  agreement.FormCreate();
  EXPECT_EQ(agreement.WindowState, wsMaximized);
  EXPECT_EQ(agreement.Width, 1280);
  EXPECT_EQ(agreement.Height, 1024);
  EXPECT_EQ(agreement.Memo1->Width, 560);
  EXPECT_EQ(agreement.Memo1->Height, 924);
  EXPECT_EQ(agreement.Memo1->Left, 640 - 280);
  EXPECT_EQ(agreement.Agree->Top, agreement.Memo1->Top + 924 + 10);
  EXPECT_EQ(agreement.Agree->Left + agreement.Agree->Width, 640 - 50);
  EXPECT_EQ(agreement.DisAgree->Left, 640 + 50);

  DesktopModes.Current = TDisplayModeRecord{500, 400, 60, 16};
  TForm3 narrow;
  narrow.FormCreate();
  EXPECT_EQ(narrow.Memo1->Width, 460);
}

struct AgreeCase {
  const char* name;
  bool windowed;
  int32_t depth;
  int answer;          // to the colour-depth question; 0: no question expected
  bool modeAvailable;  // a 16-bit mode of the desktop's size exists
  TModalResult result;
  std::vector<std::string> boxes;  // UTF-8
};
void PrintTo(const AgreeCase& c, std::ostream* os) {
  *os << c.name;
}

class AgreeClick : public StartupWindowsTest, public ::testing::WithParamInterface<AgreeCase> {};

TEST_P(AgreeClick, AsksAboutTheColourDepthOnlyWhereItMatters) {
  const AgreeCase& c = GetParam();
  if (c.windowed) folder_.Write("Sinfo.txt", "WindowScreen\r\n");
  DesktopModes.Current = TDisplayModeRecord{1024, 768, 75, c.depth};
  DesktopModes.Available = {DesktopModes.Current, TDisplayModeRecord{800, 600, 75, 16}};
  if (c.modeAvailable) DesktopModes.Available.push_back(TDisplayModeRecord{1024, 768, 75, 16});
  if (c.answer != 0) dialogs_.Answer(c.answer);

  TForm3 agreement;
  agreement.FormCreate();
  agreement.AgreeClick();
  EXPECT_EQ(agreement.ModalResult, c.result);
  EXPECT_EQ(dialogs_.Texts(), c.boxes);
  const bool switched = c.result == mrYes && c.answer == IDYES;
  EXPECT_EQ(DesktopModes.Current.BitsPerPixel, switched ? 16 : c.depth);
}

const char* const DepthQuestion =
    "เกมนี้ต้องการสีเป็น 16 Bits จึงจะสามารถแสดงผลแบบวินโดว์ ท่านต้องการตั้งค่าหรือไม่?";
const char* const DepthFailure = "ไม่สามารถตั้งค่าระบบ โปรดตรวจสอบฮาร์ดแวร์ว่ามีความผิดพลาดหรือไม่!";

INSTANTIATE_TEST_SUITE_P(
    Cases, AgreeClick,
    ::testing::Values(
        AgreeCase{"full_screen_never_asks", false, 32, 0, false, mrYes, {}},
        AgreeCase{"windowed_16_bits_goes_on", true, 16, 0, false, mrYes, {}},
        AgreeCase{"declined", true, 32, IDNO, true, mrNo, {DepthQuestion}},
        AgreeCase{"switched", true, 32, IDYES, true, mrYes, {DepthQuestion}},
        AgreeCase{"no_such_mode", true, 24, IDYES, false, mrNo, {DepthQuestion, DepthFailure}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupWindowsTest, DeclineAndTheCloseBoxBothAnswerNo) {
  dialogs_.ClickOnModal("Form3", "DisAgree");
  dialogs_.OnModal("Form3", {CloseBoxStep()});
  dialogs_.ClickOnModal("Form3", "Agree");
  for (TModalResult expected : {mrNo, mrNo, mrYes}) {
    TForm3 agreement;
    agreement.FormCreate();
    EXPECT_EQ(agreement.ShowModal(), expected);
  }
}

TEST_F(StartupWindowsTest, TheNoticeCanOnlyGoOn) {
  dialogs_.ClickOnModal("Form4", "Button1");
  dialogs_.OnModal("Form4", {CloseBoxStep()});
  for (int i = 0; i < 2; ++i) {
    TForm4 notice;
    notice.FormCreate();
    EXPECT_FALSE(notice.SystemMenuClose);
    EXPECT_EQ(notice.ShowModal(), mrYes);
  }
}

TEST_F(StartupWindowsTest, NoticeLayoutFollowsItsSize) {
  TForm4 notice;
  notice.FormCreate();
  EXPECT_EQ(notice.Button1->Caption, cp874("ปิด"));
  EXPECT_EQ(notice.Width, 800);
  EXPECT_EQ(notice.WebBrowser1->Width, 780);
  EXPECT_EQ(notice.WebBrowser1->Height, 520);
  notice.SetBounds(0, 0, 1000, 700);
  EXPECT_EQ(notice.WebBrowser1->Left, 5);
  EXPECT_EQ(notice.WebBrowser1->Width, 980);
  EXPECT_EQ(notice.WebBrowser1->Height, 620);
  EXPECT_EQ(notice.Button1->Left, 500 - notice.Button1->Width / 2);
  EXPECT_EQ(notice.Button1->Top, 635);
}

TEST_F(StartupWindowsTest, BrowserShowsTheConfiguredSites) {
  folder_.Write(
      "Setup.ini",
      "[System]\r\nOfficialSite=http://official.test/\r\nAuctionSite=http://auction.test/\r\n");
  ClientSettings.Load();
  TForm2 browser;
  browser.FormCreate();
  EXPECT_EQ(browser.Caption, "Official Website VE Dovovu");
  EXPECT_EQ(browser.WebBrowser1->LocationURL(), NavigationURL("http://official.test/"));
  EXPECT_EQ(browser.WebBrowser1->Height, 560);
  browser.ShowSaleNet();
  EXPECT_EQ(browser.Caption, cp874("เว็บประมูลQX"));
  EXPECT_EQ(browser.WebBrowser1->LocationURL(), NavigationURL("http://auction.test/"));
}

TEST_F(StartupWindowsTest, GameMasterWindowHoldsFields) {
  TGmForm gm;
  EXPECT_FALSE(gm.Visible);
  EXPECT_EQ(gm.CheckBox2->Caption, cp950("戴耳機"));
  TTreeNode* node = gm.TreeView1->Items.Add(nullptr, "x");
  node->Data = TGmNodeData{11, 22, 33, 44, 55, 66};
  gm.TreeView1->ClickNode(node);
  EXPECT_EQ(gm.Edit6->Text, "11");
  EXPECT_EQ(gm.Edit7->Text, "55");
  EXPECT_EQ(gm.Edit8->Text, "66");
  TTreeNode* empty = gm.TreeView1->Items.Add(nullptr, "no data");
  gm.TreeView1->ClickNode(empty);
  EXPECT_EQ(gm.Edit6->Text, "11");
  gm.Memo5->Lines.Add("line");
  gm.Button37->Click();
  EXPECT_EQ(gm.Memo5->Lines.Count(), 0);
}

TEST_F(StartupWindowsTest, DecliningEndsTheProgramBeforeAnyGameWindow) {
  dialogs_.ClickOnModal("Form3", "DisAgree");
  EXPECT_EQ(RunClient(), 0);
  EXPECT_EQ(Form1, nullptr);
  EXPECT_TRUE(Application->Terminated());
  ASSERT_EQ(dialogs_.ModalForms().size(), 1u);
}

TEST_F(StartupWindowsTest, ASetupIniThatCannotBeReadIsNamedBeforeAnyWindow) {
  std::filesystem::create_directory(folder_.Path() / "Setup.ini");
  EXPECT_EQ(RunClient(), 1);
  EXPECT_EQ(Form1, nullptr);
  EXPECT_TRUE(Application->Terminated());
  EXPECT_TRUE(dialogs_.ModalForms().empty()) << "no agreement";
  ASSERT_EQ(dialogs_.Texts().size(), 1u);
  EXPECT_NE(dialogs_.Texts()[0].find("Setup.ini"), std::string::npos) << dialogs_.Texts()[0];
}

// A settings file is a few lines; one past 1 MB is refused before it is
// read, by name, and one of exactly 1 MB is still read.
TEST_F(StartupWindowsTest, ASetupIniOverOneMegabyteIsNamedAndRefused) {
  const std::string head = "[System]\r\nAgreementKey=51\r\n;";
  const size_t limit = size_t(1) << 20;
  folder_.Write("Setup.ini", head + std::string(limit + 1 - head.size() - 2, 'x') + "\r\n");
  ASSERT_EQ(std::filesystem::file_size(folder_.Path() / "Setup.ini"), limit + 1);
  EXPECT_EQ(RunClient(), 1);
  EXPECT_EQ(Form1, nullptr);
  EXPECT_TRUE(dialogs_.ModalForms().empty()) << "no agreement";
  ASSERT_EQ(dialogs_.Texts().size(), 1u);
  EXPECT_EQ(dialogs_.Texts()[0],
            "File \"" + (folder_.Path() / "Setup.ini").string() + "\" is larger than 1 MB");

  folder_.Write("Setup.ini", head + std::string(limit - head.size() - 2, 'x') + "\r\n");
  ASSERT_EQ(std::filesystem::file_size(folder_.Path() / "Setup.ini"), limit);
  ClientSettings.Load();
  EXPECT_EQ(ClientSettings.AgreementKey, 51);
}

// The loader's failure is told in its box, and the program ends with an
// exit status that says it failed.
TEST_F(StartupWindowsTest, ALoaderFailureEndsTheProgramWithAFailedStatus) {
  folder_.Write("Sinfo.txt", "WindowScreen\r\n");
  std::filesystem::remove(folder_.Path() / "jma" / "001.jma");
  std::filesystem::create_directory(folder_.Path() / "jma" / "001.jma");
  dialogs_.ClickOnModal("Form3", "Agree");
  dialogs_.ClickOnModal("Form4", "Button1");
  EXPECT_EQ(RunClient(), 1);
  EXPECT_EQ(Form1, nullptr);
  ASSERT_FALSE(dialogs_.Texts().empty());
  EXPECT_NE(dialogs_.Texts().back().find("001.jma"), std::string::npos)
      << testing::PrintToString(dialogs_.Texts());
}

TEST_F(StartupWindowsTest, TheAgreementIsReadWithTheKeyOfSetupIni) {
  folder_.Write("Setup.ini", "[System]\r\nAgreementKey=51\r\n");
  folder_.Write("Sinfo.txt", "WindowScreen\r\n");
  folder_.Write("txt/AgreeT.dat", Scrambled(cp874("ข้อตกลง\r\nsecond"), 51));
  std::vector<std::string> shown;
  dialogs_.OnModal("Form3",
                   {[&](TForm& form) { shown = dynamic_cast<TForm3&>(form).Memo1->Lines.Strings; },
                    ClickStep("DisAgree")});
  EXPECT_EQ(RunClient(), 0);
  EXPECT_EQ(shown, (std::vector<std::string>{cp874("ข้อตกลง"), "second"}));
}

TEST_F(StartupWindowsTest, AcceptingRunsTheMainWindowUntilItCloses) {
  dialogs_.ClickOnModal("Form3", "Agree");
  dialogs_.ClickOnModal("Form4", "Button1");
  bool sawMainWindow = false;
  Application->Post([&] {
    sawMainWindow = Form1 != nullptr && Form1->Created() && Form2 != nullptr && GmForm != nullptr;
    Application->Terminate();
  });
  EXPECT_EQ(RunClient(), 0);
  EXPECT_TRUE(sawMainWindow);
  EXPECT_EQ(Form1, nullptr);
  const auto forms = dialogs_.ModalForms();
  ASSERT_EQ(forms.size(), 2u);
  EXPECT_EQ(forms[0].Name, "Form3");
  EXPECT_EQ(forms[1].Name, "Form4");
}
}  // namespace
