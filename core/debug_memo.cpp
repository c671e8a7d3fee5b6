/*
 * Passes diagnostic lines to the main window's memo and to standard error; a line still reaches
 * standard error when no memo exists.
 */
#include "core/debug_memo.h"

#include <cstdio>

#include "core/main_window.h"
#include "platform/files.h"

bool AddMemoLine(const std::string& line) {
  if (!Form1 || !Form1->Memo1) return false;
  Form1->Memo1->Lines.Add(line);
  return true;
}

void AddDiagnosticLine(const std::string& line) {
  AddMemoLine(line);
  std::fprintf(stderr, "%s\n", line.c_str());
}

void NoteDamagedFile(const std::string& path, const std::string& what, uint64_t offset) {
  AddDiagnosticLine(ResolvePath(path) + ": " + what + " damaged at offset " +
                    std::to_string(offset));
}
