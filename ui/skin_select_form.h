#pragma once
// TPx_SkinSelectForm: the skin choice window (global Px_SkinSelectForm, made
// by the start-up loader). A skin is a folder of replacement pictures for the
// windows and a default text colour; the window lists the skins of a skin
// list file, and a click on one puts it into force at once: the picture
// store takes its folder, every registered window its text colour, and a
// skin other than the one in force reloads the loaded pictures it holds.
//
// The skin list file holds records of three lines: the name shown, the
// colour (a whole decimal number at the line's start, its low 16 bits a
// 5-6-5 pixel), and the folder, relative to the program folder and ending
// in a backslash. A record whose folder is missing, absolute or climbs out
// of the program folder takes no place in the list.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/form.h"

class TPx_FixedButton;
class TPx_SelectText;

class TPx_SkinSelectForm : public TPx_Form {
 public:
  TPx_SkinSelectForm();

  TPx_SelectText* SkinList = nullptr;  // child of ListPanel
  // The folder (program folder included) and the colour of each listed
  // skin, parallel to the lines of SkinList.
  std::vector<std::string> SkinFolders;
  std::vector<uint16_t> SkinColours;
  int32_t CurrentSkin = 0;
  TPx_panel* ListPanel = nullptr;
  TPx_FixedButton* CloseSmallButton = nullptr;
  TPx_FixedButton* CloseButton = nullptr;
  int32_t SkinIcon = -1;

  // Adds the skins of the list file at Path; no file, no skins.
  void LoadSkinList(const std::string& Path);
  // Puts skin Index into force; a skin other than the current one reloads
  // the loaded pictures its folder holds. An index outside the list keeps
  // the skin in force.
  void SelectSkin(int32_t Index);
  // The skin's folder and colour without reloading any picture: pictures
  // loaded from then on find the skin's files themselves.
  void ApplySkin(int32_t Index);
  // The window's geometry; it stands at (100, 30) again after each call.
  void BuildLayout();
  void Draw() override;

 private:
  bool Listed(int32_t Index) const { return Index >= 0 && size_t(Index) < SkinFolders.size(); }
  void SetSkin(int32_t Index);
};

// The colour of a skin record's colour line: the low 16 bits of the whole
// number it starts with; 65535 (white) when it starts with none.
uint16_t SkinColourOfLine(const std::string& Line);

extern TPx_SkinSelectForm* Px_SkinSelectForm;
