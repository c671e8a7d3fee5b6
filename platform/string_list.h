#pragma once
// TStringList: an ordered list of code-page text lines, loaded from and saved
// to files (CR LF or LF line ends), with the key=value access that the game's
// settings files use.
#include <string>
#include <vector>

class TStringList {
 public:
  std::vector<std::string> Strings;

  int Count() const { return int(Strings.size()); }
  void Add(std::string s) { Strings.push_back(std::move(s)); }
  void Clear() { Strings.clear(); }
  void Delete(int index);
  void Insert(int index, std::string s);
  int IndexOf(const std::string& s) const;  // -1 when absent; case-insensitive like the VCL's
  const std::string& operator[](int index) const { return Strings.at(size_t(index)); }
  std::string& operator[](int index) { return Strings.at(size_t(index)); }

  // Paths go through the program-folder resolver. Loading a missing file
  // throws EFileError; saving writes CR LF line ends.
  void LoadFromFile(const std::string& path);
  void SaveToFile(const std::string& path) const;
  // The text with CR LF after each line, and its inverse.
  std::string Text() const;
  void SetText(const std::string& text);

  // name=value lines: Values["name"] reads the value after the first '=' of
  // the first line whose name matches (case-insensitive); empty when absent.
  std::string Value(const std::string& name) const;
  void SetValue(const std::string& name, const std::string& value);
  int IndexOfName(const std::string& name) const;
  std::string Name(int index) const;
  std::string ValueFromIndex(int index) const;
};
