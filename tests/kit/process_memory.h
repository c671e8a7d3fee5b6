#pragma once
// What a running process holds in its writable memory (its heap, its stacks, its data), read
// through /proc as a debugger reads it: for the tests that look for secrets left behind.
#include <cstdint>
#include <string>
#include <vector>

struct TMemoryFinds {
  uint64_t BytesRead = 0;    // 0: the process is gone or does not let itself be read
  std::vector<uint64_t> At;  // the addresses where the bytes stand
};

// Every writable mapping of the process is read whole, except those larger than 1 GiB (a
// sanitizer's reserved shadow, never touched as a whole).
TMemoryFinds FindInProcessMemory(const std::string& pid, const std::string& bytes);
