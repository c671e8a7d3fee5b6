#include "platform/web_kit_loader.h"

#include <glib.h>
#include <gmodule.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>

#include "platform/spare_thread.h"

namespace {
// The library of the WebKitGTK interface the form kit is compiled against.
constexpr const char* WebKitLibraryName = "libwebkit2gtk-4.1.so.0";

template <typename TCall>
bool FindCall(GModule* library, const char* name, TCall& call) {
  gpointer found = nullptr;
  call = g_module_symbol(library, name, &found) ? reinterpret_cast<TCall>(found) : nullptr;
  return call != nullptr;
}

bool FindCalls(GModule* library, TWebKitCalls& c) {
  bool all = true;
  all &= FindCall(library, "webkit_web_view_new", c.web_view_new);
  all &= FindCall(library, "webkit_web_view_load_uri", c.web_view_load_uri);
  all &= FindCall(library, "webkit_web_view_get_uri", c.web_view_get_uri);
  all &= FindCall(library, "webkit_web_view_get_settings", c.web_view_get_settings);
  all &= FindCall(library, "webkit_settings_set_hardware_acceleration_policy",
                  c.settings_set_hardware_acceleration_policy);
  all &= FindCall(library, "webkit_navigation_policy_decision_get_navigation_action",
                  c.navigation_policy_decision_get_navigation_action);
  all &= FindCall(library, "webkit_navigation_action_get_request", c.navigation_action_get_request);
  all &= FindCall(library, "webkit_navigation_action_get_navigation_type",
                  c.navigation_action_get_navigation_type);
  all &= FindCall(library, "webkit_uri_request_get_uri", c.uri_request_get_uri);
  all &= FindCall(library, "webkit_policy_decision_use", c.policy_decision_use);
  all &= FindCall(library, "webkit_policy_decision_ignore", c.policy_decision_ignore);
  return all;
}

class TWebKitLoad {
 public:
  ~TWebKitLoad() {
    // A program that ends while the library loads waits for the load, which
    // the loader's lock would make it do anyway.
    if (thread_.joinable()) thread_.join();
  }

  void Start(void (*ended)()) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (started_) return;
    started_ = true;
    ended_ = ended;
    // The game's loader wants a thread while this load holds the loader's
    // locks: one made now starts it without waiting for the load.
    MakeSpareThread();
    thread_ = std::thread([this] { Load(); });
  }

  void Yield() {
    std::lock_guard<std::mutex> lock(mutex_);
    yield_ = true;
    if (loaderTid_ != 0) GiveWay(loaderTid_);
  }

  const TWebKitCalls* Calls() const {
    return ready_.load(std::memory_order_acquire) ? &calls_ : nullptr;
  }

 private:
  // The lowest share of the processor; never starved outright, so that a
  // thread that waits for the loader's lock (any other load) still gets it.
  static void GiveWay(pid_t tid) { setpriority(PRIO_PROCESS, id_t(tid), 19); }

  void Load() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      loaderTid_ = gettid();
      if (yield_) GiveWay(loaderTid_);
    }
    // Through GModule, whose lock comes before the loader's: a library that
    // opens modules as it starts (libsoup does) then cannot wait for the
    // main thread while the main thread, asking GModule for a symbol, waits
    // for this load. Kept for the program's life: the views made from it
    // live as long.
    if (GModule* library = g_module_open(WebKitLibraryName, G_MODULE_BIND_LOCAL)) {
      if (FindCalls(library, calls_))
        ready_.store(true, std::memory_order_release);
      else
        std::fprintf(stderr, "client: %s lacks calls the web browser needs\n", WebKitLibraryName);
    } else {
      std::fprintf(stderr, "client: no web browser: %s\n", g_module_error());
    }
    {
      // The thread's id may go to another thread once this one has ended.
      std::lock_guard<std::mutex> lock(mutex_);
      loaderTid_ = 0;
    }
    // At idle priority, so that a click already waiting (the notice closed
    // at once) is handled before any view is made.
    g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, &TWebKitLoad::Ended, this, nullptr);
  }

  static gboolean Ended(gpointer data) {
    auto* load = static_cast<TWebKitLoad*>(data);
    if (load->ended_) load->ended_();
    return G_SOURCE_REMOVE;
  }

  std::mutex mutex_;
  bool started_ = false;
  bool yield_ = false;
  pid_t loaderTid_ = 0;  // while the load runs
  void (*ended_)() = nullptr;
  std::thread thread_;
  TWebKitCalls calls_;
  std::atomic<bool> ready_{false};
};

TWebKitLoad g_webKitLoad;
}  // namespace

void StartLoadingWebKit(void (*ended)()) {
  g_webKitLoad.Start(ended);
}

void LetWebKitLoadYield() {
  g_webKitLoad.Yield();
}

const TWebKitCalls* LoadedWebKit() {
  return g_webKitLoad.Calls();
}
