#pragma once
// TPx_SkinSelectForm: the skin choice window with the list of skins read
// from a skin list file (global Px_SkinSelectForm, made by the start-up
// loader).
#include <cstdint>
#include <string>

#include "ui/form.h"

// Not built yet: reading the skin list, applying a skin and the window's layout, controls and
// drawing; no skin is listed and the default skin stays.
class TPx_SkinSelectForm : public TPx_Form {
 public:
  void LoadSkinList(const std::string&) {}
  void ApplySkin(int32_t) {}
  void BuildLayout() {}
};

extern TPx_SkinSelectForm* Px_SkinSelectForm;
