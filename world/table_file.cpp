/*
 * Loads a file whole, then trims it to complete records; failures are shown to the player here and
 * give an empty result.
 */
#include "world/table_file.h"

#include <algorithm>

#include "platform/codepage.h"
#include "platform/dialogs.h"
#include "platform/files.h"

// recordSize must not be zero, as it divides the length: 600 bytes at 257 each keep 2 records, 514
// bytes.
std::vector<uint8_t> ReadTableRecords(const std::string& path, size_t recordSize, size_t limit,
                                      const TTableTexts& texts) {
  std::vector<uint8_t> bytes;
  if (!FileExists(path)) {
    ShowMessage(cp950(texts.Missing), CP_BIG5);
    return bytes;
  }
  if (!ReadWholeFile(path, bytes)) {
    ShowMessage("I/O error" + cp950(texts.ErrorSuffix), CP_BIG5);
    // Drops whatever a failed read left in bytes.
    return {};
  }
  // A longer file than the table holds gives its first records only.
  bytes.resize(std::min(bytes.size() / recordSize, limit) * recordSize);
  return bytes;
}

void ShowWrongVersion(const TTableTexts& texts) {
  ShowMessage(cp950(texts.WrongVersion) + cp950(texts.ErrorSuffix), CP_BIG5);
}
