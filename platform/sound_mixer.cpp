/*
 * Turns sound files into PCM sources, attaches them to voices and lets one shared mixer advance
 * those voices, through an audio device or, headless, by the clock. The players hold the mixer by
 * shared_ptr while the global pointer is weak, so the output closes when its last holder lets go.
 * Once a voice is in the mixer's list its state is touched under Lock, and CatchUp runs first
 * where position or play state matters, because a headless mixer moves only when asked. The end of
 * a media play travels as the voice's Ended flag, which CheckNotify consumes.
 */
#include "platform/sound_mixer.h"

#include <mpg123.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/application.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/sound_mixer_internal.h"

namespace {

std::atomic<bool> headlessDevicePresent{true};
// SetWaveOutVolume stores the two levels without taking the mixer's Lock, hence the atomics. They
// belong to the program and not to a mixer, so a level stays in force when the output closes and
// opens again.
std::atomic<uint16_t> waveOutLeft{0xFFFF};
std::atomic<uint16_t> waveOutRight{0xFFFF};

// Makes the look-up and the creation in Acquire one step, so that two callers at once cannot each
// open a mixer.
std::mutex liveLock;
std::weak_ptr<TSoundMixer> liveMixer;

int32_t ClampVolume(int32_t value) {
  return std::clamp(value, SoundVolumeSilent, SoundVolumeFull);
}

// The attenuation in hundredths of a decibel of an MCI audio volume.
int32_t AttenuationOfAudioVolume(int32_t volume) {
  // Zero has no finite logarithm, so silence is answered first. Of the rest, 1000 gives 0, 500
  // gives -602 and 1 gives -6000.
  if (volume <= 0) return SoundVolumeSilent;
  return ClampVolume(int32_t(std::lround(2000.0 * std::log10(double(volume) / 1000.0))));
}

int32_t ClampPan(int32_t value) {
  return std::clamp(value, SoundPanLeft, SoundPanRight);
}

bool StartsWith(const std::vector<uint8_t>& bytes, size_t at, const char* text) {
  const size_t n = std::strlen(text);
  return bytes.size() >= at + n && std::memcmp(bytes.data() + at, text, n) == 0;
}

struct Mpg123Handle {
  void operator()(mpg123_handle* mh) const {
    mpg123_close(mh);
    mpg123_delete(mh);
  }
};

// The MP3 file as mpg123 reads and seeks it, through the file layer, so
// that its path is resolved like every game file's and only a regular file
// is read.
struct TMp3Input {
  FileReader File;
  uint64_t At = 0;
};

// Moves the position by the bytes read, not by those asked for. A count of 0 tells mpg123 that the
// input has ended.
mpg123_ssize_t ReadMp3(void* handle, void* buffer, size_t size) {
  auto& in = *static_cast<TMp3Input*>(handle);
  const size_t got = in.File.ReadAt(in.At, buffer, size);
  in.At += got;
  return mpg123_ssize_t(got);
}

off_t SeekMp3(void* handle, off_t offset, int whence) {
  auto& in = *static_cast<TMp3Input*>(handle);
  // A base of -1 marks an unknown whence. A refused seek leaves the position alone: from 100,
  // SEEK_CUR with -150 would reach -50 and answers -1.
  int64_t base = -1;
  if (whence == SEEK_SET) base = 0;
  if (whence == SEEK_CUR) base = int64_t(in.At);
  if (whence == SEEK_END) base = int64_t(in.File.Size());
  int64_t to = 0;
  if (base < 0 || __builtin_add_overflow(base, int64_t(offset), &to) || to < 0) return -1;
  in.At = uint64_t(to);
  return off_t(to);
}

// Decoded on demand while the mix reads it, so that a long music file is
// never held whole in memory. The input outlives the decoder that reads it.
class TMp3Source : public TPcmSource {
 public:
  TMp3Source(std::unique_ptr<TMp3Input> input, std::unique_ptr<mpg123_handle, Mpg123Handle> mh)
      : input_(std::move(input)), mh_(std::move(mh)) {}

  // Loops because one mpg123_read may deliver less than asked. Fewer frames than requested come
  // back only once done_ is set, and from then on each call gives 0 until Seek clears it.
  size_t Read(uint8_t* out, size_t frames) override {
    size_t filled = 0;
    const size_t want = frames * size_t(BytesPerFrame);
    while (filled < want && !done_) {
      size_t got = 0;
      const int rc = mpg123_read(mh_.get(), out + filled, want - filled, &got);
      filled += got;
      // The report alone does not end the stream, and bytes delivered with it are already counted.
      // Only a rate or channel count other than the one recorded at opening ends it, since the
      // reader relies on those.
      if (rc == MPG123_NEW_FORMAT) {
        long rate = 0;
        int channels = 0, encoding = 0;
        // A stream that changes its format midway ends there.
        if (mpg123_getformat(mh_.get(), &rate, &channels, &encoding) != MPG123_OK || rate != Rate ||
            channels != Channels)
          done_ = true;
      } else if (rc != MPG123_OK) {
        done_ = true;
      } else if (got == 0) {
        // Success without a single byte would otherwise keep this loop turning forever.
        done_ = true;
      }
    }
    return filled / size_t(BytesPerFrame);
  }

  // Clears the end mark first, so that a source that ran out can be read again. If the decoder
  // cannot seek, the source counts as ended and gives no frames, rather than sound from the wrong
  // place.
  void Seek(uint64_t frame) override {
    done_ = false;
    if (mpg123_seek(mh_.get(), off_t(std::min(frame, LengthFrames)), SEEK_SET) < 0) done_ = true;
  }

 private:
  // Declared before mh_ because members are destroyed in reverse order: the decoder closes while
  // its input still exists.
  std::unique_ptr<TMp3Input> input_;
  std::unique_ptr<mpg123_handle, Mpg123Handle> mh_;
  bool done_ = false;
};

bool Mpg123Ready() {
  // The static runs mpg123_init once, even with several threads calling, and a failure is
  // remembered as well.
  static const bool ready = mpg123_init() == MPG123_OK;
  return ready;
}

}  // namespace

std::unique_ptr<TPcmSource> OpenMp3Source(const std::string& path) {
  if (!Mpg123Ready()) throw ESoundError("MP3 decoding is not available");
  auto input = std::make_unique<TMp3Input>();
  if (!input->File.Open(path)) throw ESoundError("cannot open " + path);
  int err = MPG123_OK;
  std::unique_ptr<mpg123_handle, Mpg123Handle> mh(mpg123_new(nullptr, &err));
  if (!mh) throw ESoundError("MP3 decoding is not available");
  mpg123_param(mh.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
  // Empties the list of accepted formats, then admits only 16-bit samples, mono or stereo, at
  // every rate the library knows. The 2 * channels bytes per frame below depend on this.
  mpg123_format_none(mh.get());
  const long* rates = nullptr;
  size_t rateCount = 0;
  mpg123_rates(&rates, &rateCount);
  for (size_t i = 0; i < rateCount; ++i)
    mpg123_format(mh.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
  // mpg123 keeps the bare pointer to the input. Moving the unique_ptr into the source later does
  // not move the object, so the pointer stays valid.
  if (mpg123_replace_reader_handle(mh.get(), ReadMp3, SeekMp3, nullptr) != MPG123_OK ||
      mpg123_open_handle(mh.get(), input.get()) != MPG123_OK)
    throw ESoundError("cannot open " + path);
  long rate = 0;
  int channels = 0, encoding = 0;
  if (mpg123_getformat(mh.get(), &rate, &channels, &encoding) != MPG123_OK || rate <= 0 ||
      (channels != 1 && channels != 2) || encoding != MPG123_ENC_SIGNED_16)
    throw ESoundError("not an MP3 file: " + path);
  // The scan goes through the whole file, so that the length is counted in frames rather than
  // estimated. The seek to 0 then returns to the start for the first Read.
  mpg123_scan(mh.get());
  const off_t length = mpg123_length(mh.get());
  if (length <= 0) throw ESoundError("no sound in " + path);
  if (mpg123_seek(mh.get(), 0, SEEK_SET) < 0) throw ESoundError("cannot read " + path);

  auto source = std::make_unique<TMp3Source>(std::move(input), std::move(mh));
  source->Format = AUDIO_S16SYS;
  source->Rate = int(rate);
  source->Channels = channels;
  source->BytesPerFrame = 2 * channels;
  source->LengthFrames = uint64_t(length);
  return source;
}

std::unique_ptr<TPcmSource> OpenPcmSource(const std::string& fileName, bool mp3Allowed) {
  const std::string path = ResolvePath(fileName);
  std::vector<uint8_t> head(12);
  {
    // A folder or a link to nothing is no sound file either.
    const FileReader in(path);
    if (!in.IsOpen()) throw ESoundError("file not found: " + fileName);
    head.resize(in.ReadAt(0, head.data(), head.size()));
  }
  // The contents decide, not the file's extension. A file shorter than 12 bytes cannot match,
  // because head was cut to what was read. Whatever is not WAV goes to the MP3 decoder, which
  // throws if it finds no MP3 there.
  if (StartsWith(head, 0, "RIFF") && StartsWith(head, 8, "WAVE")) {
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes)) throw ESoundError("cannot read " + fileName);
    return OpenWavSource(std::move(bytes));
  }
  if (!mp3Allowed) throw ESoundError("not a WAV file: " + fileName);
  return OpenMp3Source(path);
}

TVoice::~TVoice() {
  TAudioDevice::DropStream(*this);
}

// Pan only lowers the side it moves away from. Volume -600 with pan 600 gives the right channel
// about 0.501 and the left 0.501 * 0.501, about 0.251.
TVoiceGains GainsOf(int32_t volume, int32_t pan) {
  const double gain = GainOfAttenuation(volume);
  TVoiceGains g;
  g.Left = gain * (pan > 0 ? GainOfAttenuation(-pan) : 1.0);
  g.Right = gain * (pan < 0 ? GainOfAttenuation(pan) : 1.0);
  return g;
}

double GainOfAttenuation(int32_t hundredthsDb) {
  // Both ends are cut off: -10,000 gives exactly 0 where the formula would leave 0.00001, and a
  // positive value does not amplify. Between them, -2000 (20 dB down) gives 0.1.
  if (hundredthsDb <= SoundVolumeSilent) return 0.0;
  if (hundredthsDb >= 0) return 1.0;
  return std::pow(10.0, double(hundredthsDb) / 2000.0);
}

double WaveOutLeftGain() {
  return double(waveOutLeft.load()) / 65535.0;
}

double WaveOutRightGain() {
  return double(waveOutRight.load()) / 65535.0;
}

// Answers the living mixer if there is one. Without a device it returns null and stores nothing,
// so a later call tries again.
std::shared_ptr<TSoundMixer> TSoundMixer::Acquire() {
  std::lock_guard<std::mutex> guard(liveLock);
  if (auto mixer = liveMixer.lock()) return mixer;
  std::shared_ptr<TSoundMixer> mixer;
  if (HeadlessBackend()) {
    if (!headlessDevicePresent) return nullptr;
    mixer = std::make_shared<TSoundMixer>();
  } else {
    mixer = std::make_shared<TSoundMixer>();
    auto device = TAudioDevice::Open(*mixer);
    if (!device) return nullptr;
    mixer->SetDevice(std::move(device));
  }
  liveMixer = mixer;
  return mixer;
}

std::shared_ptr<TSoundMixer> TSoundMixer::Live() {
  std::lock_guard<std::mutex> guard(liveLock);
  return liveMixer.lock();
}

TSoundMixer::TSoundMixer() : lastTick_(GetTickCount()) {}

TSoundMixer::~TSoundMixer() {
  // Closing the device waits for its callback, which takes Lock: not held here.
  device_.reset();
}

void TSoundMixer::SetDevice(std::unique_ptr<TAudioDevice> device) {
  device_ = std::move(device);
}

void TSoundMixer::Add(TVoice* voice) {
  Voices.push_back(voice);
}

// The list holds bare pointers, so a voice must be taken out here, with Lock held, before its
// owner frees it.
void TSoundMixer::Remove(TVoice* voice) {
  Voices.erase(std::remove(Voices.begin(), Voices.end(), voice), Voices.end());
  TAudioDevice::DropStream(*voice);
}

void TSoundMixer::CatchUp() {
  if (Real()) return;
  const uint32_t now = GetTickCount();
  const double elapsed = TickDiff(lastTick_, now);
  // Moved on even when no voice plays, so that time spent silent is not added to a sound started
  // later.
  lastTick_ = now;
  if (elapsed <= 0) return;
  for (TVoice* v : Voices) {
    if (!v->Playing) continue;
    const double length = v->LengthMs();
    v->PositionMs += elapsed;
    if (v->PositionMs < length) continue;
    // One step may span several passes, so the remainder is taken: 900 ms into a 1000 ms loop plus
    // 2300 ms makes 3200, which becomes 200. The length test keeps an empty sound out of fmod,
    // where a divisor of 0 gives no number.
    if (v->Looped && length > 0) {
      v->PositionMs = std::fmod(v->PositionMs, length);
    } else {
      v->PositionMs = length;
      v->Playing = false;
      v->Ended = true;
    }
  }
}

void TSoundMixer::Replace(TVoice& voice, std::unique_ptr<TPcmSource> source,
                          const std::string& fileName) {
  // After the swap, source holds the previous sound until the function returns. If the device
  // refuses the new one, it is swapped back and given a stream again, and FileName, written last,
  // still names it.
  std::swap(voice.Source, source);
  voice.PositionMs = 0;
  voice.SourceDone = false;
  voice.Ended = false;
  if (device_ && !device_->MakeStream(voice)) {
    std::swap(voice.Source, source);
    device_->MakeStream(voice);
    throw ESoundError("the sound output cannot play " + fileName);
  }
  voice.FileName = fileName;
}

void TSoundMixer::Seek(TVoice& voice, double ms) {
  const double length = voice.LengthMs();
  voice.PositionMs = std::clamp(ms, 0.0, length);
  // Clearing Ended also drops an end that CheckNotify has not reported yet.
  voice.SourceDone = false;
  voice.Ended = false;
  if (!voice.Source) return;
  // Uses the clamped position: 1500 ms at 44,100 frames a second is frame 66,150.
  voice.Source->Seek(uint64_t(voice.PositionMs * voice.Source->Rate / 1000.0));
  if (device_) device_->ClearStream(voice);
}

TDXSound::TDXSound() = default;

TDXSound::~TDXSound() = default;

void TDXSound::Initialize() {
  if (mixer_) return;
  mixer_ = TSoundMixer::Acquire();
  if (!mixer_) throw ESoundError("no audio device");
}

void TDXSound::Finalize() {
  // Gives up only this component's share. Players made on it keep the mixer alive until they go
  // too.
  mixer_.reset();
}

void TDXSound::SetPrimaryFormat(uint32_t samplesPerSec, uint16_t bitsPerSample, uint16_t channels) {
  samplesPerSec_ = samplesPerSec;
  bitsPerSample_ = bitsPerSample;
  channels_ = channels;
}

TStreamWavePlayer::TStreamWavePlayer(TDXSound& output)
    : mixer_(output.Mixer()), voice_(std::make_unique<TVoice>()) {
  if (!mixer_) throw ESoundError("the sound component is not initialised");
  std::lock_guard<std::mutex> guard(mixer_->Lock);
  mixer_->CatchUp();
  mixer_->Add(voice_.get());
}

TStreamWavePlayer::~TStreamWavePlayer() {
  // The guard is released when the body ends, before the members are destroyed. The voice then
  // goes before the mixer, being declared after it.
  std::lock_guard<std::mutex> guard(mixer_->Lock);
  mixer_->Remove(voice_.get());
}

void TStreamWavePlayer::SetFileName(const std::string& name) {
  if (name == fileName_) return;
  std::unique_ptr<TPcmSource> source;
  // Opened before Lock is taken, so that reading the file does not hold up the mix, and a throw
  // leaves the player untouched. An empty name leaves source null, which unloads the sound and
  // ends the play.
  if (!name.empty()) source = OpenPcmSource(name, false);
  std::lock_guard<std::mutex> guard(mixer_->Lock);
  mixer_->CatchUp();
  const bool wasPlaying = voice_->Playing;
  mixer_->Replace(*voice_, std::move(source), name);
  voice_->Playing = wasPlaying && voice_->Source != nullptr;
  fileName_ = name;
}

uint32_t TStreamWavePlayer::Position() const {
  std::lock_guard<std::mutex> guard(mixer_->Lock);
  mixer_->CatchUp();
  return uint32_t(voice_->PositionMs);
}

void TStreamWavePlayer::SetPosition(uint32_t ms) {
  std::lock_guard<std::mutex> guard(mixer_->Lock);
  mixer_->CatchUp();
  mixer_->Seek(*voice_, ms);
}

uint32_t TStreamWavePlayer::Length() const {
  std::lock_guard<std::mutex> guard(mixer_->Lock);
  return uint32_t(voice_->LengthMs());
}

int32_t TStreamWavePlayer::Volume() const {
  std::lock_guard<std::mutex> guard(mixer_->Lock);
  return voice_->Volume;
}

void TStreamWavePlayer::SetVolume(int32_t value) {
  std::lock_guard<std::mutex> guard(mixer_->Lock);
  voice_->Volume = ClampVolume(value);
}

int32_t TStreamWavePlayer::Pan() const {
  std::lock_guard<std::mutex> guard(mixer_->Lock);
  return voice_->Pan;
}

void TStreamWavePlayer::SetPan(int32_t value) {
  std::lock_guard<std::mutex> guard(mixer_->Lock);
  voice_->Pan = ClampPan(value);
}

bool TStreamWavePlayer::Looped() const {
  std::lock_guard<std::mutex> guard(mixer_->Lock);
  return voice_->Looped;
}

void TStreamWavePlayer::SetLooped(bool value) {
  std::lock_guard<std::mutex> guard(mixer_->Lock);
  // Time already gone by is settled under the old setting. A 1000 ms loop unlooped 2300 ms after
  // its start first wraps to 300 and then plays its last 700 ms; otherwise it would end at once.
  mixer_->CatchUp();
  voice_->Looped = value;
}

bool TStreamWavePlayer::Playing() const {
  std::lock_guard<std::mutex> guard(mixer_->Lock);
  mixer_->CatchUp();
  return voice_->Playing;
}

void TStreamWavePlayer::Play() {
  std::lock_guard<std::mutex> guard(mixer_->Lock);
  mixer_->CatchUp();
  if (!voice_->Source || voice_->Playing) return;
  if (voice_->PositionMs >= voice_->LengthMs()) mixer_->Seek(*voice_, 0);
  voice_->Playing = true;
}

void TStreamWavePlayer::Stop() {
  std::lock_guard<std::mutex> guard(mixer_->Lock);
  mixer_->CatchUp();
  voice_->Playing = false;
}

TMediaPlayer::TMediaPlayer() {
  if (Application) {
    eventApplication_ = Application;
    // The loop sleeps until the play should have ended, rather than looking
    // every few milliseconds; a device that lags behind is looked at again
    // shortly after.
    TApplication::TWait wait;
    wait.Prepare = [this](std::vector<TApplication::TPollFd>&, int32_t& timeoutMs) {
      timeoutMs = MillisecondsToEnd();
      return true;
    };
    eventSource_ = Application->AddEventSource(
        [this] {
          CheckNotify();
          return false;
        },
        std::move(wait));
  }
}

TMediaPlayer::~TMediaPlayer() {
  // Both callbacks hold this, so the source must not outlast the player. It is removed only from
  // the application that took it, since the number means nothing to another one.
  if (eventApplication_ && eventApplication_ == Application)
    Application->RemoveEventSource(eventSource_);
  Close();
}

void TMediaPlayer::RequireOpen(const char* command) const {
  if (!voice_) throw EMediaError(std::string(command) + ": the media player is not open");
}

void TMediaPlayer::Open() {
  // Closing first means that any throw below leaves the player closed. The new mixer and voice
  // stay in locals until nothing more can fail.
  Close();
  auto mixer = TSoundMixer::Acquire();
  if (!mixer) throw EMediaError("no audio device");
  std::unique_ptr<TPcmSource> source;
  try {
    source = OpenPcmSource(FileName, true);
  } catch (const ESoundError& e) {
    throw EMediaError(e.what());
  }
  auto voice = std::make_unique<TVoice>();
  voice->Media = true;
  voice->Volume = AttenuationOfAudioVolume(audioVolume_);
  std::lock_guard<std::mutex> guard(mixer->Lock);
  mixer->CatchUp();
  try {
    // Comes before Add, so that a throw cannot leave the list pointing to a voice that is about to
    // be freed.
    mixer->Replace(*voice, std::move(source), FileName);
  } catch (const ESoundError& e) {
    throw EMediaError(e.what());
  }
  mixer->Add(voice.get());
  mixer_ = std::move(mixer);
  voice_ = std::move(voice);
}

void TMediaPlayer::Close() {
  if (!voice_) return;
  {
    // The inner block releases Lock before mixer_.reset(), which may destroy the mixer and the
    // mutex with it.
    std::lock_guard<std::mutex> guard(mixer_->Lock);
    mixer_->Remove(voice_.get());
  }
  voice_.reset();
  mixer_.reset();
}

void TMediaPlayer::Play() {
  RequireOpen("Play");
  std::lock_guard<std::mutex> guard(mixer_->Lock);
  mixer_->CatchUp();
  if (voice_->Playing) return;
  // At the end there is nothing left to play, so the end is flagged at once and OnNotify still
  // runs. Unlike the wave player, this one does not rewind by itself.
  if (voice_->PositionMs >= voice_->LengthMs())
    voice_->Ended = true;
  else
    voice_->Playing = true;
}

void TMediaPlayer::Stop() {
  if (!voice_) return;
  std::lock_guard<std::mutex> guard(mixer_->Lock);
  mixer_->CatchUp();
  voice_->Playing = false;
}

uint32_t TMediaPlayer::Position() const {
  if (!voice_) return 0;
  std::lock_guard<std::mutex> guard(mixer_->Lock);
  mixer_->CatchUp();
  return uint32_t(voice_->PositionMs);
}

void TMediaPlayer::SetPosition(uint32_t ms) {
  RequireOpen("Seek");
  std::lock_guard<std::mutex> guard(mixer_->Lock);
  mixer_->CatchUp();
  voice_->Playing = false;
  mixer_->Seek(*voice_, ms);
}

uint32_t TMediaPlayer::Length() const {
  if (!voice_) return 0;
  std::lock_guard<std::mutex> guard(mixer_->Lock);
  return uint32_t(voice_->LengthMs());
}

bool TMediaPlayer::Playing() const {
  if (!voice_) return false;
  std::lock_guard<std::mutex> guard(mixer_->Lock);
  mixer_->CatchUp();
  return voice_->Playing;
}

void TMediaPlayer::SetAudioVolume(int32_t value) {
  audioVolume_ = std::clamp(value, 0, 1000);
  if (!voice_) return;
  std::lock_guard<std::mutex> guard(mixer_->Lock);
  voice_->Volume = AttenuationOfAudioVolume(audioVolume_);
}

int32_t TMediaPlayer::MillisecondsToEnd() const {
  if (!voice_) return -1;
  std::lock_guard<std::mutex> guard(mixer_->Lock);
  mixer_->CatchUp();
  if (voice_->Ended) return 0;
  if (!voice_->Playing || voice_->Looped) return -1;
  const double left = voice_->LengthMs() - voice_->PositionMs;
  constexpr int32_t LagMs = 10;
  // Adding 1 rounds up, so the loop does not wake just short of the end: 250.4 ms left gives 251.
  // The cap bounds the conversion and makes a long play look again after a minute. A sound at its
  // end but still Playing is looked at every 10 ms.
  return left <= 0 ? LagMs : int32_t(std::min(left, 60000.0)) + 1;
}

void TMediaPlayer::CheckNotify() {
  if (!voice_) return;
  bool ended = false;
  {
    // The flag is taken and cleared under Lock, but the handler runs after its release, because it
    // may call Play or Open, which lock the same mutex. It is cleared with Notify off too, so an
    // old end is not reported later.
    std::lock_guard<std::mutex> guard(mixer_->Lock);
    mixer_->CatchUp();
    ended = voice_->Ended;
    voice_->Ended = false;
  }
  if (ended && Notify && OnNotify) OnNotify(*this);
}

bool SetWaveOutVolume(uint16_t left, uint16_t right) {
  // Without a living mixer the levels keep their former values.
  if (!TSoundMixer::Live()) return false;
  waveOutLeft = left;
  waveOutRight = right;
  return true;
}

uint16_t WaveOutVolumeLeft() {
  return waveOutLeft;
}

uint16_t WaveOutVolumeRight() {
  return waveOutRight;
}

void SetHeadlessAudioDevice(bool present) {
  // Read only when Acquire has to make a mixer, so one that is already alive is not affected.
  headlessDevicePresent = present;
}

std::vector<TAudibleVoice> AudibleVoices() {
  std::vector<TAudibleVoice> out;
  // The shared pointer keeps the mixer, and so its Lock, alive until the list is complete, even if
  // the last player closes meanwhile.
  auto mixer = TSoundMixer::Live();
  if (!mixer) return out;
  std::lock_guard<std::mutex> guard(mixer->Lock);
  mixer->CatchUp();
  for (const TVoice* v : mixer->Voices) {
    if (!v->Playing) continue;
    TAudibleVoice a;
    a.FileName = v->FileName;
    a.MediaPlayer = v->Media;
    a.Position = uint32_t(v->PositionMs);
    a.Length = uint32_t(v->LengthMs());
    a.Volume = v->Volume;
    a.Pan = v->Pan;
    a.Looped = v->Looped;
    const TVoiceGains g = GainsOf(v->Volume, v->Pan);
    a.LeftGain = g.Left * WaveOutLeftGain();
    a.RightGain = g.Right * WaveOutRightGain();
    out.push_back(std::move(a));
  }
  return out;
}
