#pragma once
// A temporary game folder for one test: files are written under the
// Windows-style relative names the game uses ("Data\Item.Dat"), and AppPath
// points at the folder while it lives. Removed with everything in it at the end.
#include <cstdint>
#include <string>
#include <vector>

class ProgramFolder {
 public:
  ProgramFolder();
  ~ProgramFolder();
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;

  // The folder as a Linux path, without a trailing separator.
  const std::string& Root() const { return root_; }
  // Root + relative, separators turned to '/', case kept as written.
  std::string PathOf(const std::string& relative) const;

  void Write(const std::string& relative, const std::string& bytes) const;
  void Write(const std::string& relative, const std::vector<uint8_t>& bytes) const;
  void MakeFolder(const std::string& relative) const;
  bool Exists(const std::string& relative) const;
  std::string Read(const std::string& relative) const;

 private:
  std::string root_;
  std::string oldAppPath_;
};
