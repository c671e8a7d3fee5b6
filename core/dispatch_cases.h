#pragma once
// The dispatcher's cases, kept by the feature they serve: each file of
// core/dispatch_*.cpp gives the codes it handles whole and the (code,
// sub-code) pairs it handles, one row per pair, and the steps that run around
// every sub-code of a code. TFConnect::Receive finds a message's case here; a
// code or pair that no file gives does nothing.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "core/body_reader.h"

using TCaseHandler = void (*)(const std::string& data);

// A code whose case takes the whole body, its sub-code (if any) included.
struct TCodeCase {
  uint8_t Code;
  TCaseHandler Handler;
};

// One sub-code of a code; the handler is handed the whole body.
struct TSubCodeCase {
  uint8_t Code;
  uint8_t SubCode;
  TCaseHandler Handler;
};

// A code's step around every one of its sub-codes, those without a row
// included: Before as the message is taken, before its sub-code is read;
// After once the sub-code's row has run (not when the message fails). Either
// may be empty. A code with a hook has sub-code rows.
struct TCodeHook {
  uint8_t Code;
  TCaseHandler Before;
  TCaseHandler After;
};

struct TDispatchCases {
  std::span<const TCodeCase> Codes;
  std::span<const TSubCodeCase> SubCodes;
  std::span<const TCodeHook> Hooks = {};
};

TDispatchCases AccountCases();   // 0, 1, 9, 35, 46, 54-56, 71, 199
TDispatchCases WorldCases();     // 3-8, 12
TDispatchCases SocialCases();    // 2, 13, 14, 16, 19, 32, 33, 37, 38, 41, 64
TDispatchCases OrganCases();     // 39, 43, 45
TDispatchCases FightCases();     // 11, 50-53
TDispatchCases FollowerCases();  // 15
TDispatchCases EventCases();     // 20, 22
TDispatchCases ItemCases();      // 23
TDispatchCases ServiceCases();   // 24-27, 29-31, 36, 40, 42, 44
TDispatchCases GameCases();      // 57-63, 65-67, 69, 70, 72

// Every file's cases, in one list (the dispatcher and its tests walk it).
std::span<const TDispatchCases> AllDispatchCases();

// A handler of another subsystem that takes the whole body, reached through
// its owner's global; while the owner does not exist the message has no one
// to reach.
template <auto Owner, auto Handler>
void To(const std::string& data) {
  if (*Owner) ((*Owner)->*Handler)(data);
}

// Shows a window of another subsystem, reached through its owner's global;
// nothing while the window does not exist.
template <auto Window>
void ShowWindow(const std::string&) {
  if (*Window) (*Window)->Show();
}
