/*
 * Runs the options window: display modes, chat colours, channel switches and sound, kept in a
 * settings file chosen by player id. Show reads the file through LoadOptions and Hide writes it
 * through SaveOptions, so changes work while the window is open and reach the disk when it closes.
 * Chat colours and background live in TalkMsgForm and the channel switches in Ym_ChannelForm; this
 * window edits them there and reads them back to save. ApplySound pushes the sound settings into
 * Sound on each visible frame, SetVolumesAtOnce right after a load or a switch.
 */
#include "hud/option_form.h"

#include <exception>
#include <optional>
#include <string>

#include "core/debug_memo.h"
#include "core/input_device.h"
#include "core/protocol.h"
#include "core/text_tables.h"
#include "hud/channel_form.h"
#include "hud/settings_file.h"
#include "media/emblems.h"
#include "media/picture_store.h"
#include "media/sound.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/swallowed_exceptions.h"
#include "ui/talk_msg_form.h"
#include "ui/window_parts.h"
#include "world/player/player.h"

THx_OptionForm* Hx_OptionForm = nullptr;

namespace {
// Written in place of a slider volume while music or effects are off. The slider steps give values
// between -3600 and 0, far above it.
constexpr int32_t Silent = -10000;
constexpr int32_t MaxStep = 10;
constexpr uint8_t ColourCount = 10;

// Colour rows 0..5: the chat channel and the settings key; row 6 is the
// chat window's background.
struct TColourRow {
  uint8_t Channel;
  const char* Name;
};
// The row index is shared by a label, its pair of arrows and the help zones. The channel numbers
// are not consecutive, so code going from a row to a channel has to pass through this table.
constexpr std::array<TColourRow, 6> ColourRows{{{2, "ช่องเสียงกระซิบ"},
                                                {3, "ช่องเสียงส่วนตัว"},
                                                {5, "ช่องเสียงกลุ่ม"},
                                                {6, "ช่องเสียงกองทัพ"},
                                                {7, "ช่องเสียงพันธมิตร"},
                                                {1, "ช่องเสียงรวม"}}};
// The channels whose colour the file keeps, in the writer's order.
constexpr std::array<uint8_t, 6> KeptChannels{1, 2, 3, 5, 6, 7};

// The hover zone of item i inside the form.
TRect HelpZone(size_t i) {
  // Items 0 to 4 are the left column and 5 to 11 the right, in rows of 35 pixels: item 1 covers y
  // 76 to 111. The last zone overlaps that of item 12, and Frame lets the higher index win there.
  if (i < 5) return {20, 41 + 35 * int32_t(i), 195, 76 + 35 * int32_t(i)};
  if (i < 12) return {248, 41 + 35 * int32_t(i - 5), 423, 76 + 35 * int32_t(i - 5)};
  if (i == 12) return {25, 262, 200, 312};
  if (i == 13) return {25, 312, 200, 362};
  return {160, 232, 230, 302};
}

bool InZone(const TRect& r, int32_t x, int32_t y) {
  // The right and bottom edges are outside, so adjoining rows share no point: y 76 belongs to item
  // 1 and not to item 0.
  return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
}

const char* OnOff(uint8_t on) {
  return on ? "btn_on" : "btn_off";
}

std::string ModePicture(uint8_t mode) {
  return "btn_no" + std::to_string(mode);
}

// The chat window's colour number of a channel; 0 before the chat window exists.
uint8_t ColourNumberOf(uint8_t channel) {
  return TalkMsgForm && channel < TalkMsgForm->ColourNumbers.size()
             ? TalkMsgForm->ColourNumbers[channel]
             : 0;
}

uint32_t PlayerId() {
  return Player ? uint32_t(Player->Id) : 0;
}

int32_t StepVolumeOf(int32_t step, int32_t base) {
  // A step is worth 300: step 8 gives -1200 from base -3600 and -600 from base -3000, and step 10
  // from -3000 reaches 0.
  return step * 300 + base;
}

void SetupSlider(THx_OptionForm& form, TPx_ScrollButton& s, int32_t y, int32_t position) {
  s.Setup("rail_w4", 56, y, 96, 4, true, 0, 0, 143, 4);
  s.SetPicture("bar_w3", 0, 0, 10, 12);
  s.SetEndSizes(10, 16);
  s.SetVertical(false);
  // Eleven positions with one shown at a time, which gives the steps 0 to 10.
  s.SetRange(MaxStep + 1, 1);
  s.CanFocus = false;
  s.SetPosition(position);
  form.AddChild(&s);
}

// A number of the file inside lo..hi; outside it counts as absent.
std::optional<int32_t> InRange(const TSettingsFile& f, const char* key, int32_t lo, int32_t hi,
                               bool& bad) {
  const std::optional<int32_t> n = f.Number(key, bad);
  // A number outside the range does not touch bad. A volume of 12 thus reads as absent and the
  // caller's default applies, without the file counting as damaged.
  if (!n || *n < lo || *n > hi) return std::nullopt;
  return n;
}

// A file whose numbers do not read as numbers is damaged: it reads as one
// with no lines, and says so once in the memo.
bool Damaged(const TSettingsFile& f) {
  static constexpr std::array Numbers{"infoDisplayA", "infoDisplayB", "chanel1", "chanel2",
                                      "chanel3",      "chanel5",      "chanel6", "chanel7",
                                      "chatBG",       "musicOn",      "soundOn", "musicVolume",
                                      "soundVolume",  "SoundMode"};
  // The flag is shared by all the lookups, so one unreadable number condemns the whole file.
  bool bad = false;
  for (const char* key : Numbers) f.Number(key, bad);
  return bad;
}
}  // namespace

THx_OptionForm::THx_OptionForm() {
  Name = "Hx_OptionForm";
  Setup("form_module", 344, 0, 456, 406, true, 0, 0, 200, 180);
  SetMargins(64, 38, 44, 14);
  PixelHitTest = false;
  Visible = false;
  SetHint(cp874("เครื่องมือ"));
  SetupCloseButton(*this, SmallCloseButton, "btn_close_s", 433, 5, 17, 17);
  SetupCloseButton(*this, CloseButton, "btn_Close", 193, 364, 70, 25);
  CloseButton.SetHint("[ESC]");

  TitleIcon = PictureNamed("icon_option");
  for (size_t i = 0; i < RowLabels.size(); ++i)
    RowLabels[i] = PictureNamed("icon_option" + std::to_string(i + 1));
  for (size_t i = 0; i < SoundLabels.size(); ++i)
    SoundLabels[i] = PictureNamed("icon_system" + std::to_string(i + 1));
  SliderCover = PictureNamed("icon_VolumeBarOff");
  MusicModeLabel = PictureNamed("icon_SoundMode");

  for (size_t i = 0; i < SwitchButtons.size(); ++i) {
    TPx_FixedButton& b = SwitchButtons[i];
    // The first two buttons show on or off, the third opens the channel window and the last two
    // show a mode number. ToggleButton switches on the same index, carried in the tag.
    const std::string picture = i == 2 ? "btn_function" : i >= 3 ? ModePicture(1) : "btn_on";
    SetupStrip(b, picture, 150, 42 + 35 * int32_t(i), 44, 25);
    b.Tag = int32_t(i);
    b.OnLeftUpTag = [this](int32_t tag) { ToggleButton(tag); };
    AddChild(&b);
  }
  for (size_t k = 0; k < ColorArrows.size(); ++k) {
    const int32_t y = 48 + 35 * int32_t(k);
    SetupStrip(ColorArrows[k][0], "Arrow_L1", 355, y, 15, 12);
    SetupStrip(ColorArrows[k][1], "Arrow_R1", 430, y, 15, 12);
    for (size_t d = 0; d < 2; ++d) {
      TPx_FixedButton& b = ColorArrows[k][d];
      // The tag is the row, the same for both arrows; the direction lies in the handler, index 0
      // stepping back and 1 forward.
      b.Tag = int32_t(k);
      if (d == 0)
        b.OnLeftUpTag = [this](int32_t tag) { PrevColor(tag); };
      else
        b.OnLeftUpTag = [this](int32_t tag) { NextColor(tag); };
      AddChild(&b);
    }
  }
  // Starts without a picture; Show gives it the chat window's current background.
  ChatPreview.Setup("", 372, 38, 56, 240);
  ChatPreview.SetMargins(12, 12, 12, 12);
  ChatPreview.HoverStates = false;
  AddChild(&ChatPreview);
  HelpPanel.Setup("panel10", 248, 290, 188, 62, true, 0, 0, 50, 50);
  HelpPanel.SetMargins(12, 12, 12, 12);
  HelpPanel.HoverStates = false;
  AddChild(&HelpPanel);

  SetupStrip(MusicSwitchButton, "btn_on", 90, 242, 70, 25);
  MusicSwitchButton.OnLeftUp = [this] { ToggleSound(0); };
  AddChild(&MusicSwitchButton);
  SetupStrip(SoundSwitchButton, "btn_on", 90, 312, 70, 25);
  SoundSwitchButton.OnLeftUp = [this] { ToggleSound(1); };
  AddChild(&SoundSwitchButton);
  SetupStrip(MusicModeButton, "btn_No1", 145, 242, 70, 25);
  MusicModeButton.OnLeftUp = [this] { SwitchMusicMode(); };
  AddChild(&MusicModeButton);

  // The starting steps 8 and 9 are the same that LoadOptions falls back on.
  SetupSlider(*this, MusicSlider, 280, 8);
  SetupSlider(*this, SoundSlider, 350, 9);
  static constexpr std::array<std::array<int32_t, 2>, 4> StepperPlaces{
      {{36, 272}, {152, 272}, {36, 342}, {152, 342}}};
  for (size_t i = 0; i < Steppers.size(); ++i) {
    TPx_FixedButton& b = Steppers[i];
    SetupStrip(b, i % 2 == 0 ? "btn_050" : "btn_051", StepperPlaces[i][0], StepperPlaces[i][1], 20,
               21);
    // Tags 0 and 1 belong to the music and 2 and 3 to the effects, the even one of each pair
    // standing left of its bar. StepVolume relies on this numbering.
    b.Tag = int32_t(i);
    b.OnLeftUpTag = [this](int32_t tag) { StepVolume(tag); };
    AddChild(&b);
  }
  // Needs the slider and the steppers to be set up, because it decides whether they are visible.
  ShowMusicMode();
}

void THx_OptionForm::Draw() {
  TPx_Form::Draw();
  if (!PicDB) return;
  const TPoint o = GetScreenPos();
  PicDB->Draw(TitleIcon, o.X + 5, o.Y + 5, true);
  for (int32_t i = 0; i < 5; ++i)
    PicDB->Draw(RowLabels[size_t(i)], o.X + 20, o.Y + 47 + 35 * i, true);
  for (int32_t k = 0; k < 7; ++k)
    PicDB->Draw(RowLabels[size_t(5 + k)], o.X + 248, o.Y + 47 + 35 * k, true);
  PicDB->Draw(SoundLabels[0], o.X + 20, o.Y + 245, true);
  PicDB->Draw(SoundLabels[1], o.X + 20, o.Y + 315, true);
  // The bar pictures are drawn twice, 70 pixels apart, for music and for effects.
  for (int32_t dy : {0, 70}) {
    PicDB->Draw(SoundLabels[2], o.X + 20, o.Y + 275 + dy, true);
    PicDB->Draw(SoundLabels[3], o.X + 172, o.Y + 275 + dy, true);
    PicDB->Draw(SoundLabels[4], o.X + 36, o.Y + 276 + dy, true);
    PicDB->Draw(SoundLabels[5], o.X + 160, o.Y + 276 + dy, true);
  }
  // In mode 1 the music slider and its steppers are hidden by ShowMusicMode, and this cover is
  // drawn over their place.
  if (SoundMode == 1) PicDB->Draw(SliderCover, o.X + 36, o.Y + 272, true);
  PicDB->Draw(MusicModeLabel, o.X + 150, o.Y + 222, true);
}

void THx_OptionForm::Frame(TPx_HInputDevice* Device) {
  TPx_Form::Frame(Device);
  if (!Visible) return;
  // The sliders have no change handler here; applying the sound on each visible frame is what
  // makes a dragged slider heard.
  ApplySound();
  if (Device) {
    const int32_t x = Device->MouseX - Left;
    const int32_t y = Device->MouseY - Top;
    // 255 lies past the hints and means none. Inside the window but between the zones the last
    // item stays, so its help text remains on display.
    if (x < 0 || y < 0 || x >= Width || y >= Height) HoveredItem = 255;
    for (size_t i = 0; i < OptionHints.size(); ++i)
      if (InZone(HelpZone(i), x, y)) HoveredItem = uint8_t(i);
  }
  if (HoveredItem < OptionHints.size())
    DrawWidgetText(Left + HelpPanel.Left + 4, Top + HelpPanel.Top + 4, 65535, 0, 180, 16,
                   OptionHints[HoveredItem]);
  for (size_t k = 0; k < ColourRows.size(); ++k) {
    const uint8_t n = ColourNumberOf(ColourRows[k].Channel);
    // A colour number past the table falls back to white. The label is drawn in the channel's own
    // colour and so serves as its preview.
    const uint16_t colour = n < TextColors.size() ? TextColors[n] : 65535;
    DrawWidgetText(Left + 384, Top + 46 + 35 * int32_t(k), colour, 0, 150, 16,
                   cp874(ColourRows[k].Name));
  }
}

void THx_OptionForm::Show() {
  TPx_Form::Show();
  // Loaded before the preview is set, since the file may change the chat background.
  LoadOptions();
  if (TalkMsgForm && TalkMsgForm->Background < TalkMsgForm->Backgrounds.size())
    ChatPreview.PictureIndex = TalkMsgForm->Backgrounds[TalkMsgForm->Background];
}

void THx_OptionForm::Hide() {
  TPx_Form::Hide();
  SaveOptions();
}

void THx_OptionForm::LoadOptions() {
  const std::string path = SettingsFilePath(PlayerId());
  TSettingsFile f;
  f.Load(path);
  // Without a file the current settings stay as they are.
  if (!f.Existed) return;
  if (Damaged(f)) {
    AddMemoLine("Settings file " + ResolvePath(path) +
                " holds a value that is not a number; its settings read as defaults");
    // With no lines left the lookups below find nothing: the sound takes the values for a foreign
    // user, the channel switches go on, and the display modes keep what they had.
    f.Lines.clear();
  }
  bool bad = false;
  if (const auto n = InRange(f, "infoDisplayA", 1, 5, bad)) {
    infoDisplayA = uint8_t(*n);
    SwitchButtons[3].PictureIndex = PictureNamed(ModePicture(infoDisplayA));
  }
  if (const auto n = InRange(f, "infoDisplayB", 1, 5, bad)) {
    infoDisplayB = uint8_t(*n);
    SwitchButtons[4].PictureIndex = PictureNamed(ModePicture(infoDisplayB));
  }
  for (uint8_t c : KeptChannels) {
    const auto n = InRange(f, ("chanel" + std::to_string(c)).c_str(), 0, ColourCount - 1, bad);
    if (!n) continue;
    if (TalkMsgForm) TalkMsgForm->SetChannelColor(c, uint8_t(*n));
  }
  if (Ym_ChannelForm)
    for (size_t i = 0; i < Ym_ChannelForm->Switches.size(); ++i) {
      const auto v = f.Value("Channel_On" + std::to_string(i + 1));
      // A missing key counts as on; any text other than "On" switches the channel off.
      Ym_ChannelForm->Switches[i] = !v || *v == "On" ? 1 : 0;
    }
  if (const auto n = InRange(f, "chatBG", 0, 2, bad))
    if (TalkMsgForm) TalkMsgForm->SetBackground(uint8_t(*n));

  // The sound settings count only if the file names this player as its User, while the display and
  // chat settings above are taken either way. Without a match the music mode stays as it was.
  if (f.Value("User") != std::to_string(PlayerId())) {
    MusicOn = 1;
    SoundOn = 1;
    MusicSlider.SetPosition(8);
    SoundSlider.SetPosition(9);
  } else {
    MusicOn = uint8_t(InRange(f, "musicOn", 0, 1, bad).value_or(1));
    SoundOn = uint8_t(InRange(f, "soundOn", 0, 1, bad).value_or(1));
    MusicSlider.SetPosition(InRange(f, "musicVolume", 0, MaxStep, bad).value_or(8));
    SoundSlider.SetPosition(InRange(f, "soundVolume", 0, MaxStep, bad).value_or(9));
    MusicMode = uint8_t(InRange(f, "SoundMode", 1, 2, bad).value_or(1));
  }
  MusicSwitchButton.PictureIndex = PictureNamed(OnOff(MusicOn));
  SoundSwitchButton.PictureIndex = PictureNamed(OnOff(SoundOn));
  SoundMode = MusicMode;
  ShowMusicMode();
  // Comes last because it works from the switches and slider positions just read.
  SetVolumesAtOnce();
}

void THx_OptionForm::SaveOptions() {
  const std::string path = SettingsFilePath(PlayerId());
  TSettingsFile f;
  // The present file is read first so that lines of keys not set below are carried over into the
  // new one.
  f.Load(path);
  auto number = [&f](const std::string& key, int32_t v) { f.Set(key, std::to_string(v)); };
  f.Set("User", std::to_string(PlayerId()));
  number("infoDisplayA", infoDisplayA);
  number("infoDisplayB", infoDisplayB);
  for (uint8_t c : KeptChannels) number("chanel" + std::to_string(c), ColourNumberOf(c));
  number("chatBG", TalkMsgForm ? TalkMsgForm->Background : 0);
  for (size_t i = 0; i < 6; ++i) {
    // Index 0 is written as Channel_On1, matching LoadOptions. Without the channel window each is
    // written as on, the same meaning an absent key has.
    const bool on = !Ym_ChannelForm || Ym_ChannelForm->Switches[i] != 0;
    f.Set("Channel_On" + std::to_string(i + 1), on ? "On" : "Off");
  }
  number("musicOn", MusicOn);
  number("soundOn", SoundOn);
  number("musicVolume", MusicSlider.Position);
  number("soundVolume", SoundSlider.Position);
  number("SoundMode", MusicMode);
  if (!f.Save(path)) AddMemoLine("Settings file " + ResolvePath(path) + " could not be written");
}

void THx_OptionForm::ApplySound() {
  if (SoundReady == 0 || !Sound) return;
  try {
    Tsound& s = *Sound;
    SoundMode = MusicMode;
    const int32_t step = MusicSlider.Position;
    // Writes the volume only if it differs, because this runs frame after frame.
    auto setMusic = [&s](int32_t v) {
      if (s.MusicVolume != v) s.MusicVolume = v;
    };
    if (SoundMode == 2) {
      TStreamWavePlayer& music = *s.Channels[MusicChannel];
      if (MusicOn) {
        // The usual level comes first; the three files named below are then raised by 600, so step
        // 8 gives -1200 for most music and -600 for those.
        setMusic(StepVolumeOf(step, -3600));
        const std::string& file = music.FileName();
        if (music.Playing()) {
          for (const char* loud : {"Sound\\WC0006.wav", "Sound\\WC0004.wav", "Sound\\WC0010.wav"})
            if (file == AppPath + loud || ResolvePath(file) == ResolvePath(AppPath + loud))
              setMusic(StepVolumeOf(step, -3000));
        } else if (!file.empty()) {
          // A channel that has a file but is not playing is started here. That restarts a piece
          // that has ended, and brings the music back after the off branch stopped it.
          music.Play();
        }
      } else {
        if (music.Playing()) music.Stop();
        setMusic(Silent);
      }
    } else if (MusicOn) {
      setMusic(StepVolumeOf(step, -3600));
    } else {
      // Has its own handler so that a failure to stop the player does not skip the silencing and
      // the effect volume below.
      try {
        s.MusicPlayer().Stop();
      } catch (const std::exception&) {
        NoteSwallowed("THx_OptionForm::ApplySound", std::current_exception());
      }
      setMusic(Silent);
    }
    const int32_t effects = SoundOn ? StepVolumeOf(SoundSlider.Position, -3000) : Silent;
    if (s.EffectVolume != effects) s.EffectVolume = effects;
    MuteSound();
  } catch (const std::exception&) {
    NoteSwallowed("THx_OptionForm::ApplySound", std::current_exception());
  }
}

void THx_OptionForm::VolumesAfterASwitch() {
  if (SoundReady == 0 || !Sound) return;
  SetVolumesAtOnce();
  // Follows the music switch whichever button led here: toggling the effects while the music is on
  // resumes the game sound too.
  if (MusicOn)
    ResumeGameSound();
  else
    PauseGameSound();
}

void THx_OptionForm::SetVolumesAtOnce() {
  if (SoundReady == 0 || !Sound) return;
  // Uses base -3000 for the music in either mode. Step 8 gives -600 here, and on the next visible
  // frame ApplySound sets its own level, -1200 for most music.
  Sound->MusicVolume = MusicOn ? StepVolumeOf(MusicSlider.Position, -3000) : Silent;
  Sound->EffectVolume = SoundOn ? StepVolumeOf(SoundSlider.Position, -3000) : Silent;
}

void THx_OptionForm::ToggleButton(int32_t i) {
  switch (i) {
    case 0:
      // The flag is flipped and shown at once, without waiting for an answer to the request.
      ServerSwitch1 = ServerSwitch1 ? 0 : 1;
      RefreshToggles();
      if (FConnect) FConnect->Send(33, 1);
      break;
    case 1:
      ServerSwitch2 = ServerSwitch2 ? 0 : 1;
      RefreshToggles();
      if (FConnect) FConnect->Send(33, 2);
      break;
    case 2:
      if (Ym_ChannelForm) Ym_ChannelForm->Toggle();
      break;
    case 3:
      // Runs 1 to 5 and back to 1, the same range LoadOptions accepts. The new mode reaches the
      // file when the window is hidden.
      infoDisplayA = infoDisplayA >= 5 ? 1 : uint8_t(infoDisplayA + 1);
      SwitchButtons[3].PictureIndex = PictureNamed(ModePicture(infoDisplayA));
      break;
    case 4:
      infoDisplayB = infoDisplayB >= 5 ? 1 : uint8_t(infoDisplayB + 1);
      SwitchButtons[4].PictureIndex = PictureNamed(ModePicture(infoDisplayB));
      break;
    default:
      break;
  }
}

void THx_OptionForm::StepVolume(int32_t i) {
  TPx_ScrollButton& s = i < 2 ? MusicSlider : SoundSlider;
  // PageUp moves towards position 0, so the even button, on the left, lowers the volume.
  if (i % 2 == 0)
    s.PageUp();
  else
    s.PageDown();
}

void THx_OptionForm::ToggleSound(int32_t i) {
  uint8_t& flag = i == 0 ? MusicOn : SoundOn;
  flag = flag ? 0 : 1;
  (i == 0 ? MusicSwitchButton : SoundSwitchButton).PictureIndex = PictureNamed(OnOff(flag));
  VolumesAfterASwitch();
}

void THx_OptionForm::SwitchMusicMode() {
  MusicMode = MusicMode >= 2 ? 1 : uint8_t(MusicMode + 1);
  // Copied here as well as in ApplySound, which returns early while sound is not ready; Draw would
  // otherwise go by the old mode.
  SoundMode = MusicMode;
  ShowMusicMode();
  VolumesAfterASwitch();
}

void THx_OptionForm::ShowMusicMode() {
  MusicModeButton.PictureIndex = PictureNamed(MusicMode == 1 ? "btn_No1" : "btn_No2");
  // Any other mode leaves the visibility of the slider and steppers unchanged.
  if (MusicMode != 1 && MusicMode != 2) return;
  const bool shown = MusicMode == 2;
  MusicSlider.SetVisible(shown);
  Steppers[0].SetVisible(shown);
  Steppers[1].SetVisible(shown);
}

void THx_OptionForm::StepColor(int32_t k, int32_t delta) {
  if (k < 0 || k > 6) return;
  if (k == 6) {
    if (!TalkMsgForm) return;
    // Adding 3 first keeps the sum from going negative: background 0 stepped back gives (0 + 3 -
    // 1) % 3 = 2.
    const uint8_t mode = uint8_t((TalkMsgForm->Background + 3 + delta) % 3);
    TalkMsgForm->SetBackground(mode);
    ChatPreview.PictureIndex = TalkMsgForm->Backgrounds[mode];
    return;
  }
  const uint8_t c = ColourRows[size_t(k)].Channel;
  // Wraps the same way over ten colours: 9 stepped forward gives 20 % 10 = 0. Nothing is kept in
  // this window, so without the chat window the step has no effect.
  if (TalkMsgForm)
    TalkMsgForm->SetChannelColor(c,
                                 uint8_t((ColourNumberOf(c) + ColourCount + delta) % ColourCount));
}

void THx_OptionForm::NextColor(int32_t k) {
  StepColor(k, 1);
}

void THx_OptionForm::PrevColor(int32_t k) {
  StepColor(k, -1);
}

// The two server switches are not part of the settings file, and neither loading nor saving
// touches them. Code that sets them has to call this for the buttons to follow.
void THx_OptionForm::RefreshToggles() {
  SwitchButtons[0].PictureIndex = PictureNamed(OnOff(ServerSwitch1));
  SwitchButtons[1].PictureIndex = PictureNamed(OnOff(ServerSwitch2));
}
