#pragma once
// The frame timer: driven by the application's loop rather than by a system
// timer, it fires when its interval has passed since it last fired (so the
// interval is a lower bound and a slow tick lowers the rate), and reports
// the application becoming active or inactive.
#include <atomic>
#include <cstdint>
#include <functional>

class TApplication;

class TDXTimer {
 public:
  // Registers with the application that exists now; without one it never
  // fires by itself.
  TDXTimer();
  ~TDXTimer();
  TDXTimer(const TDXTimer&) = delete;
  TDXTimer& operator=(const TDXTimer&) = delete;

  // May be called from any thread (the start-up loader enables the timer).
  // Enabling starts a new interval from now.
  void SetEnabled(bool enabled);
  bool Enabled() const { return enabled_.load(); }
  void SetInterval(uint32_t ms) { interval_.store(ms); }
  uint32_t Interval() const { return interval_.load(); }

  // lagCount: milliseconds since the previous tick (since enabling, for the
  // first one).
  std::function<void(int32_t lagCount)> OnTimer;
  // While enabled: the application became active or inactive.
  std::function<void()> OnActivate;
  std::function<void()> OnDeactivate;

  // The loop's deadline and its tick.
  bool NextDue(uint32_t& dueTick) const;
  void Fire();

 private:
  friend void ApplicationActivationChanged(bool active);
  std::atomic<bool> enabled_{false};
  std::atomic<uint32_t> interval_{1000};
  std::atomic<uint32_t> lastFire_{0};
  bool firing_ = false;
  TApplication* registeredWith_ = nullptr;
  int sourceId_ = 0;
};

// Told by the display when its window takes or loses the focus; every
// enabled frame timer raises OnActivate or OnDeactivate, once per change.
void ApplicationActivationChanged(bool active);
