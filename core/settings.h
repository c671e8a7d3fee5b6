#pragma once
// Values the client carries built in that are left to the installation:
// read from Setup.ini in the program folder, section System, each with a
// built-in default.
#include <cstdint>
#include <string>

struct TClientSettings {
  static constexpr uint8_t DefaultWireKey = 0xA7;
  static constexpr uint8_t DefaultAgreementKey = 0x5C;
  static constexpr uint8_t DefaultOfficerKey = 0x6E;
  static constexpr uint16_t DefaultGamePort = 6414;
  static constexpr uint8_t DefaultWalkCheckKey = 0x3C;
  static constexpr uint16_t DefaultStatusPort = 6416;
  static constexpr uint8_t DefaultCheckByteMask = 0x6B;
  static constexpr uint8_t DefaultScreenshotKey = 0x9D;
  static constexpr const char* DefaultTransferPassword = "580947";
  static constexpr const char* DefaultTestPassword = "wena";
  static constexpr const char* DefaultTestSecretCode = "tosk";
  static constexpr uint32_t DefaultFrameCacheMegabytes = 32;

  // Setup.ini, section System:
  uint8_t WireKey = DefaultWireKey;                      // WireKey: the stream's XOR key byte
  uint8_t AgreementKey = DefaultAgreementKey;            // AgreementKey: key of txt\AgreeT.dat
  uint8_t OfficerKey = DefaultOfficerKey;                // OfficerKey: key of txt\Officer.dat
  std::string LightAddress = "127.0.0.1";                // LightAddress: the server-status service
  std::string OfficialSite = "http://www.example.com/";  // OfficialSite
  std::string AuctionSite = "http://auction.example.com/";  // AuctionSite
  // GamePort, StatusPort: settings rather than built in, so that tests can
  // run the scripted server on a free port and in parallel.
  uint16_t GamePort = DefaultGamePort;
  // WalkCheckKey: mixed into the check byte of the walk requests (6/1, 6/2);
  // WalkMarkerRange: 0 draws their marker byte from 0..127, 1 from 128..255.
  uint8_t WalkCheckKey = DefaultWalkCheckKey;
  uint8_t WalkMarkerRange = 0;
  uint16_t StatusPort = DefaultStatusPort;
  // CheckByteMask: combined with the low byte of the experience in the answer to the server's
  // check question (25/41); the server must share it.
  uint8_t CheckByteMask = DefaultCheckByteMask;
  // ScreenshotKey: the XOR key byte of a screenshot's check file (photo\*.bft).
  uint8_t ScreenshotKey = DefaultScreenshotKey;
  // TransferPassword: the password the automatic login after a server
  // transfer sends in place of the player's own.
  std::string TransferPassword = DefaultTransferPassword;
  // TestPassword, TestSecretCode: what a character made on a test server
  // gets, where the new-character wizard asks for neither.
  std::string TestPassword = DefaultTestPassword;
  std::string TestSecretCode = DefaultTestSecretCode;
  // FrameCacheMegabytes: the memory the converted character frames may
  // take (0 keeps none).
  uint32_t FrameCacheMegabytes = DefaultFrameCacheMegabytes;
  // CoreDumps: 1 lets a crash write a core file, for debugging; off, a core
  // would hold what the player typed, the password among it.
  uint8_t CoreDumps = 0;
  // Presentation: how the game surface reaches the screen; "renderer" or
  // "framebuffer" forces one, anything else lets the display choose.
  std::string Presentation = "auto";
  // FinalSkillOwners: up to eight character ids, separated by commas, whose generals and child
  // show their final element skills as themselves rather than as the placeholder; none by
  // default.
  std::string FinalSkillOwners;

  // Reads AppPath + "Setup.ini"; a missing file, section or key (or an empty
  // or out-of-range value) keeps the default. Something there that is no
  // readable file (a folder, a link to nothing, a pipe) or a file over 1 MB
  // raises EFileError naming it.
  void Load();
};

extern TClientSettings ClientSettings;
