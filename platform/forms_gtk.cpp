// The real back end of the form kit and the message box: GTK 3 widgets for
// the forms' fields, WebKitGTK for the web browser, all driven from the one
// main loop through an event source.
#include <EGL/egl.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "platform/application.h"
#include "platform/backend.h"
#include "platform/codepage.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/gl_probe.h"
#include "platform/swallowed_exceptions.h"
#include "platform/web_kit_loader.h"
#include "platform/x11_queries.h"

namespace {
// Keeps GTK widgets in step with the program's form controls by comparison: a sync walks a form's
// controls, makes a peer of widgets for each control that lacks one, and mostly sends only values
// that differ from the copies the peer keeps. User input goes the other way: signal handlers write
// the change into both the control and the peer's copy, so the next sync finds nothing to undo.
// The toolkit must be started before a sync does anything. After that the pump, registered with
// the application, syncs visible forms and runs pending GTK events, and modal loops and message
// boxes turn the same pump.
bool g_ready = false;
// Set as the toolkit starts: the web views then composite without GL too.
bool g_glInSoftware = false;
// The application that already has the pump as an event source; EnsurePump compares against it so
// that one application is not given the source twice.
TApplication* g_pumpApp = nullptr;
// Forms that have a top-level window. CreatePeer adds them and the peer's destructor removes them;
// the pointers are not owned.
std::vector<TForm*> g_windows;
// Web browsers shown before WebKit was loaded: their views are made once it is.
std::vector<TControlPeer*> g_waitingBrowsers;

// Every code page without a case of its own goes through the 874 conversion, so a codePage of 0 is
// treated as 874 and not as an error. FromUtf8 has the same cases, which keeps text on one code
// page in both directions.
std::string ToUtf8(const std::string& text, int codePage) {
  std::string utf8;
  switch (codePage) {
    case CP_BIG5:
      utf8 = Cp950ToUtf8(text);
      break;
    case CP_GB2312:
      utf8 = Gb2312ToUtf8(text);
      break;
    case 65001:
      utf8 = text;
      break;
    default:
      utf8 = Cp874ToUtf8(text);
      break;
  }
  // GTK takes nothing but valid UTF-8; texts from data files and the server
  // may hold any bytes.
  gchar* valid = g_utf8_make_valid(utf8.data(), gssize(utf8.size()));
  std::string out = valid;
  g_free(valid);
  return out;
}

// A null pointer gives an empty string, so callers may hand over a GTK or WebKit result without
// testing it first.
std::string FromUtf8(const char* utf8, int codePage) {
  if (!utf8) return {};
  switch (codePage) {
    case CP_BIG5:
      return Utf8ToCp950(utf8);
    case CP_GB2312:
      return Utf8ToGb2312(utf8);
    case 65001:
      return utf8;
    default:
      return Utf8ToCp874(utf8);
  }
}

// An exception must not unwind through GTK's C frames: it goes to the
// application's handler, as one escaping any other event handler does.
template <typename F>
void Guarded(F&& f) {
  // The caller carries on after an exception, so a result set inside the callable keeps the value
  // it had before. OnDecidePolicy relies on that: its answer starts as false and stays so if the
  // handler throws.
  try {
    f();
  } catch (...) {
    NoteSwallowed("a GTK event handler", std::current_exception());
    if (Application) Application->HandleException(std::current_exception());
  }
}

// Flattens the tree into one string per node so that two states can be compared with a plain
// vector comparison. A collapsed node at level 1 with the text Ham becomes "1-Ham", so a change of
// depth, expansion or text shows up. The selection is left out of the strings and returned as an
// index, -1 when no listed node is selected, because it can be applied without rebuilding the
// model.
std::vector<std::string> TreeSignature(const TTreeView& tree, int& selectedIndex) {
  std::vector<std::string> sig;
  selectedIndex = -1;
  const int count = tree.Items.Count();
  for (int i = 0; i < count; ++i) {
    const TTreeNode* node = tree.Items.Item(i);
    if (node == tree.Selected) selectedIndex = i;
    sig.push_back(std::to_string(node->Level()) + (node->Expanded ? "+" : "-") + node->Text);
  }
  return sig;
}

// The dimensions come first because the cells alone are ambiguous: six equal cells could be 3x2 or
// 2x3. Cells follow row by row, and negative counts are taken as 0.
std::vector<std::string> GridSignature(const TStringGrid& grid) {
  std::vector<std::string> sig;
  const int cols = std::max(grid.ColCount, 0);
  const int rows = std::max(grid.RowCount, 0);
  sig.push_back(std::to_string(cols) + "x" + std::to_string(rows));
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) sig.push_back(grid.Cell(c, r));
  return sig;
}

// Follows a GTK path down the form's own nodes: the path 2:0 takes top node 2, then its child 0.
// This holds only while the model mirrors the tree's order, which ApplyTree sees to. The walk
// stops as soon as a step gives null.
TTreeNode* NodeAtPath(const TTreeView& tree, GtkTreePath* path) {
  gint depth = 0;
  gint* indices = gtk_tree_path_get_indices_with_depth(path, &depth);
  if (!indices || depth < 1) return nullptr;
  TTreeNode* node = tree.Items.Top(indices[0]);
  for (gint i = 1; node && i < depth; ++i) node = node->Item(indices[i]);
  return node;
}
}  // namespace

// The widgets of one control together with the values last exchanged with them. A difference
// between the control and these copies means the program changed something, and the next sync
// sends it.
struct TControlPeer {
  TControl* control = nullptr;
  GtkWidget* outer = nullptr;      // the window, or what stands in the parent's container
  GtkWidget* inner = nullptr;      // the working widget (text view, tree view, web view)
  GtkWidget* container = nullptr;  // where the controls on this one go
  TForm* window = nullptr;         // set for a form's own window
  // Set while a sync writes to the widget. GTK emits the same signals for program changes as for
  // user input, and the handlers return early on this flag so that a sync does not call the form's
  // event handlers or write back into the control.
  bool updating = false;
  // False until the first sync of this control has finished. Until then the copies below hold mere
  // defaults, so most comparisons are skipped and the values are sent regardless.
  bool applied = false;
  std::vector<std::pair<GObject*, gulong>> handlers;

  int left = 0, top = 0, width = 0, height = 0;
  bool visible = false, enabled = true;
  std::string caption;
  std::string text;
  std::vector<std::string> lines;
  std::vector<std::string> signature;
  // Index of the selected tree node as TreeSignature counts it, -1 for none. ApplyTree also puts
  // -2 here, which no real selection equals, to force the selection to be set again.
  int selected = -1;
  int position = 0, minimum = 0, maximum = 0;
  bool checked = false;
  int activePage = -1;
  int windowStyle = -1;
  int windowState = wsNormal;
  // Set just before this code starts a load itself, and cleared by the first navigation decision
  // that matches, so that the browser's handler is not asked twice about one page.
  bool ownLoad = false;

  ~TControlPeer() {
    // Handlers go first, because destroying the widgets below can emit signals whose data pointer
    // is this dying peer. The reference taken in Connect keeps each object valid here even if its
    // widget is already gone.
    for (auto& [object, id] : handlers) {
      if (g_signal_handler_is_connected(object, id)) g_signal_handler_disconnect(object, id);
      g_object_unref(object);
    }
    if (window) std::erase(g_windows, window);
    // The loader is told only when this peer was itself waiting and was the last one; a peer that
    // never waited erases nothing and skips the call.
    if (std::erase(g_waitingBrowsers, this) > 0 && g_waitingBrowsers.empty()) LetWebKitLoadYield();
    // The reference taken in CreatePeer keeps the pointer valid even when the parent's window was
    // destroyed earlier and took this widget with it. Destroying detaches the widget from its
    // container, and the unref then gives up the peer's own hold.
    if (outer) {
      gtk_widget_destroy(outer);
      g_object_unref(outer);
    }
  }

  // Takes any GObject, not just widgets, since the memo listens to its text buffer, the scroll bar
  // to its adjustment and the tree to its selection. The peer itself is the handler's data, so
  // each connection has to be on the list the destructor works through.
  void Connect(gpointer object, const char* signal, GCallback callback) {
    const gulong id = g_signal_connect(object, signal, callback, this);
    g_object_ref(object);
    handlers.emplace_back(G_OBJECT(object), id);
  }

  int CodePage() const { return control->EffectiveCodePage(); }
};

void TControlPeerDeleter::operator()(TControlPeer* peer) const {
  delete peer;
}

namespace {
bool PumpToolkit() {
  // Walks a copy, and looks each form up in the live list before touching it, so a form whose
  // window goes away during the walk is neither dereferenced nor upsets the iteration. Hidden
  // forms are skipped; HideRealForm does their last sync.
  for (TForm* form : std::vector<TForm*>(g_windows))
    if (std::find(g_windows.begin(), g_windows.end(), form) != g_windows.end() && form->Visible)
      SyncRealForm(*form);
  bool handled = false;
  // Bounded, so that a flood of toolkit events cannot hold the loop.
  for (int i = 0; i < 256 && gtk_events_pending(); ++i) {
    gtk_main_iteration_do(FALSE);
    handled = true;
  }
  // True if at least one event was run. RunModalLoop sleeps briefly when it is false and there is
  // no application to wait on.
  return handled;
}

// The toolkit's main context taken apart, so that the application's loop
// sleeps on its descriptors and its next timeout too: prepared and queried
// before the sleep, checked and dispatched after it.
struct TToolkitWait {
  // True between a successful prepare and the check that follows it; it tells the check that there
  // is a context to release.
  bool acquired = false;
  gint priority = 0;
  std::vector<GPollFD> fds;
  // How many entries of fds the last query filled. The vector itself has at least 16 slots, so its
  // size is no measure of that.
  size_t count = 0;
};
TToolkitWait g_wait;

// Adds GLib's descriptors to the application's poll list and returns whether the loop may sleep.
// False means a source is ready already and must be dispatched without waiting. A timeout of -1
// means that GLib sets no limit of its own.
bool PrepareToolkitSleep(std::vector<TApplication::TPollFd>& fds, int32_t& timeoutMs) {
  GMainContext* context = g_main_context_default();
  if (!g_main_context_acquire(context)) {
    // Another thread iterates it: polled.
    timeoutMs = 4;
    return true;
  }
  g_wait.acquired = true;
  const bool ready = g_main_context_prepare(context, &g_wait.priority);
  if (g_wait.fds.size() < 16) g_wait.fds.resize(16);
  gint timeout = -1;
  gint n = 0;
  // The query returns the number of slots it needs, which can exceed what it was given. With 16
  // slots and 20 descriptors it returns 20, the vector grows to 20, and the second query fits.
  while ((n = g_main_context_query(context, g_wait.priority, &timeout, g_wait.fds.data(),
                                   gint(g_wait.fds.size()))) > gint(g_wait.fds.size()))
    g_wait.fds.resize(size_t(n));
  g_wait.count = size_t(n);
  // CheckToolkitSleep pairs results with descriptors by position alone, so the order in which they
  // are appended here must be kept.
  for (size_t i = 0; i < g_wait.count; ++i)
    fds.push_back({g_wait.fds[i].fd, int16_t(g_wait.fds[i].events), 0});
  timeoutMs = timeout;
  return !ready;
}

void CheckToolkitSleep(const TApplication::TPollFd* fds, size_t count) {
  // Nothing was prepared when another thread held the context, so there is nothing to check or
  // release either.
  if (!g_wait.acquired) return;
  // Cleared before the dispatch below, so that a loop turned from inside a handler can prepare and
  // check a sleep of its own without ending this one's ownership.
  g_wait.acquired = false;
  // A handler dispatched here may turn the loop again, which prepares anew.
  std::vector<GPollFD> polled(g_wait.fds.begin(),
                              g_wait.fds.begin() + ptrdiff_t(std::min(count, g_wait.count)));
  for (size_t i = 0; i < polled.size(); ++i) polled[i].revents = gushort(fds[i].revents);
  GMainContext* context = g_main_context_default();
  if (g_main_context_check(context, g_wait.priority, polled.data(), gint(polled.size())))
    g_main_context_dispatch(context);
  // Balances the acquire in PrepareToolkitSleep, and comes after the dispatch because a context
  // has to be owned while it is dispatched. A nested acquire on the same thread only raises the
  // count, so the two levels do not disturb each other.
  g_main_context_release(context);
}

// Cheap to call repeatedly: it returns at once when the toolkit is not started, when there is no
// application, or when this application has the pump already. A different Application gets the
// source added anew.
void EnsurePump() {
  if (!g_ready || !Application || g_pumpApp == Application) return;
  g_pumpApp = Application;
  Application->AddEventSource(PumpToolkit, {PrepareToolkitSleep, CheckToolkitSleep});
}

// Signal handlers; data is the control's peer.

gboolean OnWindowDelete(GtkWidget*, GdkEvent*, gpointer data) {
  auto* peer = static_cast<TControlPeer*>(data);
  TForm* form = peer->window;
  if (form->SystemMenuClose) Guarded([form] { form->Close(); });
  // TRUE keeps GTK from destroying the window by itself, which would leave the peer with a dead
  // widget. Whether the window goes is up to the form's Close. The peer is not touched after that
  // call, since Close may run any handler.
  return TRUE;
}

gboolean OnWindowConfigure(GtkWidget* widget, GdkEventConfigure* event, gpointer data) {
  auto* peer = static_cast<TControlPeer*>(data);
  TForm* form = peer->window;
  gint x = 0, y = 0;
  // The position is asked from the window and not taken from the event, because this call gives
  // coordinates of the kind gtk_window_move accepts. Form and peer get the same values, so the
  // next ApplyWindow does not push the window back to where it was.
  gtk_window_get_position(GTK_WINDOW(widget), &x, &y);
  form->Left = peer->left = x;
  form->Top = peer->top = y;
  // Must be worked out before the form's size is overwritten below. A configure event also comes
  // for a mere move, and then OnResize is not called.
  const bool sized = event->width != form->Width || event->height != form->Height;
  form->Width = peer->width = event->width;
  form->Height = peer->height = event->height;
  if (sized && form->OnResize) Guarded([form] { form->OnResize(form); });
  // FALSE lets GTK go on with its own handling of the event, which lays out the window's contents.
  return FALSE;
}

void OnButtonClicked(GtkButton*, gpointer data) {
  auto* peer = static_cast<TControlPeer*>(data);
  if (peer->updating) return;
  TControl* control = peer->control;
  Guarded([control] { control->Click(); });
}

void OnCheckToggled(GtkToggleButton* button, gpointer data) {
  auto* peer = static_cast<TControlPeer*>(data);
  if (peer->updating) return;
  auto* box = static_cast<TCheckBox*>(peer->control);
  // The new state is stored before OnClick runs, so the handler reads the box as the user sees it.
  box->Checked = peer->checked = gtk_toggle_button_get_active(button);
  if (box->OnClick) Guarded([box] { box->OnClick(box); });
}

void OnEntryChanged(GtkEditable* editable, gpointer data) {
  auto* peer = static_cast<TControlPeer*>(data);
  if (peer->updating) return;
  auto* edit = static_cast<TEdit*>(peer->control);
  edit->Text = FromUtf8(gtk_entry_get_text(GTK_ENTRY(editable)), peer->CodePage());
  // The copy is the converted text, because ApplyControl compares in the control's code page. If
  // it differed from edit->Text, the next sync would set the entry again and disturb the caret
  // while the user types.
  peer->text = edit->Text;
  if (edit->OnChange) Guarded([edit] { edit->OnChange(edit); });
}

void OnBufferChanged(GtkTextBuffer* buffer, gpointer data) {
  auto* peer = static_cast<TControlPeer*>(data);
  if (peer->updating) return;
  auto* memo = static_cast<TMemo*>(peer->control);
  GtkTextIter start, end;
  gtk_text_buffer_get_bounds(buffer, &start, &end);
  gchar* utf8 = gtk_text_buffer_get_text(buffer, &start, &end, FALSE);
  memo->Lines.SetText(FromUtf8(utf8, peer->CodePage()));
  g_free(utf8);
  // Taken from the memo after SetText has split the text, so that ApplyMemo compares like with
  // like and does not refill the buffer under the user's cursor.
  peer->lines = memo->Lines.Strings;
  if (memo->OnChange) Guarded([memo] { memo->OnChange(memo); });
}

void OnScrollChanged(GtkAdjustment* adjustment, gpointer data) {
  auto* peer = static_cast<TControlPeer*>(data);
  if (peer->updating) return;
  auto* bar = static_cast<TScrollBar*>(peer->control);
  // The half turns truncation into rounding: 7.6 becomes 8.1 and then 8.
  const int position = int(gtk_adjustment_get_value(adjustment) + 0.5);
  // std::clamp needs a lower bound that is not above the upper one, hence the inner max: with Min
  // 5 and Max 3 the range becomes 5 to 5. ApplyControl builds the adjustment's range the same way.
  peer->position = std::clamp(position, bar->Min, std::max(bar->Min, bar->Max));
  Guarded([bar, position] { bar->SetPosition(position); });
}

void OnTreeSelection(GtkTreeSelection* selection, gpointer data) {
  auto* peer = static_cast<TControlPeer*>(data);
  if (peer->updating) return;
  auto* tree = static_cast<TTreeView*>(peer->control);
  GtkTreeModel* model = nullptr;
  GtkTreeIter iter;
  // Cleared first, so that an emptied selection leaves the tree with no selected node.
  tree->Selected = nullptr;
  if (gtk_tree_selection_get_selected(selection, &model, &iter)) {
    GtkTreePath* path = gtk_tree_model_get_path(model, &iter);
    tree->Selected = NodeAtPath(*tree, path);
    gtk_tree_path_free(path);
  }
  // Called only for the index it stores in peer->selected; the strings are dropped, since
  // selecting changes none of them.
  TreeSignature(*tree, peer->selected);
}

// Serves both expanding and collapsing, so it asks the view for the row's present state instead of
// relying on which signal came.
void OnTreeExpansion(GtkTreeView*, GtkTreeIter*, GtkTreePath* path, gpointer data) {
  auto* peer = static_cast<TControlPeer*>(data);
  if (peer->updating) return;
  auto* tree = static_cast<TTreeView*>(peer->control);
  if (TTreeNode* node = NodeAtPath(*tree, path))
    node->Expanded = gtk_tree_view_row_expanded(GTK_TREE_VIEW(peer->inner), path);
  // The signature includes the expansion marks. Without this refresh the next ApplyTree would see
  // a difference and rebuild the whole model after each click on an expander.
  peer->signature = TreeSignature(*tree, peer->selected);
}

// GTK's tree view has no clicked signal, so the release of the main button stands in for one, for
// trees and grids alike. FALSE passes the event on to the view.
gboolean OnListRelease(GtkWidget*, GdkEventButton* event, gpointer data) {
  auto* peer = static_cast<TControlPeer*>(data);
  if (event->button == 1) {
    TControl* control = peer->control;
    Guarded([control] { control->Click(); });
  }
  return FALSE;
}

// GTK sends row-activated for a double click and for the keyboard's activation keys, so OnDblClick
// runs for both.
void OnTreeActivated(GtkTreeView*, GtkTreePath*, GtkTreeViewColumn*, gpointer data) {
  auto* peer = static_cast<TControlPeer*>(data);
  auto* tree = static_cast<TTreeView*>(peer->control);
  if (tree->OnDblClick) Guarded([tree] { tree->OnDblClick(tree); });
}

// Path and column can each be null independently; whichever is missing leaves its half of the
// grid's position unchanged. The column's place in the list equals the grid's column number
// because ApplyGrid appends the columns in order.
void OnGridCursor(GtkTreeView* view, gpointer data) {
  auto* peer = static_cast<TControlPeer*>(data);
  if (peer->updating) return;
  auto* grid = static_cast<TStringGrid*>(peer->control);
  GtkTreePath* path = nullptr;
  GtkTreeViewColumn* column = nullptr;
  gtk_tree_view_get_cursor(view, &path, &column);
  if (path) {
    gint depth = 0;
    gint* indices = gtk_tree_path_get_indices_with_depth(path, &depth);
    if (indices && depth > 0) grid->Row = indices[0];
    gtk_tree_path_free(path);
  }
  if (column) {
    GList* columns = gtk_tree_view_get_columns(view);
    const gint index = g_list_index(columns, column);
    // Frees only the list; the columns in it belong to the view.
    g_list_free(columns);
    if (index >= 0) grid->Col = index;
  }
}

void OnSwitchPage(GtkNotebook*, GtkWidget*, guint page, gpointer data) {
  auto* peer = static_cast<TControlPeer*>(data);
  if (peer->updating) return;
  auto* pages = static_cast<TPageControl*>(peer->control);
  pages->ActivePageIndex = peer->activePage = int(page);
  if (pages->OnChange) Guarded([pages] { pages->OnChange(pages); });
}

gboolean OnDecidePolicy(WebKitWebView* view, WebKitPolicyDecision* decision,
                        WebKitPolicyDecisionType type, gpointer data) {
  // Decisions of other kinds, such as those about responses, return FALSE and so get WebKit's
  // default treatment.
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
      type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)
    return FALSE;
  const TWebKitCalls& web = *LoadedWebKit();
  auto* peer = static_cast<TControlPeer*>(data);
  auto* browser = static_cast<TWebBrowser*>(peer->control);
  WebKitNavigationAction* action = web.navigation_policy_decision_get_navigation_action(
      reinterpret_cast<WebKitNavigationPolicyDecision*>(decision));
  const char* uri = web.uri_request_get_uri(web.navigation_action_get_request(action));
  const std::string url = FromUtf8(uri, peer->CodePage());
  // Navigate asked the handler already for the load it starts.
  if (peer->ownLoad && type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
      web.navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_OTHER) {
    peer->ownLoad = false;
    web.policy_decision_use(decision);
    return TRUE;
  }
  // Starts as a refusal, so a handler that throws blocks the navigation.
  bool allow = false;
  Guarded([&] { allow = browser->AllowNavigation(url); });
  if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    // The browser window has one page: a link meant for a new window opens here.
    web.policy_decision_ignore(decision);
    if (allow && uri) web.web_view_load_uri(view, uri);
    return TRUE;
  }
  if (allow)
    web.policy_decision_use(decision);
  else
    web.policy_decision_ignore(decision);
  return TRUE;
}

void OnLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
  // At the commit redirects are over, so the address recorded is that of the page really shown and
  // not the one first asked for.
  if (event != WEBKIT_LOAD_COMMITTED) return;
  auto* peer = static_cast<TControlPeer*>(data);
  auto* browser = static_cast<TWebBrowser*>(peer->control);
  browser->SetLocation(FromUtf8(LoadedWebKit()->web_view_get_uri(view), peer->CodePage()));
}

// The browser's view in the place its control holds, with the page asked for
// so far.
void MakeWebView(TControlPeer& peer, const TWebKitCalls& web) {
  auto* browser = static_cast<TWebBrowser*>(peer.control);
  peer.inner = web.web_view_new();
  auto* view = reinterpret_cast<WebKitWebView*>(peer.inner);
  // Where GL would be drawn in software, the page's own process is told not
  // to composite with it (it still opens the driver as it starts).
  if (g_glInSoftware)
    web.settings_set_hardware_acceleration_policy(web.web_view_get_settings(view),
                                                  WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  // Connected before any load starts, so that the decision about the first page reaches
  // OnDecidePolicy and uses up ownLoad there.
  peer.Connect(peer.inner, "decide-policy", G_CALLBACK(OnDecidePolicy));
  peer.Connect(peer.inner, "load-changed", G_CALLBACK(OnLoadChanged));
  gtk_box_pack_start(GTK_BOX(peer.outer), peer.inner, TRUE, TRUE, 0);
  gtk_widget_show(peer.inner);
  if (!browser->LocationURL().empty()) {
    peer.ownLoad = true;
    web.web_view_load_uri(view, browser->LocationURL().c_str());
  }
}

void MakeWaitingWebViews() {
  const TWebKitCalls* web = LoadedWebKit();
  if (!web) return;
  // The list is emptied before the first view is made, so the walk runs over a vector that nothing
  // else changes. If WebKit did not load, the early return above leaves the browsers waiting with
  // empty boxes.
  for (TControlPeer* peer : std::exchange(g_waitingBrowsers, {})) MakeWebView(*peer, *web);
}

// WebKit's load starts once the window that wants a view has been drawn
// and its first events handled, and only if one still wants it: the load
// would otherwise share a lone core with drawing that window, and a
// notice closed at once needs no web view at all.
bool g_webKitStartAsked = false;

gboolean StartWebKitIfWanted(gpointer) {
  g_webKitStartAsked = false;
  if (!g_waitingBrowsers.empty()) StartLoadingWebKit(MakeWaitingWebViews);
  return G_SOURCE_REMOVE;
}

// Shows only the child. The scrolled window returned becomes the peer's outer widget, whose
// visibility ApplyControl sets.
GtkWidget* Scrolled(GtkWidget* child) {
  GtkWidget* scrolled = gtk_scrolled_window_new(nullptr, nullptr);
  gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(scrolled), GTK_SHADOW_IN);
  gtk_container_add(GTK_CONTAINER(scrolled), child);
  gtk_widget_show(child);
  return scrolled;
}

GtkWidget* PlainTreeView() {
  GtkWidget* view = gtk_tree_view_new();
  gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(view), FALSE);
  return view;
}

// Builds the widgets of a control; the form's window has no parent container.
TControlPeer* CreatePeer(TControl& control) {
  auto* peer = new TControlPeer;
  peer->control = &control;
  if (auto* form = dynamic_cast<TForm*>(&control)) {
    peer->window = form;
    peer->outer = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    peer->container = gtk_fixed_new();
    gtk_container_add(GTK_CONTAINER(peer->outer), peer->container);
    gtk_widget_show(peer->container);
    // GTK wants sizes above zero, so a form with no width or height yet counts as 1.
    gtk_window_set_default_size(GTK_WINDOW(peer->outer), std::max(form->Width, 1),
                                std::max(form->Height, 1));
    gtk_window_move(GTK_WINDOW(peer->outer), form->Left, form->Top);
    peer->Connect(peer->outer, "delete-event", G_CALLBACK(OnWindowDelete));
    peer->Connect(peer->outer, "configure-event", G_CALLBACK(OnWindowConfigure));
    g_windows.push_back(form);
  } else if (dynamic_cast<TTabSheet*>(&control)) {
    peer->outer = peer->container = gtk_fixed_new();
  } else if (dynamic_cast<TPanel*>(&control)) {
    peer->outer = gtk_frame_new(nullptr);
    gtk_frame_set_shadow_type(GTK_FRAME(peer->outer), GTK_SHADOW_OUT);
    peer->container = gtk_fixed_new();
    gtk_container_add(GTK_CONTAINER(peer->outer), peer->container);
    gtk_widget_show(peer->container);
  } else if (dynamic_cast<TPageControl*>(&control)) {
    peer->outer = peer->inner = peer->container = gtk_notebook_new();
    peer->Connect(peer->inner, "switch-page", G_CALLBACK(OnSwitchPage));
  } else if (dynamic_cast<TButton*>(&control)) {
    peer->outer = peer->inner = gtk_button_new_with_label("");
    peer->Connect(peer->inner, "clicked", G_CALLBACK(OnButtonClicked));
  } else if (dynamic_cast<TCheckBox*>(&control)) {
    peer->outer = peer->inner = gtk_check_button_new_with_label("");
    peer->Connect(peer->inner, "toggled", G_CALLBACK(OnCheckToggled));
  } else if (dynamic_cast<TLabel*>(&control)) {
    peer->outer = peer->inner = gtk_label_new("");
    gtk_label_set_xalign(GTK_LABEL(peer->inner), 0);
    gtk_label_set_yalign(GTK_LABEL(peer->inner), 0);
  } else if (dynamic_cast<TEdit*>(&control)) {
    peer->outer = peer->inner = gtk_entry_new();
    peer->Connect(peer->inner, "changed", G_CALLBACK(OnEntryChanged));
  } else if (dynamic_cast<TMemo*>(&control)) {
    peer->inner = gtk_text_view_new();
    peer->outer = Scrolled(peer->inner);
    peer->Connect(gtk_text_view_get_buffer(GTK_TEXT_VIEW(peer->inner)), "changed",
                  G_CALLBACK(OnBufferChanged));
  } else if (auto* bar = dynamic_cast<TScrollBar*>(&control)) {
    // A placeholder range; the first ApplyControl configures the real minimum, maximum and
    // position.
    GtkAdjustment* adjustment = gtk_adjustment_new(0, 0, 1, 1, 10, 0);
    peer->outer = peer->inner = gtk_scrollbar_new(
        bar->Kind == sbVertical ? GTK_ORIENTATION_VERTICAL : GTK_ORIENTATION_HORIZONTAL,
        adjustment);
    peer->Connect(adjustment, "value-changed", G_CALLBACK(OnScrollChanged));
  } else if (dynamic_cast<TTreeView*>(&control)) {
    peer->inner = PlainTreeView();
    gtk_tree_view_append_column(GTK_TREE_VIEW(peer->inner),
                                gtk_tree_view_column_new_with_attributes(
                                    "", gtk_cell_renderer_text_new(), "text", 0, nullptr));
    peer->outer = Scrolled(peer->inner);
    peer->Connect(gtk_tree_view_get_selection(GTK_TREE_VIEW(peer->inner)), "changed",
                  G_CALLBACK(OnTreeSelection));
    peer->Connect(peer->inner, "row-expanded", G_CALLBACK(OnTreeExpansion));
    peer->Connect(peer->inner, "row-collapsed", G_CALLBACK(OnTreeExpansion));
    peer->Connect(peer->inner, "row-activated", G_CALLBACK(OnTreeActivated));
    peer->Connect(peer->inner, "button-release-event", G_CALLBACK(OnListRelease));
  } else if (dynamic_cast<TStringGrid*>(&control)) {
    peer->inner = PlainTreeView();
    gtk_tree_view_set_grid_lines(GTK_TREE_VIEW(peer->inner), GTK_TREE_VIEW_GRID_LINES_BOTH);
    peer->outer = Scrolled(peer->inner);
    peer->Connect(peer->inner, "cursor-changed", G_CALLBACK(OnGridCursor));
    peer->Connect(peer->inner, "button-release-event", G_CALLBACK(OnListRelease));
  } else if (dynamic_cast<TWebBrowser*>(&control)) {
    // The window shows, and takes input, while WebKit loads; the view comes
    // into this place when it has.
    peer->outer = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    if (const TWebKitCalls* web = LoadedWebKit()) {
      MakeWebView(*peer, *web);
    } else {
      // A raw pointer to the peer goes on the list, which is why the destructor must take it off
      // again if the window closes before WebKit is there.
      g_waitingBrowsers.push_back(peer);
      if (!std::exchange(g_webKitStartAsked, true))
        g_idle_add_full(G_PRIORITY_LOW, &StartWebKitIfWanted, nullptr, nullptr);
    }
  } else {
    peer->outer = gtk_fixed_new();
  }
  // Turns the new widget's floating reference into one the peer owns, or adds one for a top-level
  // window. The destructor gives it back.
  g_object_ref_sink(peer->outer);
  return peer;
}

// Called once, straight after the peer is made. A notebook takes the widget as a page with a tab
// label; any other parent takes it at a position in its fixed area.
void PlaceInParent(TControlPeer& peer, TControlPeer& parent) {
  TControl& control = *peer.control;
  if (dynamic_cast<TPageControl*>(parent.control)) {
    // Adding the first page makes the notebook switch to it and emit switch-page, which would
    // otherwise overwrite ActivePageIndex and call OnChange.
    parent.updating = true;
    gtk_notebook_append_page(GTK_NOTEBOOK(parent.container), peer.outer,
                             gtk_label_new(ToUtf8(control.Caption, peer.CodePage()).c_str()));
    parent.updating = false;
  } else {
    gtk_fixed_put(GTK_FIXED(parent.container), peer.outer, control.Left, control.Top);
  }
}

void ApplyMemo(TControlPeer& peer, TMemo& memo) {
  gtk_text_view_set_editable(GTK_TEXT_VIEW(peer.inner), !memo.ReadOnly);
  gtk_text_view_set_cursor_visible(GTK_TEXT_VIEW(peer.inner), !memo.ReadOnly);
  gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(peer.inner),
                              memo.WordWrap ? GTK_WRAP_WORD_CHAR : GTK_WRAP_NONE);
  if (peer.applied && memo.Lines.Strings == peer.lines) return;
  // True when the old lines are an unchanged start of the new ones: a, b becoming a, b, c counts,
  // while a, c does not. A memo that was empty before counts too.
  const bool appended =
      memo.Lines.Strings.size() > peer.lines.size() &&
      std::equal(peer.lines.begin(), peer.lines.end(), memo.Lines.Strings.begin());
  std::string utf8;
  for (size_t i = 0; i < memo.Lines.Strings.size(); ++i) {
    // The break goes between lines and not after the last, so two lines a and b become "a\nb" and
    // no empty line appears at the end.
    if (i) utf8 += '\n';
    utf8 += ToUtf8(memo.Lines.Strings[i], peer.CodePage());
  }
  GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(peer.inner));
  peer.updating = true;
  gtk_text_buffer_set_text(buffer, utf8.c_str(), gint(utf8.size()));
  peer.updating = false;
  peer.lines = memo.Lines.Strings;
  if (appended) {
    // New lines at the end are what the diagnostic memo is read for.
    GtkTextIter end;
    // The end is fetched after the text is set, as changing a buffer invalidates iterators taken
    // earlier. The insert mark follows the cursor there, and the view scrolls to that mark.
    gtk_text_buffer_get_end_iter(buffer, &end);
    gtk_text_buffer_place_cursor(buffer, &end);
    gtk_text_view_scroll_to_mark(GTK_TEXT_VIEW(peer.inner), gtk_text_buffer_get_insert(buffer), 0,
                                 FALSE, 0, 0);
  }
}

// Appends the node and then its children below it, in the node's own order. NodeAtPath and
// PathOfNode depend on rows and nodes having the same indices. A null parent makes a top-level
// row.
void AddTreeNodes(GtkTreeStore* store, GtkTreeIter* parent, const TTreeNode& node, int codePage) {
  GtkTreeIter iter;
  gtk_tree_store_append(store, &iter, parent);
  gtk_tree_store_set(store, &iter, 0, ToUtf8(node.Text, codePage).c_str(), -1);
  for (int i = 0; i < node.Count(); ++i) AddTreeNodes(store, &iter, *node.Item(i), codePage);
}

// The path must point at this node's row on entry and does so again on return: 1 goes down to 1:0,
// steps to 1:1 and so on, then up to 1. A parent is expanded before its children, since GTK can
// expand a row only when the rows above it are open.
void ExpandTreeNodes(GtkTreeView* view, const TTreeNode& node, GtkTreePath* path) {
  if (node.Expanded) gtk_tree_view_expand_row(view, path, FALSE);
  gtk_tree_path_down(path);
  for (int i = 0; i < node.Count(); ++i) {
    ExpandTreeNodes(view, *node.Item(i), path);
    gtk_tree_path_next(path);
  }
  gtk_tree_path_up(path);
}

// Collects the index at each level from the node upwards and then reverses them, as GTK wants the
// top level first. The first child of the third top node gives 0, 2 and then the path 2:0.
GtkTreePath* PathOfNode(const TTreeView& tree, const TTreeNode* node) {
  std::vector<int> indices;
  for (const TTreeNode* n = node; n; n = n->Parent()) {
    const TTreeNode* p = n->Parent();
    const int count = p ? p->Count() : tree.Items.TopCount();
    int index = 0;
    while (index < count && (p ? p->Item(index) : tree.Items.Top(index)) != n) ++index;
    indices.push_back(index);
  }
  std::reverse(indices.begin(), indices.end());
  return gtk_tree_path_new_from_indicesv(indices.data(), indices.size());
}

void ApplyTree(TControlPeer& peer, TTreeView& tree) {
  int selected = -1;
  std::vector<std::string> signature = TreeSignature(tree, selected);
  GtkTreeView* view = GTK_TREE_VIEW(peer.inner);
  // Covers the whole function: changing the model, expanding rows and selecting all emit signals
  // whose handlers would write half-built state into the tree.
  peer.updating = true;
  if (!peer.applied || signature != peer.signature) {
    GtkTreeStore* store = gtk_tree_store_new(1, G_TYPE_STRING);
    for (int i = 0; i < tree.Items.TopCount(); ++i)
      AddTreeNodes(store, nullptr, *tree.Items.Top(i), peer.CodePage());
    gtk_tree_view_set_model(view, GTK_TREE_MODEL(store));
    // The view holds its own reference to the model, so the store lives as long as the view uses
    // it.
    g_object_unref(store);
    GtkTreePath* path = gtk_tree_path_new_first();
    for (int i = 0; i < tree.Items.TopCount(); ++i) {
      ExpandTreeNodes(view, *tree.Items.Top(i), path);
      gtk_tree_path_next(path);
    }
    gtk_tree_path_free(path);
    peer.signature = std::move(signature);
    // A new model starts without a selection. TreeSignature yields -1 or more, so -2 makes the
    // comparison below fail even when the selected index has not changed.
    peer.selected = -2;
  }
  if (selected != peer.selected) {
    GtkTreeSelection* selection = gtk_tree_view_get_selection(view);
    gtk_tree_selection_unselect_all(selection);
    if (tree.Selected) {
      GtkTreePath* path = PathOfNode(tree, tree.Selected);
      gtk_tree_selection_select_path(selection, path);
      gtk_tree_path_free(path);
    }
    peer.selected = selected;
  }
  peer.updating = false;
}

// Any difference rebuilds columns and rows together, since the number of columns fixes the layout
// of the store.
void ApplyGrid(TControlPeer& peer, TStringGrid& grid) {
  std::vector<std::string> signature = GridSignature(grid);
  if (peer.applied && signature == peer.signature) return;
  GtkTreeView* view = GTK_TREE_VIEW(peer.inner);
  const int cols = std::max(grid.ColCount, 0);
  const int rows = std::max(grid.RowCount, 0);
  peer.updating = true;
  // Removing column 0 moves the next one into its place, so the loop ends when none is left.
  while (GtkTreeViewColumn* column = gtk_tree_view_get_column(view, 0))
    gtk_tree_view_remove_column(view, column);
  // A list store needs at least one column, so a grid with none gets a single unused one.
  std::vector<GType> types(size_t(std::max(cols, 1)), G_TYPE_STRING);
  GtkListStore* store = gtk_list_store_newv(gint(types.size()), types.data());
  for (int r = 0; r < rows; ++r) {
    GtkTreeIter iter;
    gtk_list_store_append(store, &iter);
    for (int c = 0; c < cols; ++c)
      gtk_list_store_set(store, &iter, c, ToUtf8(grid.Cell(c, r), peer.CodePage()).c_str(), -1);
  }
  for (int c = 0; c < cols; ++c)
    gtk_tree_view_append_column(view, gtk_tree_view_column_new_with_attributes(
                                          "", gtk_cell_renderer_text_new(), "text", c, nullptr));
  gtk_tree_view_set_model(view, GTK_TREE_MODEL(store));
  g_object_unref(store);
  peer.updating = false;
  peer.signature = std::move(signature);
}

void ApplyWindow(TControlPeer& peer, TForm& form) {
  GtkWindow* window = GTK_WINDOW(peer.outer);
  const std::string title = ToUtf8(form.Caption, peer.CodePage());
  if (!peer.applied || title != peer.caption) {
    gtk_window_set_title(window, title.c_str());
    peer.caption = title;
  }
  // Some of these talk to the window manager: only changes are sent.
  const int style = form.BorderStyle | form.FormStyle << 4 | int(form.SystemMenuClose) << 8 |
                    int(form.Modal()) << 9;
  // The four settings are packed into one number so that one comparison covers them. BorderStyle
  // 2, FormStyle 1, closing allowed and not modal give 2 + 16 + 256 = 274. BorderStyle has to stay
  // below 16 to keep out of FormStyle's bits.
  if (!peer.applied || style != peer.windowStyle) {
    gtk_window_set_resizable(window, form.BorderStyle == bsSizeable);
    gtk_window_set_decorated(window, form.BorderStyle != bsNone);
    gtk_window_set_keep_above(window, form.FormStyle == fsStayOnTop);
    gtk_window_set_deletable(window, form.SystemMenuClose);
    gtk_window_set_modal(window, form.Modal());
    peer.windowStyle = style;
  }
  // The first sync sends neither position nor size, because CreatePeer has just given both to the
  // window. Later ones send only what the program changed, as OnWindowConfigure keeps the copies
  // level with the user's moves.
  if (peer.applied && (form.Left != peer.left || form.Top != peer.top))
    gtk_window_move(window, form.Left, form.Top);
  if (peer.applied && (form.Width != peer.width || form.Height != peer.height) &&
      form.WindowState == wsNormal)
    gtk_window_resize(window, std::max(form.Width, 1), std::max(form.Height, 1));
  peer.left = form.Left;
  peer.top = form.Top;
  peer.width = form.Width;
  peer.height = form.Height;
}

void ApplyWindowState(TControlPeer& peer, TForm& form) {
  GtkWindow* window = GTK_WINDOW(peer.outer);
  // The copy starts as false, so a new peer of a hidden form does nothing here. SyncRealForm calls
  // this after the controls are synced, so a window first appears with its contents in place.
  if (form.Visible != peer.visible) {
    gtk_widget_set_visible(peer.outer, form.Visible);
    peer.visible = form.Visible;
    if (form.Visible) gtk_window_present(window);
  }
  if (form.WindowState != peer.windowState) {
    if (form.WindowState == wsMaximized)
      gtk_window_maximize(window);
    else if (form.WindowState == wsMinimized)
      gtk_window_iconify(window);
    else if (peer.windowState == wsMaximized)
      gtk_window_unmaximize(window);
    else if (peer.windowState == wsMinimized)
      gtk_window_deiconify(window);
    peer.windowState = form.WindowState;
  }
}

void ApplyControl(TControlPeer& peer, TControl& control, TControlPeer* parent) {
  // Notebook pages are not children of a fixed container; the notebook places them itself, so
  // moving them would be a call on the wrong kind of widget.
  const bool inFixed = parent && !dynamic_cast<TPageControl*>(parent->control);
  if (inFixed && (!peer.applied || control.Left != peer.left || control.Top != peer.top))
    gtk_fixed_move(GTK_FIXED(parent->container), peer.outer, control.Left, control.Top);
  // Labels and tab sheets get no size request: a label takes the room its text needs and a sheet
  // the room its notebook gives it.
  const bool natural = dynamic_cast<TLabel*>(&control) || dynamic_cast<TTabSheet*>(&control);
  // -1 is GTK's value for no request, so a width or height of 0 or less leaves that side to the
  // widget. The request is a minimum, not a fixed size.
  if (!natural && (!peer.applied || control.Width != peer.width || control.Height != peer.height))
    gtk_widget_set_size_request(peer.outer, control.Width > 0 ? control.Width : -1,
                                control.Height > 0 ? control.Height : -1);
  peer.left = control.Left;
  peer.top = control.Top;
  peer.width = control.Width;
  peer.height = control.Height;
  // Must be sent on the first sync even if the values agree, because GTK 3 widgets start out
  // hidden.
  if (!peer.applied || control.Visible != peer.visible) {
    gtk_widget_set_visible(peer.outer, control.Visible);
    peer.visible = control.Visible;
  }
  if (!peer.applied || control.Enabled != peer.enabled) {
    gtk_widget_set_sensitive(peer.outer, control.Enabled);
    peer.enabled = control.Enabled;
  }

  const std::string caption = ToUtf8(control.Caption, peer.CodePage());
  const bool newCaption = !peer.applied || caption != peer.caption;
  peer.caption = caption;
  if (dynamic_cast<TButton*>(&control)) {
    if (newCaption) gtk_button_set_label(GTK_BUTTON(peer.inner), caption.c_str());
  } else if (auto* box = dynamic_cast<TCheckBox*>(&control)) {
    if (newCaption) gtk_button_set_label(GTK_BUTTON(peer.inner), caption.c_str());
    if (!peer.applied || box->Checked != peer.checked) {
      peer.updating = true;
      gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(peer.inner), box->Checked);
      peer.updating = false;
      peer.checked = box->Checked;
    }
  } else if (dynamic_cast<TLabel*>(&control)) {
    if (newCaption) gtk_label_set_text(GTK_LABEL(peer.inner), caption.c_str());
  } else if (auto* edit = dynamic_cast<TEdit*>(&control)) {
    gtk_editable_set_editable(GTK_EDITABLE(peer.inner), !edit->ReadOnly);
    if (!peer.applied || edit->Text != peer.text) {
      peer.updating = true;
      gtk_entry_set_text(GTK_ENTRY(peer.inner), ToUtf8(edit->Text, peer.CodePage()).c_str());
      peer.updating = false;
      peer.text = edit->Text;
    }
  } else if (auto* memo = dynamic_cast<TMemo*>(&control)) {
    ApplyMemo(peer, *memo);
  } else if (auto* bar = dynamic_cast<TScrollBar*>(&control)) {
    if (!peer.applied || bar->Min != peer.minimum || bar->Max != peer.maximum ||
        bar->Position != peer.position) {
      GtkAdjustment* adjustment = gtk_range_get_adjustment(GTK_RANGE(peer.inner));
      peer.updating = true;
      // The page size of 0 matters: GTK keeps the value at or below the upper bound minus the page
      // size, so anything larger would put bar->Max out of reach.
      gtk_adjustment_configure(adjustment, bar->Position, bar->Min, std::max(bar->Min, bar->Max), 1,
                               10, 0);
      peer.updating = false;
      peer.minimum = bar->Min;
      peer.maximum = bar->Max;
      peer.position = bar->Position;
    }
  } else if (auto* tree = dynamic_cast<TTreeView*>(&control)) {
    ApplyTree(peer, *tree);
  } else if (auto* grid = dynamic_cast<TStringGrid*>(&control)) {
    ApplyGrid(peer, *grid);
  } else if (dynamic_cast<TTabSheet*>(&control)) {
    // The tab's label belongs to the notebook and not to the sheet's widget, so the caption is set
    // through the parent.
    if (newCaption && parent)
      gtk_notebook_set_tab_label_text(GTK_NOTEBOOK(parent->container), peer.outer, caption.c_str());
  }
}

// Order matters here: the peer is made and placed first, because ApplyControl moves it within its
// parent, and the children come after it, because they go into its container. Recursion then
// brings the whole tree below the control up to date.
void SyncControl(TControl& control, TControlPeer* parent) {
  if (!control.Peer()) {
    control.SetPeer(CreatePeer(control));
    if (parent) PlaceInParent(*control.Peer(), *parent);
  }
  TControlPeer& peer = *control.Peer();
  if (auto* form = dynamic_cast<TForm*>(&control); form && !parent)
    ApplyWindow(peer, *form);
  else
    ApplyControl(peer, control, parent);
  if (auto* win = dynamic_cast<TWinControl*>(&control)) {
    for (int i = 0; i < win->ControlCount(); ++i) SyncControl(*win->Controls(i), &peer);
    if (auto* pages = dynamic_cast<TPageControl*>(&control)) {
      // The page is chosen after the children are synced, since GTK can switch only to a page that
      // has been added and is visible. An index out of range sends nothing.
      if ((!peer.applied || pages->ActivePageIndex != peer.activePage) &&
          pages->ActivePageIndex >= 0 && pages->ActivePageIndex < pages->PageCount()) {
        peer.updating = true;
        gtk_notebook_set_current_page(GTK_NOTEBOOK(peer.inner), pages->ActivePageIndex);
        peer.updating = false;
      }
      peer.activePage = pages->ActivePageIndex;
    }
  }
  // Set last, as the Apply functions and the page choice above all read it to recognise the first
  // sync.
  peer.applied = true;
}
}  // namespace

namespace {
// An environment value for the toolkit's start only: set while it starts
// unless the player set it, then taken away again, so that the programs
// started later (the web view's own processes among them) get the
// environment as it was.
class TStartValue {
 public:
  // Keeps the name's pointer and not a copy, so the name must outlive the object; the callers pass
  // string literals. A value already in the environment is left alone, and set_ then stays false
  // so that the destructor leaves it too.
  TStartValue(const char* name, const char* value) : name_(name) {
    if (std::getenv(name)) return;
    setenv(name, value, 1);
    set_ = true;
  }
  ~TStartValue() {
    if (set_) unsetenv(name_);
  }
  // A copy would remove the variable when it is destroyed, while the first object still needs it.
  TStartValue(const TStartValue&) = delete;
  TStartValue& operator=(const TStartValue&) = delete;

 private:
  const char* name_;
  bool set_ = false;
};

// Where OpenGL would be drawn in software, this process draws its windows
// without it. GDK would otherwise load the GL driver as it starts, to
// choose its visuals, and the web view's side in this process would load
// it with the first page: Mesa's software rasterizer and LLVM, half a second
// before the notice shows. The forms draw with cairo, and the web view
// shows the pages its own process draws (told to composite them without
// GL); GL's dispatch library is asked for its drivers once, while it is
// told there are none, and keeps that answer.
bool StartToolkitWithoutSoftwareGl() {
  // Lives to the end of the function, so the variable is still set while gtk_init_check below
  // runs, and is removed after the result is known.
  TStartValue gdk("GDK_GL", "disable");
  if (!std::getenv("__EGL_VENDOR_LIBRARY_FILENAMES")) {
    TStartValue egl("__EGL_VENDOR_LIBRARY_DIRS", "/nonexistent");
    // Called for its effect, so the result is ignored. The inner scope takes the directory
    // variable away again right after this call.
    eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  }
  return gtk_init_check(nullptr, nullptr);
}
}  // namespace

bool InitFormsToolkit() {
  if (HeadlessBackend()) return false;
  // Start-up runs until it succeeds once. After a failure g_ready is still false, so a later call
  // tries again.
  if (!g_ready) {
    // GTK would otherwise switch the C library to the desktop's locale, and
    // the game's number formatting and parsing must stay as they are.
    gtk_disable_setlocale();
    const bool onX = std::getenv("DISPLAY") != nullptr;
    // Closed only once the toolkit has connected (see TXDisplayProbe).
    const TXDisplayProbe probe;
    // Without DISPLAY the second argument is false and the probe is not asked.
    g_glInSoftware = GlDrawnInSoftware(onX, onX && probe.OffersDirectRendering());
    const bool started =
        g_glInSoftware ? StartToolkitWithoutSoftwareGl() : gtk_init_check(nullptr, nullptr);
    if (!started) return false;
    g_ready = true;
  }
  // Runs on each successful call, not just the first, because the application may be created or
  // replaced after the toolkit has started.
  EnsurePump();
  return true;
}

void RequireFormsToolkit() {
  if (!InitFormsToolkit()) {
    const char* display = std::getenv("DISPLAY");
    throw EFormsError(std::string("cannot open the X display \"") + (display ? display : "") +
                      "\" for the program's windows");
  }
}

void SyncRealForm(TForm& form) {
  if (!g_ready) return;
  // A form on another control's surface is drawn by its parent's window.
  if (form.Parent()) return;
  // Has to come before ApplyWindowState, since it makes the peer that the next line dereferences.
  SyncControl(form, nullptr);
  ApplyWindowState(*form.Peer(), form);
}

// Visibility is read from the form, so the caller sets form.Visible beforehand; this only starts
// the toolkit, or throws EFormsError, and syncs.
void ShowRealForm(TForm& form) {
  RequireFormsToolkit();
  SyncRealForm(form);
}

void HideRealForm(TForm& form) {
  // A form without a peer was never shown, and syncing it would only build a window to hide. With
  // one, the sync is needed here because PumpToolkit passes over invisible forms.
  if (form.Peer()) SyncRealForm(form);
}

void NavigateRealBrowser(TWebBrowser& browser, const std::string& url) {
  TControlPeer* peer = browser.Peer();
  if (!peer || !peer->inner) return;  // loaded when its view is made
  // Set before the load starts, so that the decision it causes is let through without asking the
  // handler again.
  peer->ownLoad = true;
  LoadedWebKit()->web_view_load_uri(reinterpret_cast<WebKitWebView*>(peer->inner),
                                    ToUtf8(url, peer->CodePage()).c_str());
}

// Returns true once done() holds and false if the application ends first; done() is tested before
// the application, so a finished loop wins over termination. Callers must supply a result of their
// own for false, as RealMessageBox does.
bool RunModalLoop(const std::function<bool()>& done) {
  while (!done()) {
    if (Application) {
      if (Application->Terminated()) return false;
      EnsurePump();
      // The pump is registered with the application that existed when GTK
      // started; a later one (a test's) still gets the toolkit's events here.
      PumpToolkit();
      Application->ProcessMessagesUntil([&] { return done() || Application->Terminated(); }, 10);
    } else if (!PumpToolkit()) {
      // With no application there is nothing to wait on, so an idle round sleeps 4 ms instead of
      // spinning.
      g_usleep(4000);
    }
  }
  return true;
}

namespace {
// The underscore marks the letter that GTK makes the button's keyboard mnemonic. Any id without a
// case is labelled as No.
const char* ButtonLabel(int id) {
  switch (id) {
    case IDOK:
      return "_OK";
    case IDCANCEL:
      return "_Cancel";
    case IDABORT:
      return "_Abort";
    case IDRETRY:
      return "_Retry";
    case IDIGNORE:
      return "_Ignore";
    case IDYES:
      return "_Yes";
    default:
      return "_No";
  }
}

GtkMessageType MessageType(unsigned flags) {
  // The mask keeps only the icon bits, so the button set in the low four bits cannot affect the
  // match. Flags without a known icon give a plain box.
  switch (flags & 0xF0) {
    case MB_ICONERROR:
      return GTK_MESSAGE_ERROR;
    case MB_ICONQUESTION:
      return GTK_MESSAGE_QUESTION;
    case MB_ICONWARNING:
      return GTK_MESSAGE_WARNING;
    case MB_ICONINFORMATION:
      return GTK_MESSAGE_INFO;
    default:
      return GTK_MESSAGE_OTHER;
  }
}

// Zero means no answer yet in answer, and no way to dismiss the box in closeAnswer. The modal loop
// waits for answer to leave zero, so button ids have to be non-zero.
struct TBoxState {
  int closeAnswer = 0;
  int answer = 0;
};

void OnBoxResponse(GtkDialog*, gint response, gpointer data) {
  auto* state = static_cast<TBoxState*>(data);
  // Button ids were given to the dialog as response numbers and are positive, while GTK's own
  // responses are negative. Closing a box whose closeAnswer is 0 leaves the answer at 0, and the
  // loop goes on waiting.
  if (response > 0)
    state->answer = response;
  else if (response == GTK_RESPONSE_DELETE_EVENT)
    state->answer = state->closeAnswer;
}

gboolean OnBoxDelete(GtkWidget*, GdkEvent*, gpointer) {
  // The box answers through its response (a box that must be answered
  // ignores the close box there) and is destroyed by its caller only.
  return TRUE;
}
}  // namespace

int RealMessageBox(const std::string& text, const std::string& caption, unsigned flags,
                   int codePage) {
  RequireFormsToolkit();
  TModalScope modal;
  TBoxState state;
  state.closeAnswer = MessageBoxCloseAnswer(flags);
  const std::vector<int> buttons = MessageBoxButtons(flags);
  // The text is passed as an argument to "%s" and not as the format, so a percent sign in it is
  // shown as it is.
  GtkWidget* dialog =
      gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, MessageType(flags), GTK_BUTTONS_NONE, "%s",
                             ToUtf8(text, codePage).c_str());
  gtk_window_set_title(GTK_WINDOW(dialog), ToUtf8(caption, codePage).c_str());
  for (int id : buttons) gtk_dialog_add_button(GTK_DIALOG(dialog), ButtonLabel(id), id);
  // Needs at least one button in the list, since front() on an empty vector is undefined.
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), buttons.front());
  gtk_window_set_deletable(GTK_WINDOW(dialog), state.closeAnswer != 0);
  // Above the game's window, which may fill the screen.
  gtk_window_set_keep_above(GTK_WINDOW(dialog), TRUE);
  gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER);
  // This extra reference keeps the pointer valid until the unref at the end, whatever happens to
  // the dialog while the loop runs.
  g_object_ref(dialog);
  // The handlers point at a local variable, so the dialog has to be destroyed before this function
  // returns.
  g_signal_connect(dialog, "response", G_CALLBACK(OnBoxResponse), &state);
  g_signal_connect(dialog, "delete-event", G_CALLBACK(OnBoxDelete), &state);
  gtk_widget_show_all(dialog);
  gtk_window_present(GTK_WINDOW(dialog));
  // The application ended before an answer came. The box then answers as if closed; one that
  // cannot be closed gives No for a yes/no question and Abort for the other button sets.
  if (!RunModalLoop([&] { return state.answer != 0; }))
    state.answer =
        state.closeAnswer ? state.closeAnswer : ((flags & 0x0F) == MB_YESNO ? IDNO : IDABORT);
  gtk_widget_destroy(dialog);
  g_object_unref(dialog);
  return state.answer;
}
