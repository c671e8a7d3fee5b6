#pragma once
// WebKitGTK, loaded on a thread of its own when the first web view is
// wanted, not with the program: the library and the hundred it brings
// (JavaScriptCore, ICU, GStreamer, a speech synthesizer's voices) are most
// of the program's relocations, and only the notice and the browser use
// them. Only the form kit's real back end includes this.
#include <webkit2/webkit2.h>

// The WebKit functions the form kit calls, found in the loaded library.
struct TWebKitCalls {
  decltype(&webkit_web_view_new) web_view_new = nullptr;
  decltype(&webkit_web_view_load_uri) web_view_load_uri = nullptr;
  decltype(&webkit_web_view_get_uri) web_view_get_uri = nullptr;
  decltype(&webkit_web_view_get_settings) web_view_get_settings = nullptr;
  decltype(&webkit_settings_set_hardware_acceleration_policy)
      settings_set_hardware_acceleration_policy = nullptr;
  decltype(&webkit_navigation_policy_decision_get_navigation_action)
      navigation_policy_decision_get_navigation_action = nullptr;
  decltype(&webkit_navigation_action_get_request) navigation_action_get_request = nullptr;
  decltype(&webkit_navigation_action_get_navigation_type) navigation_action_get_navigation_type =
      nullptr;
  decltype(&webkit_uri_request_get_uri) uri_request_get_uri = nullptr;
  decltype(&webkit_policy_decision_use) policy_decision_use = nullptr;
  decltype(&webkit_policy_decision_ignore) policy_decision_ignore = nullptr;
};

// Starts the load once; every later call only asks again. When the load has
// ended, loaded or not, `ended` runs on the main thread from the toolkit's
// main context, after the input events already waiting there.
void StartLoadingWebKit(void (*ended)());

// No web view waits for the load any more (the notice closed before it
// ended): what is left of it yields to the program's other work, which on a
// machine with one core free would otherwise share that core with it, and
// runs whenever that work waits. Nothing when no load runs.
void LetWebKitLoadYield();

// The calls once the library is loaded with all of them; nullptr before, and
// for good when it could not be loaded.
const TWebKitCalls* LoadedWebKit();
