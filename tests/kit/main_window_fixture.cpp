#include "tests/kit/main_window_fixture.h"

#include "core/display_mode.h"
#include "core/loading_thread.h"
#include "core/protocol.h"
#include "games/water_manage.h"
#include "items/water_war_bank_manage.h"
#include "media/ground.h"
#include "media/picture_store.h"
#include "media/text_system.h"
#include "platform/display.h"
#include "platform/files.h"
#include "tools/jma_writer.h"
#include "world/events/movie.h"

void FreeWhatTheReleaseLeaves() {
  delete PicDB;
  PicDB = nullptr;
  delete Ground;
  Ground = nullptr;
  delete WaterManage;
  WaterManage = nullptr;
  delete WaterWarBankManage;
  WaterWarBankManage = nullptr;
  delete CurrentMovie;
  CurrentMovie = nullptr;
  delete[] FrozenBuf;
  FrozenBuf = nullptr;
  // The program keeps its renderer, and the lines of each text's first wrapping, to the end; a
  // test starts with none, so that no text keeps a wrapping an earlier test gave it.
  FreeTextSystem();
}

void MainWindowTest::SetUp() {
  app_ = std::make_unique<TApplication>();
  Application = app_.get();
  clock_ = std::make_unique<TFakeClock>(5000);
  DesktopModes = TDesktopModes();
  // No status service: nothing listens on port 1.
  folder_.Write("Setup.ini", "[System]\r\nLightAddress=127.0.0.1\r\nStatusPort=1\r\n");
  for (const auto& [name, bytes] : EmptyRoleSetFiles()) folder_.Write(name, bytes);
  Prepare();
  Application->ExeName = folder_.Folder() + "client";
  Form1 = new TForm1;
  Configure(*Form1);
  Form1->FormCreate();
  ASSERT_TRUE(Form1->Created());
  if (Form1->LoadingThread) Form1->LoadingThread->WaitFor();
  Form1->DXTimer1->SetEnabled(false);
  input_.emplace(*Form1->DXDraw1);
}

void MainWindowTest::TearDown() {
  Release();
  FreeWhatTheReleaseLeaves();
  ConnectionOpen = 0;
  clock_.reset();
  Application = nullptr;
  app_.reset();
}

void MainWindowTest::Release() {
  input_.reset();
  if (!Form1) return;
  Form1->FormDestroy();
  delete Form1;
  Form1 = nullptr;
}

TDirectDrawSurface& MainWindowTest::Back() {
  return *Form1->DXDraw1->Surface();
}

TDirectDrawSurface& MainWindowTest::Shown() {
  return *Form1->DXDraw1->Primary();
}

void MainWindowTest::FillStillBuf() {
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) Still(x, y) = Pattern(x, y);
}

bool MainWindowTest::StillBufEmpty() {
  for (size_t i = 0; i < size_t(ScreenWidth) * ScreenHeight; ++i)
    if (StillBuf[i] != 0) return false;
  return true;
}
