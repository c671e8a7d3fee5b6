#pragma once
// TTq_MEExtractor: the extractor window (global Tq_MEExtractor, made by the
// start-up loader).
#include <cstdint>
#include <string>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests, and what its server message
// changes.
class TTq_MEExtractor : public TPx_Form {
 public:
  // The extraction chosen (request 41/4).
  uint8_t Choice = 0;
  // Message 41/23: pairs of bytes (index, count) into the remaining counts.
  void RevCounts(const std::string&) {}
};

extern TTq_MEExtractor* Tq_MEExtractor;
