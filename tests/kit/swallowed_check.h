#pragma once
// Exceptions the client caught and went on from (platform/swallowed_exceptions.h)
// fail the test that let them happen: the kit's main checks at the end of every
// test. A test that provokes some on purpose declares them:
//
//   ExpectSwallowed dropped("TForm1::Hx_DelRevQueue", 3);  // exactly three caught there
//
// A half-built class that throws is then a failure with its text and the place
// that caught it, instead of a passing test.
#include <cstddef>
#include <optional>
#include <string>
#include <version>
#if defined(__cpp_lib_source_location)
#include <source_location>
#endif

#include "platform/swallowed_exceptions.h"

// The place of a test's statement, for the failures reported there.
#if defined(__cpp_lib_source_location)
using TTestPlace = std::source_location;
#else
// clang 14 cannot build libstdc++ 12's std::source_location; its builtins
// give the caller's file and line just the same.
struct TTestPlace {
  static constexpr TTestPlace current(const char* file = __builtin_FILE(),
                                      unsigned line = __builtin_LINE()) noexcept {
    return TTestPlace{file, line};
  }
  constexpr const char* file_name() const noexcept { return file_; }
  constexpr unsigned line() const noexcept { return line_; }
  const char* file_ = "";
  unsigned line_ = 0;
};
#endif

class ExpectSwallowed {
 public:
  // While the scope lives, swallowed exceptions whose place or text contains
  // `pattern` are expected. When it ends, the test fails unless one or more
  // of them were seen (exactly `count` when given).
  explicit ExpectSwallowed(std::string pattern, TTestPlace at = TTestPlace::current());
  ExpectSwallowed(std::string pattern, size_t count, TTestPlace at = TTestPlace::current());
  ~ExpectSwallowed();
  ExpectSwallowed(const ExpectSwallowed&) = delete;
  ExpectSwallowed& operator=(const ExpectSwallowed&) = delete;

  // How many matching ones were swallowed so far in this scope.
  size_t Seen();

 private:
  friend void CheckSwallowedAt(const char* file, int line, const std::string& when);
  // Takes what was noted since the last look: each to the innermost live
  // scope it matches, the rest to the unexpected ones.
  static void Collect();
  bool Matches(const TSwallowedException& e) const;

  std::string pattern_;
  std::optional<size_t> count_;
  TTestPlace at_;
  size_t seen_ = 0;
};

// Fails the current test once for all swallowed exceptions that no live
// ExpectSwallowed took, naming where each was caught and what it said, and
// forgets them. The kit's main calls it at the end of every test; a test may
// call it earlier.
void CheckSwallowed(TTestPlace at = TTestPlace::current());
// The same, at a given place, with a word on when (the kit's listener).
void CheckSwallowedAt(const char* file, int line, const std::string& when);
