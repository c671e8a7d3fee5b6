#include "platform/ini_file.h"

#include <ini.h>
#include <strings.h>

#include <cstdint>
#include <cstdlib>
#include <map>

#include "platform/files.h"
#include "platform/string_list.h"

namespace {
bool SameNoCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

struct Entry {
  std::string section;
  std::string name;
  std::string value;
};

struct Parsed {
  std::vector<Entry> entries;
  std::vector<std::string> sections;
};

Parsed Parse(const std::string& fileName) {
  Parsed parsed;
  std::string text;
  if (!ReadWholeFile(fileName, text)) return parsed;
  ini_parse_string(
      text.c_str(),
      [](void* user, const char* section, const char* name, const char* value) -> int {
        auto* p = static_cast<Parsed*>(user);
        if (p->sections.empty() || !SameNoCase(p->sections.back(), section))
          p->sections.push_back(section);
        if (name) p->entries.push_back({section, name, value ? value : ""});
        return 1;
      },
      &parsed);
  return parsed;
}

std::string Trim(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  const size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}
}  // namespace

TIniFile::TIniFile(std::string fileName) : fileName_(std::move(fileName)) {}

std::string TIniFile::ReadString(const std::string& section, const std::string& ident,
                                 const std::string& defaultValue) const {
  for (const Entry& e : Parse(fileName_).entries)
    if (SameNoCase(e.section, section) && SameNoCase(e.name, ident)) return e.value;
  return defaultValue;
}

int32_t TIniFile::ReadInteger(const std::string& section, const std::string& ident,
                              int32_t defaultValue) const {
  const std::string s = Trim(ReadString(section, ident, ""));
  if (s.empty()) return defaultValue;
  char* end = nullptr;
  const bool hex = s.size() > 1 && (s[0] == '$' || (s[0] == '0' && (s[1] == 'x' || s[1] == 'X')));
  const char* start = s.c_str() + (hex ? (s[0] == '$' ? 1 : 2) : 0);
  const long long v = std::strtoll(start, &end, hex ? 16 : 10);
  if (end == start || *end != 0 || v < INT32_MIN || v > INT32_MAX) return defaultValue;
  return int32_t(v);
}

bool TIniFile::ReadBool(const std::string& section, const std::string& ident,
                        bool defaultValue) const {
  return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

bool TIniFile::SectionExists(const std::string& section) const {
  for (const std::string& s : Parse(fileName_).sections)
    if (SameNoCase(s, section)) return true;
  return false;
}

bool TIniFile::ValueExists(const std::string& section, const std::string& ident) const {
  for (const Entry& e : Parse(fileName_).entries)
    if (SameNoCase(e.section, section) && SameNoCase(e.name, ident)) return true;
  return false;
}

std::vector<std::string> TIniFile::ReadSection(const std::string& section) const {
  std::vector<std::string> names;
  for (const Entry& e : Parse(fileName_).entries)
    if (SameNoCase(e.section, section)) names.push_back(e.name);
  return names;
}

void TIniFile::WriteString(const std::string& section, const std::string& ident,
                           const std::string& value) {
  TStringList lines;
  std::string text;
  if (ReadWholeFile(fileName_, text)) lines.SetText(text);
  int sectionLine = -1;
  int insertAt = -1;
  for (int i = 0; i < lines.Count(); ++i) {
    const std::string t = Trim(lines[i]);
    if (!t.empty() && t.front() == '[') {
      if (sectionLine >= 0) break;
      const size_t close = t.find(']');
      if (close != std::string::npos && SameNoCase(Trim(t.substr(1, close - 1)), section)) {
        sectionLine = i;
        insertAt = i + 1;
      }
      continue;
    }
    if (sectionLine < 0) continue;
    const size_t eq = t.find('=');
    if (eq != std::string::npos && SameNoCase(Trim(t.substr(0, eq)), ident)) {
      lines[i] = ident + "=" + value;
      lines.SaveToFile(fileName_);
      return;
    }
    if (!t.empty()) insertAt = i + 1;
  }
  if (sectionLine < 0) {
    if (lines.Count() > 0 && !Trim(lines[lines.Count() - 1]).empty()) lines.Add("");
    lines.Add("[" + section + "]");
    lines.Add(ident + "=" + value);
  } else {
    lines.Insert(insertAt, ident + "=" + value);
  }
  lines.SaveToFile(fileName_);
}

void TIniFile::WriteInteger(const std::string& section, const std::string& ident, int32_t value) {
  WriteString(section, ident, std::to_string(value));
}

void TIniFile::WriteBool(const std::string& section, const std::string& ident, bool value) {
  WriteString(section, ident, value ? "1" : "0");
}
