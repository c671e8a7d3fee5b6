/*
 * Keeps the lines in Strings and works out the rest from them on each call. Name lookups scan from
 * the top and split each line at its first '=', so there is no index to keep in step when Strings
 * is changed directly.
 */
#include "platform/string_list.h"

#include <strings.h>

#include "platform/files.h"

namespace {
bool SameNoCase(const std::string& a, const std::string& b) {
  // Equal sizes come first, so that "Vol" does not match "Volume".
  return a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}
}  // namespace

void TStringList::Delete(int index) {
  if (index >= 0 && index < Count()) Strings.erase(Strings.begin() + index);
}

void TStringList::Insert(int index, std::string s) {
  // Out of range is clamped: with 3 lines, -5 inserts at the front and 9 appends.
  if (index < 0) index = 0;
  if (index > Count()) index = Count();
  Strings.insert(Strings.begin() + index, std::move(s));
}

int TStringList::IndexOf(const std::string& s) const {
  for (int i = 0; i < Count(); ++i)
    if (SameNoCase(Strings[size_t(i)], s)) return i;
  return -1;
}

void TStringList::LoadFromFile(const std::string& path) {
  std::string data;
  // Read into a local first, so a failed load leaves the present lines alone.
  if (!ReadWholeFile(path, data)) throw EFileError("Cannot open file \"" + path + "\"");
  SetText(data);
}

void TStringList::SaveToFile(const std::string& path) const {
  if (!WriteWholeFile(path, Text())) throw EFileError("Cannot create file \"" + path + "\"");
}

std::string TStringList::Text() const {
  std::string out;
  for (const auto& s : Strings) {
    out += s;
    out += "\r\n";
  }
  return out;
}

void TStringList::SetText(const std::string& text) {
  Strings.clear();
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) {
      Strings.push_back(text.substr(start));
      break;
    }
    Strings.push_back(text.substr(start, end - start));
    // CR LF counts as one break, a lone CR or LF also as one: "a\r\n\r\nb" gives "a", "", "b". A
    // break at the very end adds no empty line.
    if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
    start = end + 1;
  }
}

int TStringList::IndexOfName(const std::string& name) const {
  for (int i = 0; i < Count(); ++i)
    if (SameNoCase(Name(i), name)) return i;
  return -1;
}

std::string TStringList::Name(int index) const {
  if (index < 0 || index >= Count()) return {};
  const std::string& s = Strings[size_t(index)];
  const size_t eq = s.find('=');
  // A line without '=' has an empty name, so looking up "" finds it.
  return eq == std::string::npos ? std::string() : s.substr(0, eq);
}

std::string TStringList::ValueFromIndex(int index) const {
  if (index < 0 || index >= Count()) return {};
  const std::string& s = Strings[size_t(index)];
  const size_t eq = s.find('=');
  return eq == std::string::npos ? std::string() : s.substr(eq + 1);
}

std::string TStringList::Value(const std::string& name) const {
  // An absent name gives index -1, which reads as empty, the same as "name=".
  return ValueFromIndex(IndexOfName(name));
}

void TStringList::SetValue(const std::string& name, const std::string& value) {
  const int i = IndexOfName(name);
  // The whole line is replaced, so the name takes the caller's spelling; later lines with the same
  // name stay.
  if (i >= 0)
    Strings[size_t(i)] = name + "=" + value;
  else
    Add(name + "=" + value);
}
