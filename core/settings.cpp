#include "core/settings.h"

#include "platform/files.h"
#include "platform/ini_file.h"

TClientSettings ClientSettings;

namespace {
constexpr const char* Section = "System";
constexpr uint64_t MaxFileSize = uint64_t(1) << 20;

template <typename T>
void ReadNumber(const TIniFile& ini, const char* key, T& value, int32_t lowest, int32_t highest) {
  const int32_t v = ini.ReadInteger(Section, key, int32_t(value));
  if (v >= lowest && v <= highest) value = T(v);
}

void ReadText(const TIniFile& ini, const char* key, std::string& value) {
  const std::string v = ini.ReadString(Section, key, "");
  if (!v.empty()) value = v;
}
}  // namespace

void TClientSettings::Load() {
  *this = TClientSettings();
  const std::string path = AppPath + "Setup.ini";
  // Without the file every setting keeps its built-in value; a file that is
  // there and cannot be read would do the same unseen.
  if (EntryExists(path)) {
    const FileReader file(path);
    if (!file.IsOpen()) throw FileOpenError(path);
    // A few lines of keys: a file far larger is no settings file, and
    // reading it would hold the start for as long as it takes.
    if (file.Size() > MaxFileSize)
      throw EFileError("File \"" + ResolvePath(path) + "\" is larger than 1 MB");
  }
  const TIniFile ini(path);
  ReadNumber(ini, "WireKey", WireKey, 0, 255);
  ReadNumber(ini, "WalkCheckKey", WalkCheckKey, 0, 255);
  ReadNumber(ini, "WalkMarkerRange", WalkMarkerRange, 0, 1);
  ReadNumber(ini, "AgreementKey", AgreementKey, 0, 255);
  ReadNumber(ini, "OfficerKey", OfficerKey, 0, 255);
  ReadText(ini, "LightAddress", LightAddress);
  ReadText(ini, "OfficialSite", OfficialSite);
  ReadText(ini, "AuctionSite", AuctionSite);
  ReadNumber(ini, "GamePort", GamePort, 1, 65535);
  ReadNumber(ini, "StatusPort", StatusPort, 1, 65535);
  ReadNumber(ini, "CheckByteMask", CheckByteMask, 0, 255);
  ReadNumber(ini, "ScreenshotKey", ScreenshotKey, 0, 255);
  ReadText(ini, "TransferPassword", TransferPassword);
  ReadText(ini, "TestPassword", TestPassword);
  ReadText(ini, "TestSecretCode", TestSecretCode);
  ReadNumber(ini, "FrameCacheMegabytes", FrameCacheMegabytes, 0, 4096);
  ReadNumber(ini, "CoreDumps", CoreDumps, 0, 1);
  ReadText(ini, "Presentation", Presentation);
  ReadText(ini, "FinalSkillOwners", FinalSkillOwners);
}
