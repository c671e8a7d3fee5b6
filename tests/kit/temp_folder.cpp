/*
 * Makes a freshly named folder under the system's temporary directory and deletes the whole tree
 * when the object ends.
 */
#include "tests/kit/temp_folder.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <random>

TempFolder::TempFolder() {
  static std::atomic<unsigned> counter{0};
  std::random_device rd;
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  // The counter keeps names apart within one process even if the clock reads the same twice.
  path_ = std::filesystem::temp_directory_path() /
          ("client-test-" + std::to_string(rd()) + "-" + std::to_string(stamp) + "-" +
           std::to_string(counter++));
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  // With ec a failed removal does not throw, which would end the process from a destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void TempFolder::Write(const std::string& relative, const std::string& bytes) const {
  const auto file = path_ / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

bool TempFolder::Exists(const std::string& relative) const {
  return std::filesystem::exists(path_ / relative);
}
