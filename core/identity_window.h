#pragma once
// TPx_Undeviating: the identity registration window (made by the start-up
// loader): the full name, the date of birth and the 18-character citizen
// card number, whose embedded birth date must match the date typed. It
// cannot be dismissed: hidden by any way but a passing registration it
// comes back with a reminder. The registration request reads its editors;
// nothing of them is kept anywhere else.
#include <cstdint>

#include "ui/editor.h"
#include "ui/form.h"

class TPx_FixedButton;

class TPx_Undeviating : public TPx_Form {
 public:
  TPx_Undeviating();

  TPx_Editor NameEditor;
  TPx_Editor YearEditor;
  TPx_Editor MonthEditor;
  TPx_Editor DayEditor;
  TPx_Editor CardEditor;
  TPx_FixedButton* OkButton = nullptr;

  // Shows the window with the online help beside it, every editor empty.
  void Show() override;
  // Hides, tells the reminder and shows the window again.
  void Hide() override;
  // The Tab key of every editor: name, year, month, day, card number, name.
  void TabKey();
  // The checks in order; the first that fails tells its message. A passing
  // registration is sent, the editors are emptied and the window goes
  // without the reminder.
  void OkClick();

 private:
  void ClearEditors();
};

// A calendar date of 1..9999 from three decimal texts (a text that is no
// number reads as 0); false when there is no such day.
bool DateOfTexts(const std::string& year, const std::string& month, const std::string& day,
                 double& date);

extern TPx_Undeviating* Px_Undeviating;
