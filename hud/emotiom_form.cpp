/*
 * Runs the emote and action window: two pages of pictures that perform something when clicked, and
 * a row of shortcut slots that can be filled by dragging and fired by hot keys. Emotes and actions
 * share one numbering, the entry, which is kept in the Tag of an image and written to the
 * character's settings file. A drag takes the content out of an image, parks its click event in
 * the form's CarriedEvent and has a drop handler put both back. Opening the window loads the slots
 * and then removes actions the character may not use; closing it saves them.
 */
#include "hud/emotiom_form.h"

#include <string_view>
#include <utility>

#include "core/debug_memo.h"
#include "core/frame_globals.h"
#include "core/input_device.h"
#include "core/protocol.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "hud/settings_file.h"
#include "media/picture_store.h"
#include "media/role_show.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/virtual_keys.h"
#include "ui/drag_item.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/ui_handler.h"
#include "ui/window_parts.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/player/player.h"

TPx_EmotiomForm* Px_EmotiomForm = nullptr;

namespace {
// Mixed into the settings file's name, so that the name does not show the character's id.
constexpr uint8_t StandPose = 8, KissPose = 58, PonderPose = 59;
// Indexes into ActionPoses and ActionImages, not entries. The frame pictures count from 1, so
// place 13 goes with btn_Action14.
constexpr int32_t PonderPlace = 12, KissPlace = 13;
constexpr uint16_t KissItemA = 19760, KissItemB = 19761;
constexpr size_t KissSlot = 2, OverlaySlot = 6;

// Indexed by entry, emotes first and actions after them. Saved shortcuts hold these numbers, so
// reordering the list would change what a stored slot performs.
constexpr std::array<const char*, EntryCount> EntryNames{"ทางสามสาย",
                                                         "พ่นน้ำตา",
                                                         "โมโห",
                                                         "เห็นผี",
                                                         "เขินอาย",
                                                         "HELP",
                                                         "ร้องไห้",
                                                         "รักแล้ว",
                                                         "วาฮาฮา",
                                                         "พยักหน้า",
                                                         "สงสัย",
                                                         "SORRY",
                                                         "นอนหลับ",
                                                         " โง่",
                                                         "ดื่ม",
                                                         "กิน",
                                                         "เล่นจนบ้าแล้ว",
                                                         "คลั่งแล้ว",
                                                         "ขอความช่วยเหลือ",
                                                         "ตะลึง",
                                                         "หยดน้ำ",
                                                         "เอ็นเขียวปูด",
                                                         "มีปัญหา",
                                                         "ตกใจสะดุ้ง",
                                                         "",
                                                         "นั่งลง",
                                                         "โบกมือ",
                                                         "โดนตี",
                                                         "รับมือต่อสู้",
                                                         "นอนลง",
                                                         "กระโดด",
                                                         "โจมตีด้วยskill",
                                                         "โจมตี",
                                                         "เดิน",
                                                         "ยืน",
                                                         "โจมตีพิเศษ",
                                                         "ยิงธนู",
                                                         "ครุ่นคิด",
                                                         "จูบ",
                                                         "",
                                                         "",
                                                         "",
                                                         "",
                                                         "",
                                                         "",
                                                         "",
                                                         "",
                                                         "",
                                                         "",
                                                         ""};

// The pose of each action place; the places past 13 carry none.
constexpr std::array<int16_t, 25> ActionPoses{46, 50, 30, 16, 26, 32, 42, 34, 0,  8,  38, 44, 59,
                                              58, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// Gives -1 when there is no picture store, the value the drawing code takes as no picture.
int32_t Picture(const std::string& name) {
  return PicDB ? PicDB->GetIndex(name) : -1;
}

// What a place or a slot holds, as a slot copies it and a drag carries it.
struct TContent {
  // The defaults describe an empty place, so putting a TContent{} clears an image.
  int32_t Icon = -1;
  int32_t Frame = -1;
  std::string Hint;
  int32_t Entry = -1;
  TPx_TagEvent Event;
};

TContent ContentOf(const TPx_ItemImage& image) {
  return {image.PictureIndex, image.ExtraPicture, image.Hint, image.Tag, image.OnLeftUpTag};
}

// The click event is passed in separately because it travels in the form's CarriedEvent while the
// drag item carries the rest.
TContent ContentOf(const TPx_DragItem& drag, TPx_TagEvent event) {
  return {drag.PictureIndex, drag.ExtraPicture, drag.Hint, drag.Tag, std::move(event)};
}

// Replaces only the content. Position, source rectangle and OnLeftDown stay, so a slot can still
// start a drag after it has been refilled.
void Put(TPx_ItemImage& image, TContent content) {
  image.PictureIndex = content.Icon;
  image.ExtraPicture = content.Frame;
  image.SetHint(content.Hint);
  image.Tag = content.Entry;
  image.OnLeftUpTag = std::move(content.Event);
}

bool IsKissItem(uint16_t id) {
  return id == KissItemA || id == KissItemB;
}

// The kiss needs the item of slot 2 and nothing that covers the head in slot 6.
bool KissAllowed(const TPlayer& p) {
  return IsKissItem(p.Equipment[KissSlot].ItemId) &&
         !p.IsOverlayItem(p.Equipment[OverlaySlot].ItemId);
}

void Message(const char* text) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(text), 1200, false, 0);
}
}  // namespace

// Without a player the id 0 is used, so there is a path in that case too. Loading and saving both
// come here and thus meet at the same file.
std::string CharacterSettingsPath() {
  return SettingsFilePath(Player ? uint32_t(Player->Id) : 0);
}

// Draw lays its own fill under the pointed image, so the highlight flag is switched off.
TAnimateImage::TAnimateImage() {
  ExtraPicture = -1;
  HighlightOn = false;
}

// With a source rectangle the pictures are sheets whose rows start 32 pixels apart. HoverState
// picks the row of the frame, 0 idle, 1 pointed at, 2 pressed; AnimRow picks the row of the
// picture. Without one, PictureIndex is drawn whole and the frame is not drawn.
void TAnimateImage::Draw() {
  if (!HasPicture()) return;
  const TPoint at = GetScreenPos();
  const TPx_HInputDevice* device = Px_UIHandler ? Px_UIHandler->InputDevice : nullptr;
  if (device && device->FStopObject == this) {
    FillAlphaRect(GetScreenRect(), 0x016CFF, 80);
    // Steps only while the pointer is on the image, through 2, 3, 0, 1 and round again, because
    // Frame resets the row to 2 whenever the pointer is elsewhere.
    if (FrameTime > LastStep + StepPeriod) {
      AnimRow = uint8_t((AnimRow + 1) % 4);
      LastStep = FrameTime;
    }
  }
  if (!PicDB) return;
  if (UseSrcRect) {
    const auto row = [&](int32_t picture, int32_t r) {
      if (picture == -1) return;
      // Row 2 with SrcTop 0 and a height of 32 covers 64 to 96.
      const int32_t top = SrcTop + 32 * r;
      PicDB->DrawRect(picture, at.X, at.Y, TRect{SrcLeft, top, SrcLeft + SrcWidth, top + SrcHeight},
                      true);
    };
    // The frame goes first so that the picture lies on top of it.
    row(ExtraPicture, HoverState);
    row(PictureIndex, AnimRow);
  } else if (PictureIndex != -1) {
    PicDB->Draw(PictureIndex, at.X, at.Y, true);
  }
}

void TAnimateImage::Frame(TPx_HInputDevice* Device) {
  TPx_ItemImage::Frame(Device);
  if (!Visible) return;
  const bool under = Device->FStopObject == this;
  if (!under) AnimRow = 2;
  if (under && !IsBlockedByModal()) {
    // Keeps the pressed look while the pointer stays on the image. Leaving it, or a modal window
    // in front, also drops Pressed, so pressing, moving away, coming back and releasing is no
    // click.
    if (HoverState != 2) HoverState = 1;
  } else {
    HoverState = 0;
    Pressed = false;
  }
}

// The frame picture is read before the base handler runs, so that the drag gets the one shown at
// the press. If that handler made this image the source of the drag, the frame and click event are
// taken out too, and the image stays empty until a drop handler refills it.
void TAnimateImage::LeftDown(TShiftState Shift, int32_t X, int32_t Y) {
  if (!HasPicture()) return;
  const int32_t frame = ExtraPicture;
  TPx_ItemImage::LeftDown(Shift, X, Y);
  if (Px_DragItem && Px_DragItem->Source == this) {
    Px_DragItem->ExtraPicture = frame;
    if (Px_EmotiomForm) Px_EmotiomForm->CarriedEvent = std::move(OnLeftUpTag);
    // A moved-from event has no guaranteed state, so it is emptied explicitly.
    OnLeftUpTag = nullptr;
    ExtraPicture = -1;
  }
  // The qualified call uses TPx_GrBasic's own hit test, whatever a derived class overrides.
  if (!IsBlockedByModal() && TPx_GrBasic::HitTest(X, Y)) {
    Pressed = true;
    HoverState = 2;
  }
}

void TAnimateImage::LeftUp(TShiftState Shift, int32_t X, int32_t Y) {
  // A release in the same frame as its press: no frame has made the drag item the dragged
  // object, so its drop has not run; it runs here, before the click, and gives the image back.
  if (Px_DragItem && Px_DragItem->Dragging && Px_DragItem->Source == this)
    Px_DragItem->LeftUp(Shift, X, Y);
  // This has to come after the drop above: until the content is back, the image has neither
  // picture nor click event. Pressed ensures that the press began here and the pointer has not
  // left since.
  if (!HasPicture() || IsBlockedByModal() || !Pressed) return;
  TPx_Component::LeftUp(Shift, X, Y);
  HoverState = 1;
}

// Lays both pages over the same grid, five to a row, and hides the actions until their tab is
// chosen. Place 7 stands at 26 + 36 * 2 = 98 and 69 + 36 = 105 on either page.
TPx_EmotiomForm::TPx_EmotiomForm() {
  Name = "Px_EmotiomForm";
  Setup("form_Emotion", 572, 0, 228, 450);
  SetHint(cp874("Emotion [Ctrl+E]"));
  PixelHitTest = false;
  Visible = false;

  for (int32_t t = 0; t < 2; ++t) {
    TPx_FixedButton& tab = TabButtons[size_t(t)];
    SetupStrip(tab, "btn_04" + std::to_string(t), 12 + 55 * t, 31, 55, 30);
    // The tag is the page number that the button hands to SelectTab, which also compares it to
    // decide which tab stays down.
    tab.Tag = t;
    tab.OnLeftDownTag = [this](int32_t page) { SelectTab(page); };
    AddChild(&tab);
  }
  TabButtons[0].StayDown = true;
  for (int32_t i = 0; i < EmoteEntries; ++i) {
    const int32_t left = 26 + 36 * (i % 5), top = 69 + 36 * (i / 5);
    TEmotionImage& emote = EmoteImages[size_t(i)];
    // Pictures are named from E100 upwards, the same offset PerformEmote adds to get the emotion
    // number.
    emote.Setup("E" + std::to_string(i + 100), left, top, 36, 36, true, 0, 0, 32, 32);
    if (emote.PictureIndex != -1) emote.ExtraPicture = Picture("btn_blank");
    emote.SetHint(EntryName(i));
    emote.Tag = i;
    // Chooses the drop handler for a drag that begins with this press; false stands for a page
    // image, which keeps its content, true for a shortcut slot.
    emote.OnLeftDown = [this] { StartDrag(false); };
    emote.OnLeftUpTag = [this](int32_t n) { PerformEmote(n); };
    AddChild(&emote);
    TActionImage& action = ActionImages[size_t(i)];
    action.Setup("", left, top, 36, 36, true, 0, 0, 32, 32);
    // An action shows its picture as the frame, so its sheet row follows HoverState and it is not
    // animated.
    action.ExtraPicture = Picture("btn_Action" + std::to_string(i + 1));
    action.SetHint(EntryName(EmoteEntries + i));
    action.Tag = EmoteEntries + i;
    action.OnLeftDown = [this] { StartDrag(false); };
    action.OnLeftUpTag = [this](int32_t e) { PerformAction(e); };
    action.SetVisible(false);
    AddChild(&action);
  }
  for (int32_t s = 0; s < int32_t(ShortcutSlots.size()); ++s) {
    TShortCutImage& slot = ShortcutSlots[size_t(s)];
    slot.Setup(std::to_string(s), 25 + 36 * (s % 5), 288 + 59 * (s / 5), 36, 36, true, 0, 0, 32,
               32);
    // A tag of -1 marks an empty slot. Slots get no click event here; it arrives with the content
    // put into them.
    slot.Tag = -1;
    slot.OnLeftDown = [this] { StartDrag(true); };
    AddChild(&slot);
  }
  const auto closer = [this](TPx_FixedButton& b, const char* picture, int32_t left, int32_t top,
                             int32_t width, int32_t height) {
    SetupCloseButton(*this, b, picture, left, top, width, height);
    b.ReleaseSound = true;
  };
  // Placed from the form's size: in a form 228 wide and 450 high the small button starts at x 205
  // and the large one at 79, 406.
  closer(SmallCloseButton, "btn_close_s", Width - 23, 5, 17, 17);
  closer(CloseButton, "btn_Close", (Width - 70) / 2, Height - 44, 70, 25);
  CloseButton.SetHint("[ESC]");
}

std::string TPx_EmotiomForm::EntryName(int32_t entry) {
  if (entry < 0 || entry >= EntryCount) return {};
  return cp874(EntryNames[size_t(entry)]);
}

// The order matters: RefreshActions also clears slots that hold a refused action, so the slots
// have to be loaded before it runs.
void TPx_EmotiomForm::Show() {
  TPx_FixedForm::Show();
  LoadShortcuts();
  RefreshActions();
}

// Slots cleared by RefreshActions are saved as empty, so a refused action does not return from the
// file once the character may use it again.
void TPx_EmotiomForm::Hide() {
  TPx_FixedForm::Hide();
  SaveShortcuts();
}

void TPx_EmotiomForm::SelectTab(int32_t page) {
  for (TPx_FixedButton& tab : TabButtons) tab.StayDown = tab.Tag == page;
  for (TEmotionImage& emote : EmoteImages) emote.SetVisible(page == 0);
  for (TActionImage& action : ActionImages) action.SetVisible(page == 1);
}

// Entry 3 becomes emotion 103. A kiss in progress is ended first by returning to the standing
// pose. During a fight the emotion goes to fighter 0 of the field instead of the player on the
// map.
void TPx_EmotiomForm::PerformEmote(int32_t entry) {
  if (!Player || entry < 0 || entry >= EmoteEntries) return;
  if (Player->Action == KissPose) Player->DoAction(StandPose);
  EmotionNumber = uint8_t(entry + 100);
  if (Player->FightState == 0)
    Player->SetEmotion(EmotionNumber);
  else if (FightField && FightField->Fighters[0])
    FightField->Fighters[0]->SetEmotion(EmotionNumber);
  if (FConnect) FConnect->Send(32, 1);
}

// Runs through the conditions in turn and performs the pose only if none refuses. A busy leader
// and guarding are answered with a message; the other refusals are silent.
void TPx_EmotiomForm::PerformAction(int32_t entry) {
  if (!Player || entry < EmoteEntries || entry >= EntryCount) return;
  const int16_t pose = ActionPoses[size_t(entry - EmoteEntries)];
  // Has to come before the casts below, as -1 would turn into pose 255.
  if (pose < 0) return;
  TPlayer& p = *Player;
  // Body type 0 needs frames for this pose in RoleShow001; without the store or the frames nothing
  // happens.
  if (p.BodyType == 0 &&
      (!RoleShow001 || RoleShow001->GetFrameCount(1000 + p.ModelWord, uint8_t(pose)) == 0))
    return;
  if (p.RidingMount != 0 || p.RidingHorse != 0 || p.RidingNpc != 0) return;
  // In team state 2 the leader decides: he must be found on the map and be idle.
  if (p.TeamState == 2) {
    const TPlayers* leader = HumManage ? HumManage->OnMap(p.LeaderId) : nullptr;
    if (!leader) return;
    if (!leader->Idle) return Message("กำลังดำเนินการ ไม่สามารถกระทำ ");
  }
  if (p.GuardByte != 0) return Message(" ในระหว่างเฝ้าป้องกัน,ไม่สามารถเริ่มก่อน");
  // Asked again here because the equipment may have changed since RefreshActions last ran.
  if (pose == KissPose && p.BodyType != 0 && !KissAllowed(p)) return;
  p.DoAction(uint8_t(pose));
}

// Works both ways: an offered action gets its frame and hint back, a refused one loses them.
// Refusing also empties the slots that hold the action and ends the pose if the player is in it.
// Offering it again does not refill those slots.
void TPx_EmotiomForm::ClearOnRefusal(int32_t place, bool offered, const char* frame, uint8_t pose) {
  TActionImage& image = ActionImages[size_t(place)];
  const int32_t entry = EmoteEntries + place;
  if (offered) {
    image.ExtraPicture = Picture(frame);
    image.SetHint(EntryName(entry));
    return;
  }
  image.ExtraPicture = -1;
  image.SetHint({});
  // Goes through all slots, since the same entry may have been dragged into several.
  for (int32_t s = 0; s < int32_t(ShortcutSlots.size()); ++s)
    if (ShortcutSlots[size_t(s)].Tag == entry) ClearShortcut(s);
  if (Player && Player->Action == pose) Player->DoAction(StandPose);
}

void TPx_EmotiomForm::RefreshActions() {
  if (!Player) return;
  const TPlayer& p = *Player;
  // The kiss depends on body type and equipment, pondering on the rebirth stage being 1 or 2. Both
  // are judged from the player's current state, so this has to run again after that state changes.
  ClearOnRefusal(KissPlace, p.BodyType != 0 && KissAllowed(p), "btn_Action14", KissPose);
  ClearOnRefusal(PonderPlace, p.RebirthStage() == 1 || p.RebirthStage() == 2, "btn_Action13",
                 PonderPose);
}

void TPx_EmotiomForm::ClearShortcut(int32_t slot) {
  if (slot < 0 || slot >= int32_t(ShortcutSlots.size())) return;
  Put(ShortcutSlots[size_t(slot)], TContent{});
}

// Copies picture, hint, tag and click event from the page image, so a loaded slot behaves like one
// filled by dragging. An entry outside the list empties the slot.
void TPx_EmotiomForm::SetShortcut(int32_t slot, int32_t entry) {
  if (slot < 0 || slot >= int32_t(ShortcutSlots.size())) return;
  if (entry < 0 || entry >= EntryCount) return ClearShortcut(slot);
  // The two arrays hold different types; casting one side to the shared base gives the conditional
  // a common type and avoids a copy.
  const TPx_ItemImage& place = entry < EmoteEntries
                                   ? static_cast<const TPx_ItemImage&>(EmoteImages[size_t(entry)])
                                   : ActionImages[size_t(entry - EmoteEntries)];
  Put(ShortcutSlots[size_t(slot)], ContentOf(place));
}

// Calls the slot's event with the entry as its argument, as a click would, so the checks of
// PerformEmote and PerformAction apply. An empty slot has no event and does nothing.
void TPx_EmotiomForm::FireShortcut(int32_t slot) {
  const TShortCutImage& s = ShortcutSlots[size_t(slot)];
  if (s.OnLeftUpTag) s.OnLeftUpTag(s.Tag);
}

// Ctrl with 1 to 5 gives slots 0 to 4, with Z, X, C, V, B slots 5 to 9: C is at index 2 and so
// slot 7. A matching key counts as handled even if its slot is empty.
bool TPx_EmotiomForm::HandleHotKey(uint16_t key, TShiftState shift) {
  if ((shift & ssCtrl) == 0) return false;
  int32_t slot = -1;
  if (key >= '1' && key <= '5') slot = key - '1';
  constexpr std::string_view letters = "ZXCVB";
  // The test for 128 guards the cast to char: key 0x15A would otherwise be cut down to 0x5A and
  // pass for Z.
  if (const size_t at = letters.find(char(key)); key < 128 && at != std::string_view::npos)
    slot = 5 + int32_t(at);
  if (slot < 0) return false;
  FireShortcut(slot);
  return true;
}

// Replaces the drop handler at each press, because the drag item is shared and may still hold the
// one of an earlier drag.
void TPx_EmotiomForm::StartDrag(bool fromShortcut) {
  if (!Px_DragItem) return;
  if (fromShortcut)
    Px_DragItem->OnDrop = [this](TPx_DragItem* item, TPx_GrBasic* target) {
      ShortcutDropped(item, target);
    };
  else
    Px_DragItem->OnDrop = [this](TPx_DragItem* item, TPx_GrBasic* target) {
      EmoteDropped(item, target);
    };
  Px_DragItem->ExtraMode = 1;
}

// A page image is never used up: a slot under the drop receives a copy, replacing what it held,
// and the source gets its content back wherever the drop lands.
void TPx_EmotiomForm::EmoteDropped(TPx_DragItem* item, TPx_GrBasic* target) {
  auto* source = dynamic_cast<TAnimateImage*>(item->Source);
  if (!source) return;
  // The exchange empties CarriedEvent, so no later drop can pick up this event again.
  const TContent carried = ContentOf(*item, std::exchange(CarriedEvent, nullptr));
  if (auto* slot = dynamic_cast<TShortCutImage*>(target)) Put(*slot, carried);
  Put(*source, carried);
  item->ClearSource();
}

// Between two slots the contents swap: entry 3 dropped on a slot holding entry 30 leaves 30 in the
// source and 3 in the target. Dropped on another object the content returns to its slot, and
// dropped on nothing it is discarded, which is how a slot is emptied by hand.
void TPx_EmotiomForm::ShortcutDropped(TPx_DragItem* item, TPx_GrBasic* target) {
  auto* source = dynamic_cast<TShortCutImage*>(item->Source);
  if (!source) return;
  const TContent carried = ContentOf(*item, std::exchange(CarriedEvent, nullptr));
  if (auto* slot = dynamic_cast<TShortCutImage*>(target)) {
    // The target is read before it is overwritten. When a slot is dropped on itself, the second
    // Put is the one that counts and restores the content.
    Put(*source, ContentOf(*slot));
    Put(*slot, carried);
  } else if (target) {
    Put(*source, carried);
  } else {
    Put(*source, TContent{});
  }
  item->ClearSource();
}

// A slot for which the file yields neither a number nor an error keeps what it holds in memory.
void TPx_EmotiomForm::LoadShortcuts() {
  TSettingsFile file;
  file.Load(CharacterSettingsPath());
  for (int32_t s = 0; s < int32_t(ShortcutSlots.size()); ++s) {
    bool bad = false;
    const std::optional<int32_t> entry = file.Number("emotion" + std::to_string(s), bad);
    // A value that is no whole number, or names no entry, empties the slot.
    if (bad)
      SetShortcut(s, -1);
    else if (entry)
      SetShortcut(s, *entry);
  }
}

void TPx_EmotiomForm::SaveShortcuts() {
  const std::string path = CharacterSettingsPath();
  TSettingsFile file;
  // The file is read before it is changed so that settings under other keys are written back with
  // it. Each slot is stored as its entry under emotion0, emotion1 and so on, with -1 for an empty
  // one, which LoadShortcuts turns back into an empty slot.
  file.Load(path);
  for (int32_t s = 0; s < int32_t(ShortcutSlots.size()); ++s)
    file.Set("emotion" + std::to_string(s), std::to_string(ShortcutSlots[size_t(s)].Tag));
  // The shortcuts stay in memory when the file cannot be written.
  if (!file.Save(path)) AddMemoLine("emote shortcuts not saved: " + path + " cannot be written");
}
