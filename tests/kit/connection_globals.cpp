/*
 * Fills the connection globals for one scope. Two of these objects can't overlap, since the second
 * would overwrite the first's pointers.
 */
#include "tests/kit/connection_globals.h"

#include "core/main_window.h"
#include "core/protocol.h"
#include "core/wire_transport.h"
#include "platform/application.h"
#include "platform/string_list.h"

ConnectionGlobals::ConnectionGlobals() : app_(std::make_unique<TApplication>()) {
  Application = app_.get();
  FCtrl = new TFCtrl;
  SedQueue = new TStringList;
  RevQueue = new ReceiveQueue;
  FConnect = new TFConnect;
  Form1 = new TForm1;
  ConnectionOpen = 1;
}

ConnectionGlobals::~ConnectionGlobals() {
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
  // Only the global is emptied here; app_ frees the application after this body, so it outlives
  // the objects deleted above.
  Application = nullptr;
}
