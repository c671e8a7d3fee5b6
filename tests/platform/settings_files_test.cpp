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
  EXPECT_EQ(game.Read("user/save.ini"),
            "; keep me\r\n[A]\r\nx=10\r\nz=3\r\n\r\n[B]\r\ny=2\r\n\r\n[C]\r\nw=new\r\n");
}

TEST(StringList, LinesAndValues) {
  ProgramFolder game;
  game.Write("user/save.dat", "TopLine=3\nName=a=b\r\nlast");
  TStringList list;
  list.LoadFromFile(AppPath + "USER\\save.dat");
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
