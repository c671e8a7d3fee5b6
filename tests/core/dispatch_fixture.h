#pragma once
// The dispatcher with its connection record, queues, main window, local
// player and disconnection window; no socket. Tests of one feature's
// messages derive from it and make the owners they need themselves.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/main_window.h"
#include "core/protocol.h"
#include "core/wire_transport.h"
#include "hud/will_close_form.h"
#include "platform/application.h"
#include "world/player.h"

class DispatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = std::make_unique<TApplication>();
    Application = app_.get();
    FCtrl = new TFCtrl;
    SedQueue = new TStringList;
    RevQueue = new TStringList;
    FConnect = new TFConnect;
    Form1 = new TForm1;
    Player = new TPlayer;
    WillCloseForm = new TKo_WillCloseForm1;
    ConnectionOpen = 1;
  }
  void TearDown() override {
    delete WillCloseForm;
    WillCloseForm = nullptr;
    delete Player;
    Player = nullptr;
    delete Form1;
    Form1 = nullptr;
    delete FConnect;
    FConnect = nullptr;
    delete RevQueue;
    RevQueue = nullptr;
    delete SedQueue;
    SedQueue = nullptr;
    delete FCtrl;
    FCtrl = nullptr;
    ConnectionOpen = 0;
    Application = nullptr;
    app_.reset();
  }
  std::unique_ptr<TApplication> app_;
};
