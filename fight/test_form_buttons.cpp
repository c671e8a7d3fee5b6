#include "fight/test_form_buttons.h"

#include <utility>

#include "ui/button.h"
#include "ui/form.h"

void SetupTestForm(TPx_Form& form, const char* name, int32_t left, int32_t top, int32_t width,
                   int32_t height) {
  form.Name = name;
  form.Setup("form_module", left, top, width, height, true, 0, 0, 200, 180);
  form.SetMargins(64, 38, 44, 14);
  form.Visible = false;
}

TPx_Button* TestFormButton(TPx_Form& form, const std::string& caption, int32_t left, int32_t top,
                           int32_t width, int32_t height, std::function<void()> click) {
  auto* button = new TPx_Button(&form);
  button->Setup("btn_module", left, top, width, height, true, 0, 0, 70, 25);
  button->SetMargins(10, 10, 10, 10);
  button->TextColor = 65535;
  button->SetCaption(caption);
  button->OnLeftUp = std::move(click);
  return button;
}

TPx_Button* TestFormTagButton(TPx_Form& form, const std::string& caption, int32_t tag, int32_t left,
                              int32_t top, int32_t width, int32_t height,
                              std::function<void(int32_t)> click) {
  TPx_Button* button = TestFormButton(form, caption, left, top, width, height, nullptr);
  button->Tag = tag;
  button->OnLeftUpTag = std::move(click);
  return button;
}
