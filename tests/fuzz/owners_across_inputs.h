#pragma once
// Starts a target whose owners live across its inputs without libFuzzer's
// leak check after each input. An input leaves such owners holding more
// than before (a line in a window, a picture in a cache, a grown list),
// which libFuzzer takes for a possible leak: after each such input it runs
// the input again and scans the whole heap of every owner, up to a thousand
// times a run, which costs more than the fuzzing. Such a target's runs
// start with -detect_leaks=0 (the same flag on the command line overrides
// it); that flag also drops LeakSanitizer's check at the run's end, so these
// targets look for faults of reading, and the tests, which free what they
// make, look for leaks.
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static char flag[] = "-detect_leaks=0";
  static std::vector<char*> args;
  args.assign(*argv, *argv + *argc);
  args.insert(args.begin() + (args.empty() ? 0 : 1), flag);
  args.push_back(nullptr);
  *argc = int(args.size() - 1);
  *argv = args.data();
  return 0;
}
