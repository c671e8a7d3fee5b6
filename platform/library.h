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
  bool Load(const std::string& name);
  void Free();
  bool Loaded() const { return handle_ != nullptr; }
  void* Symbol(const std::string& name) const;
  const std::string& Error() const { return error_; }

 private:
  void* handle_ = nullptr;
  std::string error_;
};
