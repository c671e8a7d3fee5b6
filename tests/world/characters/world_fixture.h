#pragma once
// The world's globals that characters move and search on: a fake clock, a
// map of 40 x 30 open cells at view (0, 0), the local player, the character
// manager and the event manager; all freed again afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "core/wire_transport.h"
#include "platform/clock.h"
#include "tests/kit/connection_globals.h"
#include "tests/kit/local_player.h"
#include "world/characters/hum_manage.h"
#include "world/events/event_manage.h"
#include "world/map/map.h"

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clock_ = std::make_unique<TFakeClock>(100000);
    connection_.emplace();
    Map = new TMap(nullptr, "");
    OpenGrid(40, 30);
    MakeLocalPlayer();
    HumManage = new THumManage;
    EventManage = new TEventManage;
  }
  void TearDown() override {
    delete EventManage;
    EventManage = nullptr;
    THumManage::FreePlayerTable();
    delete HumManage;
    HumManage = nullptr;
    FreeLocalPlayer();
    delete Map;
    Map = nullptr;
    connection_.reset();
    clock_.reset();
  }
  // A grid of open ground cells; cell (c, r) counted from 0.
  static void OpenGrid(int32_t columns, int32_t rows) {
    Map->GridColumns = columns;
    Map->GridRows = rows;
    for (auto& column : Map->Cells) column.fill(1);
    for (int32_t c = 1; c <= columns; ++c)
      for (int32_t r = 1; r <= rows; ++r) Map->Cells[size_t(c)][size_t(r)] = 0;
  }
  static void Block(int32_t c, int32_t r) { Map->Cells[size_t(c + 1)][size_t(r + 1)] = 1; }

  std::unique_ptr<TFakeClock> clock_;
  std::optional<ConnectionGlobals> connection_;
};
