#include "hud/settings_file.h"

#include <cctype>
#include <charconv>

#include "core/debug_memo.h"
#include "platform/files.h"

namespace {
// Mixed into the id of the file name; every reader and writer uses it.
constexpr uint32_t SettingsNameKey = 0x5A;
// A few dozen short lines of options, emote keys and the skin: a file far
// larger is none of ours, and reading it would hold up entering the world.
constexpr int64_t SettingsFileMaxBytes = 64 * 1024;
// The oversized file last told of: the options, the emote keys and the skin
// each read the same file on entering, and the memo names it once.
std::string LastRefusedSettingsFile;

bool SameKey(const std::string& line, const std::string& key) {
  if (line.size() <= key.size() || line[key.size()] != '=') return false;
  for (size_t i = 0; i < key.size(); ++i)
    if (std::tolower(uint8_t(line[i])) != std::tolower(uint8_t(key[i]))) return false;
  return true;
}

// The index of the first line of the key, or -1.
int32_t LineOf(const std::vector<std::string>& lines, const std::string& key) {
  for (size_t i = 0; i < lines.size(); ++i)
    if (SameKey(lines[i], key)) return int32_t(i);
  return -1;
}
}  // namespace

std::string SettingsFilePath(uint32_t characterId) {
  return AppPath + "user\\save" + std::to_string(UserFileNameId(characterId)) + ".dat";
}

uint32_t UserFileNameId(uint32_t id) {
  return id ^ SettingsNameKey;
}

bool TSettingsFile::Load(const std::string& path) {
  Lines.clear();
  if (FileSize(path) > SettingsFileMaxBytes) {
    Existed = true;
    if (LastRefusedSettingsFile != path)
      AddMemoLine("Settings file " + ResolvePath(path) +
                  " is larger than 64 KB; its settings read as defaults");
    LastRefusedSettingsFile = path;
    return true;
  }
  if (LastRefusedSettingsFile == path) LastRefusedSettingsFile.clear();
  std::string text;
  Existed = ReadWholeFile(path, text);
  if (!Existed) return false;
  if (text.find('\0') != std::string::npos) {
    AddMemoLine("Settings file " + ResolvePath(path) +
                " is damaged; its settings read as defaults");
    return true;
  }
  std::string line;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      Lines.push_back(line);
      line.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  if (!line.empty()) Lines.push_back(line);
  return true;
}

std::optional<std::string> TSettingsFile::Value(const std::string& key) const {
  const int32_t i = LineOf(Lines, key);
  if (i < 0) return std::nullopt;
  std::string value = Lines[size_t(i)].substr(key.size() + 1);
  if (value.empty()) return std::nullopt;
  return value;
}

std::optional<int32_t> TSettingsFile::Number(const std::string& key, bool& bad) const {
  const std::optional<std::string> text = Value(key);
  if (!text) return std::nullopt;
  int32_t n = 0;
  const char* end = text->data() + text->size();
  const auto [ptr, ec] = std::from_chars(text->data(), end, n);
  if (ec != std::errc() || ptr != end) {
    bad = true;
    return std::nullopt;
  }
  return n;
}

void TSettingsFile::Set(const std::string& key, const std::string& value) {
  const int32_t i = LineOf(Lines, key);
  if (i >= 0)
    Lines[size_t(i)] = key + "=" + value;
  else
    Lines.push_back(key + "=" + value);
}

std::string TSettingsFile::Text() const {
  std::string out;
  for (const std::string& line : Lines) out += line + "\r\n";
  return out;
}

bool TSettingsFile::Save(const std::string& path) const {
  ForceDirectories(ExtractFilePath(path));
  return WriteFileAtomically(path, Text());
}
