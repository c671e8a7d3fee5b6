/*
 * Centres a pop-up once, from the surface size at the moment of the call, and leaves it hidden.
 */
#include "hud/game_form_root.h"

#include "core/frame_globals.h"

void SetupMenuPopup(TPx_Form& form, const char* name, int32_t width, int32_t height) {
  form.Name = name;
  form.Visible = false;
  form.Setup("form_module", (ScreenWidth - width) / 2, (ScreenHeight - height) / 2, width, height,
             true, 0, 0, 200, 180);
  form.SetMargins(64, 38, 44, 14);
}
