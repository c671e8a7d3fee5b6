#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/files.h"
#include "platform/library.h"
#include "platform/process.h"
#include "tools/program_folder.h"

namespace {

TEST(StartProgram, RunsOnlyFilesOfTheProgramFolderWithoutAShell) {
  ProgramFolder game;
  // The argument would run a command if anything went through a shell.
  game.Write("Update.EXE", "#!/bin/sh\necho \"$1\" > started.txt\n");
  chmod(game.PathOf("Update.EXE").c_str(), 0755);
  ASSERT_TRUE(StartProgram("update.exe", {"a; touch injected"}));
  for (int i = 0; i < 200 && !game.Exists("started.txt"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  for (int i = 0; i < 50 && game.Read("started.txt").empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(game.Read("started.txt"), "a; touch injected\n");
  EXPECT_FALSE(game.Exists("injected"));

  EXPECT_FALSE(StartProgram("Missing.EXE"));
  EXPECT_FALSE(StartProgram("../Update.EXE"));
  EXPECT_FALSE(StartProgram("/bin/true"));
}

TEST(SharedLibrary, LoadsByNameBesideTheProgramFirst) {
  ProgramFolder game;
  TSharedLibrary lib;
  ASSERT_TRUE(lib.Load("libm.so.6")) << lib.Error();
  EXPECT_NE(lib.Symbol("cos"), nullptr);
  EXPECT_EQ(lib.Symbol("no_such_symbol_here"), nullptr);

  TSharedLibrary missing;
  EXPECT_FALSE(missing.Load("libno-such-library.so"));
  EXPECT_FALSE(missing.Error().empty());
  EXPECT_EQ(missing.Symbol("cos"), nullptr);
}

}  // namespace
