#pragma once
// A test's view of the dialog recorder (the headless back end's double of the
// desktop's message boxes and modal forms): made at the start of a test, it
// clears what earlier tests left, queues the answers and modal scripts the
// test gives, and reads back what was shown. A queued answer or script that
// nothing took is a test failure when the scope ends.
#include <string>
#include <vector>

#include "platform/dialogs.h"

class ScopedDialogRecorder {
 public:
  ScopedDialogRecorder();
  ~ScopedDialogRecorder();
  ScopedDialogRecorder(const ScopedDialogRecorder&) = delete;
  ScopedDialogRecorder& operator=(const ScopedDialogRecorder&) = delete;

  // The next message box is answered with this button (IDYES, IDNO, IDOK...).
  ScopedDialogRecorder& Answer(int id);
  // The next modal show of the named form (empty: any form) runs these steps.
  ScopedDialogRecorder& OnModal(const std::string& formName, std::vector<TModalStep> steps);
  // The next modal show of the named form clicks the named control.
  ScopedDialogRecorder& ClickOnModal(const std::string& formName, const std::string& control);
  // Leftover answers and scripts are fine for this test.
  void AllowUnused() { allowUnused_ = true; }

  std::vector<TShownDialog> Shown() const { return DialogRecorder().Shown(); }
  std::vector<TShownDialog> MessageBoxes() const;
  std::vector<TShownDialog> ModalForms() const;
  // The message boxes' texts, turned into UTF-8 by their code pages, so that
  // a test can compare them with literals.
  std::vector<std::string> Texts() const;
  // The message boxes' texts as shown, in their code pages' bytes.
  std::vector<std::string> ShownBytes() const;

 private:
  bool allowUnused_ = false;
};
