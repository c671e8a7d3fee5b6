#pragma once
// TQe_AttrRegressForm: the window that gives attribute points back for a bag
// item (global Qe_AttrRegressForm, made by the start-up loader): the
// attributes that hold points, by the item (the four main ones, or HP and
// SP); a double click sends the give-back, the result closes the window.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/form.h"

class TPx_FixedButton;
class TPx_ScrollButton;
class TQe_BiImgList;

class TQe_AttrRegressForm : public TPx_Form {
 public:
  TQe_AttrRegressForm();

  int32_t TitleIcon = -1;
  TQe_BiImgList* List = nullptr;  // row data the attribute's name
  TPx_ScrollButton* ScrollBar = nullptr;
  TPx_FixedButton* CloseSmall = nullptr;
  TPx_FixedButton* CloseButton = nullptr;
  uint16_t ChosenValue = 0;  // the attribute number 27..32
  uint8_t ItemSlot = 0;      // the bag slot of the item that opened it; 0 none
  std::string StatusText;
  std::vector<std::string> RowPictures;

  void SetTextColor(uint16_t Colour) override;
  void Draw() override;
  void Show() override;
  void Hide() override;
  void FillAttributes();
  void RowDoubleClick(int32_t Index);

  // Server message 42/2, handed the whole body.
  void RevRegress(const std::string& data);
};

extern TQe_AttrRegressForm* Qe_AttrRegressForm;
