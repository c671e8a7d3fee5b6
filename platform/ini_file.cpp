/*
 * Parses an ini text into entries in file order, plus an index from section and ident to an
 * entry's position, and answers reads from these. Typed reads and writes go through the string
 * ones. A write edits the file's current lines, not the parsed entries, then saves them and parses
 * the result, so the reads that follow see the new value.
 */
#include "platform/ini_file.h"

#include <ini.h>

#include <cstdint>
#include <cstdlib>

#include "platform/files.h"
#include "platform/string_list.h"

namespace {
// Names match without regard to the case of ASCII letters; the bytes of the
// code page above them are compared as they are.
std::string Lower(const std::string& s) {
  std::string out = s;
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return out;
}

bool SameNoCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && Lower(a) == Lower(b);
}

std::string Key(const std::string& section, const std::string& ident) {
  // The NUL keeps the two names apart: without it section "ab" with ident "c" and section "a" with
  // ident "bc" would share a key.
  return Lower(section) + '\0' + Lower(ident);
}

std::string Trim(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  const size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

// Hands the parser one line of the text at a time, without its CR LF or LF.
// The parser reads into a buffer of its own size and would take the rest of a
// longer line as a line of its own, able to set any key; such a line is
// refused whole instead, handed over empty.
struct TLineSource {
  const std::string& text;
  size_t pos = 0;
};

char* NextLine(char* buffer, int size, void* stream) {
  auto& source = *static_cast<TLineSource*>(stream);
  const std::string& text = source.text;
  if (source.pos >= text.size() || size <= 0) return nullptr;
  size_t end = text.find('\n', source.pos);
  if (end == std::string::npos) end = text.size();
  size_t length = end - source.pos;
  if (length > 0 && text[end - 1] == '\r') --length;
  // Strictly less, since the terminating NUL needs a byte too: a buffer of 200 takes at most 199
  // characters.
  if (length < size_t(size)) {
    text.copy(buffer, length, source.pos);
    buffer[length] = 0;
  } else {
    buffer[0] = 0;
  }
  // Steps past the LF. After a last line without one this is one beyond the size, which the test
  // at the top takes as the end.
  source.pos = end + 1;
  return buffer;
}
}  // namespace

// A file that cannot be read leaves the object empty, so reads give their defaults until something
// is written.
TIniFile::TIniFile(std::string fileName) : fileName_(std::move(fileName)) {
  std::string text;
  if (ReadWholeFile(fileName_, text)) Parse(text);
}

void TIniFile::Parse(const std::string& text) {
  entries_.clear();
  index_.clear();
  sections_.clear();
  TLineSource source{text};
  ini_parse_stream(
      NextLine, &source,
      [](void* user, const char* section, const char* name, const char* value) -> int {
        auto* ini = static_cast<TIniFile*>(user);
        ini->sections_.insert(Lower(section));
        if (name) {
          // The position is taken before the entry is pushed. emplace leaves an existing key
          // alone, so of duplicate idents the first in the file answers reads, while ReadSection
          // lists them all.
          ini->index_.emplace(Key(section, name), ini->entries_.size());
          ini->entries_.push_back({section, name, value ? value : ""});
        }
        return 1;
      },
      this);
}

// The pointer leads into entries_ and holds until the next Parse, thus until the next write.
const TIniFile::TEntry* TIniFile::Find(const std::string& section, const std::string& ident) const {
  const auto it = index_.find(Key(section, ident));
  return it == index_.end() ? nullptr : &entries_[it->second];
}

std::string TIniFile::ReadString(const std::string& section, const std::string& ident,
                                 const std::string& defaultValue) const {
  const TEntry* e = Find(section, ident);
  return e ? e->Value : defaultValue;
}

int32_t TIniFile::ReadInteger(const std::string& section, const std::string& ident,
                              int32_t defaultValue) const {
  const std::string s = Trim(ReadString(section, ident, ""));
  if (s.empty()) return defaultValue;
  char* end = nullptr;
  // Both $1F and 0x1F give 31. The prefix is skipped here, so a sign before it, as in -0x1F, fails
  // the parse and gives the default.
  const bool hex = s.size() > 1 && (s[0] == '$' || (s[0] == '0' && (s[1] == 'x' || s[1] == 'X')));
  const char* start = s.c_str() + (hex ? (s[0] == '$' ? 1 : 2) : 0);
  const long long v = std::strtoll(start, &end, hex ? 16 : 10);
  // Refuses text without digits, trailing characters as in "12 ms", and values outside 32 bits:
  // $FFFFFFFF is 4294967295 and gives the default rather than -1.
  if (end == start || *end != 0 || v < INT32_MIN || v > INT32_MAX) return defaultValue;
  return int32_t(v);
}

bool TIniFile::ReadBool(const std::string& section, const std::string& ident,
                        bool defaultValue) const {
  return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

bool TIniFile::SectionExists(const std::string& section) const {
  return sections_.count(Lower(section)) != 0;
}

bool TIniFile::ValueExists(const std::string& section, const std::string& ident) const {
  return Find(section, ident) != nullptr;
}

std::vector<std::string> TIniFile::ReadSection(const std::string& section) const {
  std::vector<std::string> names;
  for (const TEntry& e : entries_)
    if (SameNoCase(e.Section, section)) names.push_back(e.Ident);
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
      // The next header ends the search, so only the first section of that name is edited.
      if (sectionLine >= 0) break;
      const size_t close = t.find(']');
      // For "[Net]" close is 4, and the three characters from 1 on are the name.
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
      Parse(lines.Text());
      return;
    }
    // Remembers the place after the section's last line that is not blank, so a new ident joins
    // the others ahead of the blank lines before the next header. With [Net], Port=1, a blank line
    // and [Video], it goes in at index 2.
    if (!t.empty()) insertAt = i + 1;
  }
  if (sectionLine < 0) {
    // Sets a new section off with a blank line, unless the file is empty or already ends in one.
    if (lines.Count() > 0 && !Trim(lines[lines.Count() - 1]).empty()) lines.Add("");
    lines.Add("[" + section + "]");
    lines.Add(ident + "=" + value);
  } else {
    lines.Insert(insertAt, ident + "=" + value);
  }
  lines.SaveToFile(fileName_);
  Parse(lines.Text());
}

void TIniFile::WriteInteger(const std::string& section, const std::string& ident, int32_t value) {
  WriteString(section, ident, std::to_string(value));
}

void TIniFile::WriteBool(const std::string& section, const std::string& ident, bool value) {
  WriteString(section, ident, value ? "1" : "0");
}
