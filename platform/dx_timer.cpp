#include "platform/dx_timer.h"

#include <algorithm>
#include <vector>

#include "platform/application.h"
#include "platform/clock.h"

namespace {
// Timers live on the main thread, as the activation changes are told there.
std::vector<TDXTimer*>& Timers() {
  static std::vector<TDXTimer*> timers;
  return timers;
}
bool g_active = true;
}  // namespace

TDXTimer::TDXTimer() {
  Timers().push_back(this);
  if (!Application) return;
  registeredWith_ = Application;
  sourceId_ = Application->AddTimedSource(TApplication::TTimedSource{
      [this](uint32_t& due) { return NextDue(due); }, [this] { Fire(); }});
}

TDXTimer::~TDXTimer() {
  std::erase(Timers(), this);
  if (registeredWith_ && registeredWith_ == Application) Application->RemoveTimedSource(sourceId_);
}

void TDXTimer::SetEnabled(bool enabled) {
  const bool starts = enabled && !enabled_.load();
  if (starts) lastFire_.store(GetTickCount());
  enabled_.store(enabled);
  // The loop may sleep with no deadline at all; from now it has one.
  if (starts && registeredWith_ && registeredWith_ == Application) registeredWith_->Wake();
}

bool TDXTimer::NextDue(uint32_t& dueTick) const {
  // A tick that runs the loop itself (a modal wait inside a handler) must not
  // start another tick inside it.
  if (!enabled_.load() || firing_) return false;
  dueTick = lastFire_.load() + interval_.load();
  return true;
}

void TDXTimer::Fire() {
  if (!enabled_.load() || firing_) return;
  const uint32_t now = GetTickCount();
  const int32_t lag = int32_t(TickDiff(lastFire_.load(), now));
  // Stamped before the handler runs, so a tick that throws is not repeated
  // at once.
  lastFire_.store(now);
  if (!OnTimer) return;
  firing_ = true;
  struct TReset {
    bool& flag;
    ~TReset() { flag = false; }
  } reset{firing_};
  auto handler = OnTimer;
  handler(lag);
}

void ApplicationActivationChanged(bool active) {
  if (active == g_active) return;
  g_active = active;
  const std::vector<TDXTimer*> timers = Timers();
  for (TDXTimer* t : timers) {
    if (std::find(Timers().begin(), Timers().end(), t) == Timers().end()) continue;
    if (!t->Enabled()) continue;
    auto handler = active ? t->OnActivate : t->OnDeactivate;
    if (handler) handler();
  }
}
