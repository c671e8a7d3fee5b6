/*
 * Checks how cp874 text is broken into lines under a byte limit. Each test sets the limit on a
 * breaker, passes text to BreakString and studies the result, in which a carriage return separates
 * the lines. The Thai tests split that result again and walk the pieces along the source text, so
 * a lost, added or moved byte shows up. The others cover Latin text, null handles, a zero limit
 * and text that is empty from the start.
 */
#include "platform/thai_break.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/codepage.h"

namespace {

struct BreakerCloser {
  // unique_ptr skips its deleter for a null pointer, so closing a null handle needs a call of its
  // own in the last test.
  void operator()(TTEBreak* handle) const { CloseTEBreak(handle); }
};
using Breaker = std::unique_ptr<TTEBreak, BreakerCloser>;

Breaker MakeBreaker(uint8_t maxChars) {
  Breaker breaker(InitTEBreak());
  SetBreakParams(breaker.get(), maxChars);
  return breaker;
}

// N carriage returns give N + 1 lines: "ab\rcd" gives "ab" and "cd", and empty text gives one
// empty line.
std::vector<std::string> Lines(const std::string& broken) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    const size_t cr = broken.find('\r', start);
    lines.push_back(broken.substr(start, cr == std::string::npos ? cr : cr - start));
    if (cr == std::string::npos) return lines;
    start = cr + 1;
  }
}

// The cp874 signs written above or below a letter. The cast comes first because a signed char
// would make 0xD1 negative and match nothing.
bool IsMark(char c) {
  const unsigned char b = static_cast<unsigned char>(c);
  return b == 0xD1 || (b >= 0xD4 && b <= 0xDA) || (b >= 0xE7 && b <= 0xEE);
}

// The sentence of the text golden, word by word.
const std::vector<std::string>& Words() {
  static const std::vector<std::string> words = {cp874("สวัสดี"), cp874("ครับ"),   " ",
                                                 cp874("ยินดี"),  cp874("ต้อนรับ"), cp874("สู่"),
                                                 cp874("โลก"),  cp874("ของ"),   cp874("เรา")};
  return words;
}

}  // namespace

TEST(ThaiBreak, WrapsTheSentenceBetweenWordsOnly) {
  std::string sentence;
  std::vector<size_t> boundaries = {0};
  for (const std::string& word : Words()) {
    sentence += word;
    boundaries.push_back(sentence.size());
  }
  // The longest word has 7 bytes, so a limit of 8 never forces a cut inside one; the sentence has
  // 35 bytes, so even 30 needs a second line.
  for (const uint8_t maxChars : {8, 10, 12, 16, 20, 30}) {
    SCOPED_TRACE(int(maxChars));
    Breaker breaker = MakeBreaker(maxChars);
    ASSERT_NE(breaker, nullptr);
    const std::vector<std::string> lines = Lines(BreakString(breaker.get(), sentence));
    ASSERT_GT(lines.size(), 1u);
    // Lines follow each other through the sentence; a break at the space
    // takes the space's place.
    size_t pos = 0;
    for (const std::string& line : lines) {
      ASSERT_FALSE(line.empty());
      EXPECT_LE(line.size(), maxChars) << Cp874ToUtf8(line);
      // With limit 10 the first line ends at offset 10, on the space, and the next one starts at
      // 11.
      if (sentence[pos] == ' ') ++pos;
      ASSERT_EQ(sentence.compare(pos, line.size(), line), 0) << Cp874ToUtf8(line);
      EXPECT_NE(std::find(boundaries.begin(), boundaries.end(), pos), boundaries.end());
      pos += line.size();
      EXPECT_NE(std::find(boundaries.begin(), boundaries.end(), pos), boundaries.end());
    }
    EXPECT_EQ(pos, sentence.size());
  }
}

TEST(ThaiBreak, CutsOnlyAWordLongerThanALineAndKeepsMarksOnTheirLetter) {
  const std::string word = cp874("ต้อนรับ");  // 7 bytes, a mark second
  const std::string text = word + word + word;
  // Every limit is below the word's 7 bytes, so each one forces cuts inside words.
  for (const uint8_t maxChars : {1, 2, 3, 5}) {
    SCOPED_TRACE(int(maxChars));
    Breaker breaker = MakeBreaker(maxChars);
    const std::vector<std::string> lines = Lines(BreakString(breaker.get(), text));
    std::string joined;
    for (const std::string& line : lines) {
      ASSERT_FALSE(line.empty());
      EXPECT_FALSE(IsMark(line.front())) << Cp874ToUtf8(line);
      // Only a letter with its mark may pass the limit.
      EXPECT_LE(line.size(), std::max<size_t>(maxChars, 2));
      joined += line;
    }
    EXPECT_EQ(joined, text);
  }
}

TEST(ThaiBreak, LatinTextBreaksAtSpaces) {
  // "hello world" is exactly 11 bytes and just fits.
  Breaker breaker = MakeBreaker(11);
  EXPECT_EQ(BreakString(breaker.get(), "hello world foo"), "hello world\rfoo");
  EXPECT_EQ(BreakString(breaker.get(), "hello  world"), "hello\rworld");
  EXPECT_EQ(BreakString(breaker.get(), "short"), "short");
  // Carriage returns already there stay breaks; a zero byte ends the text.
  EXPECT_EQ(BreakString(breaker.get(), "ab\rcd"), "ab\rcd");
  // The explicit length keeps the zero byte and what follows it in the string.
  EXPECT_EQ(BreakString(breaker.get(), std::string("ab\0cd", 5)), "ab");
}

TEST(ThaiBreak, NothingToBreakGivesAnEmptyResult) {
  EXPECT_EQ(BreakString(nullptr, "text"), "");
  SetBreakParams(nullptr, 5);
  CloseTEBreak(nullptr);
  Breaker breaker = MakeBreaker(0);
  EXPECT_EQ(BreakString(breaker.get(), cp874("สวัสดีครับ")), "");
  // A usable limit now, so the empty results below come from the text alone.
  SetBreakParams(breaker.get(), 4);
  EXPECT_EQ(BreakString(breaker.get(), ""), "");
  EXPECT_EQ(BreakString(breaker.get(), std::string("\0abc", 4)), "");
}
