#include "platform/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tools/program_folder.h"

namespace {

TEST(ResolvePath, MatchesEachComponentWithoutCase) {
  ProgramFolder game;
  game.Write("Data/Item.Dat", "items");
  game.Write("pic/Menu/Btn_Close.bmp", "b");

  struct Case {
    const char* asked;
    const char* found;  // relative to the game folder; nullptr: not found
  };
  const Case cases[] = {
      {"Data\\Item.Dat", "Data/Item.Dat"},   {"DATA\\ITEM.DAT", "Data/Item.Dat"},
      {"data/item.dat", "Data/Item.Dat"},    {"Pic\\menu\\btn_close.BMP", "pic/Menu/Btn_Close.bmp"},
      {"Data\\\\Item.Dat", "Data/Item.Dat"}, {"Data\\Missing.Dat", nullptr},
      {"Nope\\Item.Dat", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    const std::string resolved = ResolvePath(AppPath + c.asked);
    if (c.found) {
      EXPECT_EQ(resolved, game.Root() + "/" + c.found);
      EXPECT_TRUE(FileExists(AppPath + c.asked));
    } else {
      EXPECT_FALSE(FileExists(AppPath + c.asked));
      EXPECT_EQ(resolved.find('\\'), std::string::npos);
    }
  }
}

// The path is joined by single slashes before any look-up: the top of the file system, a
// trailing separator and a name missing right under the top come back as written.
TEST(ResolvePath, TheTopAndTrailingSeparatorsComeBackAsWritten) {
  ProgramFolder game;
  game.MakeFolder("Data");
  EXPECT_EQ(ResolvePath("/"), "/");
  EXPECT_EQ(ResolvePath("\\"), "/");
  EXPECT_EQ(ResolvePath(AppPath + "data\\"), game.Root() + "/Data");
  EXPECT_EQ(ResolvePath("\\files-test-no-such-entry"), "/files-test-no-such-entry");
  EXPECT_FALSE(FileExists("/files-test-no-such-entry"));
}

TEST(ResolvePath, KeepsTheCaseOfComponentsThatDoNotExistYet) {
  ProgramFolder game;
  game.MakeFolder("user");
  EXPECT_EQ(ResolvePath(AppPath + "USER\\NewFile.txt"), game.Root() + "/user/NewFile.txt");
  EXPECT_TRUE(WriteWholeFile(AppPath + "USER\\NewFile.txt", "x"));
  EXPECT_TRUE(game.Exists("user/NewFile.txt"));
}

// The names of a folder are remembered between look-ups; what another
// program or this one changes in the folder meanwhile must show at once.
TEST(ResolvePath, SeesEachChangeOfAFolderAtTheNextLookUp) {
  ProgramFolder game;
  game.MakeFolder("skin");
  const std::string asked = AppPath + "skin\\Btn.bmp";
  const std::string root = game.Root();
  EXPECT_EQ(ResolvePath(asked), root + "/skin/Btn.bmp");
  EXPECT_FALSE(FileExists(asked));

  game.Write("skin/BTN.BMP", "a");
  EXPECT_EQ(ResolvePath(asked), root + "/skin/BTN.BMP");
  EXPECT_TRUE(FileExists(asked));

  std::filesystem::rename(root + "/skin/BTN.BMP", root + "/skin/btn.Bmp");
  EXPECT_EQ(ResolvePath(asked), root + "/skin/btn.Bmp");

  std::filesystem::remove(root + "/skin/btn.Bmp");
  EXPECT_EQ(ResolvePath(asked), root + "/skin/Btn.bmp");
  EXPECT_FALSE(FileExists(asked));

  // Missing once, then there under the very case asked, then gone again.
  game.Write("skin/Btn.bmp", "c");
  EXPECT_TRUE(FileExists(asked));
  std::filesystem::remove(root + "/skin/Btn.bmp");
  EXPECT_FALSE(FileExists(asked));

  // The folder itself replaced by one of another case, holding the file.
  game.Write("skin/other.bmp", "o");
  EXPECT_EQ(ResolvePath(AppPath + "skin\\OTHER.BMP"), root + "/skin/other.bmp");
  std::filesystem::remove_all(root + "/skin");
  game.Write("Skin/bTn.bmp", "b");
  EXPECT_EQ(ResolvePath(asked), root + "/Skin/bTn.bmp");
  EXPECT_EQ(ResolvePath(AppPath + "skin\\OTHER.BMP"), root + "/Skin/OTHER.BMP");

  // A folder replaced under the same name by another, made elsewhere and moved in.
  game.Write("new/BTN.bmp", "n");
  std::filesystem::remove_all(root + "/Skin");
  std::filesystem::rename(root + "/new", root + "/Skin");
  EXPECT_EQ(ResolvePath(asked), root + "/Skin/BTN.bmp");
  EXPECT_EQ(game.Read("Skin/BTN.bmp"), "n");
}

// Paths relative to the working folder name what it holds now.
TEST(ResolvePath, RelativePathsFollowTheWorkingFolder) {
  ProgramFolder one;
  one.Write("Data/A.txt", "1");
  ProgramFolder two;
  two.Write("Data/a.TXT", "2");
  const std::filesystem::path saved = std::filesystem::current_path();
  std::filesystem::current_path(one.Root());
  EXPECT_EQ(ResolvePath("data\\a.txt"), "Data/A.txt");
  EXPECT_EQ(ResolvePath("a.Txt"), "a.Txt");
  std::filesystem::current_path(two.Root());
  EXPECT_EQ(ResolvePath("data\\a.txt"), "Data/a.TXT");
  std::filesystem::current_path(saved);
}

TEST(ContainedPath, RefusesNamesThatLeaveTheProgramFolder) {
  ProgramFolder game;
  struct Case {
    const char* relative;
    bool inside;
  };
  const Case cases[] = {
      {"sty\\scene1.sty", true},     {"a\\..\\b.txt", true},    {".\\x", true},
      {"..\\secret", false},         {"a\\..\\..\\b", false},   {"/etc/passwd", false},
      {"\\Windows\\win.ini", false}, {"C:\\boot.ini", false},   {"", false},
      {"a/../../b", false},          {"photo\\0101.bmp", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.relative);
    const std::string p = ContainedPath(c.relative);
    EXPECT_EQ(!p.empty(), c.inside);
    if (c.inside) {
      EXPECT_EQ(p, AppPath + c.relative);
    }
  }
}

TEST(AppPath, IsTheProgramFolderWithATrailingBackslash) {
  const std::string saved = AppPath;
  SetAppPathFromExe("/opt/game/client");
  EXPECT_EQ(AppPath, "/opt/game\\");
  EXPECT_EQ(ResolvePath(AppPath + "Data\\Item.Dat"), "/opt/game/Data/Item.Dat");
  AppPath = saved;
}

TEST(Files, WholeFileRoundTripAndPathPieces) {
  ProgramFolder game;
  std::vector<uint8_t> bytes{0, 1, 2, 255};
  ASSERT_TRUE(ForceDirectories(AppPath + "Data"));
  ASSERT_TRUE(WriteWholeFile(AppPath + "Data\\x.bin", bytes.data(), bytes.size()));
  std::vector<uint8_t> back;
  ASSERT_TRUE(ReadWholeFile(AppPath + "data\\X.BIN", back));
  EXPECT_EQ(back, bytes);
  EXPECT_EQ(FileSize(AppPath + "Data\\x.bin"), 4);
  EXPECT_EQ(FileSize(AppPath + "Data\\none"), -1);
  EXPECT_FALSE(ReadWholeFile(AppPath + "Data\\none", back));

  game.Write("pic/a.Bmg", "");
  game.Write("pic/b.bmg", "");
  game.Write("pic/c.jmg", "");
  EXPECT_EQ(ListFiles(AppPath + "PIC", "*.bmg"), (std::vector<std::string>{"a.Bmg", "b.bmg"}));

  EXPECT_EQ(ExtractFilePath("a\\b\\c.dat"), "a\\b\\");
  EXPECT_EQ(ExtractFileName("a\\b/c.dat"), "c.dat");
  EXPECT_EQ(ExtractFileExt("a\\b.c\\d.Dat"), ".Dat");
  EXPECT_EQ(ChangeFileExt("x\\y.dat", ".txt"), "x\\y.txt");
}

TEST(FileReader, ReadsPiecesWherePacksAndMapsKeepThem) {
  ProgramFolder game;
  game.Write("Data/Ground.MMG", "0123456789");
  FileReader file(AppPath + "data\\ground.mmg");
  ASSERT_TRUE(file.IsOpen());
  EXPECT_EQ(file.Size(), 10u);
  struct Case {
    uint64_t offset;
    size_t size;
    std::string expected;  // what is there: short at the end
  };
  const Case cases[] = {
      {0, 3, "012"},        {8, 2, "89"}, {8, 5, "89"}, {10, 4, ""}, {uint64_t(1) << 63, 4, ""},
      {~uint64_t(0), 4, ""}};
  for (const Case& c : cases) {
    std::string got(c.size, '?');
    got.resize(file.ReadAt(c.offset, got.data(), c.size));
    EXPECT_EQ(got, c.expected) << c.offset << "+" << c.size;
  }

  FileReader moved = std::move(file);
  EXPECT_FALSE(file.IsOpen());
  char byte = 0;
  EXPECT_EQ(file.ReadAt(0, &byte, 1), 0u);
  EXPECT_EQ(moved.ReadAt(4, &byte, 1), 1u);
  EXPECT_EQ(byte, '4');

  EXPECT_FALSE(FileReader(AppPath + "Data\\none").IsOpen());
  EXPECT_FALSE(FileReader(AppPath + "Data").IsOpen());  // a folder is no file
}

// A folder or a link to nothing where a game file belongs reads as missing
// through every whole-file reader, and is still told apart from nothing.
TEST(Files, AFolderOrALinkToNothingReadsAsAMissingFile) {
  ProgramFolder game;
  game.MakeFolder("dat/cuts.dat");
  std::filesystem::create_symlink(game.PathOf("nowhere"), game.PathOf("Setup.ini"));
  game.Write("Sinfo.txt", "x");
  std::filesystem::create_symlink(game.PathOf("Sinfo.txt"), game.PathOf("linked.txt"));
  struct Case {
    const char* file;
    bool readable;
  };
  for (const Case& c : {Case{"dat\\cuts.dat", false}, Case{"setup.ini", false},
                        Case{"linked.txt", true}, Case{"absent.dat", false}}) {
    SCOPED_TRACE(c.file);
    const std::string path = AppPath + c.file;
    std::vector<uint8_t> bytes{1, 2};
    std::string text = "before";
    EXPECT_EQ(ReadWholeFile(path, bytes), c.readable);
    EXPECT_EQ(ReadWholeFile(path, text), c.readable);
    EXPECT_EQ(FileExists(path), c.readable);
    EXPECT_EQ(FileReader(path).IsOpen(), c.readable);
    EXPECT_EQ(EntryExists(path), std::string(c.file) != "absent.dat");
    if (c.readable) {
      EXPECT_EQ(text, "x");
    }
  }
  const std::string message = FileOpenError(AppPath + "setup.ini").what();
  EXPECT_EQ(message, "Cannot open file \"" + game.PathOf("Setup.ini") + "\"");
}

}  // namespace

// A file served from memory is what every read of its path finds, whatever
// the separators and the letter case, and the disk's file of that name is
// not read while it is served; a reader opened on it keeps what it opened.
TEST(Files, AServedFileStandsInForTheDisksFile) {
  ProgramFolder game;
  game.Write("Data/Talk.Dat", "on disk");
  auto bytes = std::make_shared<std::vector<uint8_t>>(std::vector<uint8_t>{'m', 'e', 'm'});
  ServeFile(AppPath + "Data\\Talk.Dat", bytes);
  ServeFile(AppPath + "Data\\Only.Dat", bytes);
  std::string text;
  EXPECT_TRUE(ReadWholeFile(AppPath + "data/TALK.dat", text));
  EXPECT_EQ(text, "mem");
  EXPECT_TRUE(FileExists(AppPath + "DATA\\only.dat"));
  EXPECT_TRUE(EntryExists(AppPath + "Data\\Only.Dat"));
  EXPECT_EQ(FileSize(AppPath + "Data\\Only.Dat"), 3);
  EXPECT_FALSE(FileExists(AppPath + "Data\\Other.Dat"));

  FileReader open(AppPath + "Data\\Talk.Dat");
  ASSERT_TRUE(open.IsOpen());
  (*bytes)[0] = 'M';  // changed in place by the holder
  ServeFile(AppPath + "Data\\Talk.Dat",
            std::make_shared<std::vector<uint8_t>>(std::vector<uint8_t>{'n', 'e', 'w', '!'}));
  std::string got(4, '?');
  got.resize(open.ReadAt(0, got.data(), got.size()));
  EXPECT_EQ(got, "Mem");
  EXPECT_TRUE(ReadWholeFile(AppPath + "Data\\Talk.Dat", text));
  EXPECT_EQ(text, "new!");

  ServeFile(AppPath + "Data\\Talk.Dat", nullptr);
  ServeFile(AppPath + "Data\\Only.Dat", nullptr);
  EXPECT_TRUE(ReadWholeFile(AppPath + "Data\\Talk.Dat", text));
  EXPECT_EQ(text, "on disk");
  EXPECT_FALSE(FileExists(AppPath + "Data\\Only.Dat"));
}
