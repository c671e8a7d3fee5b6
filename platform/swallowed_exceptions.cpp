#include "platform/swallowed_exceptions.h"

#include <algorithm>
#include <array>
#include <mutex>

namespace {
// The program never takes the list, so it must not grow without end.
constexpr size_t MaxKept = 256;
// The latest exceptions noted, to know one when it is handed on and caught
// again, also after the list was taken in between.
constexpr size_t RecentKept = 16;

std::mutex g_lock;
std::vector<TSwallowedException> g_noted;
size_t g_dropped = 0;
std::array<std::exception_ptr, RecentKept> g_recent;
size_t g_nextRecent = 0;

std::string WhatOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "an exception that is not a std::exception";
  }
}
}  // namespace

void NoteSwallowed(const char* where, std::exception_ptr error) {
  if (!error) return;
  std::string what = WhatOf(error);
  std::lock_guard<std::mutex> guard(g_lock);
  if (std::find(g_recent.begin(), g_recent.end(), error) != g_recent.end()) return;
  g_recent[g_nextRecent] = std::move(error);
  g_nextRecent = (g_nextRecent + 1) % RecentKept;
  if (g_noted.size() >= MaxKept) {
    ++g_dropped;
    return;
  }
  g_noted.push_back({where ? where : "", std::move(what)});
}

std::vector<TSwallowedException> TakeSwallowed(size_t* dropped) {
  std::vector<TSwallowedException> entries;
  std::lock_guard<std::mutex> guard(g_lock);
  entries.swap(g_noted);
  if (dropped) *dropped = g_dropped;
  g_dropped = 0;
  return entries;
}
