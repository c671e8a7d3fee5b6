#pragma once
// A story scene on the world's globals: a program folder of the test's own
// for its sty file, a picture store drawing into a frame buffer of the
// headless display, the NPC and dialogue tables, the question panel and
// the headless sound; the test's clock drives the timeline.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/frame_globals.h"
#include "core/wire_transport.h"
#include "media/picture_store.h"
#include "media/sound.h"
#include "platform/display.h"
#include "platform/sound_mixer.h"
#include "platform/swallowed_exceptions.h"
#include "tests/kit/software_store.h"
#include "tests/world/characters/world_fixture.h"
#include "tools/npc_writer.h"
#include "tools/program_folder.h"
#include "tools/sty_writer.h"
#include "tools/talk_writer.h"
#include "ui/talk_msg_form_plus.h"
#include "world/events/movie.h"
#include "world/npc_table.h"
#include "world/talk_table.h"

class SceneFixture : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    folder_.emplace();
    StartSoftwareStore(draw_, store_, frame_, 0);
    PicDB = &store_;
    oldStill_ = StillBuf;
    StillBuf = frame_.data();
    SceneQueue = new TStringList;
    SetHeadlessAudioDevice(true);
    InitSound(dxSound_, mediaPlayer_);
    SoundMode = 0;
    CurrentMusic.clear();
    FadeLevel = 255;
    SceneWidth = SceneHeight = 0;
  }
  void TearDown() override {
    delete CurrentMovie;
    CurrentMovie = nullptr;
    delete Px_AskPanel;
    Px_AskPanel = nullptr;
    delete FNpc;
    FNpc = nullptr;
    delete FTalk;
    FTalk = nullptr;
    FreeSound();
    SoundReady = 0;
    delete SceneQueue;
    SceneQueue = nullptr;
    StillBuf = oldStill_;
    PicDB = nullptr;
    folder_.reset();
    WorldTest::TearDown();
  }

  void Tables(const std::vector<NpcEntry>& npcs, const std::vector<TalkLine>& lines) {
    folder_->Write("Data\\Npc.Dat", NpcFile(npcs));
    FNpc = new TFNpc;
    FNpc->LoadFromFile(AppPath + "Data\\Npc.Dat");
    folder_->Write("Data\\Talk.Dat", TalkFile(lines));
    FTalk = new TFTalk;
    FTalk->LoadFromFile(AppPath + "Data\\Talk.Dat");
  }

  std::string WriteScene(const std::vector<uint8_t>& bytes, const std::string& name = "t") {
    folder_->Write("sty\\" + name + ".sty", bytes);
    return AppPath + "sty\\" + name + ".sty";
  }
  // The scene plays as an event result starts it.
  TMovie& Start(const StyScene& scene, uint8_t mode = 1) {
    return StartFile(WriteScene(EncodeSty(scene)), mode);
  }
  TMovie& StartFile(const std::string& path, uint8_t mode = 1) {
    delete CurrentMovie;
    CurrentMovie = new TMovie(&draw_);
    FCtrl->MovieMode = mode;
    CurrentMovie->Play(path);
    return *CurrentMovie;
  }
  // One display frame ms after the last.
  void Tick(TMovie& m, uint32_t ms) {
    clock_->Advance(ms);
    m.Update();
  }
  // Display frames 10 ms apart until the timeline reaches the frame; false
  // when it does not within the given number.
  bool RunTo(TMovie& m, int32_t frame, int32_t most = 1000) {
    for (int32_t i = 0; i < most && m.Frame < frame; ++i) Tick(m, 10);
    return m.Frame == frame;
  }
  uint16_t Pixel(int32_t x, int32_t y) const { return frame_[size_t(y) * ScreenWidth + size_t(x)]; }
  void ClearFrame() { std::fill(frame_.begin(), frame_.end(), uint16_t(0)); }

  // Frames 0..n - 1 with the given hold time each.
  static std::vector<StyFrame> Frames(size_t n, uint32_t hold = 0) {
    return std::vector<StyFrame>(n, StyFrame{hold, 0, 0, 0, 0});
  }

  std::optional<ProgramFolder> folder_;
  TDXDraw draw_;
  TPx_CachePicDB store_;
  std::vector<uint16_t> frame_;
  uint16_t* oldStill_ = nullptr;
  TDXSound dxSound_;
  TMediaPlayer mediaPlayer_;
};
