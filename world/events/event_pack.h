#pragma once
// The event pack Data\Eve.Emg: an index of one blob per map ("<map>.eve")
// and the blobs, each read into the event tables when the player enters its
// map. The pack stays open, for reading only, for the whole run.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/files.h"

class TEventTables;

constexpr size_t EventPackEntrySize = 32;

// The program's own substitution of the pack's texts (the title, event and
// fight event names, entry point names). The packs this client reads hold
// them plain, and its writer writes them plain.
std::string UnscrambleEventText(const std::string& text);

class TEventPack {
 public:
  // Opens the pack at `path` and reads its index. A missing pack, an empty
  // or a short index shows its message; the pack then has no index.
  void ReadPackIndex(const std::string& path);
  // Reads the blob of `mapName` (its decimal map number) into the tables,
  // from blank elements 0 on; a map without its own blob gets map 12003's.
  // A failure shows its message, keeping what was read up to it.
  void LoadEventFile(const std::string& mapName, TEventTables& tables) const;
  // The same for bytes that stand for the whole pack file; the fuzz target
  // and the tests hand them over without a file.
  void ReadPackIndex(std::vector<uint8_t> bytes);

  bool HasIndex() const { return !Names.empty(); }
  // Name k of the index (its ".eve" cut) belongs to Offsets[k].
  std::vector<std::string> Names;
  std::vector<uint32_t> Offsets;

 private:
  void ReadIndex();
  // The blob's bytes from `offset` to the end of the pack, at most as many
  // as the largest blob the format allows.
  std::string BlobBytes(uint32_t offset) const;
  FileReader file_;
  std::vector<uint8_t> memory_;  // the pack when it was handed over as bytes
};
