// Arbitrary bytes as a story scene file, read as TMovie.Play reads it and
// then played for a few display frames on a fake clock. Whatever the counts
// say, the tables never pass their room nor grow past what the file holds.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/clock.h"
#include "platform/swallowed_exceptions.h"
#include "tests/fuzz/run_flags.h"
#include "tests/fuzz/served_file.h"
#include "world/events/movie.h"

// Each input is played for several frames, each frame drawn.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  StartRunsWith(argc, argv, {"-entropic=0"});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TServedFile file(FuzzFolder + "1.sty");
  static TFakeClock clock;
  file.Serve(data, size);
  // A scene object plays one scene; making one (some 200 actors) would cost
  // more than the reading, so one serves every input, brought back to what
  // a new one holds wherever the reader and the timeline look.
  static const std::unique_ptr<TMovie> movie = std::make_unique<TMovie>(nullptr);
  movie->Reset();
  *movie->Timeline = Tym_Crunode();
  *movie->Effects = Tym_Efficacy();
  for (auto& talk : movie->Talks) *talk = Tym_Talk();
  movie->Play(file.Path());
  for (int32_t count : {movie->RoleCount, movie->PictureCount, movie->TalkCount})
    if (count > SceneActorLimit) __builtin_trap();
  const size_t frames = movie->Timeline->HoldTimes.size();
  if (frames != 1 && frames * 8 > size) __builtin_trap();
  if (movie->Effects->A.size() != frames) __builtin_trap();
  for (int i = 0; i < 8 && movie->Playing == 1; ++i) {
    clock.Advance(i % 3 == 0 ? 0 : 97);
    movie->Update();
    // Drawing sorts the actors first, as the scene's own sort does.
    movie->Draw();
  }
  TakeSwallowed();
  return 0;
}
