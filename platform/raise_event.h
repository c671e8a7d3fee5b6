#pragma once
// Raising a component's event: nothing when no handler is set.
#include <functional>
#include <utility>

template <typename Handler, typename... Args>
void Raise(const std::function<Handler>& handler, Args&&... args) {
  if (!handler) return;
  // A handler may replace itself while it runs.
  auto call = handler;
  call(std::forward<Args>(args)...);
}
