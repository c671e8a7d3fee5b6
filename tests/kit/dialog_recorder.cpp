/*
 * Gives a test a scope on the one recorder that DialogRecorder() returns, clearing it at both
 * ends. Answers and modal scripts must be queued before the code under test shows its dialog, and
 * the calls return the scope itself so that they chain. The readers then filter the recorder's
 * list by kind, keeping its order.
 */
#include "tests/kit/dialog_recorder.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"

ScopedDialogRecorder::ScopedDialogRecorder() {
  DialogRecorder().Clear();
}

ScopedDialogRecorder::~ScopedDialogRecorder() {
  // Checked before the Clear below, which would drop the leftovers unseen.
  if (!allowUnused_) {
    EXPECT_EQ(DialogRecorder().PendingAnswers(), 0u) << "message box answers nothing asked for";
    EXPECT_EQ(DialogRecorder().PendingModals(), 0u) << "modal scripts no form was shown for";
  }
  // Runs even when the checks fail, so one test's leftovers don't reach the next.
  DialogRecorder().Clear();
}

ScopedDialogRecorder& ScopedDialogRecorder::Answer(int id) {
  DialogRecorder().QueueAnswer(id);
  return *this;
}

ScopedDialogRecorder& ScopedDialogRecorder::OnModal(const std::string& formName,
                                                    std::vector<TModalStep> steps) {
  DialogRecorder().QueueModal(formName, std::move(steps));
  return *this;
}

ScopedDialogRecorder& ScopedDialogRecorder::ClickOnModal(const std::string& formName,
                                                         const std::string& control) {
  return OnModal(formName, {ClickStep(control)});
}

std::vector<TShownDialog> ScopedDialogRecorder::MessageBoxes() const {
  std::vector<TShownDialog> boxes;
  for (auto& d : Shown())
    if (d.Kind == TShownDialog::MessageBoxKind) boxes.push_back(d);
  return boxes;
}

std::vector<TShownDialog> ScopedDialogRecorder::ModalForms() const {
  std::vector<TShownDialog> forms;
  for (auto& d : Shown())
    if (d.Kind == TShownDialog::ModalFormKind) forms.push_back(d);
  return forms;
}

std::vector<std::string> ScopedDialogRecorder::ShownBytes() const {
  std::vector<std::string> texts;
  for (const TShownDialog& d : MessageBoxes()) texts.push_back(d.Text);
  return texts;
}

std::vector<std::string> ScopedDialogRecorder::Texts() const {
  std::vector<std::string> texts;
  for (auto& d : MessageBoxes()) {
    // Each box is decoded by its own code page; one that is neither Big5 nor GB2312 is read as
    // 874.
    switch (d.CodePage) {
      case CP_BIG5:
        texts.push_back(Cp950ToUtf8(d.Text));
        break;
      case CP_GB2312:
        texts.push_back(Gb2312ToUtf8(d.Text));
        break;
      default:
        texts.push_back(Cp874ToUtf8(d.Text));
        break;
    }
  }
  return texts;
}
