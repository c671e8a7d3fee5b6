/*
 * Sends each message box where it can be answered: to the dialog recorder when the back end is
 * headless, to the main thread when another thread asks, otherwise straight to the real box.
 * ShowMessage and ConfirmYesNo both go through MessageBox and so follow the same routing. The
 * recorder holds queued answers and form scripts, hands them out in order and logs what was shown,
 * all under one lock. The step functions build the actions that such form scripts are made of.
 */
#include "platform/dialogs.h"

#include <condition_variable>
#include <exception>
#include <memory>
#include <thread>

#include "platform/application.h"
#include "platform/backend.h"
#include "platform/forms.h"

namespace {
// Static initialisation runs on the main thread, before any loader exists.
const std::thread::id g_mainThread = std::this_thread::get_id();

// A box asked for by another thread is shown by the main thread; the asker
// waits for its answer.
int MessageBoxFromOtherThread(const std::string& text, const std::string& caption, unsigned flags,
                              int codePage) {
  // Without a main loop nothing would run the posted box and the wait below would never end, so
  // this fails at once.
  if (!Application) throw EFormsError("a message box from another thread needs the main loop");
  struct TPending {
    std::mutex lock;
    std::condition_variable done;
    bool answered = false;
    int answer = 0;
    std::exception_ptr error;
  };
  // Shared by the asker and the posted call: the asker may return while the main thread is still
  // inside notify_all, and the last holder frees the lock and condition.
  auto pending = std::make_shared<TPending>();
  Application->Post([pending, text, caption, flags, codePage] {
    int answer = 0;
    std::exception_ptr error;
    try {
      answer = RealMessageBox(text, caption, flags, codePage);
    } catch (...) {
      // Kept for the asker, which rethrows it on its own thread; if it escaped here, answered
      // would stay false and the asker would wait for ever.
      error = std::current_exception();
    }
    std::lock_guard<std::mutex> guard(pending->lock);
    pending->answer = answer;
    pending->error = error;
    pending->answered = true;
    pending->done.notify_all();
  });
  std::unique_lock<std::mutex> guard(pending->lock);
  // The predicate covers both a box answered before the wait began and a wake-up without an
  // answer.
  pending->done.wait(guard, [&] { return pending->answered; });
  if (pending->error) std::rethrow_exception(pending->error);
  return pending->answer;
}
}  // namespace

// The low four bits pick the button set, the icon bits above them are ignored: MB_YESNO |
// MB_ICONQUESTION is 0x24, which masks to 0x04 and gives Yes, No. Unknown sets get a lone OK, so
// the list is never empty and AnswerMessageBox can take its front.
std::vector<int> MessageBoxButtons(unsigned flags) {
  switch (flags & 0x0F) {
    case MB_OKCANCEL:
      return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
      return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
      return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
      return {IDYES, IDNO};
    case MB_RETRYCANCEL:
      return {IDRETRY, IDCANCEL};
    default:
      return {IDOK};
  }
}

int MessageBoxCloseAnswer(unsigned flags) {
  // Escape and the close box mean Cancel where there is one; a lone OK box
  // closes with OK; Yes/No and Abort/Retry/Ignore must be answered.
  const std::vector<int> buttons = MessageBoxButtons(flags);
  for (int b : buttons)
    if (b == IDCANCEL) return IDCANCEL;
  if (buttons.size() == 1) return IDOK;
  return 0;
}

int MessageBox(const std::string& text, const std::string& caption, unsigned flags, int codePage) {
  // Asked before the thread check, so a headless box is answered on the calling thread and needs
  // no main loop.
  if (HeadlessBackend()) return DialogRecorder().AnswerMessageBox(text, caption, flags, codePage);
  if (std::this_thread::get_id() != g_mainThread)
    return MessageBoxFromOtherThread(text, caption, flags, codePage);
  return RealMessageBox(text, caption, flags, codePage);
}

void ShowMessage(const std::string& text, int codePage) {
  MessageBox(text, Application ? Application->Title : std::string(), MB_OK, codePage);
}

// Any answer other than IDYES counts as No, including a queued IDCANCEL from the recorder.
int ConfirmYesNo(const std::string& text, const std::string& caption, int codePage) {
  return MessageBox(text, caption, MB_YESNO | MB_ICONQUESTION, codePage) == IDYES ? IDYES : IDNO;
}

// The control is looked up when the step runs, not when the script is built; a component that is
// not a TControl fails like a missing one.
TModalStep ClickStep(const std::string& componentName) {
  return [componentName](TForm& form) {
    auto* control = dynamic_cast<TControl*>(form.FindComponent(componentName));
    if (!control) throw EFormsError("the form has no control named " + componentName);
    control->Click();
  };
}

TModalStep CloseBoxStep() {
  return [](TForm& form) { form.Close(); };
}

TModalStep ModalResultStep(int modalResult) {
  return [modalResult](TForm& form) { form.ModalResult = modalResult; };
}

void TDialogRecorder::QueueAnswer(int answer) {
  std::lock_guard<std::mutex> guard(lock_);
  answers_.push_back(answer);
}

void TDialogRecorder::QueueModal(const std::string& formName, std::vector<TModalStep> steps) {
  std::lock_guard<std::mutex> guard(lock_);
  modals_.push_back({formName, std::move(steps)});
}

void TDialogRecorder::Clear() {
  std::lock_guard<std::mutex> guard(lock_);
  answers_.clear();
  modals_.clear();
  shown_.clear();
}

// Returns a copy, so the caller can walk it while other threads go on recording.
std::vector<TShownDialog> TDialogRecorder::Shown() const {
  std::lock_guard<std::mutex> guard(lock_);
  return shown_;
}

size_t TDialogRecorder::PendingAnswers() const {
  std::lock_guard<std::mutex> guard(lock_);
  return answers_.size();
}

size_t TDialogRecorder::PendingModals() const {
  std::lock_guard<std::mutex> guard(lock_);
  return modals_.size();
}

int TDialogRecorder::AnswerMessageBox(const std::string& text, const std::string& caption,
                                      unsigned flags, int codePage) {
  std::lock_guard<std::mutex> guard(lock_);
  TShownDialog shown;
  shown.Kind = TShownDialog::MessageBoxKind;
  shown.Text = text;
  shown.Caption = caption;
  shown.Flags = flags;
  shown.CodePage = codePage;
  if (!answers_.empty()) {
    shown.Answer = answers_.front();
    shown.Scripted = true;
    answers_.pop_front();
  } else {
    // With nothing queued, MB_YESNOCANCEL answers IDYES and Scripted stays false.
    shown.Answer = MessageBoxButtons(flags).front();
  }
  shown_.push_back(shown);
  return shown.Answer;
}

// The first match in queue order wins, so a script with an empty name takes a form ahead of a
// later script naming it. The steps are moved out and run after the lock is released, which lets a
// step raise a message box that takes the lock again.
bool TDialogRecorder::TakeModalScript(const std::string& formName, std::vector<TModalStep>& steps) {
  std::lock_guard<std::mutex> guard(lock_);
  for (auto it = modals_.begin(); it != modals_.end(); ++it) {
    if (it->FormName.empty() || it->FormName == formName) {
      steps = std::move(it->Steps);
      modals_.erase(it);
      return true;
    }
  }
  // Emptied so that steps left in the caller's vector are not taken for a script.
  steps.clear();
  return false;
}

void TDialogRecorder::RecordModal(const std::string& name, const std::string& caption, int result,
                                  bool scripted) {
  std::lock_guard<std::mutex> guard(lock_);
  TShownDialog shown;
  shown.Kind = TShownDialog::ModalFormKind;
  shown.Name = name;
  shown.Caption = caption;
  shown.Answer = result;
  shown.Scripted = scripted;
  shown_.push_back(shown);
}

TDialogRecorder& DialogRecorder() {
  static TDialogRecorder recorder;
  return recorder;
}
