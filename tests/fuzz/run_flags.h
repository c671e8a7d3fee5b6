#pragma once
// Flags a target's runs start with, ahead of the command line's, which
// override them (libFuzzer takes the last of a flag). A target calls it from
// its LLVMFuzzerInitialize and says there why it needs them.
//
// -detect_leaks=0, for a target whose owners live across its inputs: an
// input leaves them holding more than before (a line in a window, a picture
// in a cache, a grown list), which libFuzzer takes for a possible leak;
// after each such input it runs the input again and scans the whole heap of
// every owner, up to a thousand times a run, which costs more than the
// fuzzing. The flag also drops LeakSanitizer's check at the run's end, so
// these targets look for faults of reading, and the tests, which free what
// they make, look for leaks.
//
// -entropic=0, for a target that reaches most of the client, or whose
// inputs each touch thousands of features (a picture decoded and drawn
// through every blit, a scene played for several frames): the entropic
// schedule keeps a frequency for every feature an input touches, which for
// these inputs costs as much as a large share of the input itself; the
// plain schedule runs up to twice as many.
//
// -close_fd_mask=2, for a target whose readers name each damaged file on
// standard error: every input is a damaged file, and writing its line costs
// a share of the run. libFuzzer keeps its own lines and the sanitizers'
// reports on a copy of standard error.
#include <initializer_list>
#include <vector>

// The address sanitizer's options for a target whose inputs spend most of
// their time allocating: in a library that is not instrumented (the MP3 tag
// reader), or in owners made per input (a character and its frames). The
// sanitizer records the call stack of every allocation, which costs more
// than the allocation, and keeps 256 MB of freed blocks, which the kernel
// has to fault in again and again. A target returns these from its
// __asan_default_options: a use after free is still caught within the last
// 8 MB freed, and only the report's "allocated by" stack goes; the input it
// writes replays with full stacks under ASAN_OPTIONS=malloc_context_size=30.
// ASAN_OPTIONS in the environment wins over them.
inline constexpr const char* LeanAllocatorOptions = "malloc_context_size=0:quarantine_size_mb=8";

inline void StartRunsWith(int* argc, char*** argv, std::initializer_list<const char*> flags) {
  static std::vector<char*> args;
  args.assign(*argv, *argv + *argc);
  size_t at = args.empty() ? 0 : 1;
  for (const char* flag : flags)
    args.insert(args.begin() + ptrdiff_t(at++), const_cast<char*>(flag));
  args.push_back(nullptr);
  *argc = int(args.size() - 1);
  *argv = args.data();
}
