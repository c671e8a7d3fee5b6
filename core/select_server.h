#pragma once
// TPx_SelectServer: the server choice window (made by the start-up loader).
// It keeps the load that the server-status service reported per server
// line (1..200), shown as a signal beside the line.
#include <array>
#include <cstddef>
#include <cstdint>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests with its server lines; it keeps
// the loads.
class TPx_SelectServer : public TPx_Form {
 public:
  std::array<uint8_t, 201> Loads{};
  void SetLoad(int32_t index, uint8_t load) {
    if (index >= 1 && index <= 200) Loads[size_t(index)] = load;
  }
};

extern TPx_SelectServer* Px_SelectServer;
