#pragma once
// The web view's library, loaded when the first web view is made rather
// than with the program: its hundred libraries would otherwise be loaded
// and searched for every symbol from the start, and most runs show one
// page, the notice, if any.
#include <webkit2/webkit2.h>

struct TWebKitLibrary {
  decltype(&webkit_web_view_new) WebViewNew;
  decltype(&webkit_web_view_load_uri) WebViewLoadUri;
  decltype(&webkit_web_view_get_uri) WebViewGetUri;
  decltype(&webkit_navigation_policy_decision_get_navigation_action) NavigationAction;
  decltype(&webkit_navigation_action_get_request) NavigationRequest;
  decltype(&webkit_navigation_action_get_navigation_type) NavigationType;
  decltype(&webkit_uri_request_get_uri) RequestUri;
  decltype(&webkit_policy_decision_use) PolicyUse;
  decltype(&webkit_policy_decision_ignore) PolicyIgnore;
};

// Loaded on the first call (on the main thread); null when the library or
// one of its functions is missing.
const TWebKitLibrary* WebKitLibrary();
