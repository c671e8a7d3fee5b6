#pragma once
// Message bodies of the notice board (36/4, 36/5) and the rankings (36/8) as the server sends
// them: records one after another after the sub-code.
#include <cstdint>
#include <string>
#include <vector>

struct TBoardWordRecord {
  std::string Name;
  uint8_t Kind = 0;
  uint8_t Figure = 0;
  uint32_t Look1 = 0;
  uint32_t Look2 = 0;
  double When = 46000.5;  // days since 1899-12-30
  std::string Text;
};

struct TRankRecord {
  std::string Name;
  uint8_t Level = 0;
  uint8_t Kind = 0;
  uint8_t Figure = 0;
  uint32_t Look1 = 0;
  uint32_t Look2 = 0;
};

// 36/4, the whole board.
std::string AllLeaveWordsMessage(const std::vector<TBoardWordRecord>& words);
// 36/5, one new message of the sender's id.
std::string LeaveWordMessage(int32_t senderId, double when, const std::string& text);
// 36/8, the whole ranking.
std::string AllChartOrderMessage(const std::vector<TRankRecord>& ranks);
