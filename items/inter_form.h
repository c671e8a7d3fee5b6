#pragma once
// TInterForm: the buying list of an NPC shop, opened from an event dialog
// (global InterForm, made by the start-up loader).
#include <cstdint>
#include <string>
#include <vector>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests; it keeps
// what an event's service window puts into it, and its buttons send nothing.
class TInterForm : public TPx_Form {
 public:
  struct TButtonEntry {
    std::string Caption;
    int32_t Width = 0;
    uint8_t Flag = 0;
  };
  // Empties the text, the buttons and the list for a new service window.
  void Reset() {
    Text.clear();
    TextRows = 0;
    Buttons.clear();
    Items.clear();
    ListShown = false;
    ExtraShown = false;
  }
  // The surface and map it last showed: another one starts its list at the top.
  uint16_t SurfaceNumber = 0;
  uint16_t SurfaceMap = 0;
  // The width of the text area in pixels, and the rows of 20 pixels it grew by.
  int32_t TextWidth = 400;
  int32_t TextRows = 0;
  std::string Text;
  std::vector<TButtonEntry> Buttons;
  std::vector<uint16_t> Items;  // the item ids of the list's rows
  bool ListShown = false;
  bool ExtraShown = false;
};

extern TInterForm* InterForm;
