#pragma once
// TTq_MEExtractor: the extractor window, which city item to take this time and how many of each
// kind are left (request 41/4, counts from 41/23) (global Tq_MEExtractor, made by the start-up
// loader; the server opens it with 36/22).
#include <array>
#include <cstdint>
#include <string>

#include "ui/button.h"
#include "ui/form.h"

class TTq_MEExtractor : public TPx_Form {
 public:
  TTq_MEExtractor();

  std::array<TPx_FixedButton, 5> ItemButtons;  // kinds 1..5
  std::array<uint8_t, 6> Remaining{};          // 1..5
  TPx_FixedButton* EscButton = nullptr;        // child
  TPx_FixedButton* CloseButton = nullptr;      // child
  uint8_t Chosen = 0;

  // 41/23: pairs of kind and count; a kind outside 1..5 changes nothing.
  void RevRemaining(const std::string& data);
  void ItemClick(int32_t kind);
  void Draw() override;
};

extern TTq_MEExtractor* Tq_MEExtractor;
