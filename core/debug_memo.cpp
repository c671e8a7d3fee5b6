#include "core/debug_memo.h"

#include "core/main_window.h"

bool AddMemoLine(const std::string& line) {
  if (!Form1 || !Form1->Memo1) return false;
  Form1->Memo1->Lines.Add(line);
  return true;
}
