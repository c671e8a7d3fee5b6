/*
 * Sorts the exceptions the recorder noted into expected and unexpected ones. The scopes and the
 * check share two lists: the live scopes, and the exceptions none of them matched. Both collect
 * first, so an exception is judged against the scopes alive at the next collection, not at the
 * moment it was caught. A scope fails its test from its destructor when its tally is wrong; the
 * check fails it for the unmatched rest.
 */
#include "tests/kit/swallowed_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

namespace {
// Scopes in the order they were made: an exception goes to the innermost one
// whose pattern it matches.
std::vector<ExpectSwallowed*> g_scopes;
std::vector<TSwallowedException> g_unexpected;

constexpr size_t MaxListed = 20;
}  // namespace

void ExpectSwallowed::Collect() {
  size_t dropped = 0;
  for (TSwallowedException& e : TakeSwallowed(&dropped)) {
    auto scope = std::find_if(g_scopes.rbegin(), g_scopes.rend(),
                              [&](ExpectSwallowed* s) { return s->Matches(e); });
    if (scope != g_scopes.rend())
      ++(*scope)->seen_;
    else
      g_unexpected.push_back(std::move(e));
  }
  if (dropped > 0)
    g_unexpected.push_back({"the recorder", std::to_string(dropped) + " more, not kept"});
}

ExpectSwallowed::ExpectSwallowed(std::string pattern, TTestPlace at)
    : pattern_(std::move(pattern)), at_(at) {
  // Collected before this scope is listed, so exceptions from before it began are not counted as
  // its own.
  Collect();
  g_scopes.push_back(this);
}

ExpectSwallowed::ExpectSwallowed(std::string pattern, size_t count, TTestPlace at)
    : pattern_(std::move(pattern)), count_(count), at_(at) {
  Collect();
  g_scopes.push_back(this);
}

ExpectSwallowed::~ExpectSwallowed() {
  Collect();
  std::erase(g_scopes, this);
  // A count of 0 demands that none was seen; without a count, one is enough.
  const bool ok = count_ ? seen_ == *count_ : seen_ > 0;
  if (!ok) {
    ADD_FAILURE_AT(at_.file_name(), int(at_.line()))
        << "expected " << (count_ ? std::to_string(*count_) : "one or more")
        << " swallowed exceptions matching \"" << pattern_ << "\", saw " << seen_;
  }
}

size_t ExpectSwallowed::Seen() {
  Collect();
  return seen_;
}

bool ExpectSwallowed::Matches(const TSwallowedException& e) const {
  return e.Where.find(pattern_) != std::string::npos || e.What.find(pattern_) != std::string::npos;
}

void CheckSwallowedAt(const char* file, int line, const std::string& when) {
  ExpectSwallowed::Collect();
  if (g_unexpected.empty()) return;
  std::ostringstream out;
  out << g_unexpected.size() << " exception(s) swallowed " << when
      << " that the test did not expect (declare expected ones with ExpectSwallowed):";
  // With 23 entries, 20 are listed and the last line says 3 more.
  for (size_t i = 0; i < g_unexpected.size() && i < MaxListed; ++i)
    out << "\n  caught in " << g_unexpected[i].Where << ": " << g_unexpected[i].What;
  if (g_unexpected.size() > MaxListed)
    out << "\n  ... and " << g_unexpected.size() - MaxListed << " more";
  g_unexpected.clear();
  ADD_FAILURE_AT(file, line) << out.str();
}

void CheckSwallowed(TTestPlace at) {
  CheckSwallowedAt(at.file_name(), int(at.line()), "so far");
}
