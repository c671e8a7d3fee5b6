// The mini-games as the server starts and ends them over the scripted server's socket: the
// running game hears the main window's mouse by its kind, no click walks while one runs, and the
// demonstration scene is drawn on the display.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "games/lotto_manager.h"
#include "games/sport_demo.h"
#include "games/sport_manage.h"
#include "tests/items/items_socket_fixture.h"
#include "tests/kit/pixel565.h"
#include "tools/bmp_writer.h"
#include "tools/body_builder.h"
#include "tools/jpeg_writer.h"
#include "tools/pack_writer.h"
#include "world/map/map.h"
#include "world/player/player.h"

namespace sport_manage_socket_test {
namespace {
constexpr int32_t SportOwnId = 4501;
constexpr uint32_t SceneBack = 0x3060A0, SceneShadow = 0xC08040;

std::string SportBytes(const std::vector<uint8_t>& v) {
  return std::string(v.begin(), v.end());
}

class SportGames : public ItemsSocketTest {
 protected:
  SportGames() : ItemsSocketTest(SportOwnId) {}
  void Prepare() override {
    JpegPicture back;
    back.width = 800;
    back.height = 600;
    back.pixels.assign(size_t(800) * 600, SceneBack);
    folder_.Write("pic/map30.Jmg", SportBytes(EncodePack({{"51007.jpg", EncodeJpeg(back)}})));
    folder_.Write("pic/images.Bmg",
                  SportBytes(EncodePack({{"Shadow.bmp", EncodeSolidBmp(24, 12, SceneShadow)}})));
  }
  void SetUp() override {
    ItemsSocketTest::SetUp();
    if (HasFatalFailure()) return;
    // Open ground all over, so that a click that walks goes straight.
    Map->GridColumns = MapMaxCells;
    Map->GridRows = MapMaxCells;
    for (auto& column : Map->Cells) column.fill(0);
    // The world is ready and the map's fade-in over: a click on the ground is the world's.
    server_->Reply(TBodyBuilder(5, 4));
    ASSERT_TRUE(Settled([] { return HumManage->WorldReady; }));
  }
  void Start(uint8_t kind) {
    Deliver(TBodyBuilder(57, 1).U8(kind).U8(1), [kind] { return SportManage->Kind == kind; });
  }
  void End() {
    Deliver(TBodyBuilder(57, 2), [] { return SportManage->Kind == 0; });
  }
  // A click on open ground, no window under it: whether the player set off towards it.
  bool ClickWalks() {
    Player->PlaceAt(Player->X, Player->Y);
    const int32_t x = Player->TargetX, y = Player->TargetY;
    Input().Move(300, 200);
    Frame();
    Input().Press();
    Input().Release();
    Frame();
    return Player->TargetX != x || Player->TargetY != y;
  }
  // The lotto numbers request as the server receives it: the five slots in order.
  std::string LottoRequest() {
    const size_t before = ReceivedOf(61).size();
    FConnect->Send(61, 1);
    const std::vector<std::string> got = SentOf({61}, before + 1);
    return got.empty() ? std::string() : got.back();
  }
};

TEST_F(SportGames, NoClickWalksWhileAGameRuns) {
  ASSERT_TRUE(ClickWalks()) << "the ground walks with no game";
  for (uint8_t kind : {1, 2, 3, 4, 6, 255}) {
    Start(kind);
    EXPECT_FALSE(ClickWalks()) << int(kind);
    End();
    EXPECT_TRUE(ClickWalks()) << "after kind " << int(kind) << " ended";
  }
}

TEST_F(SportGames, TheLottoBoardHearsThePressAndTheMoveOnly) {
  Start(4);
  // Row 2, column 2 of the board: number 12.
  Input().Move(165, 225);
  Frame();
  Input().Press();
  Input().Release();
  Frame();
  EXPECT_EQ(LottoRequest(), TBodyBuilder(61, 1).U8(12).U8(0).U8(0).U8(0).U8(0).Bytes());
  // Off the board the hover goes, and a press there picks nothing.
  Input().Move(700, 500);
  Frame();
  Input().Press();
  Input().Release();
  Frame();
  Input().Move(125, 185);
  Frame();
  Input().Press(mbRight);
  Input().Release(mbRight);
  Frame();
  EXPECT_EQ(LottoRequest(), TBodyBuilder(61, 1).U8(12).U8(0).U8(0).U8(0).U8(0).Bytes())
      << "the right button picks nothing";
  // The same cell again drops the number.
  Input().Move(165, 225);
  Frame();
  Input().Press();
  Input().Release();
  Frame();
  EXPECT_EQ(LottoRequest(), TBodyBuilder(61, 1).U8(0).U8(0).U8(0).U8(0).U8(0).Bytes());
  End();
  EXPECT_EQ(LottoManager, nullptr);
  // With the game gone, the same press reaches nothing and walks.
  EXPECT_TRUE(ClickWalks());
}

TEST_F(SportGames, AGameWithoutMouseTakesNoBoardPress) {
  for (uint8_t kind : {1, 6}) {
    Start(kind);
    Input().Move(165, 225);
    Frame();
    Input().Press();
    Input().Release();
    Frame();
    EXPECT_EQ(LottoManager, nullptr);
    EXPECT_EQ(SportManage->Kind, kind) << "the game runs on";
    End();
  }
}

TEST_F(SportGames, TheDemonstrationSceneDrawsItsPictureAndShadowOverTheWorld) {
  Start(255);
  ASSERT_NE(SportDemo, nullptr);
  ASSERT_NE(SportDemo->BackIndex, -1);
  ASSERT_NE(SportDemo->ShadowIndex, -1);
  Frame();
  const auto near = [](uint16_t got, uint32_t rgb) {
    const uint16_t want = Rgb565(rgb);
    return std::abs((got >> 11) - (want >> 11)) <= 1 &&
           std::abs(((got >> 5) & 63) - ((want >> 5) & 63)) <= 2 &&
           std::abs((got & 31) - (want & 31)) <= 1;
  };
  for (const auto& [x, y] : {std::pair{5, 5}, std::pair{600, 380}, std::pair{400, 100}})
    EXPECT_TRUE(near(Shown().Pixel(x, y), SceneBack)) << x << "," << y;
  // The shadow's 23 x 11 from (300, 300), colour-keyed over the picture.
  EXPECT_EQ(Shown().Pixel(321, 309), Rgb565(SceneShadow));
  EXPECT_EQ(Shown().Pixel(301, 301), Rgb565(SceneShadow));
  EXPECT_TRUE(near(Shown().Pixel(323, 305), SceneBack)) << "the rectangle ends at 23";
  EXPECT_TRUE(near(Shown().Pixel(305, 311), SceneBack)) << "and at 11";
  End();
  Frame();
  EXPECT_FALSE(near(Shown().Pixel(5, 5), SceneBack)) << "the world again";
}
}  // namespace
}  // namespace sport_manage_socket_test
