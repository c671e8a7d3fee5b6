// Arbitrary bytes as an MP3 file whose tags the music player's list reads:
// ID3v2 tags before the frames, an ID3v1 tag after them, frames with lying
// headers. No crash, and a file is either refused with nothing kept or
// gives a playing time and texts no longer than the file could hold. The
// file is served from memory.
#include <cstddef>
#include <cstdint>

#include "platform/mp3_tags.h"
#include "tests/fuzz/run_flags.h"
#include "tests/fuzz/served_file.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

// Inputs of at most 1 KB: a tag before the frames, two frames and a tag
// after them fit, and a longer file only repeats frames, while the tag
// library looks at each byte that could start a frame header, reading the
// header that would follow it, both from the start and from the end.
// Most of each input's time is the tag library's allocations.
extern "C" const char* __asan_default_options() {
  return LeanAllocatorOptions;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  StartRunsWith(argc, argv, {"-max_len=1024"});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TServedFile file(FuzzFolder + "Mp3s/WM0001.mp3");
  file.Serve(data, size);
  TMp3Tags tags;
  tags.Title = "before";
  if (!ReadMp3Tags(file.Path(), tags)) {
    Check(tags.Title.empty() && tags.Artist.empty() && tags.LengthMs == 0);
    return 0;
  }
  Check(tags.LengthMs > 0);
  // A UTF-16 text converts to at most one code-page byte a character.
  Check(tags.Title.size() <= size && tags.Artist.size() <= size);
  return 0;
}
