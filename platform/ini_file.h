#pragma once
// TIniFile: the settings files of the game (Setup.ini, SERVER.INI, ...).
// The file is read and parsed once, when the object is made; reads answer
// from what was parsed then, so a large file costs its parse only once. Every
// write rewrites the file, keeping its other lines, comments and order, and
// takes the written text as the new content.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

class TIniFile {
 public:
  explicit TIniFile(std::string fileName);

  const std::string& FileName() const { return fileName_; }

  std::string ReadString(const std::string& section, const std::string& ident,
                         const std::string& defaultValue) const;
  int32_t ReadInteger(const std::string& section, const std::string& ident,
                      int32_t defaultValue) const;
  bool ReadBool(const std::string& section, const std::string& ident, bool defaultValue) const;
  bool SectionExists(const std::string& section) const;
  bool ValueExists(const std::string& section, const std::string& ident) const;
  std::vector<std::string> ReadSection(const std::string& section) const;  // the idents

  void WriteString(const std::string& section, const std::string& ident, const std::string& value);
  void WriteInteger(const std::string& section, const std::string& ident, int32_t value);
  void WriteBool(const std::string& section, const std::string& ident, bool value);

 private:
  struct TEntry {
    std::string Section;
    std::string Ident;
    std::string Value;
  };

  void Parse(const std::string& text);
  const TEntry* Find(const std::string& section, const std::string& ident) const;

  std::string fileName_;
  std::vector<TEntry> entries_;  // in file order
  // Lower-case section, a NUL, lower-case ident: the first entry of that name.
  std::map<std::string, size_t> index_;
  std::set<std::string> sections_;  // lower case
};
