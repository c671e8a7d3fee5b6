#pragma once
// The main loop, connection record, queues, protocol object and main window
// that the transport and dispatcher tests stand on: made in order, freed in
// reverse, and every global empty again afterwards.
#include <memory>

#include "core/main_window.h"
#include "core/protocol.h"
#include "core/wire_transport.h"
#include "platform/application.h"

class ConnectionGlobals {
 public:
  ConnectionGlobals() : app_(std::make_unique<TApplication>()) {
    Application = app_.get();
    FCtrl = new TFCtrl;
    SedQueue = new TStringList;
    RevQueue = new ReceiveQueue;
    FConnect = new TFConnect;
    Form1 = new TForm1;
    ConnectionOpen = 1;
  }
  ~ConnectionGlobals() {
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
  }
  ConnectionGlobals(const ConnectionGlobals&) = delete;
  ConnectionGlobals& operator=(const ConnectionGlobals&) = delete;

 private:
  std::unique_ptr<TApplication> app_;
};
