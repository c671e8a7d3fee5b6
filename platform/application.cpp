/*
 * Runs the main loop as a series of turns. A turn reaps ended programs, runs posted work, pumps
 * the event sources, sleeps in one poll over all descriptors, then hands out readiness and fires
 * due timers. Run, ProcessMessages and ProcessMessagesUntil share that turn and differ in how long
 * it may sleep and when they stop. The lists of watches, sources and timers have no lock, so they
 * belong to the loop's thread; another thread comes in through Post or Wake, which end the sleep
 * by way of an eventfd.
 */
#include "platform/application.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <mutex>

#include "platform/clock.h"
#include "platform/process.h"
#include "platform/swallowed_exceptions.h"

TApplication* Application = nullptr;

namespace {
// A source that cannot say what wakes it is polled at least this often.
constexpr uint32_t EventSourceWakeMs = 4;
// While a program it started runs, the loop turns now and then to reap it;
// with none, nothing but a deadline or a descriptor wakes it.
constexpr uint32_t ReapWakeMs = 50;
// As the largest value it loses every std::min against a real deadline; if it survives, Turn
// passes poll a timeout of -1.
constexpr uint32_t NoLimit = UINT32_MAX;
// Turn hands its TPollFd array to poll through a cast, so size and field offsets must match
// exactly.
static_assert(sizeof(TApplication::TPollFd) == sizeof(pollfd) &&
              offsetof(TApplication::TPollFd, fd) == offsetof(pollfd, fd) &&
              offsetof(TApplication::TPollFd, events) == offsetof(pollfd, events) &&
              offsetof(TApplication::TPollFd, revents) == offsetof(pollfd, revents));
}  // namespace

struct TApplication::Impl {
  struct FdWatch {
    int id;
    int fd;
    bool read;
    bool write;
    FdCallback callback;
  };
  struct EventSource {
    int id;
    std::function<bool()> pump;
    TWait wait;
  };
  struct TimedEntry {
    int id;
    TTimedSource source;
  };

  std::vector<FdWatch> fds;
  std::vector<EventSource> sources;
  std::vector<TimedEntry> timed;
  // One counter serves all three lists and starts at 1, which leaves 0 free to mean "no watch".
  int nextId = 1;

  std::mutex postedLock;
  std::vector<std::function<void()>> posted;
  int wakeFd = -1;

  // Non-blocking, so that reading or writing it cannot stall a thread; close-on-exec, so that
  // started programs do not inherit it.
  Impl() { wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC); }
  ~Impl() {
    if (wakeFd >= 0) close(wakeFd);
  }
};

TApplication::TApplication() : impl_(std::make_unique<Impl>()) {}
TApplication::~TApplication() = default;

// Notes the exception before offering it to OnException. A throw from that handler is noted too
// and ends here, so it cannot unwind the loop.
void TApplication::HandleException(std::exception_ptr e) {
  NoteSwallowed("TApplication::HandleException", e);
  if (OnException) {
    try {
      OnException(e);
    } catch (...) {
      NoteSwallowed("TApplication::HandleException, in OnException", std::current_exception());
    }
  }
}

namespace {
// An exception counts as work done: a pump that throws makes Turn skip its sleep, just as one that
// returned true.
template <typename F>
bool Guarded(TApplication& app, F&& f) {
  try {
    return f();
  } catch (...) {
    app.HandleException(std::current_exception());
    return true;
  }
}
}  // namespace

// The descriptor is only borrowed: the loop polls it but does not close it, so its owner removes
// the watch first and closes it afterwards.
int TApplication::AddFdWatch(int fd, bool wantRead, bool wantWrite, FdCallback callback) {
  const int id = impl_->nextId++;
  impl_->fds.push_back({id, fd, wantRead, wantWrite, std::move(callback)});
  return id;
}

void TApplication::ChangeFdWatch(int id, bool wantRead, bool wantWrite) {
  for (auto& w : impl_->fds) {
    if (w.id == id) {
      w.read = wantRead;
      w.write = wantWrite;
    }
  }
}

// May be called from a callback: Turn looks each id up again before calling it, so a removed watch
// gets no call even if poll had already reported it ready.
void TApplication::RemoveFdWatch(int id) {
  std::erase_if(impl_->fds, [id](const Impl::FdWatch& w) { return w.id == id; });
}

int TApplication::AddEventSource(std::function<bool()> pump, TWait wait) {
  const int id = impl_->nextId++;
  impl_->sources.push_back({id, std::move(pump), std::move(wait)});
  return id;
}

void TApplication::RemoveEventSource(int id) {
  std::erase_if(impl_->sources, [id](const Impl::EventSource& s) { return s.id == id; });
}

int TApplication::AddTimedSource(TTimedSource source) {
  const int id = impl_->nextId++;
  impl_->timed.push_back({id, std::move(source)});
  return id;
}

void TApplication::RemoveTimedSource(int id) {
  std::erase_if(impl_->timed, [id](const Impl::TimedEntry& t) { return t.id == id; });
}

void TApplication::Post(std::function<void()> work) {
  {
    std::lock_guard<std::mutex> lock(impl_->postedLock);
    impl_->posted.push_back(std::move(work));
  }
  // Must follow the push: woken earlier, the loop could find the list empty and go back to sleep.
  Wake();
}

// The eventfd keeps a count, so a wake sent before the loop reaches poll is not lost, and several
// wakes before the next read merge into one.
void TApplication::Wake() {
  const uint64_t one = 1;
  if (impl_->wakeFd >= 0) {
    [[maybe_unused]] ssize_t n = write(impl_->wakeFd, &one, sizeof one);
  }
}

void TApplication::Terminate() {
  terminated_ = true;
}

namespace {
// One turn of the loop. Handlers may add or remove watches and sources while
// it runs, so each list is walked by id over a snapshot.
bool Turn(TApplication& app, TApplication::Impl& impl, uint32_t maxSleepMs, uint64_t& turns) {
  ++turns;
  bool handled = false;
  ReapStartedPrograms();

  std::vector<std::function<void()>> work;
  {
    std::lock_guard<std::mutex> lock(impl.postedLock);
    // Swapping the list out lets the work run without the lock, so it may call Post itself; what
    // it posts waits for the next turn.
    work.swap(impl.posted);
  }
  for (auto& w : work) {
    Guarded(app, [&] {
      w();
      return true;
    });
    handled = true;
  }

  std::vector<int> sourceIds;
  for (auto& s : impl.sources) sourceIds.push_back(s.id);
  for (int id : sourceIds) {
    auto it = std::find_if(impl.sources.begin(), impl.sources.end(),
                           [id](const auto& s) { return s.id == id; });
    if (it == impl.sources.end()) continue;
    // Called through a copy, because the pump may remove its own source and so destroy the stored
    // function while it runs.
    auto pump = it->pump;
    if (Guarded(app, [&] { return pump(); })) handled = true;
  }

  // Sleep until the earliest timer deadline, a descriptor, a source's own
  // descriptors or deadline, or a post.
  uint32_t sleepMs = handled ? 0 : maxSleepMs;
  const uint32_t now = GetTickCount();
  for (auto& t : impl.timed) {
    uint32_t due = 0;
    if (t.source.NextDue && t.source.NextDue(due)) {
      // The signed difference holds across the tick wrap: with now at 4294967290 and due at 10 it
      // is 16, so the loop sleeps 16 ms. An overdue timer gives zero or less and no sleep.
      const int32_t until = int32_t(due - now);
      sleepMs = std::min<uint32_t>(sleepMs, until <= 0 ? 0 : uint32_t(until));
    }
  }

  std::vector<TApplication::TPollFd> pfds;
  std::vector<int> ids;
  // Slot 0 is the wake descriptor. Slots 1 up to watched - 1 pair with ids; whatever Prepare
  // appends comes after them.
  pfds.push_back({impl.wakeFd, POLLIN, 0});
  ids.push_back(0);
  for (auto& w : impl.fds) {
    short ev = 0;
    if (w.read) ev |= POLLIN;
    if (w.write) ev |= POLLOUT;
    pfds.push_back({w.fd, ev, 0});
    ids.push_back(w.id);
  }
  const size_t watched = pfds.size();
  // The sources asked before the sleep, with where their descriptors start.
  struct TAsked {
    int id;
    size_t first;
    size_t count;
  };
  std::vector<TAsked> asked;
  std::vector<int> waitIds;
  for (auto& s : impl.sources) waitIds.push_back(s.id);
  for (int id : waitIds) {
    auto it = std::find_if(impl.sources.begin(), impl.sources.end(),
                           [id](const auto& s) { return s.id == id; });
    if (it == impl.sources.end()) continue;
    if (!it->wait.Prepare) {
      sleepMs = std::min(sleepMs, EventSourceWakeMs);
      continue;
    }
    auto prepare = it->wait.Prepare;
    // Kept as an index, since the vector may move as it grows. Prepare must only append, or the
    // ranges noted here would point at other descriptors.
    const size_t first = pfds.size();
    int32_t timeout = -1;
    bool idle = true;
    Guarded(app, [&] {
      idle = prepare(pfds, timeout);
      return true;
    });
    if (!idle) sleepMs = 0;
    if (timeout >= 0) sleepMs = std::min(sleepMs, uint32_t(timeout));
    asked.push_back({id, first, pfds.size() - first});
  }
  // A handler that ended the loop must not leave it asleep.
  if (app.Terminated()) sleepMs = 0;
  // Clamped because a larger value would turn negative as an int, and poll would then wait without
  // limit.
  const int pollTimeout = sleepMs == NoLimit ? -1 : int(std::min<uint32_t>(sleepMs, INT32_MAX));
  const int ready = poll(reinterpret_cast<pollfd*>(pfds.data()), nfds_t(pfds.size()), pollTimeout);
  // A failed poll, for instance one interrupted by a signal, leaves no valid result, so Check is
  // shown nothing as ready.
  if (ready < 0)
    for (auto& p : pfds) p.revents = 0;
  for (const TAsked& a : asked) {
    auto it = std::find_if(impl.sources.begin(), impl.sources.end(),
                           [&a](const auto& s) { return s.id == a.id; });
    if (it == impl.sources.end() || !it->wait.Check) continue;
    auto check = it->wait.Check;
    Guarded(app, [&] {
      check(pfds.data() + a.first, a.count);
      return true;
    });
  }
  if (ready > 0) {
    if (pfds[0].revents & POLLIN) {
      uint64_t count = 0;
      // Reading resets the count; otherwise each later poll would return at once. Marking the turn
      // handled makes ProcessMessages take another, which runs the posted work.
      [[maybe_unused]] ssize_t n = read(impl.wakeFd, &count, sizeof count);
      handled = true;
    }
    for (size_t i = 1; i < watched; ++i) {
      const short re = pfds[i].revents;
      if (re == 0) continue;
      const int id = ids[i];
      auto it = std::find_if(impl.fds.begin(), impl.fds.end(),
                             [id](const auto& w) { return w.id == id; });
      if (it == impl.fds.end()) continue;
      auto cb = it->callback;
      // A hang-up counts as readable, so that the owner's next read finds the end of the stream.
      const bool readable = re & (POLLIN | POLLHUP);
      const bool writable = re & POLLOUT;
      const bool error = re & (POLLERR | POLLNVAL);
      Guarded(app, [&] {
        cb(readable, writable, error);
        return true;
      });
      handled = true;
    }
  }

  std::vector<int> timedIds;
  for (auto& t : impl.timed) timedIds.push_back(t.id);
  for (int id : timedIds) {
    auto it = std::find_if(impl.timed.begin(), impl.timed.end(),
                           [id](const auto& t) { return t.id == id; });
    if (it == impl.timed.end()) continue;
    uint32_t due = 0;
    // Asked again after the sleep, because a handler may have disarmed or moved the deadline. A
    // source whose deadline stays in the past fires again next turn.
    if (!it->source.NextDue || !it->source.NextDue(due)) continue;
    if (int32_t(GetTickCount() - due) < 0) continue;
    auto fire = it->source.Fire;
    Guarded(app, [&] {
      fire();
      return true;
    });
    handled = true;
  }
  return handled;
}
}  // namespace

bool TApplication::ProcessMessages() {
  bool any = false;
  // Drain what is pending now, without sleeping; bounded so a source that
  // always has work cannot hold the caller forever.
  for (int i = 0; i < 64 && Turn(*this, *impl_, 0, turns_); ++i) any = true;
  return any;
}

bool TApplication::ProcessMessagesUntil(const std::function<bool()>& done, uint32_t timeoutMs) {
  // Measured on the steady clock: a test's fake tick count must not stop the wait.
  const auto start = std::chrono::steady_clock::now();
  while (!done()) {
    const auto spent = uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::steady_clock::now() - start)
                                    .count());
    if (spent >= timeoutMs) return done();
    // The 10 ms cap lets done() notice changes that wake nothing. With 95 of 100 ms spent, the
    // turn may sleep 5.
    Turn(*this, *impl_, std::min<uint32_t>(timeoutMs - spent, 10), turns_);
  }
  return true;
}

void TApplication::Run() {
  while (!terminated_)
    Turn(*this, *impl_, StartedProgramsRunning() > 0 ? ReapWakeMs : NoLimit, turns_);
}
