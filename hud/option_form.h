#pragma once
// THx_OptionForm: the options window (global Hx_OptionForm, made by the
// start-up loader): the two fight switches the server keeps, the chat
// channels window's switch, the name and generals display modes, the chat
// colours and background, and the music and sound switches, volumes and
// music mode. It reads the per-character settings file when shown and on
// entering the world, and writes it when it hides. ApplySound is the one
// place that turns these values into the sound object's volumes.
#include <array>
#include <cstdint>
#include <string>

#include "ui/button.h"
#include "ui/form.h"
#include "ui/scroll_button.h"

class THx_OptionForm : public TPx_Form {
 public:
  THx_OptionForm();

  TPx_FixedButton CloseButton;
  TPx_FixedButton SmallCloseButton;
  // Rows 0..4: PK allowed, joining my fights allowed, the chat channels
  // window, the name display mode, the generals display mode.
  std::array<TPx_FixedButton, 5> SwitchButtons;
  TPx_FixedButton MusicSwitchButton;
  TPx_FixedButton SoundSwitchButton;
  TPx_FixedButton MusicModeButton;
  // Music minus, music plus, sound minus, sound plus.
  std::array<TPx_FixedButton, 4> Steppers;
  // Volume steps 0..10.
  TPx_ScrollButton MusicSlider;
  TPx_ScrollButton SoundSlider;
  // The previous and next arrow of colour rows 0..6.
  std::array<std::array<TPx_FixedButton, 2>, 7> ColorArrows;
  TPx_panel HelpPanel;
  // Shows the chat window's background behind the channel names.
  TPx_panel ChatPreview;

  int32_t TitleIcon = -1;
  std::array<int32_t, 12> RowLabels{};
  std::array<int32_t, 7> SoundLabels{};
  int32_t SliderCover = -1;
  int32_t MusicModeLabel = -1;

  uint8_t MusicOn = 1;    // the music switch, 1 = on
  uint8_t SoundOn = 1;    // the sound effect switch, 1 = on
  uint8_t MusicMode = 1;  // 1 the media player's music, 2 the wave music
  // The two switches that the server keeps and sends back in 33/2: PK
  // allowed, others may join my fights; 1 = on.
  uint8_t ServerSwitch1 = 1;
  uint8_t ServerSwitch2 = 1;
  // What the overlays write over the players (A) and over the followers
  // and NPCs (B), 1..5.
  uint8_t infoDisplayA = 1;
  uint8_t infoDisplayB = 1;
  // 0..14, the row whose help text is shown; 255 none.
  uint8_t HoveredItem = 255;

  void Draw() override;
  void Frame(TPx_HInputDevice* Device) override;
  // Reloads the settings and shows the chat background in the preview.
  void Show() override;
  // Writes the settings file.
  void Hide() override;

  void LoadOptions();
  void SaveOptions();
  // Sets the sound object's volumes from the switches and steps; a volume
  // is written only when it changes.
  void ApplySound();
  void ToggleButton(int32_t i);
  void StepVolume(int32_t i);
  void ToggleSound(int32_t i);
  void SwitchMusicMode();
  void NextColor(int32_t k);
  void PrevColor(int32_t k);
  // Pictures of switches 0 and 1 from their flags.
  void RefreshToggles();

 private:
  void ShowMusicMode();
  // The volumes of the steps at once: the next frame's ApplySound sets the lasting music
  // volume.
  void SetVolumesAtOnce();
  // After a music or sound switch or a new music mode: the volumes at once, and the game's
  // music and ambient sound resumed or paused by the music switch.
  void VolumesAfterASwitch();
  void StepColor(int32_t k, int32_t delta);
};

extern THx_OptionForm* Hx_OptionForm;
