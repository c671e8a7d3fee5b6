/*
 * Builds a centred window around a read-only, scrolling memo and refills that memo from
 * AnnounceText each time it is shown. Setting AnnounceText alone leaves the memo as it was: the
 * text has to be in place before Show, or be followed by ClearList. Both close buttons run
 * CloseClick, which flags the event engine before it hides the window.
 */
#include "items/announce_form.h"

#include "core/frame_globals.h"
#include "ui/button.h"
#include "ui/memo.h"
#include "ui/scroll_button.h"
#include "ui/window_parts.h"
#include "world/events/event_manage.h"

TQe_AnnounceForm* Qe_AnnounceForm = nullptr;

namespace {
constexpr int32_t AnnounceWidth = 294, AnnounceHeight = 303;

}  // namespace

TQe_AnnounceForm::TQe_AnnounceForm() {
  Name = "AnnounceForm";
  Setup("form_module", (ScreenWidth - AnnounceWidth) / 2, (ScreenHeight - AnnounceHeight) / 2,
        AnnounceWidth, AnnounceHeight, true, 0, 0, 200, 180);
  SetMargins(64, 38, 44, 14);
  PixelHitTest = false;
  Visible = false;

  FramePanel = new TPx_panel(this);
  FramePanel->Setup("panel10", 22, 42, 244, 217, true, 0, 0, 50, 50);
  FramePanel->SetMargins(7, 7, 7, 7);
  FramePanel->HoverStates = false;
  FramePanel->PixelHitTest = false;
  TextArea = new TPx_Memo(FramePanel);
  TextArea->SetBounds(6, 4, 240, 217);
  TextArea->TextColor = 65535;
  TextArea->ReadOnly = true;
  // The bar begins at the frame's right edge, 22 + 244 = 266, and shares its top and height.
  ScrollBar = MakeWideListBar(this, 22 + 244, 42, 217);
  TextArea->SetScrollBar(ScrollBar);

  const auto close = [this] { CloseClick(); };
  CloseSmall = MakeCloseButton(this, "btn_close_s", 271, 5, 17, 17, close);
  CloseButton = MakeCloseButton(this, "btn_close", (AnnounceWidth - 70) / 2,
                                AnnounceHeight - 25 - 12, 70, 25, close);
  CloseButton->SetHint("[ESC]");
}

void TQe_AnnounceForm::Show() {
  TPx_Form::Show();
  ClearList();
}

// Clearing before adding keeps a single copy of the text, however often this runs.
void TQe_AnnounceForm::ClearList() {
  ScrollBar->SetPosition(0);
  TextArea->Clear();
  TextArea->AddLine(AnnounceText);
}

void TQe_AnnounceForm::CloseClick() {
  // The NPC's service has ended: the event engine tells the server on a following frame.
  if (EventManage) EventManage->ReportPending = true;
  Hide();
}
