// The sound output's SDL side: WAV files decoded by SDL, and the audio
// device whose callback mixes every playing voice through its own
// SDL_AudioStream conversion.
#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/sound_mixer.h"
#include "platform/sound_mixer_internal.h"

namespace {

struct SdlWavBuffer {
  void operator()(Uint8* data) const { SDL_FreeWAV(data); }
};

class TWavSource : public TPcmSource {
 public:
  TWavSource(std::unique_ptr<Uint8, SdlWavBuffer> data, size_t bytes)
      : data_(std::move(data)), bytes_(bytes) {}

  size_t Read(uint8_t* out, size_t frames) override {
    const size_t bpf = size_t(BytesPerFrame);
    const size_t left = (bytes_ - cursor_) / bpf;
    const size_t n = std::min(frames, left);
    std::memcpy(out, data_.get() + cursor_, n * bpf);
    cursor_ += n * bpf;
    return n;
  }

  void Seek(uint64_t frame) override {
    cursor_ = size_t(std::min(frame, LengthFrames)) * size_t(BytesPerFrame);
  }

 private:
  std::unique_ptr<Uint8, SdlWavBuffer> data_;
  size_t bytes_;
  size_t cursor_ = 0;
};

// Feeding a voice's conversion this many source frames at a time keeps a
// change of Looped audible within a few milliseconds.
constexpr size_t FeedFrames = 1024;
constexpr int MaxSourceChannels = 8;
constexpr size_t MaxBytesPerFrame = MaxSourceChannels * 4;

// ALSA's own error handler, as alsa-lib declares it.
using TAlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err,
                                   const char* fmt, ...);
void QuietAlsaError(const char*, int, const char*, int, const char*, ...) {}

// While SDL looks for a device, alsa-lib writes a line to the terminal for
// every step of its configuration that finds no sound card: eight lines on
// a machine without one, before SDL gives up. The program says so itself, in
// one line; afterwards alsa-lib reports as it did. SDL loads the same
// library by name, so the handler set here is the one it meets; without
// alsa-lib nothing is done.
class TQuietAlsa {
 public:
  TQuietAlsa() {
    library_ = dlopen("libasound.so.2", RTLD_NOW);
    if (!library_) return;
    set_ =
        reinterpret_cast<int (*)(TAlsaErrorHandler)>(dlsym(library_, "snd_lib_error_set_handler"));
    if (set_) set_(&QuietAlsaError);
  }
  ~TQuietAlsa() {
    if (set_) set_(nullptr);
    if (library_) dlclose(library_);
  }
  TQuietAlsa(const TQuietAlsa&) = delete;
  TQuietAlsa& operator=(const TQuietAlsa&) = delete;

 private:
  void* library_ = nullptr;
  int (*set_)(TAlsaErrorHandler) = nullptr;
};

// The first time no device opens the program says why, once: each later use
// of the sound asks again (a device may come), as silently.
void NoteNoDevice(const std::string& why) {
  static std::atomic<bool> told{false};
  if (told.exchange(true)) return;
  std::fprintf(stderr, "client: no audio device opens (%s); the game goes on silent\n",
               why.c_str());
}

bool DeviceDriverUsable() {
  const char* driver = SDL_GetCurrentAudioDriver();
  // The dummy driver plays into nothing: a machine with it has no sound.
  return driver != nullptr && std::strcmp(driver, "dummy") != 0;
}

uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
         uint32_t(b[at + 3]) << 24;
}

void SetLe32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(v >> (8 * i));
}

// A chunk that claims more bytes than the file holds is cut to what is
// there, so that the decoder never sets aside room for data that does not
// exist.
void ClampChunkSizes(std::vector<uint8_t>& bytes) {
  if (bytes.size() < 12) return;
  SetLe32(bytes, 4, std::min<uint32_t>(Le32(bytes, 4), uint32_t(bytes.size() - 8)));
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const size_t left = bytes.size() - at - 8;
    const uint32_t size = std::min<uint32_t>(Le32(bytes, at + 4), uint32_t(left));
    SetLe32(bytes, at + 4, size);
    at += 8 + size + (size & 1);
  }
}

}  // namespace

std::unique_ptr<TPcmSource> OpenWavSource(std::vector<uint8_t> bytes) {
  if (bytes.size() > size_t(INT32_MAX)) throw ESoundError("WAV file too large");
  ClampChunkSizes(bytes);
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  if (!rw) throw ESoundError("cannot read the WAV file");
  SDL_AudioSpec wavFormat{};
  Uint8* raw = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV_RW(rw, 1, &wavFormat, &raw, &length))
    throw ESoundError(std::string("not a WAV file: ") + SDL_GetError());
  std::unique_ptr<Uint8, SdlWavBuffer> data(raw);
  const int bytesPerSample = SDL_AUDIO_BITSIZE(wavFormat.format) / 8;
  if (wavFormat.channels < 1 || wavFormat.channels > MaxSourceChannels || wavFormat.freq <= 0 ||
      bytesPerSample < 1 || bytesPerSample > 4)
    throw ESoundError("unsupported WAV format");
  auto source = std::make_unique<TWavSource>(std::move(data), length);
  source->Format = wavFormat.format;
  source->Rate = wavFormat.freq;
  source->Channels = wavFormat.channels;
  source->BytesPerFrame = bytesPerSample * wavFormat.channels;
  source->LengthFrames = length / Uint32(source->BytesPerFrame);
  return source;
}

std::unique_ptr<TAudioDevice> TAudioDevice::Open(TSoundMixer& mixer) {
  const TQuietAlsa quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    NoteNoDevice(SDL_GetError());
    return nullptr;
  }
  if (!DeviceDriverUsable()) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    NoteNoDevice("only SDL's dummy driver");
    return nullptr;
  }
  std::unique_ptr<TAudioDevice> device(new TAudioDevice(mixer));
  SDL_AudioSpec want{};
  want.freq = Rate;
  want.format = AUDIO_S16SYS;
  want.channels = Channels;
  want.samples = 1024;
  want.callback = &TAudioDevice::Callback;
  want.userdata = device.get();
  SDL_AudioSpec have{};
  device->id_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device->id_ == 0) {
    const std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    NoteNoDevice(why);
    return nullptr;
  }
  device->feed_.resize(FeedFrames * MaxBytesPerFrame);
  SDL_PauseAudioDevice(device->id_, 0);
  return device;
}

TAudioDevice::~TAudioDevice() {
  SDL_CloseAudioDevice(id_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool TAudioDevice::MakeStream(TVoice& voice) {
  DropStream(voice);
  if (!voice.Source) return true;
  const TPcmSource& s = *voice.Source;
  voice.Stream =
      SDL_NewAudioStream(s.Format, Uint8(s.Channels), s.Rate, AUDIO_S16SYS, Uint8(Channels), Rate);
  return voice.Stream != nullptr;
}

void TAudioDevice::ClearStream(TVoice& voice) {
  if (voice.Stream) SDL_AudioStreamClear(voice.Stream);
}

void TAudioDevice::DropStream(TVoice& voice) {
  if (voice.Stream) SDL_FreeAudioStream(voice.Stream);
  voice.Stream = nullptr;
}

void TAudioDevice::Callback(void* self, Uint8* out, int len) {
  static_cast<TAudioDevice*>(self)->Render(out, len);
}

void TAudioDevice::Render(Uint8* out, int len) {
  const int frames = len / int(Channels * sizeof(int16_t));
  mix_.assign(size_t(frames) * Channels, 0.0f);
  pcm_.resize(size_t(frames) * Channels);
  {
    std::lock_guard<std::mutex> guard(mixer_.Lock);
    for (TVoice* v : mixer_.Voices) {
      if (!v->Playing || !v->Source || !v->Stream) continue;
      const TVoiceGains g = GainsOf(v->Volume, v->Pan);
      int done = 0;
      while (done < frames) {
        const int need = (frames - done) * Channels * int(sizeof(int16_t));
        while (!v->SourceDone && SDL_AudioStreamAvailable(v->Stream) < need) {
          const size_t got = v->Source->Read(feed_.data(), FeedFrames);
          if (got == 0) {
            SDL_AudioStreamFlush(v->Stream);
            v->SourceDone = true;
          } else if (SDL_AudioStreamPut(v->Stream, feed_.data(),
                                        int(got) * v->Source->BytesPerFrame) != 0) {
            v->SourceDone = true;
          }
        }
        const int bytes = std::max(0, SDL_AudioStreamGet(v->Stream, pcm_.data(), need));
        const int got = bytes / (Channels * int(sizeof(int16_t)));
        for (int i = 0; i < got; ++i) {
          mix_[size_t(done + i) * 2] += float(pcm_[size_t(i) * 2] * g.Left);
          mix_[size_t(done + i) * 2 + 1] += float(pcm_[size_t(i) * 2 + 1] * g.Right);
        }
        done += got;
        v->PositionMs = std::min(v->PositionMs + got * 1000.0 / Rate, v->LengthMs());
        if (done >= frames) break;
        if (got > 0 && !v->SourceDone) continue;
        // The pass is over: around again while looped (unless the pass gave
        // nothing at all), else the voice ends.
        if (v->Looped && v->PositionMs > 0) {
          v->Source->Seek(0);
          SDL_AudioStreamClear(v->Stream);
          v->SourceDone = false;
          v->PositionMs = 0;
          continue;
        }
        v->Playing = false;
        v->PositionMs = v->LengthMs();
        v->Ended = true;
        break;
      }
    }
  }
  const float left = float(WaveOutLeftGain());
  const float right = float(WaveOutRightGain());
  int16_t* dst = reinterpret_cast<int16_t*>(out);
  for (int i = 0; i < frames; ++i) {
    dst[i * 2] = int16_t(std::clamp(mix_[size_t(i) * 2] * left, -32768.0f, 32767.0f));
    dst[i * 2 + 1] = int16_t(std::clamp(mix_[size_t(i) * 2 + 1] * right, -32768.0f, 32767.0f));
  }
}
