#pragma once
// Trole_show: one character animation set, made from the file pair
// jma\<name>.jma and .jxa with its set number; further pairs are merged into
// it by name, each replacing the actions of the same id.
#include <cstdint>
#include <string>
#include <vector>

// Not built yet: reading the animation files and drawing from them; the set keeps its name, its
// number and the names of the files merged into it, and draws nothing.
class Trole_show {
 public:
  Trole_show(const std::string& Name, int32_t SetNumber) : Name(Name), SetNumber(SetNumber) {}
  virtual ~Trole_show() = default;
  Trole_show(const Trole_show&) = delete;
  Trole_show& operator=(const Trole_show&) = delete;

  std::string Name;
  int32_t SetNumber = 0;
  std::vector<std::string> AddedFiles;
  void AddFile(const std::string& FileName) { AddedFiles.push_back(FileName); }
};
