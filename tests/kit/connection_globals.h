#pragma once
// The main loop, connection record, queues, protocol object and main window
// that the transport and dispatcher tests stand on: made in order, freed in
// reverse, and every global empty again afterwards. A test that reaches into
// one of them includes its owner's header itself.
#include <memory>

class TApplication;

class ConnectionGlobals {
 public:
  ConnectionGlobals();
  ~ConnectionGlobals();
  ConnectionGlobals(const ConnectionGlobals&) = delete;
  ConnectionGlobals& operator=(const ConnectionGlobals&) = delete;

 private:
  std::unique_ptr<TApplication> app_;
};
