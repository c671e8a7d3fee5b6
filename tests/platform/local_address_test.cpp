/*
 * Checks that LocalIPv4Address returns either an empty string or one well-formed dotted address.
 */
#include "platform/local_address.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Four decimal parts of 0..255 joined by dots, nothing else.
bool IsDottedQuad(const std::string& text) {
  int parts = 0;
  size_t i = 0;
  while (i <= text.size()) {
    size_t j = i;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
    // The length test comes before stoi, so a long run of digits cannot overflow it; "1.2.3."
    // fails on its empty last part.
    if (j == i || j - i > 3 || std::stoi(text.substr(i, j - i)) > 255) return false;
    ++parts;
    if (j == text.size()) break;
    if (text[j] != '.') return false;
    i = j + 1;
  }
  return parts == 4;
}

TEST(LocalAddress, IsEmptyOrOneDottedIPv4Address) {
  const std::string address = LocalIPv4Address();
  if (!address.empty()) {
    EXPECT_TRUE(IsDottedQuad(address)) << address;
  }
}
}  // namespace
