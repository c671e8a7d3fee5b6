#pragma once
// The forbidden words (TEp_Taboo, global Ep_Taboo): Data\QxoTw.Dat
// (variant 1, the one the main window loads) or Data\QxoCn.Dat (variant 0).
#include <cstdint>
#include <string>

#include "items/record_file.h"

class TEp_Taboo : public TRecordTable {
 public:
  static constexpr size_t RecordSize = 31;
  static constexpr size_t Rows = 300;
  static const TTableFile TwFile;
  static const TTableFile CnFile;

  TEp_Taboo() : TRecordTable(TwFile) {}
  // Reads the variant's file; another variant reads nothing.
  void LoadFromFile(int32_t variant);
  // The number 1..RowCount of the first word found in the text, 0 when it
  // is clean. The text's Latin capitals are made small first, the words are
  // taken as stored: a word with capitals never matches.
  int32_t FindTabooWord(const std::string& text) const;

 protected:
  void AfterRead(TRecords& records) override;
};

extern TEp_Taboo* Ep_Taboo;
