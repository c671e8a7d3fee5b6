/*
 * Turns the surface's mouse, wheel, key and character events into widget input and world actions.
 * BindInput connects the events, and InputOpen keeps the mouse handlers shut until the frame timer
 * runs. A press is offered to the widgets of Px_HInputDevice, and one they leave passes a fixed
 * chain of tests that ends in a walk, a character click or an event zone. HoldToWalk, KeyboardWalk
 * and MouseArrowPlay run per frame instead and continue from what the press left in fMouse,
 * FollowMouseStart and the ClickMark globals. MouseMode is shared by all of this: a value other
 * than 0 means a pick is armed and blocks walking.
 */
#include <algorithm>

#include "core/cursors.h"
#include "core/input_device.h"
#include "core/main_window.h"
#include "core/mouse_records.h"
#include "core/protocol.h"
#include "core/startup_windows.h"
#include "core/time_helpers.h"
#include "core/wire_transport.h"
#include "fight/fight_field.h"
#include "fight/fight_manage.h"
#include "games/apparatus_menu.h"
#include "games/bee_menu.h"
#include "games/dragon_boat.h"
#include "games/sport_manage.h"
#include "hud/emotiom_form.h"
#include "hud/game_platform.h"
#include "hud/hot_key_form.h"
#include "hud/input_bar.h"
#include "hud/skill_form.h"
#include "hud/status_info_form.h"
#include "hud/team_form.h"
#include "items/buy_vender_menu.h"
#include "items/equip_form2.h"
#include "items/inter_form.h"
#include "items/money_menu.h"
#include "media/picture_store.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/dx_timer.h"
#include "platform/virtual_keys.h"
#include "social/icq_list.h"
#include "social/send_mail_form.h"
#include "ui/editor.h"
#include "ui/fnpc_team_menu.h"
#include "ui/memo.h"
#include "ui/talk_msg_form.h"
#include "ui/task_view.h"
#include "ui/ui_handler.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/events/event_manage.h"
#include "world/map/map.h"
#include "world/player/player.h"

// Set through SetupMouse so that it stays in step with SurfaceCursor; 0 means no pick is armed.
uint8_t MouseMode = 0;
uint8_t ClickMarkActive = 0;
uint8_t ClickMarkFrame = 1;
uint32_t ClickMarkTick = 0;
int32_t ClickMarkX = 0;
int32_t ClickMarkY = 0;
int32_t ClickMarkPicture = -1;

namespace {
// Keyboard steps and hold-to-walk repeats come at most this often.
constexpr uint32_t WalkRepeatMs = 400;
// Measured from the press, which stores FollowMouseStart, not from the first repeated step.
constexpr uint32_t FollowLatchMs = 1000;
constexpr uint32_t ClickMarkStepMs = 120;
// Map pixels from the player's own position to the target of one keyboard step.
constexpr int32_t KeyStep = 80;

// Only movie modes 1 and 3 hold input back; without FCtrl no movie counts as playing.
bool MoviePlaying() {
  return FCtrl && (FCtrl->MovieMode == 1 || FCtrl->MovieMode == 3);
}
bool InWorld() {
  return FCtrl && FCtrl->InWorld != 0;
}
// Without a player this reads 0, the same as no fight, so callers that go on to use Player must
// still test it.
uint8_t FightState() {
  return Player ? Player->FightState : 0;
}
// Five neighbouring map numbers, 49911 to 49915, where presses go to the widgets alone and the
// arrow keys row.
bool DragonBoatMap() {
  return Player && Player->MapNo >= 49911 && Player->MapNo <= 49915;
}
bool Hovering() {
  return HumManage && HumManage->HoverValid != 0;
}

// Accepts null so that callers can pass either mouse record without a test of their own.
void StoreMouse(TfMouse* m, TShiftState shift, int32_t x, int32_t y) {
  if (!m) return;
  m->X = x;
  m->Y = y;
  m->Shift = shift;
}

// A text field keeps the focus only while its window is shown: typing after its window went
// away goes where typing in the world goes.
bool ShownWithItsWindow(const TPx_GrBasic* f) {
  return f->Visible && f->GetRoot()->Visible;
}
// With no focused object the cast gives null and the test stops there, so ShownWithItsWindow gets
// a real object.
bool FocusOnEditor() {
  const TPx_GrBasic* f = Px_HInputDevice ? Px_HInputDevice->FFocusedObject : nullptr;
  return dynamic_cast<const TPx_Editor*>(f) && ShownWithItsWindow(f);
}
// Wider than FocusOnEditor, as it also accepts a memo. Keyboard walking, Delete and typed
// characters use this test; the emotion hot keys use the narrower one.
bool FocusOnTextField() {
  const TPx_GrBasic* f = Px_HInputDevice ? Px_HInputDevice->FFocusedObject : nullptr;
  return FocusOnEditor() || (dynamic_cast<const TPx_Memo*>(f) && ShownWithItsWindow(f));
}

// The walk target of a mouse walk, with the marker started on it.
void StartClickMark() {
  if (!Player) return;
  ClickMarkActive = 1;
  ClickMarkX = Player->TargetX;
  ClickMarkY = Player->TargetY;
  ClickMarkFrame = 1;
}

// A press on a sailing ship, in the party or on the map: the character
// under the mouse becomes the clicked one.
bool CharacterClickAllowed() {
  if (!Player) return false;
  // TeamState 2 outside map mode 2 is the restricted case: a character can then be clicked only
  // while one of the four mouse modes below is armed.
  if (Player->MapMode == 2 || Player->TeamState != 2) return true;
  return MouseMode == 5 || MouseMode == 9 || MouseMode == 10 || MouseMode == 15;
}

// Work in progress is asked about before a click goes on: true when a
// question was opened.
bool AskAboutWork() {
  if (!Player) return false;
  const TPlayer& p = *Player;
  // Holds the one question to ask. The chain stops at the first kind of work found, so a player
  // with both WorkKind and BuildKind set is asked about production only.
  void (THx_BeeMenu::*ask)() = nullptr;
  if (p.WorkKind)
    ask = &THx_BeeMenu::AskStopProduction;
  else if (p.BuildKind)
    ask = &THx_BeeMenu::AskStopBuilding;
  else if (p.FeatherKind)
    ask = &THx_BeeMenu::AskStopFeather;
  else if (p.GrillState)
    ask = &THx_BeeMenu::AskStopGrill;
  else if (p.ActionRunning)
    ask = &THx_BeeMenu::AskCancelAction;
  if (!ask) return false;
  // The result is true even when there is no menu to ask with, so unfinished work stops the click
  // either way.
  if (Hx_BeeMenu) (Hx_BeeMenu->*ask)();
  return true;
}
}  // namespace

// Needs DXDraw1 to exist already. The handlers capture this window, which also owns the surface
// that holds them.
void TForm1::BindInput() {
  DXDraw1->OnMouseMove = [this](TShiftState s, int32_t x, int32_t y) { DXDraw1MouseMove(s, x, y); };
  DXDraw1->OnMouseDown = [this](TMouseButton b, TShiftState s, int32_t x, int32_t y) {
    DXDraw1MouseDown(b, s, x, y);
  };
  DXDraw1->OnMouseUp = [this](TMouseButton b, TShiftState s, int32_t x, int32_t y) {
    DXDraw1MouseUp(b, s, x, y);
  };
  DXDraw1->OnClick = [this] { DXDraw1Click(); };
  DXDraw1->OnDblClick = [this] { DXDraw1DblClick(); };
  DXDraw1->OnKeyDown = [this](uint16_t& key, TShiftState s) { DXDraw1KeyDown(key, s); };
  DXDraw1->OnFormKeyDown = [this](uint16_t& key, TShiftState s) { FormKeyDown(key, s); };
  DXDraw1->OnFormKeyUp = [this](uint16_t& key, TShiftState s) { FormKeyUp(key, s); };
  DXDraw1->OnFormMouseWheelUp = [this](TShiftState s, TPoint p, bool& handled) {
    FormMouseWheel(true, s, p, handled);
  };
  DXDraw1->OnFormMouseWheelDown = [this](TShiftState s, TPoint p, bool& handled) {
    FormMouseWheel(false, s, p, handled);
  };
  DXDraw1->OnFormChar = [this](uint8_t ch) { WMChar(ch); };
  DXDraw1->OnFormSysKeyUp = [this](uint16_t key, TShiftState s) { WMSysKeyUp(key, s); };
  DXDraw1->OnFormSysChar = [this](uint8_t ch) { WMSysChar(ch); };
}

// No input reaches the game before the first frame: the loader enables the
// frame timer as its last act.
bool TForm1::InputOpen() const {
  return DXTimer1 && DXTimer1->Enabled();
}

void TForm1::MarkNearbyPlayers() {
  MarkedPlayers.clear();
  // Looked up on every marking, before the early return, so the picture index is current even when
  // no player gets marked.
  if (PicDB) MarkPicture = PicDB->GetIndex("Diamond");
  if (!Player || !HumManage) return;
  constexpr int64_t Reach = 200;
  // Slot 0 is skipped, and the bound is cut to the table's size; an empty table gives -1 and the
  // loop does not run.
  const int32_t last = std::min<int32_t>(HumManage->HighestPlayerSlot, int32_t(Players.size()) - 1);
  for (int32_t k = 1; k <= last; ++k) {
    const TPlayers* p = Players[size_t(k)];
    if (!p || !p->Present) continue;
    const int64_t dx = p->X - Player->X, dy = p->Y - Player->Y;
    // Compares squares to avoid a root: offsets of 120 and 160 give 14400 + 25600 = 40000, exactly
    // 200 squared, so that player is still marked. The id is kept rather than the slot, because
    // the slot is looked up afresh at each drawing.
    if (dx * dx + dy * dy <= Reach * Reach) MarkedPlayers.push_back(p->Id);
  }
}

void TForm1::DrawMarkedPlayers() {
  // The marks show the targets within reach while the PK pick that made them is armed.
  if (MouseMode != 1 || MarkedPlayers.empty() || !PicDB || !HumManage) return;
  const int32_t w = PicDB->GetWidth(MarkPicture), h = PicDB->GetHeight(MarkPicture);
  for (const int32_t id : MarkedPlayers) {
    // A marked player may have left since the pick was armed; an index of 0 or less counts as gone
    // and the mark is skipped.
    const int32_t k = HumManage->IndexOfId(id);
    const TPlayers* p = k > 0 ? Players[size_t(k)] : nullptr;
    if (!p || !p->Present || p->Hidden) continue;
    // Centres the picture on the player and rests its lower edge on the anchor: a picture 40 wide
    // and 30 high starts 20 to the left and 30 above.
    PicDB->DrawColorKey(MarkPicture, p->ScreenX - w / 2, p->MarkAnchorY() - h);
  }
}

// The mode is used directly as an index into CursorTable, so it must be one the table has an entry
// for.
void TForm1::SetupMouse(uint8_t mode) {
  MouseMode = mode;
  SurfaceCursor = CursorTable[mode];
}

// One list of vetoes for both ways of walking, with the keyboard's extra ones at the end. A true
// result also proves that Player and HumManage exist, which callers rely on.
bool TForm1::WalkAllowed(bool byKeys) const {
  if (!Player || !InWorld()) return false;
  const TPlayer& p = *Player;
  if (p.TeamState == 2 || p.FightState != 0 || p.MoveLocked != 0) return false;
  // The press handler runs ClickHoveredHuman before it asks here, so a click that is valid by then
  // stops the walk.
  if (!HumManage || HumManage->ClickValid != 0 || !HumManage->WorldReady) return false;
  if (Hx_BuyVenderMenu && Hx_BuyVenderMenu->Visible) return false;
  if (MouseMode != 0 || p.AutoWalking != 0) return false;
  if (p.MarkLightMode != 0 || p.ChariotRequestPending != 0) return false;
  if (SportManage && SportManage->Kind != 0) return false;
  if (p.MagicBeanShown != 0) return false;
  // Mouse walking is decided here; everything below applies to the keys only.
  if (!byKeys) return !(Tq_ApparatusMenu && Tq_ApparatusMenu->WalkActive);
  if (p.InWaterWar() || p.SaleOpen != 0) return false;
  // While riding an NPC the keys work only for kinds 1 to 5 and 7; kind 6, for example, is
  // refused.
  if (p.RidingNpc != 0 && !((p.RiddenNpcKind >= 1 && p.RiddenNpcKind <= 5) || p.RiddenNpcKind == 7))
    return false;
  // With a text field in focus the arrow keys belong to its caret, not to the player.
  return !FocusOnTextField();
}

void TForm1::DXDraw1MouseMove(TShiftState shift, int32_t x, int32_t y) {
  if (!InputOpen()) {
    // No widget hears of the move before the first frame, but the first frames look where
    // the pointer rests.
    if (Px_HInputDevice) Px_HInputDevice->SetMousePos(x, y);
    return;
  }
  StoreMouse(MouseInfo, shift, x, y);
  StoreMouse(fMouse, shift, x, y);
  // Before the world is entered the start picture's frame follows the pointer: 0 away from it, 1
  // over it, and 2 once DXDraw1MouseDown finds a press on it.
  if (!InWorld()) StartPicFrame = CheckBrowser(x, y) ? 1 : 0;
  if (Px_HInputDevice) Px_HInputDevice->MouseMove(shift, x, y);
  if (InWorld() && GamePlatform) GamePlatform->CheckMouse(x, y);
  if (SportManage) SportManage->MouseMove(shift, x, y);
}

void TForm1::DXDraw1MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  // MouseInfo is recorded ahead of every test, so it knows of the press even when the press is
  // then dropped. fMouse is filled in later, on the paths that use it.
  if (MouseInfo) {
    StoreMouse(MouseInfo, shift, x, y);
    MouseInfo->ButtonDown = 1;
    MouseInfo->DownTime = Now();
  }
  if ((FCtrl && FCtrl->DispatchHold != 0) || !InputOpen() || MoviePlaying()) return;
  // True when a widget took the press, which then must not act on the world as well.
  auto offerToWidgets = [&] {
    return Px_HInputDevice && Px_HInputDevice->MouseDown(button, shift, x, y);
  };
  if (DragonBoatMap()) {
    StoreMouse(fMouse, shift, x, y);
    offerToWidgets();
    return;
  }
  const uint8_t fight = FightState();
  // Remembers that the widgets have already seen this press, so that the mounted right click below
  // does not reach them twice.
  bool offered = false;
  if (button == mbRight && Player && Player->RidingMount != 0 && fight == 0) {
    offered = true;
    if (offerToWidgets()) return;
    if (FConnect) FConnect->Send(15, 5);
  }
  // A right press turns the player on the spot and ends here without asking the widgets, unless
  // the mounted branch above already did. Riding NPC kinds 7 and 11 are excluded and go on to the
  // normal path.
  if (button == mbRight && Player && fight == 0 && Player->OneShot != 0 &&
      !(Player->RidingNpc != 0 && (Player->RiddenNpcKind == 7 || Player->RiddenNpcKind == 11))) {
    Player->TurnTo(x, y);
    ResetSurfaceCursor(false);
    return;
  }
  StoreMouse(fMouse, shift, x, y);
  if (!offered && offerToWidgets()) return;
  if (!InWorld() && CheckBrowser(x, y)) StartPicFrame = 2;
  if ((FCtrl && FCtrl->DisconnectShown != 0) || TransKind != 0) return;

  // In a fight other than state 4, left picks the fighter under the cursor and right drops the
  // command being chosen. There is no return: the later steps test the fight state themselves,
  // directly or through WalkAllowed.
  if (fight != 0 && fight != 4) {
    if (button == mbLeft) {
      if (FightManage) FightManage->ClickCursorFighter();
    } else if (button == mbRight) {
      if (FightField) FightField->ResetCommand();
      if (FightManage) FightManage->ChoosingTarget = 0;
      if (MouseInfo) MouseInfo->SetWorldCursor(6);
    }
  }
  if (AskAboutWork()) return;
  // A running event takes the whole press, and a running result drops it, so neither lets the
  // player walk away underneath.
  if (EventManage) {
    if (EventManage->EventRunning) {
      EventManage->MouseDown();
      return;
    }
    if (EventManage->ResultRunning != 0) return;
  }
  // Has to come before the walk test, which refuses to walk once a character click is valid.
  if (CharacterClickAllowed() && button == mbLeft && fight == 0 && HumManage)
    HumManage->ClickHoveredHuman();
  if (Hx_FNpcTeamMenu && Hx_FNpcTeamMenu->IsOpen) return;
  if (SportManage) SportManage->MouseDown(button, shift, x, y);
  if (WalkAllowed(false)) {
    Player->WalkTo();
    StartClickMark();
  }
  // Zones are tried only when no character is under the pointer, so a character standing in a zone
  // wins the click.
  if (Player && Player->TeamState != 2 && !Hovering() && fight == 0 && EventManage)
    EventManage->ClickZone();
  // Only presses that got past every return above mark fMouse as held, which keeps a press on a
  // widget out of it.
  if (fMouse) {
    fMouse->ButtonDown = 1;
    fMouse->DownTime = Now();
  }
  // Each new press ends the following begun by an earlier one and starts the latch time that
  // HoldToWalk measures.
  FollowMouse = false;
  FollowMouseStart = Now();
  if (button == mbRight && Player && Player->AutoWalking != 0 && Hx_BeeMenu)
    Hx_BeeMenu->AskCancelAutoWalk();
  ResetSurfaceCursor(true);
}

// Back to the world's own cursor after a click, unless the surface shows
// the standard arrow.
void TForm1::ResetSurfaceCursor(bool testHover) {
  if (SurfaceCursor == 0) return;
  SetupMouse(0);
  if (MouseInfo && MouseInfo->FightScene == 0 && !(testHover && Hovering()))
    MouseInfo->SetWorldCursor(0);
}

// Has no movie or dispatch test, unlike the press, so a button let go during either still clears
// the held flags below.
void TForm1::DXDraw1MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  if (!InputOpen()) return;
  if (!InWorld() && CheckBrowser(x, y) && Form2) {
    if (ScreenMode == 1)
      Form2->ShowModal();
    else
      Form2->Show();
  }
  // Swallow drops one release or double click for the widgets and is then spent; the held flags
  // are cleared regardless.
  if (EventManage && EventManage->Swallow != 0)
    EventManage->Swallow = 0;
  else if (Px_HInputDevice)
    Px_HInputDevice->MouseUp(button, shift, x, y);
  // The casts bring both records to their common type, so one loop can clear them.
  for (TfMouse* m : {static_cast<TfMouse*>(fMouse), static_cast<TfMouse*>(MouseInfo)}) {
    if (!m) continue;
    m->ButtonDown = 0;
    m->Shift = shift;
  }
  if (SportManage) SportManage->MouseUp(button, shift, x, y);
}

void TForm1::DXDraw1Click() {
  if (!InputOpen()) return;
  if (Px_HInputDevice) Px_HInputDevice->Click();
  if (SportManage) SportManage->Click();
}

void TForm1::DXDraw1DblClick() {
  if (!InputOpen()) return;
  if (Player && Player->MapMode == 2) return;
  // The world hears of the double click only while FStopObject is null; the widgets get theirs
  // afterwards in either case.
  if (Px_HInputDevice && !Px_HInputDevice->FStopObject) {
    if (FightState() == 0) {
      if (HumManage) HumManage->DoubleClickHovered();
    } else if (FightManage) {
      FightManage->DoubleClickCursorFighter();
    }
  }
  if (EventManage && EventManage->Swallow != 0)
    EventManage->Swallow = 0;
  else if (Px_HInputDevice)
    Px_HInputDevice->DblClick();
  if (SportManage) SportManage->DblClick();
}

void TForm1::DXDraw1KeyDown(uint16_t& key, TShiftState shift) {
  if (!InputOpen() || MoviePlaying()) return;
  if (key == vkDelete && TalkMsgForm) TalkMsgForm->ClearLines();
  if (Px_HInputDevice) Px_HInputDevice->KeyDown(key, shift);
}

// The order matters: Delete and Escape first, then the hot keys, then the widgets. The key is set
// to 0 once it is used up, and Escape goes on down the chain after closing a window.
void TForm1::FormKeyDown(uint16_t& key, TShiftState shift) {
  if (Px_HInputDevice) {
    if (key == vkDelete && !FocusOnTextField()) {
      if (TalkMsgForm) TalkMsgForm->ClearLines();
      key = 0;
      return;
    }
    if (key == vkEscape) {
      // The shop's close buttons close it on Esc: the talk that opened it waits for the answer
      // they send, so the key sends it too, also while the talk holds Esc from the windows.
      if (InterForm && InterForm->Visible)
        InterForm->CloseClick();
      else if (!(EventManage && EventManage->EventRunning) && Px_UIHandler)
        Px_UIHandler->CloseTop();
    }
  }
  // Written on every key that gets here, so a hot key that produced no character cannot make
  // WMChar lose a later one. Ctrl+A, for instance, also sends character 1, which would otherwise
  // reach the chat line.
  SkipNextChar = HandleHotKeys(key, shift) ? 1 : 0;
  if (SkipNextChar) {
    key = 0;
    return;
  }
  if (key == 'P' && (shift & ssAlt)) GetPicAndSave2();
  if (MoviePlaying() || !Px_HInputDevice) return;
  Px_HInputDevice->KeyDown(key, shift);
  // The key has reached the widgets; the surface's own key-down must not
  // hand it to them a second time.
  key = 0;
}

// Tried from the most specific to the general: emotions, skill keys, fight bar, ship keys, then
// the Ctrl letters for windows. The first to claim the key ends the search.
bool TForm1::HandleHotKeys(uint16_t key, TShiftState shift) {
  if (!InWorld()) return false;
  const uint8_t fight = FightState();
  const bool ctrl = (shift & ssCtrl) != 0;
  const bool alt = (shift & ssAlt) != 0;
  // Digit keys have the same codes as their characters, so plain character comparison works here.
  const bool digit1to5 = key >= '1' && key <= '5';

  if (Px_EmotiomForm && !FocusOnEditor() && Px_EmotiomForm->HandleHotKey(key, shift)) return true;
  // Claims the key whatever the form does with it. Alt+3 therefore stops here while the form
  // exists, but Alt+6 can go on to the input bar in a fight.
  if (fight != 4 && fight != 12 && Px_HotKeyForm &&
      ((key >= vkF1 && key <= vkF5) || (alt && digit1to5))) {
    Px_HotKeyForm->HandleHotKey(key, shift);
    return true;
  }
  if (fight != 0 && fight != 4 && fight != 12 && alt && Px_InputBar &&
      Px_InputBar->HandleHotKey(key, shift))
    return true;
  if (Player && Player->MapMode == 2 && fight == 0) {
    if (key == vkEscape) {
      Player->ChaseTargetId = 0;
      Player->ChaseFlag = 0;
      return true;
    }
    if (Px_InputBar && Px_InputBar->HandleShipHotKey(key, shift)) return true;
  }
  if (!ctrl) return false;
  // Stays null for an unlisted letter or a window not yet made; the key is then reported as unused
  // and goes to the widgets.
  TPx_GrBasic* window = nullptr;
  switch (key) {
    case 'A':
      window = Px_StatusInfoForm;
      break;
    case 'S':
      window = Px_SkillForm;
      break;
    case 'I':
      window = Px_EquipForm2;
      break;
    case 'F':
      window = Vu_ICQList;
      break;
    case 'G':
      window = Hx_MoneyMenu;
      break;
    case 'T':
      window = Px_TeamForm;
      break;
    case 'E':
      window = Px_EmotiomForm;
      break;
    case 'M':
      window = gw_TaskViewForm;
      break;
    default:
      break;
  }
  if (!window) return false;
  window->Toggle();
  return true;
}

void TForm1::FormKeyUp(uint16_t& key, TShiftState shift) {
  if (Px_HInputDevice) Px_HInputDevice->KeyUp(key, shift);
}

void TForm1::FormMouseWheel(bool up, TShiftState shift, TPoint mousePos, bool& handled) {
  if (!InputOpen()) return;
  if (Px_HInputDevice) {
    if (up)
      Px_HInputDevice->MouseWheelUp(shift, mousePos, handled);
    else
      Px_HInputDevice->MouseWheelDown(shift, mousePos, handled);
  }
  // Zooming does not look at handled, so Ctrl with the wheel zooms even when a widget has
  // scrolled.
  if (shift & ssCtrl) {
    if (up)
      GrowZoomRect();
    else
      ShrinkZoomRect();
  }
}

void TForm1::WMChar(uint8_t ch) {
  if (!Px_HInputDevice) return;
  // Drops the one character that belongs to the hot key just used.
  if (SkipNextChar) {
    SkipNextChar = 0;
    return;
  }
  // Typing in the world starts in the mail being written, else in the chat bar.
  if (!FocusOnTextField() && InWorld()) {
    TPx_Editor* editor = nullptr;
    if (Px_SendMailForm && Px_SendMailForm->Visible)
      editor = &Px_SendMailForm->Text;
    else if (Px_InputBar && Px_InputBar->Visible)
      editor = &Px_InputBar->LineEditor;
    if (editor) {
      // Focus moves before KeyPress below, so the very character that started the typing already
      // lands in the new field.
      Px_HInputDevice->SetFocus(editor);
      editor->Activate(true);
      editor->Focused = true;
    }
  }
  Px_HInputDevice->KeyPress(ch);
}

void TForm1::WMSysKeyUp(uint16_t, TShiftState) {}
void TForm1::WMSysChar(uint8_t) {}

void TForm1::HoldToWalk() {
  if (!Player || !fMouse) return;
  // An idle player has arrived, so following ends even when no repeat is due.
  if (Player->Idle) FollowMouse = false;
  if (!fMouse->RepeatDue(WalkRepeatMs)) return;
  if (Player->Idle) return;
  // While FStopObject is set, a held button gives no walking steps.
  if (Px_HInputDevice && Px_HInputDevice->FStopObject) return;
  if (Player->TeamState == 2 || Player->MoveLocked != 0 || Player->SaleOpen != 0) return;
  if (SportManage && SportManage->Kind != 0) return;
  Player->WalkTo();
  StartClickMark();
  // Held long enough, the player goes on following the pointer after the
  // button is let go.
  if (!FollowMouse && TimePassed(FollowLatchMs, FollowMouseStart)) {
    // Tested only after a repeated step was taken, so holding the button where walking is refused
    // does not start the following.
    FollowMouse = true;
    if (GameCursor) GameCursor->SetKind(0);
  }
}

void TForm1::KeyboardWalk() {
  const TWalkKeys keys = PollWalkKeys(*DXDraw1);
  // Boat maps bypass the walking rules and the 400 ms limit; with both keys down, left wins.
  if (DragonBoatMap()) {
    if (Tq_DragonBoat) {
      if (keys.left)
        Tq_DragonBoat->RowKey(vkLeft);
      else if (keys.right)
        Tq_DragonBoat->RowKey(vkRight);
    }
    return;
  }
  if (!Player || Player->InWaterWar() || !keys.any || !WalkAllowed(true)) return;
  if (!FCtrl || !TicksPassed(WalkRepeatMs, FCtrl->WalkStamp)) return;
  // Stamped before the step is made, so the wait counts from this attempt.
  FCtrl->WalkStamp = GetTickCount();
  TPlayer& p = *Player;
  // Right wins over left and down over up, and the two axes combine: from 1000, 600 with right and
  // up held the target is 1080, 520.
  if (keys.right)
    p.TargetX = p.X + KeyStep;
  else if (keys.left)
    p.TargetX = p.X - KeyStep;
  if (keys.down)
    p.TargetY = p.Y + KeyStep;
  else if (keys.up)
    p.TargetY = p.Y - KeyStep;
  if (keys.left || keys.right || keys.up || keys.down) p.KeyboardStep();
}

void TForm1::MouseArrowPlay() {
  if (ClickMarkActive == 0 || !PicDB) return;
  // The frame advances before its picture is looked up, so a mark shows Arrow2, Arrow3 and Arrow4;
  // the step due after frame 4 resets the frame to 1 and switches the mark off.
  if (TicksPassed(ClickMarkStepMs, ClickMarkTick)) {
    if (ClickMarkFrame >= 4) {
      ClickMarkFrame = 1;
      ClickMarkActive = 0;
      return;
    }
    ++ClickMarkFrame;
    ClickMarkPicture = PicDB->GetIndex("Arrow" + std::to_string(ClickMarkFrame));
    ClickMarkTick = GetTickCount();
  }
  // Turns map pixels into screen pixels; without a map the view counts as 0, 0. The 32 is half the
  // 64-pixel picture: a mark at 1000 with the view at 700 is drawn from 268 and so centred on 300.
  const int32_t viewX = Map ? Map->ViewX : 0;
  const int32_t viewY = Map ? Map->ViewY : 0;
  PicDB->DrawColorKeyRect(ClickMarkPicture, ClickMarkX - viewX - 32, ClickMarkY - viewY - 32,
                          TRect{0, 0, 64, 64});
}
