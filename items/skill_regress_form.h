#pragma once
// TQe_SkillRegressForm: the window that gives one level of a learned skill
// back for a bag item (global Qe_SkillRegressForm, made by the start-up
// loader). The item's use stores its bag slot and shows the window; a double
// click on a row sends the give-back, and the server's result closes it. The
// attribute and second-generation windows share its layout.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/form.h"

class TPx_FixedButton;
class TPx_ScrollButton;
class TQe_BiImgList;

class TQe_SkillRegressForm : public TPx_Form {
 public:
  TQe_SkillRegressForm();

  int32_t TitleIcon = -1;
  TQe_BiImgList* List = nullptr;  // row data the skill's name
  TPx_ScrollButton* ScrollBar = nullptr;
  TPx_FixedButton* CloseSmall = nullptr;
  TPx_FixedButton* CloseButton = nullptr;
  uint16_t ChosenValue = 0;  // the skill id of the request
  uint8_t ItemSlot = 0;      // the bag slot of the item that opened it; 0 none
  std::string StatusText;    // what shows when nothing can be given back
  std::string InstructionText;
  uint8_t Mode = 0;  // 1: skills at level 1 are not offered
  // The picture name of each row, which names what the row gives back.
  std::vector<std::string> RowPictures;

  void SetTextColor(uint16_t Colour) override;
  void Draw() override;
  void Show() override;
  void Hide() override;
  virtual void Fill();
  virtual void RowDoubleClick(int32_t Index);
  // May the only level of the learned skill be given back?
  static bool LastPointAllowed(uint16_t skillId);

  // Server message 42/1, handed the whole body.
  void RevRegress(const std::string& data);

 protected:
  std::string EmptyText;
  int32_t StatusWrap = 150;
  void StartFill();
  void EndFill();
  void AddRow(const std::string& text, const std::string& picture, const std::string& name);
  // The skill a double click on the row chooses: false when the window takes no choice now,
  // or when the row's picture names no skill ("icon_sk" and the id), which hides the window.
  bool ChooseRow(int32_t Index);
};

// The layout the three give-back windows share, and their drawing.
void SetupRegressWindow(TPx_Form& Form, const char* Title, int32_t PictureColumn,
                        TQe_BiImgList*& List, TPx_ScrollButton*& Bar, TPx_FixedButton*& CloseSmall,
                        TPx_FixedButton*& CloseButton, int32_t& TitleIcon);
void DrawRegressWindow(const TPx_Form& Form, int32_t TitleIcon, const std::string& Status,
                       int32_t StatusWrap, const std::string& Instruction);
void SetRegressTextColor(TQe_BiImgList& List, uint16_t Colour);
// The rows, their pictures and the bar back to the start of an empty list.
void ClearRegressRows(TQe_BiImgList& List, TPx_ScrollButton& Bar,
                      std::vector<std::string>& RowPictures);
// The texts of the results 0..6 (null: none); 255 fails too, other results show nothing. Result
// 0 also plays the give-back's sound.
using TRegressTexts = std::array<const char*, 7>;
void ShowRegressResult(uint8_t Result, const TRegressTexts& Texts);

extern TQe_SkillRegressForm* Qe_SkillRegressForm;
