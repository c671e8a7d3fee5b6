#pragma once
// The application object and its one main loop. Everything the client sees
// happens on the main thread: window-system events, socket readiness and
// toolkit events are taken in turn, then the frame timer's tick when its
// interval has passed; between deadlines the loop sleeps. Each turn also
// reaps the programs StartProgram started that have ended.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TApplication {
 public:
  TApplication();
  ~TApplication();

  // Runs the loop until Terminate. Exceptions escaping any handler go to
  // OnException (default: dropped) and the loop goes on.
  void Run();
  void Terminate();
  bool Terminated() const { return terminated_; }

  // Takes every pending event once without sleeping (sockets, toolkit,
  // window events, a due timer tick). Returns whether anything was handled.
  bool ProcessMessages();
  // Runs the loop for at most timeoutMs, or until done() answers true;
  // returns done()'s last answer. For tests and modal waits.
  bool ProcessMessagesUntil(const std::function<bool()>& done, uint32_t timeoutMs);

  // Application-wide handler of exceptions that reach the loop.
  std::function<void(std::exception_ptr)> OnException;
  void HandleException(std::exception_ptr e);

  // Socket readiness. The callback runs on the main thread inside the loop.
  using FdCallback = std::function<void(bool readable, bool writable, bool error)>;
  int AddFdWatch(int fd, bool wantRead, bool wantWrite, FdCallback callback);
  void ChangeFdWatch(int id, bool wantRead, bool wantWrite);
  void RemoveFdWatch(int id);

  // Sources polled once per loop turn (window-system events, the toolkit's
  // events); each returns whether it handled something.
  //
  // A source that can say what wakes it gives a wait: before the loop sleeps,
  // Prepare adds the descriptors to sleep on (events and revents are poll's
  // bits) and may shorten the sleep (timeoutMs, -1 for no limit of its own);
  // it answers false when it has work already, and the loop does not sleep.
  // Check runs after every sleep that Prepare was asked about, with the
  // readiness of its descriptors. A source without a wait is polled every
  // few milliseconds.
  struct TPollFd {
    int fd;
    int16_t events;
    int16_t revents;
  };
  struct TWait {
    std::function<bool(std::vector<TPollFd>& fds, int32_t& timeoutMs)> Prepare;
    std::function<void(const TPollFd* fds, size_t count)> Check;
  };
  int AddEventSource(std::function<bool()> pump, TWait wait = {});
  void RemoveEventSource(int id);

  // A deadline-driven callback: the loop calls due(nowTick) when the tick
  // count reaches nextDue() and sleeps until the earliest deadline otherwise.
  // The frame timer registers itself here.
  struct TTimedSource {
    std::function<bool(uint32_t& dueTick)> NextDue;  // false: not armed
    std::function<void()> Fire;
  };
  int AddTimedSource(TTimedSource source);
  void RemoveTimedSource(int id);

  // Work handed over from another thread, run on the main thread in the next
  // loop turn (the loader's flips present this way).
  void Post(std::function<void()> work);
  // Ends the loop's sleep, from any thread: a deadline it slept towards has
  // changed (a timer enabled by the loader).
  void Wake();

  // The loop's turns so far: each is one wake-up from its sleep (or one pass
  // that had no need to sleep). Standing still they should be few.
  uint64_t Turns() const { return turns_; }

  std::string ExeName;  // the program file as it was started
  std::string Title;

  struct Impl;  // the loop's lists; opaque outside application.cpp

 private:
  std::unique_ptr<Impl> impl_;
  bool terminated_ = false;
  uint64_t turns_ = 0;
};

extern TApplication* Application;
