#include "tests/kit/process_memory.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string_view>

namespace {
constexpr uint64_t LargestMapping = uint64_t(1) << 30;
constexpr size_t ChunkBytes = size_t(1) << 20;

// Scans [from, to) of the opened memory file in chunks that overlap by the needle's length.
void ScanMapping(int mem, uint64_t from, uint64_t to, const std::string& bytes, TMemoryFinds& f) {
  std::string chunk;
  const size_t overlap = bytes.size() - 1;
  for (uint64_t at = from; at < to;) {
    const size_t want = size_t(std::min<uint64_t>(ChunkBytes + overlap, to - at));
    chunk.resize(want);
    const ssize_t got = pread(mem, chunk.data(), want, off_t(at));
    if (got <= 0) return;
    f.BytesRead += uint64_t(got);
    const std::string_view view(chunk.data(), size_t(got));
    for (size_t k = view.find(bytes); k != std::string_view::npos; k = view.find(bytes, k + 1))
      if (k < ChunkBytes || at + got == to) f.At.push_back(at + k);
    if (size_t(got) <= overlap) return;
    at += uint64_t(got) - overlap;
  }
}
}  // namespace

TMemoryFinds FindInProcessMemory(const std::string& pid, const std::string& bytes) {
  TMemoryFinds finds;
  if (bytes.empty()) return finds;
  std::ifstream maps("/proc/" + pid + "/maps");
  const int mem = open(("/proc/" + pid + "/mem").c_str(), O_RDONLY);
  if (mem < 0) return finds;
  std::string line;
  while (std::getline(maps, line)) {
    std::istringstream in(line);
    std::string range, perms;
    in >> range >> perms;
    if (perms.size() < 2 || perms[0] != 'r' || perms[1] != 'w') continue;
    const size_t dash = range.find('-');
    if (dash == std::string::npos) continue;
    const uint64_t from = std::stoull(range.substr(0, dash), nullptr, 16);
    const uint64_t to = std::stoull(range.substr(dash + 1), nullptr, 16);
    if (to <= from || to - from > LargestMapping) continue;
    ScanMapping(mem, from, to, bytes, finds);
  }
  close(mem);
  std::sort(finds.At.begin(), finds.At.end());
  finds.At.erase(std::unique(finds.At.begin(), finds.At.end()), finds.At.end());
  return finds;
}
