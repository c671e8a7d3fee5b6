#pragma once
// TPx_EmotiomForm: the emote window (global Px_EmotiomForm, made by the start-up loader): 25
// emotes shown over the player's figure and told to the server, 25 action places of which 14
// play a pose, and ten shortcut slots filled by dragging, fired by a click or by Ctrl with
// 1..5, Z, X, C, V, B, and kept in the per-character settings file.
#include <array>
#include <cstdint>
#include <string>

#include "ui/button.h"
#include "ui/form.h"
#include "ui/item_image.h"

class TPx_DragItem;

// The animated icon of the window: an icon strip of four 32-pixel rows, a frame strip of three
// (normal, under the mouse, pressed).
class TAnimateImage : public TPx_ItemImage {
 public:
  TAnimateImage();

  uint8_t AnimRow = 3;
  uint8_t HoverState = 0;
  double LastStep = 0;
  double StepPeriod = 200;
  bool Pressed = false;

  // Icon or frame picture: what a press and a click need.
  bool HasPicture() const { return PictureIndex != -1 || ExtraPicture != -1; }

  void Draw() override;
  void Frame(TPx_HInputDevice* Device) override;
  void LeftUp(TShiftState Shift, int32_t X, int32_t Y) override;
  void LeftDown(TShiftState Shift, int32_t X, int32_t Y) override;
};

class TEmotionImage : public TAnimateImage {};
class TActionImage : public TAnimateImage {};
class TShortCutImage : public TAnimateImage {};

// Entry numbers: 0..24 the emotes, 25..49 the action places, -1 an empty shortcut slot.
constexpr int32_t EmoteEntries = 25;
constexpr int32_t EntryCount = 50;

class TPx_EmotiomForm : public TPx_FixedForm {
 public:
  TPx_EmotiomForm();

  TPx_FixedButton CloseButton;
  TPx_FixedButton SmallCloseButton;
  std::array<TPx_FixedButton, 2> TabButtons;
  std::array<TEmotionImage, 25> EmoteImages;
  std::array<TActionImage, 25> ActionImages;
  std::array<TShortCutImage, 10> ShortcutSlots;
  // The emotion number of the last emote performed (100..124), read for request 32/1.
  uint8_t EmotionNumber = 0;
  // The event of the image being dragged. It travels beside the drag item rather than in it: the
  // drag item fires its own left-up events on the release, and the entry must be performed once,
  // by the image under the mouse.
  TPx_TagEvent CarriedEvent;

  void Show() override;
  void Hide() override;
  bool HandleHotKey(uint16_t key, TShiftState shift);
  void LoadShortcuts();
  void RefreshActions();

  void SelectTab(int32_t page);
  void PerformEmote(int32_t entry);
  void PerformAction(int32_t entry);
  void SetShortcut(int32_t slot, int32_t entry);
  void ClearShortcut(int32_t slot);
  void FireShortcut(int32_t slot);
  void SaveShortcuts();
  static std::string EntryName(int32_t entry);

 private:
  void EmoteDropped(TPx_DragItem* item, TPx_GrBasic* target);
  void ShortcutDropped(TPx_DragItem* item, TPx_GrBasic* target);
  // The drag item's drop handler and its frame drawn beneath the icon.
  void StartDrag(bool fromShortcut);
  void ClearOnRefusal(int32_t place, bool offered, const char* frame, uint8_t pose);
};

// The per-character settings file of the local player, under the program folder.
std::string CharacterSettingsPath();

extern TPx_EmotiomForm* Px_EmotiomForm;
