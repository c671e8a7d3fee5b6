/*
 * Reads all request tables once, tallying rows per code and sub-code pair, then checks the tallies
 * against FindRequest. Codes with a WholeCode row and codes with sub-code rows go into separate
 * sets, and the loops after the walk require that no code is in both.
 */
#include "core/request_table.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

namespace {

// Every (code, sub-code) has exactly one row, which the builder finds, and a
// code built whole has no rows of its own sub-codes.
TEST(RequestTable, EveryPairHasExactlyOneRow) {
  std::map<std::pair<int, int>, int> rows;
  std::set<int> wholeCodes, pairCodes;
  for (const TRequestRows table : AllRequestRows()) {
    for (const TRequestRow& row : table) {
      ++rows[{row.Code, row.SubCode}];
      (row.SubCode == WholeCode ? wholeCodes : pairCodes).insert(row.Code);
      // Exactly one of the two builders is set: the comparison fails when both are null and also
      // when both are given.
      EXPECT_NE(row.Build == nullptr, row.BuildMany == nullptr)
          << int(row.Code) << "/" << row.SubCode << " needs one builder";
      if (row.SubCode != WholeCode) {
        EXPECT_EQ(FindRequest(row.Code, uint8_t(row.SubCode)), &row)
            << int(row.Code) << "/" << row.SubCode;
      }
    }
  }
  for (const auto& [pair, count] : rows) EXPECT_EQ(count, 1) << pair.first << "/" << pair.second;
  for (int code : wholeCodes) {
    EXPECT_FALSE(pairCodes.count(code)) << code << " is built whole and by sub-code";
    // With no sub-code rows for this code, only its WholeCode row can answer for sub-code 7.
    EXPECT_NE(FindRequest(uint8_t(code), 7), nullptr) << code << " serves every sub-code";
  }
  EXPECT_EQ(FindRequest(199, 1), nullptr) << "no row, no request";
  EXPECT_EQ(FindRequest(6, 3), nullptr) << "a code's other sub-codes have no row";
}

}  // namespace
