#pragma once
// TPx_Mp3PlayerForm: the in-game music player (global Px_Mp3PlayerForm, made
// by the start-up loader). It lists the "*.mp3" files of the program's mp3s
// folder and the pairs of its play list file, plays them on the main
// window's first media player with next, previous, repeat and volume steps,
// scrolls the running track's title, shrinks to its transport row, and
// sorts the list by title or artist from the tracks' tags. A sort reads the
// tags on a short-lived thread of its own, which works on a copy of the
// lists and hands the new order to the main thread; only the main thread
// touches the window and its lists.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ui/button.h"
#include "ui/form.h"
#include "ui/panel.h"
#include "ui/process_bar.h"
#include "ui/scroll_button.h"
#include "ui/select_text.h"

class TLoadingThread;
class TMediaPlayer;
struct TMp3SortJob;

class TPx_Mp3PlayerForm : public TPx_Form {
 public:
  // Line colours of the track list.
  static constexpr uint16_t LineColour = 64512;
  static constexpr uint16_t CurrentColour = 63488;
  static constexpr uint16_t ChosenColour = 2016;
  static constexpr uint16_t StoppedColour = 65535;
  static constexpr uint16_t TimeColour = 65028;
  static constexpr int32_t FullHeight = 322;
  static constexpr int32_t SmallHeight = 88;
  static constexpr int32_t VolumeStep = 50;
  static constexpr int32_t MaxVolume = 1000;
  // Characters of the title shown at once; a longer play list title is cut to it.
  static constexpr size_t ShownTitle = 46;

  TPx_Mp3PlayerForm();
  ~TPx_Mp3PlayerForm() override;

  // Containers come first: a member goes before the container that holds it.
  TPx_panel ListPanel;
  TPx_panel TagBox;
  TPx_Button PlayButton, PauseButton, StopButton, NextButton, PreviousButton, RepeatButton;
  TPx_Button VolumeUpButton, VolumeDownButton;
  TPx_Button SizeButton;
  TPx_Button ArtistHeader, TitleHeader;
  TPx_FixedButton CloseButton;
  TPx_ScrollButton ScrollBar;
  TPx_ProcessBar SeekBar;
  TPx_ProcessBar TagBar;
  TPx_SelectText TrackList;
  // Parallel to the track list's lines: track i's title (empty until its
  // tag is read), artist and full file name.
  std::vector<std::string> Titles;
  std::vector<std::string> Artists;
  std::vector<std::string> Paths;
  bool Repeat = false;
  int32_t Current = -1;   // the track that plays or played last
  int32_t Selected = -1;  // the line chosen by a click
  std::string TitleText;
  double TitleScrollTime = 0;
  double TitleScrollInterval = 300;
  uint32_t TitleScrollStep = 0;
  uint32_t TitleScrollSteps = 0;
  bool Playing = false;
  bool Paused = false;
  bool Small = false;
  // A sort's tag pass runs: the lists belong to it until its result lands.
  bool Busy = false;
  bool Resizing = false;
  int32_t Volume = 0;  // the media player's audio volume, 0..1000
  uint8_t TextStyle = 0;
  TMediaPlayer* MediaPlayer = nullptr;

  void SetTextColor(uint16_t Colour) override;
  void Frame(TPx_HInputDevice* Device) override;
  // Refreshes the lists from the folder and the play list, takes the media
  // player's volume, and turns the game's own music off.
  void Show() override;
  // The running track goes on playing.
  void Hide() override;

  bool AddFile(const std::string& path);
  bool ScanFolder(const std::string& folder);
  bool LoadPlayList(const std::string& file);
  void PruneMissing();
  void ClearLists();

  void PlayFile(const std::string& path);
  void PlayIndex(int32_t i);
  void PlayClick();
  void PauseClick();
  void StopPlayback();
  void PlayNext();
  void PlayPrevious();
  void SelectLine(int32_t i);
  void SeekTo(int32_t position);
  void VolumeDown();
  void VolumeUp();
  bool ReadTag(int32_t i);
  void SizeClick();
  void StepResize();
  void SortByTitle();
  void SortByArtist();
  // The shown 46 characters of the title at the current scroll step.
  std::string ShownTitleText() const;
  // The sort's thread, while one has run; tests wait for it to end.
  TLoadingThread* SortThread() const { return sortThread_.get(); }

 private:
  bool TransportReady() const;
  void AppendLine(const std::string& line);
  void RemoveTrack(int32_t i);
  void ColourLines();
  void ScrollToCurrent();
  void SetSizeIcon(const char* picture);
  void StartSort(bool byArtist);
  void ShowSortProgress(const std::shared_ptr<TMp3SortJob>& job, int32_t done);
  void FinishSort(const std::shared_ptr<TMp3SortJob>& job);
  void RefreshLists();
  void DrawTitleAndTime();

  std::shared_ptr<TMp3SortJob> sortJob_;
  std::unique_ptr<TLoadingThread> sortThread_;
  // A refresh asked for while a sort held the lists, run once its result lands.
  bool refreshAfterSort_ = false;
  // The listed files as the file system names them, in lower case, so that a folder of many
  // tracks is not resolved again for every file added.
  std::set<std::string> knownPaths_;
};

extern TPx_Mp3PlayerForm* Px_Mp3PlayerForm;
