/*
 * Gives a test its own folder below the system's temporary directory and points AppPath there
 * while the object lives. The constructor saves the old path before switching, and the destructor
 * puts it back. The file methods resolve their names through PathOf, so they work below that
 * folder.
 */
#include "tools/program_folder.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

#include "platform/files.h"

namespace fs = std::filesystem;

ProgramFolder::ProgramFolder() : oldAppPath_(AppPath) {
  std::random_device rd;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path p = fs::temp_directory_path() / ("game-" + std::to_string(rd()));
    std::error_code ec;
    // True only if the folder was newly made, so an existing one is not taken over and the next
    // attempt tries another number.
    if (fs::create_directory(p, ec)) {
      root_ = p.string();
      break;
    }
  }
  // AppPath is still untouched here, which matters because the destructor does not run after a
  // throwing constructor.
  if (root_.empty()) throw std::runtime_error("cannot make a temporary game folder");
  SetAppPath(root_);
}

ProgramFolder::~ProgramFolder() {
  std::error_code ec;
  // With an error code a failed removal does not throw, so the path below is still restored.
  fs::remove_all(root_, ec);
  AppPath = oldAppPath_;
}

std::string ProgramFolder::PathOf(const std::string& relative) const {
  std::string rel = relative;
  for (char& c : rel)
    if (c == '\\') c = '/';
  return root_ + "/" + rel;
}

void ProgramFolder::Write(const std::string& relative, const std::string& bytes) const {
  const fs::path p = PathOf(relative);
  // Opening a stream does not create missing folders.
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + p.string());
}

void ProgramFolder::Write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
  Write(relative, std::string(bytes.begin(), bytes.end()));
}

void ProgramFolder::MakeFolder(const std::string& relative) const {
  fs::create_directories(PathOf(relative));
}

bool ProgramFolder::Exists(const std::string& relative) const {
  return fs::exists(PathOf(relative));
}

std::string ProgramFolder::Read(const std::string& relative) const {
  // A file that cannot be opened reads as an empty string; Exists tells the two apart.
  std::ifstream in(PathOf(relative), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
