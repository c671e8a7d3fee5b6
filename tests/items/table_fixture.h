#pragma once
// A game folder for the table tests that is also the working folder (some
// tables are read from there, others from the program folder), with the
// dialog recorder that takes the tables' message boxes.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/kit/dialog_recorder.h"
#include "tests/kit/scoped_working_folder.h"
#include "tools/program_folder.h"
#include "tools/record_file_writer.h"

class TableTest : public ::testing::Test {
 protected:
  void SetUp() override { working_.emplace(folder_.Root()); }
  void TearDown() override { working_.reset(); }

  // Writes Data\<name> in the folder.
  void Write(const std::string& name, const std::string& bytes) {
    folder_.Write("Data\\" + name, bytes);
  }
  void Write(const std::string& name, const TRecordFileWriter& file) { Write(name, file.Bytes()); }
  // The message boxes shown so far, in UTF-8.
  std::vector<std::string> Messages() const { return dialogs_.Texts(); }

  ProgramFolder folder_;
  ScopedDialogRecorder dialogs_;
  std::optional<ScopedWorkingFolder> working_;
};
