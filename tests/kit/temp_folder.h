#pragma once
// A folder of its own for one test, removed with everything in it at the end.
#include <filesystem>
#include <string>

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // The folder with a trailing slash, as a program folder is kept.
  std::string Folder() const { return path_.string() + "/"; }

  // Writes bytes to a file under the folder (relative path with slashes).
  void Write(const std::string& relative, const std::string& bytes) const;
  bool Exists(const std::string& relative) const;

 private:
  std::filesystem::path path_;
};
