#pragma once
// A file of a fuzz run served from memory at the path its reader opens
// (ServeFile, platform/files.h): each input's bytes are handed over as the
// whole file, and nothing is written to disk for them.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/files.h"

// A folder of the run's own, made at start and removed at its end. The
// served files lie in it; what the client itself writes as it goes (the
// server list's place, a received emblem, a map's explored cells) lands in
// it too, rather than in the working folder or the root of the disk.
class TScratchFolder {
 public:
  TScratchFolder() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("fuzz-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TScratchFolder(const TScratchFolder&) = delete;
  TScratchFolder& operator=(const TScratchFolder&) = delete;
  // With a trailing separator.
  std::string Path() const { return path_.string() + "/"; }

 private:
  std::filesystem::path path_;
};

inline const TScratchFolder FuzzScratch;
// The folder the fuzz runs' served files lie in, with a trailing separator.
inline const std::string FuzzFolder = FuzzScratch.Path();

class TServedFile {
 public:
  explicit TServedFile(std::string path) : path_(std::move(path)) {}
  ~TServedFile() { ServeFile(path_, nullptr); }
  TServedFile(const TServedFile&) = delete;
  TServedFile& operator=(const TServedFile&) = delete;

  // The bytes as the whole file; gives its path.
  const std::string& Serve(const uint8_t* data, size_t size) {
    ServeFile(path_, std::make_shared<const std::vector<uint8_t>>(data, data + size));
    return path_;
  }
  const std::string& Serve(const std::vector<uint8_t>& bytes) {
    return Serve(bytes.data(), bytes.size());
  }
  // Bytes made for this file alone are served without a copy.
  const std::string& Serve(std::vector<uint8_t>&& bytes) {
    ServeFile(path_, std::make_shared<const std::vector<uint8_t>>(std::move(bytes)));
    return path_;
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};
