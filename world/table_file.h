#pragma once
// The reading that the dialogue and NPC tables share: a file of fixed-size
// records whose record 0 is a header carrying the version, the file's own
// messages shown in the desktop's message box in Traditional Chinese.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct TTableTexts {
  const char* Missing;       // UTF-8: "Talk.Dat檔不存在"
  const char* WrongVersion;  // the version error's message
  const char* ErrorSuffix;   // after an error's message: " <讀Talk.Dat檔錯誤>"
};

// The whole records of the file, at most Limit of them (a partial record at
// the end is left out); empty, after the file's message, when it is missing
// or cannot be read.
std::vector<uint8_t> ReadTableRecords(const std::string& path, size_t recordSize, size_t limit,
                                      const TTableTexts& texts);

// The version error's box: its message and the file's suffix.
void ShowWrongVersion(const TTableTexts& texts);
