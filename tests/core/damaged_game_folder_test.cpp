// The start in a game folder where one data file is damaged: a folder, a
// link to nothing or a named pipe stands in its place. Nothing crashes and
// nothing waits; the start reaches the server list, or a message box names
// the file and the program ends.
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
#include "tests/kit/built_sample_game.h"
#include "tests/kit/dialog_recorder.h"
#include "tests/kit/main_window_fixture.h"
#include "tests/kit/pipe_guard.h"
#include "tests/kit/swallowed_check.h"
#include "tests/kit/temp_folder.h"
#include "tools/sample_game.h"

namespace {
namespace fs = std::filesystem;

// Generous: a guard against a hang, never a measure of speed.
constexpr uint32_t StartWaitMs = 30000;

enum class TDamage { Folder, DanglingLink, Pipe };

// What the start must come to with the entries damaged.
enum class TOutcome {
  ServerList,  // the server list, whatever the files held
  Message,     // a box naming the file, and the program ends
};

struct DamageCase {
  std::string name;
  std::vector<std::string> files;  // relative, with slashes
  TDamage damage;
  TOutcome outcome;
};
void PrintTo(const DamageCase& c, std::ostream* os) {
  *os << c.name;
}

// The sample game folder, written once.
const fs::path& SampleFolder() {
  static const auto folder = [] {
    auto f = std::make_unique<TempFolder>();
    CopyBuiltSampleGame(f->Path());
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

// The files without which the start cannot go on.
bool Needed(const std::string& file) {
  // A set's own .jma is needed for its header; the extra files a pack level
  // merges may be missing.
  for (const std::string& set : RoleSetNames())
    if (file == "jma/" + set + ".jma") return true;
  return file.starts_with("pic/LogPic") || file == "Setup.ini";
}

// Every file the start reads but the needed ones damaged at once (each
// reads as missing, so none stops the start), and needed ones one by one.
std::vector<DamageCase> Cases() {
  std::vector<std::string> rest(std::begin(AbsentStartFiles), std::end(AbsentStartFiles));
  // The cases are listed as the program starts, in every process of the
  // program: from the built folder, which holds the same files, so that only
  // a process that runs a case copies it.
  for (const auto& entry : fs::recursive_directory_iterator(BuiltSampleGame())) {
    const std::string file = fs::relative(entry.path(), BuiltSampleGame());
    if (entry.is_regular_file() && !Needed(file)) rest.push_back(file);
  }
  std::sort(rest.begin(), rest.end());
  std::vector<DamageCase> cases{
      {"the_others_as_folders", rest, TDamage::Folder, TOutcome::ServerList},
      {"the_others_as_links", rest, TDamage::DanglingLink, TOutcome::ServerList},
      {"the_others_as_pipes", rest, TDamage::Pipe, TOutcome::ServerList}};
  for (const auto& [file, damage] : {std::pair{"jma/001.jma", TDamage::Folder},
                                     {"jma/001w.jma", TDamage::Folder},
                                     {"jma/001w.jma", TDamage::DanglingLink},
                                     {"jma/003kh.jma", TDamage::Folder},
                                     {"pic/LogPic1.jpg", TDamage::Folder},
                                     {"pic/LogPic1.jpg", TDamage::DanglingLink},
                                     {"pic/LogPic6.jpg", TDamage::Folder},
                                     {"Setup.ini", TDamage::Folder},
                                     {"Setup.ini", TDamage::DanglingLink},
                                     {"Setup.ini", TDamage::Pipe}}) {
    const char* kind = damage == TDamage::Folder         ? "_folder"
                       : damage == TDamage::DanglingLink ? "_link"
                                                         : "_pipe";
    std::string name = std::string(file) + kind;
    for (char& ch : name)
      if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    cases.push_back({name, {file}, damage, TOutcome::Message});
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
    for (const std::string& file : GetParam().files) {
      const fs::path entry = folder_.Path() / file;
      fs::remove(entry);
      fs::create_directories(entry.parent_path());
      if (GetParam().damage == TDamage::Folder)
        fs::create_directory(entry);
      else if (GetParam().damage == TDamage::Pipe)
        pipes_.Make(entry);
      else
        fs::create_symlink(folder_.Path() / "nothing-here", entry);
    }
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

  PipeGuard pipes_;

  bool ReachedTheServerList() const {
    return !Application->Terminated() && Px_SelectServer && Px_SelectServer->Visible &&
           Form1->DXTimer1->Enabled();
  }

  // A message box whose text names the damaged file, and the program ended.
  bool ToldTheFile() const {
    const std::string name = fs::path(GetParam().files[0]).filename();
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
  if (c.files[0].starts_with("pic/LogPic") || c.files[0] == "Setup.ini")
    stopped.emplace("TForm1::HandleExcepts", 1);
  Start();
  EXPECT_EQ(pipes_.Freed(), 0) << "the start waited on a pipe";
  if (c.outcome == TOutcome::Message) {
    EXPECT_TRUE(ToldTheFile()) << testing::PrintToString(dialogs_.Texts());
    return;
  }
  EXPECT_TRUE(ReachedTheServerList()) << testing::PrintToString(dialogs_.Texts());
  // The standard arrow stands for every cursor that cannot be read.
  ASSERT_TRUE(GameCursor);
  for (int32_t n = 1; n <= CursorCount; ++n)
    EXPECT_FALSE(GameCursor->Cursors[size_t(n)].has_value()) << "cursor " << n;
}

INSTANTIATE_TEST_SUITE_P(StartFiles, DamagedGameFolder, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
