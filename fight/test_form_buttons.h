#pragma once
// What the fight's test windows share: the module form at its place, hidden, and its buttons
// with their captions.
#include <cstdint>
#include <functional>
#include <string>

class TPx_Button;
class TPx_Form;

// Gives the form its name, skin, place and size; it starts hidden.
void SetupTestForm(TPx_Form& form, const char* name, int32_t left, int32_t top, int32_t width,
                   int32_t height);
// A button of the form with a caption already in its code page, at (left, top) of the form.
TPx_Button* TestFormButton(TPx_Form& form, const std::string& caption, int32_t left, int32_t top,
                           int32_t width, int32_t height, std::function<void()> click);
// The same with a tag that its click hands on.
TPx_Button* TestFormTagButton(TPx_Form& form, const std::string& caption, int32_t tag, int32_t left,
                              int32_t top, int32_t width, int32_t height,
                              std::function<void(int32_t)> click);
