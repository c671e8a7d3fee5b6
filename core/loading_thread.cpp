#include "core/loading_thread.h"

#include <exception>

#include "platform/application.h"
#include "platform/spare_thread.h"
#include "platform/swallowed_exceptions.h"

TLoadingThread::TLoadingThread(std::function<void()> method) : method_(std::move(method)) {
  // The procedure is stored before the thread starts, so Execute always finds it.
  thread_ = StartThread([this] { Execute(); });
}

TLoadingThread::~TLoadingThread() {
  WaitFor();
}

void TLoadingThread::WaitFor() {
  if (thread_.joinable()) thread_.join();
}

void TLoadingThread::Execute() {
  if (!method_) return;
  try {
    method_();
  } catch (...) {
    NoteSwallowed("TLoadingThread::Execute", std::current_exception());
    // What the procedure raises ends it there; the application's handler
    // hears of it on the main thread.
    if (Application) {
      auto error = std::current_exception();
      Application->Post([error] { Application->HandleException(error); });
    }
  }
}
