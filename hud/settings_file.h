#pragma once
// TSettingsFile: the per-character settings file user\save<n>.dat, key=value
// lines shared by the options window, the emote window and the skin choice.
// Keys are found whatever their case and the first line of a key wins; a
// writer replaces the lines of its own keys and keeps every other line, so
// that the readers of the other keys find theirs again.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The file of the character: the id mixed with a constant of the client's
// own, so that the name does not show the id.
std::string SettingsFilePath(uint32_t characterId);
// A player's id as the user files' names carry it (the settings file, the mail logs): mixed with
// that one constant.
uint32_t UserFileNameId(uint32_t id);

class TSettingsFile {
 public:
  std::vector<std::string> Lines;
  // The file was there when it was read.
  bool Existed = false;

  // Reads the file's lines (CR, LF or CR LF end a line); a missing file
  // gives no lines. A file with a NUL byte, or one larger than 64 KB, is not
  // a text file of ours: it reads as no lines and notes it in the memo (an
  // oversized one once, however often it is read).
  bool Load(const std::string& path);
  // The value of the first line of the key, whatever the case of either; a
  // missing or empty value counts as absent.
  std::optional<std::string> Value(const std::string& key) const;
  // The value as a whole decimal number. Bad is set when the key has a value
  // that is not one.
  std::optional<int32_t> Number(const std::string& key, bool& bad) const;
  // Replaces the first line of the key, or appends key=value.
  void Set(const std::string& key, const std::string& value);
  // Every line followed by CR LF.
  std::string Text() const;
  // Creates the user folder when it is missing, then replaces the file
  // whole or leaves it as it was.
  bool Save(const std::string& path) const;
};
