/*
 * Shows the level of the city the player stands in and of its six buildings, and leads from each
 * building to its own window. The city is looked up again on Show and on every Draw, so the window
 * closes by itself once the player is in no city. The building levels are read anew each frame,
 * while the picture of the city's level is chosen only on Show.
 */
#include "games/street_build_form.h"

#include <string>

#include "games/street_lv_up_form.h"
#include "media/number_strips.h"
#include "media/picture_store.h"
#include "platform/codepage.h"
#include "social/city_manage.h"
#include "ui/window_parts.h"

TNz_StreetBuildForm* Nz_StreetBuildForm = nullptr;

TNz_StreetBuildForm::TNz_StreetBuildForm() {
  Name = "Nz_StreetBuildForm";
  Setup("form_module", 120, 100, 250, 350, true, 0, 0, 200, 180);
  SetMargins(100, 100, 44, 14);
  Visible = false;
  SetupCloseButton(*this, CloseButton, "btn_close", Width / 2 - 30, Height - 42, 70, 25);
  CloseButton.SetHint(cp874("ปุ่มปิด"));
  SetupCloseButton(*this, SmallCloseButton, "btn_close_s", Width - 23, 5, 17, 17);
  SmallCloseButton.SetHint(cp874("ปุ่มปิด"));
  for (int32_t i = 1; i <= 6; ++i) {
    TPx_FixedButton& b = BuildingButtons[size_t(i - 1)];
    SetupFixedButton(*this, b, "Btn_Street0" + std::to_string(i), 40, 35 * i + 55, 70, 25);
    b.Tag = i;
    // The button's Tag arrives as the kind. SetKind comes first so that the building window has
    // taken its level from the city before Show sets up its buttons.
    b.OnLeftUpTag = [](int32_t kind) {
      if (!Nz_StreetLvUpForm) return;
      Nz_StreetLvUpForm->SetKind(uint8_t(kind));
      Nz_StreetLvUpForm->Show();
    };
  }
  LevelIcon = PictureNamed("Icon_LV");
  HeaderPicture = PictureNamed("building");
  // Run once with the current colour so that TextStyle matches it from the start.
  SetTextColor(TextColor);
}

void TNz_StreetBuildForm::SetTextColor(uint16_t Colour) {
  TPx_Form::SetTextColor(Colour);
  TextStyle = Colour == White ? 2 : 0;
}

void TNz_StreetBuildForm::Show() {
  TPx_Form::Show();
  City = StreetOwnCity();
  // A city other than 0 also means that CityManage exists, since StreetOwnCity returns 0 without
  // it; the later calls through it rest on this check.
  if (City == 0) return Hide();
  CityLevelPicture = PictureNamed("CityLevel" + std::to_string(CityManage->GetCityLevel(City)));
}

void TNz_StreetBuildForm::Draw() {
  City = StreetOwnCity();
  if (City == 0) return Hide();
  TPx_Form::Draw();
  const TPoint at = GetScreenPos();
  if (!PicDB) return;
  for (int32_t i = 1; i <= 6; ++i) PicDB->Draw(LevelIcon, at.X + 130, at.Y + 58 + 36 * i, true);
  PicDB->Draw(HeaderPicture, at.X, at.Y, true);
  PicDB->Draw(CityLevelPicture, at.X + 39, at.Y + 55, true);
  for (int32_t i = 1; i <= 6; ++i)
    DrawNumber(at.X + 153, at.Y + 58 + 36 * i, CityManage->GetCityValue(City, i), 11, 9, false,
               false);
}
