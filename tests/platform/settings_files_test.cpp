/*
 * Pins down what the settings readers answer and the exact bytes they write back. A test first
 * lays a file into a ProgramFolder, then opens it under AppPath, often with other letter case or a
 * backslash in the name, and compares the answers; the writing tests also compare the whole file
 * afterwards. The TIniFile tests cover lookups, edits in place, the one parse an object answers
 * from and lines too long for the parser. The last test does the same for TStringList.
 */
#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/string_list.h"
#include "tools/program_folder.h"

namespace {

TEST(IniFile, ReadsSectionsAndKeysWithoutCase) {
  ProgramFolder game;
  game.Write("Setup.ini",
             "; status service\r\n[System]\r\nLightAddress=10.0.0.5\r\nGamePort = 7000\r\n"
             "Bad=12x\r\n[Other]\r\nLightAddress=nope\r\n");
  TIniFile ini(AppPath + "setup.INI");
  EXPECT_EQ(ini.ReadString("system", "lightaddress", "d"), "10.0.0.5");
  EXPECT_EQ(ini.ReadString("System", "Missing", "d"), "d");
  EXPECT_EQ(ini.ReadInteger("System", "GamePort", 6414), 7000);
  // "12x" is not a number as a whole, so the default 5 comes back and not the leading 12.
  EXPECT_EQ(ini.ReadInteger("System", "Bad", 5), 5);
  EXPECT_EQ(ini.ReadInteger("System", "Missing", 6416), 6416);
  EXPECT_TRUE(ini.SectionExists("OTHER"));
  EXPECT_FALSE(ini.SectionExists("Nope"));
  EXPECT_EQ(ini.ReadSection("System"),
            (std::vector<std::string>{"LightAddress", "GamePort", "Bad"}));

  TIniFile missing(AppPath + "none.ini");
  EXPECT_EQ(missing.ReadString("System", "LightAddress", "def"), "def");
}

TEST(IniFile, WritesKeepTheRestOfTheFile) {
  ProgramFolder game;
  game.Write("user/save.ini", "; keep me\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
  TIniFile ini(AppPath + "user\\save.ini");
  ini.WriteString("A", "x", "10");
  ini.WriteInteger("A", "z", 3);
  ini.WriteString("C", "w", "new");
  EXPECT_EQ(ini.ReadInteger("A", "x", 0), 10);
  EXPECT_EQ(ini.ReadInteger("A", "z", 0), 3);
  EXPECT_EQ(ini.ReadInteger("B", "y", 0), 2);
  EXPECT_EQ(ini.ReadString("C", "w", ""), "new");
  // The changed x stays on its line, the new z goes under the last key of [A] ahead of the blank
  // line, and the new section [C] is added at the end after a blank line of its own.
  EXPECT_EQ(game.Read("user/save.ini"),
            "; keep me\r\n[A]\r\nx=10\r\nz=3\r\n\r\n[B]\r\ny=2\r\n\r\n[C]\r\nw=new\r\n");
}

TEST(IniFile, TheFileIsParsedOnceAndWritesKeepTheParseInStep) {
  ProgramFolder game;
  game.Write("Setup.ini", "[System]\r\nWireKey=17\r\n");
  TIniFile ini(AppPath + "Setup.ini");
  // Someone else changes the file: this object answers from its one parse.
  game.Write("Setup.ini", "[System]\r\nWireKey=99\r\nLater=1\r\n");
  // No value was read before the file changed, so the 17 shows that the constructor does the
  // parse.
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(ini.ReadInteger("System", "WireKey", 0), 17);
  EXPECT_FALSE(ini.ValueExists("System", "Later"));
  EXPECT_EQ(TIniFile(AppPath + "Setup.ini").ReadInteger("System", "WireKey", 0), 99);

  // A write rewrites the file as it is now and answers from what it wrote.
  ini.WriteInteger("System", "WireKey", 5);
  EXPECT_EQ(ini.ReadInteger("System", "WireKey", 0), 5);
  EXPECT_TRUE(ini.ValueExists("System", "Later"));
  EXPECT_EQ(game.Read("Setup.ini"), "[System]\r\nWireKey=5\r\nLater=1\r\n");
}

TEST(IniFile, ALongLineIsRefusedWholeNeverReadAsTwo) {
  // The parser's buffer takes 199 characters of a line; the rest of a longer
  // one must not become a line of its own.
  const std::string upToTheCut(194, 'x');  // after "Note="
  struct Case {
    const char* name;
    std::string value;
  };
  // "Note=" and the 194 x fill the 199 characters, so each tail begins just where the buffer ends
  // and would look like a fresh line to a parser that went on reading there.
  const Case cases[] = {
      {"tail_sets_a_key", upToTheCut + "WireKey=17 ;" + std::string(89, 'z')},  // 300 characters
      {"tail_opens_a_section", upToTheCut + "[Other]"},
      {"tail_at_every_cut",
       [&] {
         std::string v = upToTheCut;
         // Each piece is 10 + 189 = 199 characters, so every further bufferful would begin with
         // WireKey=17 again.
         for (int i = 0; i < 500; ++i) v += "WireKey=17" + std::string(189, 'y');
         return v;
       }()},
  };
  for (const Case& c : cases) {
    ProgramFolder game;
    const std::string longest(199 - 6, 's');  // "Short=" and it fill the buffer
    game.Write("Setup.ini", "[System]\r\nBefore=1\r\nNote=" + c.value +
                                "\r\nAfter=2\r\nShort=" + longest + "\r\n");
    const TIniFile ini(AppPath + "Setup.ini");
    EXPECT_FALSE(ini.ValueExists("System", "WireKey")) << c.name;
    EXPECT_FALSE(ini.SectionExists("Other")) << c.name;
    // The long line is dropped with its key; Note is not kept with a shortened value.
    EXPECT_FALSE(ini.ValueExists("System", "Note")) << c.name;
    EXPECT_EQ(ini.ReadSection("System"), (std::vector<std::string>{"Before", "After", "Short"}))
        << c.name;
    EXPECT_EQ(ini.ReadInteger("System", "After", 0), 2) << c.name;
    EXPECT_EQ(ini.ReadString("System", "Short", ""), longest) << c.name << ": fits, kept whole";
  }
}

TEST(StringList, LinesAndValues) {
  ProgramFolder game;
  game.Write("user/save.dat", "TopLine=3\nName=a=b\r\nlast");
  TStringList list;
  list.LoadFromFile(AppPath + "USER\\save.dat");
  // A line may end in \n, \r\n or the end of the file. A value starts after the first '=', so
  // "Name=a=b" gives "a=b".
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Value("topline"), "3");
  EXPECT_EQ(list.Value("Name"), "a=b");
  EXPECT_EQ(list.Value("none"), "");
  EXPECT_EQ(list[2], "last");
  list.SetValue("TopLine", "7");
  list.SetValue("New", "x");
  list.SaveToFile(AppPath + "user\\save.dat");
  EXPECT_EQ(game.Read("user/save.dat"), "TopLine=7\r\nName=a=b\r\nlast\r\nNew=x\r\n");

  EXPECT_EQ(list.IndexOf("LAST"), 2);
  list.Delete(99);
  list.Delete(0);
  EXPECT_EQ(list.Count(), 3);

  TStringList none;
  EXPECT_THROW(none.LoadFromFile(AppPath + "missing.txt"), EFileError);
}

}  // namespace
