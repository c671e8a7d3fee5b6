#pragma once
// A file of a fuzz run served from memory at the path its reader opens
// (ServeFile, platform/files.h): each input's bytes are handed over as the
// whole file, and nothing is written to disk. The folder of the paths need
// not exist.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"

// The folder the fuzz runs' served files lie in, with a trailing separator.
inline const std::string FuzzFolder = "/fuzz-served/";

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
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};
