/*
 * Lists the attributes a bag item can take points back from and sends the one that is
 * double-clicked. Show fills the list from the item in ItemSlot and the player's stats,
 * RowDoubleClick turns the row back into a stat number in ChosenValue and sends 42/2, and
 * RevRegress reports the result and hides the window. RowPictures runs parallel to the list's rows
 * and is what identifies a clicked row.
 */
#include "items/attr_regress_form.h"

#include <array>

#include "core/body_reader.h"
#include "core/protocol.h"
#include "items/bi_img_list.h"
#include "items/skill_regress_form.h"
#include "platform/codepage.h"
#include "ui/scroll_button.h"
#include "world/player/player.h"

TQe_AttrRegressForm* Qe_AttrRegressForm = nullptr;

namespace {
struct TRegressAttribute {
  uint8_t Stat;
  const char* Letters;
  const char* Name;
};

// The order matters: RegressItems points into this table by row number, so a row moved or inserted
// shifts what each item offers.
constexpr std::array<TRegressAttribute, 6> RegressAttributes{{
    {27, "INT", "ปัญญา"},
    {28, "ATK", "โจมตี"},
    {29, "DEF", "ป้องกัน"},
    {30, "AGI", "ความว่องไว"},
    {31, "HPX", "สภาพร่างกาย"},
    {32, "SPX", "พลังงาน"},
}};

// The attributes an item gives back points of: the first and the count of the table's rows,
// and the least value offered.
struct TRegressItem {
  uint16_t Id;
  size_t First;
  size_t Count;
  int32_t Least;
};

// For example 46202 offers rows 0 to 3, INT to AGI, each only from 5 points up; 46057 offers rows
// 4 and 5 from 1 point.
constexpr std::array<TRegressItem, 6> RegressItems{{
    {46034, 0, 4, 1},
    {46165, 0, 4, 1},
    {46202, 0, 4, 5},
    {46057, 4, 2, 1},
    {46176, 4, 2, 1},
    {46204, 4, 2, 5},
}};
}  // namespace

TQe_AttrRegressForm::TQe_AttrRegressForm() {
  Name = "AttrRegressForm";
  SetupRegressWindow(*this, "icon_Ability", 25, List, ScrollBar, CloseSmall, CloseButton,
                     TitleIcon);
  List->Column2Offset = 25;
  List->ColumnAlign = 3;
  List->OnDblSelect = [this](int32_t i) { RowDoubleClick(i); };
}

void TQe_AttrRegressForm::SetTextColor(uint16_t Colour) {
  TPx_Form::SetTextColor(Colour);
  SetRegressTextColor(*List, Colour);
}

void TQe_AttrRegressForm::Draw() {
  TPx_Form::Draw();
  DrawRegressWindow(*this, TitleIcon, StatusText, 210,
                    cp874("โปรดเลือกความสามารถ 1 อย่างที่ต้องการ,คลิกเมาส์ซ้าย 2 ครั้งก็สามารถฟื้นฟูคะแนนได้"));
}

void TQe_AttrRegressForm::Show() {
  TPx_Form::Show();
  FillAttributes();
}

// The slot is forgotten on closing, so it has to be set again before the next Show, which looks
// the item up by it.
void TQe_AttrRegressForm::Hide() {
  TPx_Form::Hide();
  ItemSlot = 0;
}

void TQe_AttrRegressForm::FillAttributes() {
  ChosenValue = 0;
  StatusText.clear();
  ClearRegressRows(*List, *ScrollBar, RowPictures);
  const uint16_t item =
      Player && ItemSlot < Player->Bag.size() ? uint16_t(Player->Bag[ItemSlot].Id) : 0;
  for (const TRegressItem& use : RegressItems) {
    if (use.Id != item) continue;
    for (size_t k = use.First; k < use.First + use.Count; ++k) {
      const TRegressAttribute& a = RegressAttributes[k];
      const int32_t value = Player->GetStat(a.Stat);
      if (value == 0 || value < use.Least) continue;
      const std::string picture = std::string("icon_") + a.Letters;
      List->AddWithPicture(std::to_string(value), picture);
      List->RowData.push_back(cp874(a.Name));
      RowPictures.push_back(picture);
    }
  }
  if (List->GetCount() == 0) StatusText = cp874("ไม่มีคะแนนความสามารถที่สามารถฟื้นฟูได้");
}

void TQe_AttrRegressForm::RowDoubleClick(int32_t Index) {
  // StatusText is filled only when no attribute qualified, so a text there means there is nothing
  // to choose.
  if (Index < 0 || size_t(Index) >= RowPictures.size() || ItemSlot == 0 || !StatusText.empty())
    return;
  // Drops the five characters of "icon_": "icon_ATK" gives "ATK", which the table turns into stat
  // 28.
  const std::string letters = RowPictures[size_t(Index)].substr(5);
  ChosenValue = 0;
  for (const TRegressAttribute& a : RegressAttributes)
    if (letters == a.Letters) ChosenValue = a.Stat;
  if (ChosenValue == 0) {
    // A row that names no attribute sends nothing.
    Hide();
    return;
  }
  if (FConnect) FConnect->Send(42, 2);
}

void TQe_AttrRegressForm::RevRegress(const std::string& data) {
  constexpr const char* failed = "ฟื้นฟูคะแนนล้มเหลว";
  ShowRegressResult(BodyAt(data, 2).U8(), {"ฟื้นฟูคะแนนสำเร็จ", failed, "คะแนนกำลังจะถึงขีดจำกัด", failed,
                                           failed, nullptr, nullptr});
  Hide();
}
