#pragma once
// A folder of a fuzz run's own for the files its readers open by name,
// removed when the run ends. It lies in memory (/dev/shm) where there is
// such a folder: rewriting a file on a disk for every input costs more than
// the reading that is being fuzzed.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

class TScratchFolder {
 public:
  explicit TScratchFolder(const std::string& prefix) {
    std::error_code ec;
    std::filesystem::path base = "/dev/shm";
    if (!std::filesystem::is_directory(base, ec)) base = std::filesystem::temp_directory_path();
    std::random_device rd;
    const std::filesystem::path p =
        base / (prefix + "-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(p);
    Path = p.string() + "/";
  }
  ~TScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(Path, ec);
  }
  TScratchFolder(const TScratchFolder&) = delete;
  TScratchFolder& operator=(const TScratchFolder&) = delete;

  // Writes name in the folder and gives its path.
  std::string Write(const std::string& name, const uint8_t* data, size_t size) const {
    const std::string path = Path + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    return path;
  }

  std::string Path;  // with a trailing slash
};
