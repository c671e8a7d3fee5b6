// Arbitrary bytes as one of the text files the client reads at start and
// around the server list (the first byte picks it): Setup.ini through its
// INI reader, SERVER.INI and user\save.dat through the server choice
// window's show, Server.ini through the cross-server look-ups,
// menu\skins\Skins.Flst through the skin window, Sinfo.txt and the
// agreement files (txt\AgreeT.dat scrambled, txt\AgreeT.txt as lines)
// through the agreement window, any file as a string list of key=value
// lines, txt\Officer.dat (scrambled) through the officer posts window, and mp3s\Winamp.bm
// through the music player's list. No crash, and what each reader keeps stays parallel and
// bounded. The files are served from memory; the windows are made once.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "core/cross_server.h"
#include "core/select_server.h"
#include "core/settings.h"
#include "core/startup_info.h"
#include "core/startup_windows.h"
#include "hud/mp3_player_form.h"
#include "hud/officer_view.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/ini_file.h"
#include "platform/string_list.h"
#include "tests/fuzz/run_flags.h"
#include "tests/fuzz/served_file.h"
#include "ui/select_text.h"
#include "ui/skin_select_form.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

// The program folder: the run's own folder with two skin folders, which
// the skin list's lines must name to be kept; every file the readers open
// is served in it.
std::string MakeGameFolder() {
  std::filesystem::create_directories(FuzzFolder + "menu/skins/Blue");
  std::filesystem::create_directories(FuzzFolder + "menu/skins/Red");
  SetAppPath(FuzzFolder);
  return FuzzFolder;
}

struct TGame {
  TGame() {
    Application = new TApplication;
    Px_SelectServer = new TPx_SelectServer;
    Px_SkinSelectForm = new TPx_SkinSelectForm;
    Agreement = new TForm3;
    Officers = new TYm_OfficerView;
    Player = new TPx_Mp3PlayerForm;
    TrackA.Serve(std::vector<uint8_t>(64, 0));
    TrackB.Serve(std::vector<uint8_t>(64, 0));
  }
  std::string folder = MakeGameFolder();
  TForm3* Agreement = nullptr;
  TYm_OfficerView* Officers = nullptr;
  TPx_Mp3PlayerForm* Player = nullptr;
  TServedFile Setup{AppPath + "Setup.ini"}, Servers{AppPath + "SERVER.INI"},
      Save{AppPath + "user\\save.dat"}, CrossServers{AppPath + "Server.ini"},
      Skins{AppPath + "menu\\skins\\Skins.Flst"}, Sinfo{AppPath + "Sinfo.txt"},
      AgreeDat{AppPath + "txt\\AgreeT.dat"}, AgreeTxt{AppPath + "txt\\AgreeT.txt"},
      OfficerDat{AppPath + "txt\\Officer.dat"}, PlayList{AppPath + "mp3s\\Winamp.bm"},
      // The two tracks a play list may name (by these relative names).
      TrackA{"mp3s\\a.mp3"}, TrackB{"mp3s\\b.mp3"};
};

std::vector<uint8_t> Bytes(const std::string& text) {
  return std::vector<uint8_t>(text.begin(), text.end());
}

void SetupIni(TGame& game, const uint8_t* data, size_t size) {
  game.Setup.Serve(data, size);
  ClientSettings.Load();
  Check(ClientSettings.GamePort >= 1 && ClientSettings.StatusPort >= 1);
  const TIniFile ini(game.Setup.Path());
  for (const std::string& ident : ini.ReadSection("System"))
    Check(ini.ValueExists("system", ident));
  ini.ReadInteger("System", "WireKey", 7);
  ini.ReadBool("System", "Missing", true);
  ClientSettings = TClientSettings();
}

void ServerList(TGame& game, bool listFromInput, const uint8_t* data, size_t size) {
  static const std::string servers = [] {
    std::string text;
    for (int i = 1; i <= 24; ++i)
      text += std::to_string(i) + ".Server*10.0.0." + std::to_string(i) + "\r\n";
    return text;
  }();
  if (listFromInput) {
    game.Servers.Serve(data, size);
    game.Save.Serve(Bytes("TopLine=3\r\n"));
  } else {
    game.Servers.Serve(Bytes(servers));
    game.Save.Serve(data, size);
  }
  TPx_SelectServer& w = *Px_SelectServer;
  w.Show();
  Check(size_t(w.ServerList->GetCount()) == w.AddressList.size());
  Check(w.LoadCount() == w.ServerList->GetCount());
  Check(w.TopLine >= 0 && (w.TopLine == 0 || w.TopLine <= w.ServerList->GetCount()));
  w.Visible = false;
}

void CrossServers(TGame& game, const uint8_t* data, size_t size) {
  game.CrossServers.Serve(data, size);
  const int32_t number = size > 0 ? data[size - 1] : 90;
  // A considered line whose number is not one fails the look-up with the
  // conversion error, which the message's caller records.
  for (int32_t field : {0, 1, 2}) {
    try {
      ReadServerIni(number, field);
    } catch (const std::invalid_argument&) {
    }
  }
}

void SkinList(TGame& game, const uint8_t* data, size_t size) {
  game.Skins.Serve(data, size);
  TPx_SkinSelectForm& w = *Px_SkinSelectForm;
  w.LoadSkinList(game.Skins.Path());
  Check(w.SkinFolders.size() == w.SkinColours.size());
  Check(size_t(w.SkinList->GetCount()) == w.SkinFolders.size());
  w.SkinList->Clear();
  w.SkinFolders.clear();
  w.SkinColours.clear();
}

// Sinfo.txt, then the agreement file its presence chooses.
void AgreementFiles(TGame& game, uint8_t which, const uint8_t* data, size_t size) {
  const std::vector<uint8_t> windowed = Bytes("WindowScreen\r\nSim\r\n");
  ServeFile(game.AgreeDat.Path(), nullptr);
  ServeFile(game.AgreeTxt.Path(), nullptr);
  if (which == 0) {
    game.Sinfo.Serve(data, size);
    const TStartupInfo info = ReadStartupInfo(AppPath);
    Check(info.Exists && info.Line1.find('\n') == std::string::npos);
  } else {
    game.Sinfo.Serve(windowed);
    (which == 1 ? game.AgreeDat : game.AgreeTxt).Serve(data, size);
  }
  game.Agreement->FormCreate();
}

void StringList(const uint8_t* data, size_t size) {
  TStringList lines;
  lines.SetText(std::string(reinterpret_cast<const char*>(data), size));
  for (int i = 0; i < lines.Count() && i < 8; ++i) {
    const std::string name = lines.Name(i);
    Check(lines.IndexOfName(name) <= i);
    lines.Value(name);
    lines.ValueFromIndex(i);
  }
  lines.SetValue("TopLine", "5");
  Check(lines.Value("topline") == "5");
}

// Every officer kept within its lengths, and a bit for each in the held set.
void OfficerFile(TGame& game, const uint8_t* data, size_t size) {
  game.OfficerDat.Serve(data, size);
  game.Officers->LoadPosts();
  const TYm_OfficerView& v = *game.Officers;
  Check(v.HeldBits.size() == v.Records.size() / 8 + 1);
  for (const TOfficerRecord& r : v.Records)
    Check(r.Name.size() <= TYm_OfficerView::NameLength &&
          r.Description.size() <= TYm_OfficerView::DescriptionLength);
}

// The play list's pairs: each listed file once (a second reading adds nothing), the lists
// parallel, each title cut to its shown length.
void PlayListFile(TGame& game, const uint8_t* data, size_t size) {
  game.PlayList.Serve(data, size);
  TPx_Mp3PlayerForm& w = *game.Player;
  w.ClearLists();
  w.LoadPlayList(game.PlayList.Path());
  const size_t first = w.Paths.size();
  if (first != 0) w.LoadPlayList(game.PlayList.Path());
  Check(w.Paths.size() == first && w.Titles.size() == w.Paths.size() &&
        w.Artists.size() == w.Paths.size() && w.TrackList.Lines.size() == w.Paths.size() &&
        w.TrackList.Colors.size() == w.Paths.size());
  for (const std::string& line : w.TrackList.Lines)
    Check(line.size() <= TPx_Mp3PlayerForm::ShownTitle);
}

}  // namespace

// The windows and their lists live across the inputs, each input's text
// is taken apart into many small strings (lines, keys, names), and each
// damaged officer file names itself on standard error.
extern "C" const char* __asan_default_options() {
  return LeanAllocatorOptions;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  StartRunsWith(argc, argv, {"-detect_leaks=0", "-close_fd_mask=2"});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TGame game;
  if (size == 0) return 0;
  const uint8_t which = data[0] % 11;
  ++data;
  --size;
  switch (which) {
    case 0:
      SetupIni(game, data, size);
      break;
    case 1:
    case 2:
      ServerList(game, which == 1, data, size);
      break;
    case 3:
      CrossServers(game, data, size);
      break;
    case 4:
      SkinList(game, data, size);
      break;
    case 5:
    case 6:
    case 7:
      AgreementFiles(game, uint8_t(which - 5), data, size);
      break;
    case 8:
      StringList(data, size);
      break;
    case 9:
      OfficerFile(game, data, size);
      break;
    default:
      PlayListFile(game, data, size);
      break;
  }
  DialogRecorder().Clear();
  return 0;
}
