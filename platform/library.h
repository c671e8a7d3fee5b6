#pragma once
// Loading a shared library by name, looked for beside the program first.
#include <string>

class TSharedLibrary {
 public:
  TSharedLibrary() = default;
  ~TSharedLibrary();
  TSharedLibrary(const TSharedLibrary&) = delete;
  TSharedLibrary& operator=(const TSharedLibrary&) = delete;

  // Tries AppPath + name first, then the system's search. False when neither loads.
  // A file the program has already loaded (one it links) is not opened again
  // until a symbol is asked of it: opening waits for any other thread's load
  // of a library to end, however long that takes.
  bool Load(const std::string& name);
  void Free();
  bool Loaded() const { return handle_ != nullptr || !loadedPath_.empty(); }
  void* Symbol(const std::string& name);
  const std::string& Error() const { return error_; }

 private:
  void* handle_ = nullptr;
  std::string loadedPath_;  // a file already in the program, opened on first use
  std::string error_;
};
