#pragma once
// Loading a shared library the way a program would, by name, and listing the
// names a library file exports.
#include <string>
#include <vector>

class LoadedLibrary {
 public:
  // dlopen with the name as given: a bare name goes through the system's search.
  explicit LoadedLibrary(const std::string& name);
  ~LoadedLibrary();
  LoadedLibrary(const LoadedLibrary&) = delete;
  LoadedLibrary& operator=(const LoadedLibrary&) = delete;

  bool Loaded() const { return handle_ != nullptr; }
  const std::string& Error() const { return error_; }
  // Null when the library has no such symbol.
  void* Symbol(const std::string& name) const;

 private:
  void* handle_ = nullptr;
  std::string error_;
};

// The defined dynamic symbols of a library file (nm -D --defined-only), sorted.
// Empty when nm cannot be run.
std::vector<std::string> DefinedDynamicSymbols(const std::string& path);
