#include "platform/wipe_text.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

// The bytes are read through the pointer the string had: it keeps its
// buffer, so they are still its own.
TEST(WipeText, EveryByteOfTheBufferBecomesZeroAndTheStringKeepsIt) {
  struct TCase {
    const char* Name;
    std::string Text;
    size_t KeptLength;  // the text cut to this length before the wipe
  };
  TCase cases[] = {
      {"a password in the string's own small buffer", "Secret9", 7},
      {"an identity card number on the heap", "1103700012345X and more digits", 30},
      {"what a longer text left past the end", "the first password typed, long", 4},
  };
  for (TCase& c : cases) {
    std::string& s = c.Text;
    s.resize(c.KeptLength);
    const char* const buffer = s.data();
    const size_t room = s.capacity();
    WipeText(s);
    EXPECT_TRUE(s.empty()) << c.Name;
    EXPECT_EQ(s.data(), buffer) << c.Name;
    EXPECT_EQ(s.capacity(), room) << c.Name;
    size_t left = 0;
    for (size_t i = 0; i < room; ++i) left += buffer[i] != '\0';
    EXPECT_EQ(left, 0u) << c.Name;
  }
}

}  // namespace
