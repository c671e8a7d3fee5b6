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
#include <initializer_list>
#include <vector>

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
