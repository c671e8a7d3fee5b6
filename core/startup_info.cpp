/*
 * Cuts the first two lines off Sinfo.txt in turn; a file that is missing or cannot be read returns
 * the defaults, with Exists still false.
 */
#include "core/startup_info.h"

#include "platform/files.h"

namespace {
// The next line from `at`, without its LF or CR LF.
std::string NextLine(const std::string& text, size_t& at) {
  if (at >= text.size()) return {};
  size_t end = text.find('\n', at);
  if (end == std::string::npos) end = text.size();
  std::string line = text.substr(at, end - at);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // Lands past the end when no LF follows, so the next call returns an empty line.
  at = end + 1;
  return line;
}
}  // namespace

TStartupInfo ReadStartupInfo(const std::string& folder) {
  TStartupInfo info;
  std::string text;
  if (!FileExists(folder + "Sinfo.txt") || !ReadWholeFile(folder + "Sinfo.txt", text)) return info;
  info.Exists = true;
  size_t at = 0;
  info.Line1 = NextLine(text, at);
  info.Line2 = NextLine(text, at);
  return info;
}
