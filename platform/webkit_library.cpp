/*
 * Fills one table of function pointers from the shared library. The first WebKitLibrary call runs
 * Load, and its answer, null included, is kept in a static, so a failed load is not tried again.
 */
#include "platform/webkit_library.h"

#include <dlfcn.h>

#include <cstdio>

namespace {
template <typename T>
bool Find(void* library, const char* name, T& function) {
  function = reinterpret_cast<T>(dlsym(library, name));
  return function != nullptr;
}

constexpr const char* LibraryName = "libwebkit2gtk-4.1.so.0";

const TWebKitLibrary* Load() {
  // RTLD_NOW makes an unresolved symbol fail here, not at some later call; RTLD_LOCAL keeps the
  // library's names out of other libraries' lookups.
  void* library = dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    std::fprintf(stderr, "client: no web view: %s\n", dlerror());
    return nullptr;
  }
  static TWebKitLibrary w;
  // The chain stops at the first missing name, so dlerror below still speaks of that one.
  const bool all =
      Find(library, "webkit_web_view_new", w.WebViewNew) &&
      Find(library, "webkit_web_view_load_uri", w.WebViewLoadUri) &&
      Find(library, "webkit_web_view_get_uri", w.WebViewGetUri) &&
      Find(library, "webkit_navigation_policy_decision_get_navigation_action",
           w.NavigationAction) &&
      Find(library, "webkit_navigation_action_get_request", w.NavigationRequest) &&
      Find(library, "webkit_navigation_action_get_navigation_type", w.NavigationType) &&
      Find(library, "webkit_uri_request_get_uri", w.RequestUri) &&
      Find(library, "webkit_policy_decision_use", w.PolicyUse) &&
      Find(library, "webkit_policy_decision_ignore", w.PolicyIgnore);
  if (!all) {
    std::fprintf(stderr, "client: no web view: %s\n", dlerror());
    return nullptr;
  }
  // Kept for the life of the process: its types stay registered with GLib.
  return &w;
}
}  // namespace

const TWebKitLibrary* WebKitLibrary() {
  static const TWebKitLibrary* library = Load();
  return library;
}
