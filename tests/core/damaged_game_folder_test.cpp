// The start in a game folder where one data file is damaged: a folder, or a
// link to nothing, stands in its place. Nothing crashes; the start reaches
// the server list, or a message box names the file and the program ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/cursors.h"
#include "core/display_mode.h"
#include "core/loading_thread.h"
#include "core/main_window.h"
#include "core/role_sets.h"
#include "core/select_server.h"
#include "core/settings.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "tests/kit/dialog_recorder.h"
#include "tests/kit/main_window_fixture.h"
#include "tests/kit/swallowed_check.h"
#include "tests/kit/temp_folder.h"
#include "tools/sample_game.h"

namespace {
namespace fs = std::filesystem;

// Generous: a guard against a hang, never a measure of speed.
constexpr uint32_t StartWaitMs = 30000;

enum class TDamage { Folder, DanglingLink };

// What the start must come to with the entry damaged.
enum class TOutcome {
  Either,      // the server list, or a box naming the file
  ServerList,  // the server list, whatever the file held
  Message,     // a box naming the file, and the program ends
};

struct DamageCase {
  std::string file;  // relative, with slashes
  TDamage damage;
  TOutcome outcome;
};
void PrintTo(const DamageCase& c, std::ostream* os) {
  *os << c.file << (c.damage == TDamage::Folder ? " as a folder" : " as a link to nothing");
}

// The sample game folder, written once.
const fs::path& SampleFolder() {
  static const auto folder = [] {
    auto f = std::make_unique<TempFolder>();
    WriteSampleGame(f->Folder());
    // No status service: nothing listens on port 1.
    f->Write("Setup.ini", SampleSetupIni(TClientSettings::DefaultGamePort, 1));
    return f;
  }();
  return folder->Path();
}

// Files the start looks for that the sample folder does not hold.
const char* const AbsentStartFiles[] = {
    "Data/Talk.Dat",     "Data/Item.Dat",    "Data/Npc.Dat",      "Data/Mark.Dat",
    "Data/Compound.Dat", "Data/Formula.Dat", "Data/Skill.Dat",    "Data/Skill2.Dat",
    "Data/BlissBag.Dat", "Data/Suit.Dat",    "Data/SceneSet.Dat", "Data/WeapBody.Dat",
    "Data/Rank.Dat",     "Sound/WC0001.wav", "user/save.dat",     "menu/skins/Skins.Flst"};

TOutcome OutcomeOf(const std::string& file) {
  if (file.starts_with("cursor/")) return TOutcome::ServerList;
  // A set's own .jma is needed for its header; the extra files a pack level
  // merges may be missing.
  for (const std::string& set : RoleSetNames())
    if (file == "jma/" + set + ".jma") return TOutcome::Message;
  if (file.starts_with("pic/LogPic") || file == "Setup.ini") return TOutcome::Message;
  return TOutcome::Either;
}

std::vector<DamageCase> Cases() {
  std::vector<std::string> files(std::begin(AbsentStartFiles), std::end(AbsentStartFiles));
  for (const auto& entry : fs::recursive_directory_iterator(SampleFolder()))
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), SampleFolder()));
  std::sort(files.begin(), files.end());
  std::vector<DamageCase> cases;
  for (const std::string& file : files) {
    cases.push_back({file, TDamage::Folder, OutcomeOf(file)});
    // A link to nothing for one file of each kind whose outcome is the point.
    for (const char* linked :
         {"cursor/cursor1.ani", "jma/001w.jma", "pic/LogPic1.jpg", "Setup.ini"})
      if (file == linked) cases.push_back({file, TDamage::DanglingLink, OutcomeOf(file)});
  }
  return cases;
}

// The main window's fixture, its folder the sample game with one entry
// damaged; the test starts the window itself, and the release is the
// fixture's.
class DamagedGameFolder : public MainWindowTest, public ::testing::WithParamInterface<DamageCase> {
 protected:
  void SetUp() override {
    app_ = std::make_unique<TApplication>();
    Application = app_.get();
    clock_ = std::make_unique<TFakeClock>(5000);
    DesktopModes = TDesktopModes();
    fs::copy(SampleFolder(), folder_.Path(), fs::copy_options::recursive);
    const fs::path entry = folder_.Path() / GetParam().file;
    fs::remove(entry);
    fs::create_directories(entry.parent_path());
    if (GetParam().damage == TDamage::Folder)
      fs::create_directory(entry);
    else
      fs::create_symlink(folder_.Path() / "nothing-here", entry);
    Application->ExeName = folder_.Folder() + "client";
    Form1 = new TForm1;
  }

  // The start as the program runs it once the start-up windows are gone:
  // the main window and its loader. (The cut table, which the program reads
  // before any window, has its own test.)
  void Start() {
    Form1->FormCreate();
    if (Form1->LoadingThread) Form1->LoadingThread->WaitFor();
    // The loader's end reaches the main thread after anything it reported.
    Application->ProcessMessagesUntil([] { return !Form1->Loading(); }, StartWaitMs);
  }

  bool ReachedTheServerList() const {
    return !Application->Terminated() && Px_SelectServer && Px_SelectServer->Visible &&
           Form1->DXTimer1->Enabled();
  }

  // A message box whose text names the damaged file, and the program ended.
  bool ToldTheFile() const {
    const std::string name = fs::path(GetParam().file).filename();
    for (const std::string& text : dialogs_.Texts())
      if (text.find(name) != std::string::npos) return Application->Terminated();
    return false;
  }
};

TEST_P(DamagedGameFolder, ReadsAsMissingOrNamesTheFile) {
  const DamageCase& c = GetParam();
  // What stops the main window's creation reaches the application's handler
  // before the box says why.
  std::optional<ExpectSwallowed> stopped;
  if (c.file.starts_with("pic/LogPic") || c.file == "Setup.ini")
    stopped.emplace("TForm1::HandleExcepts", 1);
  Start();
  switch (c.outcome) {
    case TOutcome::ServerList:
      EXPECT_TRUE(ReachedTheServerList());
      break;
    case TOutcome::Message:
      EXPECT_TRUE(ToldTheFile()) << testing::PrintToString(dialogs_.Texts());
      break;
    case TOutcome::Either:
      EXPECT_TRUE(ReachedTheServerList() || ToldTheFile())
          << testing::PrintToString(dialogs_.Texts());
      break;
  }
  if (c.file.starts_with("cursor/")) {
    // The standard arrow stands for each cursor of the file that cannot be
    // read; the others are there.
    ASSERT_TRUE(GameCursor);
    for (int32_t n = 1; n <= CursorCount; ++n) {
      const bool damaged = "cursor/" + ExtractFileName(CursorFiles[size_t(n)]) == c.file;
      EXPECT_EQ(GameCursor->Cursors[size_t(n)].has_value(), !damaged) << "cursor " << n;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EachStartFile, DamagedGameFolder, ::testing::ValuesIn(Cases()),
                         [](const auto& info) {
                           std::string name = info.param.file;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name +
                                  (info.param.damage == TDamage::Folder ? "_folder" : "_link");
                         });

}  // namespace
