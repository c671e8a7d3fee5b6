/*
 * Keeps parallel lists of file names, titles, artists and display lines, and drives one media
 * player through an index into them. Showing the window prunes and extends the lists; after that a
 * visible frame steps the resize, fills in at most one missing tag and moves on when the running
 * track reaches its end. Play commands go through PlayIndex, which sets Current before PlayFile
 * opens the sound. A sort sets Busy and works on a TMp3SortJob; while Busy holds, the live lists
 * must keep their length and order, because the result replaces them whole, unless ClearLists
 * drops the job along with them.
 */
#include "hud/mp3_player_form.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <functional>
#include <numeric>
#include <utility>

#include "core/debug_memo.h"
#include "core/frame_globals.h"
#include "core/loading_thread.h"
#include "core/main_window.h"
#include "hud/option_form.h"
#include "media/sound.h"
#include "media/text_system.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/mp3_tags.h"
#include "platform/sound_mixer.h"
#include "platform/swallowed_exceptions.h"
#include "ui/drag_item.h"
#include "ui/gr_basic.h"
#include "ui/window_parts.h"

TPx_Mp3PlayerForm* Px_Mp3PlayerForm = nullptr;

// What a sort works on: a copy of the lists taken on the main thread, the
// tags its thread reads into the copy, and the new order it finds. The main
// thread takes the result only while this job is still the form's own.
struct TMp3SortJob {
  bool ByArtist = false;
  int32_t Current = -1;
  std::vector<std::string> Paths, Titles, Artists, Lines;
  // Order[k] is the old index of the track that goes to place k.
  std::vector<size_t> Order;
  // Set on the main thread and read on the sort's thread, hence atomic.
  std::atomic<bool> Cancelled{false};
};

namespace {
// The player's music item: while it is being dragged the window stands still.
constexpr uint32_t Mp3PlayerItem = 46012;
// Lines below the list's top line that the frame's tag pass looks at.
constexpr int32_t Mp3TagLookAhead = 10;
constexpr size_t Mp3LineTitle = 24;
constexpr size_t Mp3LineArtistColumn = 25;
constexpr size_t Mp3LineCut = 40;
constexpr int32_t Mp3ResizeStep = 60;
constexpr int64_t PlayListMaxBytes = 1024 * 1024;
const char* const Mp3UnknownArtist = "Unknown Artist";

// Changes A to Z only and ignores the locale, so Thai bytes of the code page pass through
// unchanged.
char Mp3Lower(char c) {
  return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool Mp3SameNoCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return Mp3Lower(x) == Mp3Lower(y);
         });
}

// Two names of one file give the same key, whatever their case and separators.
std::string Mp3KnownKey(const std::string& path) {
  std::string key = ResolvePath(path);
  std::transform(key.begin(), key.end(), key.begin(), Mp3Lower);
  return key;
}

// The cast to uint8_t matters where char is signed: without it bytes above 127 would compare as
// negative and Thai names would sort before the Latin ones.
bool Mp3LessNoCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return uint8_t(Mp3Lower(x)) < uint8_t(Mp3Lower(y));
  });
}

// Cuts at the first dot, not the last. Without a dot find returns npos, and substr then gives the
// whole name.
std::string Mp3UpToDot(const std::string& name) {
  return name.substr(0, name.find('.'));
}

// Part seconds are dropped: 185999 ms gives 185 seconds and so "3:05". The largest 32-bit value
// still fits the buffer, with five digits of minutes.
std::string Mp3MinutesSeconds(uint32_t ms) {
  const uint32_t seconds = ms / 1000;
  char text[16];
  std::snprintf(text, sizeof text, "%u:%02u", seconds / 60, seconds % 60);
  return text;
}

// The tag of one track as the list shows it. A file that is not named
// ".mp3" keeps its line and takes its file name as its title, so that the
// tag pass does not stop at it for ever.
struct TMp3TrackTag {
  std::string Title;
  std::string Artist;
  std::string Line;  // empty: the line stays as it is
};

// The title returned is the tag's own or else the file name, so it is not empty for a listed
// track. Mp3TagInto relies on that, since an empty title is its sign for a tag still to be read.
TMp3TrackTag Mp3ReadTrackTag(const std::string& path) {
  TMp3TrackTag t;
  const std::string fileName = ExtractFileName(path);
  t.Title = fileName;
  if (!Mp3SameNoCase(ExtractFileExt(path), ".mp3")) return t;
  TMp3Tags tags;
  // A damaged file reads as one without a tag.
  ReadMp3Tags(path, tags);
  if (tags.Tagged && !tags.Title.empty()) t.Title = tags.Title;
  t.Artist = tags.Tagged ? tags.Artist : Mp3UnknownArtist;
  // Builds fixed columns: at most 24 characters of title, padded with blanks to 25, then the
  // artist until the whole is 40 long, then two blanks and the time. A title of 4 characters gets
  // 21 blanks, and an artist of 20 characters is cut to 15.
  std::string line = t.Title.substr(0, Mp3LineTitle);
  line.resize(Mp3LineArtistColumn, ' ');
  line = (line + t.Artist).substr(0, Mp3LineCut);
  t.Line = line + "  " + Mp3MinutesSeconds(tags.LengthMs);
  return t;
}

// Reads the tag of track i into the lists when it still has none and is not the current one.
bool Mp3TagInto(std::vector<std::string>& titles, std::vector<std::string>& artists,
                std::vector<std::string>& lines, int32_t i, int32_t current,
                const std::vector<std::string>& paths) {
  // False means that nothing was read, which Frame uses to go on to the next line. The size test
  // comes before the title is looked up, so an index outside the lists is harmless as long as the
  // lists are parallel.
  if (i < 0 || size_t(i) >= paths.size() || !titles[size_t(i)].empty() || i == current)
    return false;
  TMp3TrackTag t = Mp3ReadTrackTag(paths[size_t(i)]);
  titles[size_t(i)] = std::move(t.Title);
  artists[size_t(i)] = std::move(t.Artist);
  if (!t.Line.empty()) lines[size_t(i)] = std::move(t.Line);
  return true;
}

void Mp3Bar(TPx_ProcessBar& bar, int32_t left, int32_t top, int32_t width, int32_t height) {
  bar.Setup("rail_W3", left, top, width, height, true, 0, 0, 201, 15);
  bar.SetPicture("bar_W3", 0, 0, 201, 15);
  bar.SetEndSizes(12, 16);
  bar.SetVertical(false);
  bar.CanFocus = false;
}

// Puts list[order[k]] at place k: order {2, 0, 1} turns a, b, c into c, a, b. The elements are
// moved out, so order must name each index exactly once; a repeated one would yield an element
// already emptied.
template <typename T>
void Mp3Permute(std::vector<T>& list, const std::vector<size_t>& order) {
  std::vector<T> out;
  out.reserve(order.size());
  for (const size_t i : order) out.push_back(std::move(list[i]));
  list = std::move(out);
}
}  // namespace

TPx_Mp3PlayerForm::TPx_Mp3PlayerForm() {
  Name = "Px_Mp3PlayerForm";
  Setup("form_module", 100, 30, 433, FullHeight, true, 0, 0, 200, 180);
  SetMargins(64, 38, 44, 14);
  PixelHitTest = false;
  Visible = false;
  SetTextColor(White);
  // Borrowed, not owned. Without a main window it stays null, and TransportReady then turns the
  // transport commands away.
  if (Form1) MediaPlayer = Form1->MediaPlayer1.get();

  struct TTransport {
    TPx_Button& Button;
    const char* Icon;
    std::function<void()> Click;
  };
  // The order here is the order on screen: the buttons are 40 wide and start at 31, so the ninth
  // one stands at 351. The table lives only as long as the constructor; the click handlers capture
  // the form, not the table.
  const TTransport transport[] = {
      {PlayButton, "play3", [this] { PlayClick(); }},
      {PauseButton, "Pause3", [this] { PauseClick(); }},
      {StopButton, "Stop3", [this] { StopPlayback(); }},
      {NextButton, "PlayNext3", [this] { PlayNext(); }},
      {PreviousButton, "PlayPrev3", [this] { PlayPrevious(); }},
      {RepeatButton, "repeat3",
       [this] {
         Repeat = !Repeat;
         RepeatButton.StayDown = Repeat;
       }},
      {VolumeDownButton, "VolDn", [this] { VolumeDown(); }},
      {VolumeUpButton, "VolUp", [this] { VolumeUp(); }},
      {SizeButton, "SizeDn", [this] { SizeClick(); }},
  };
  int32_t left = 31;
  for (const TTransport& t : transport) {
    SetupModuleButton(*this, t.Button, left, 37, 40, 20);
    t.Button.OnLeftUp = t.Click;
    t.Button.SetIcon(t.Icon, 0, 0, 16, 16, false);
    left += 40;
  }

  Mp3Bar(SeekBar, 51, 60, 320, 15);
  SeekBar.OnChange = [this](int32_t position) { SeekTo(position); };
  AddChild(&SeekBar);

  ListPanel.Setup("panel10", 14, 76, 390, 230, true, 0, 0, 50, 50);
  ListPanel.SetMargins(7, 7, 7, 7);
  ListPanel.HoverStates = false;
  AddChild(&ListPanel);
  SetupModuleButton(ListPanel, TitleHeader, 2, 2, 205, 20);
  TitleHeader.OnLeftUp = [this] { SortByTitle(); };
  TitleHeader.SetCaption(cp874("ชื่อเพลง"));
  SetupModuleButton(ListPanel, ArtistHeader, 207, 2, 180, 20);
  ArtistHeader.OnLeftUp = [this] { SortByArtist(); };
  ArtistHeader.SetCaption(cp874("ชื่อนักร้อง"));
  TrackList.SetBounds(5, 26, 380, 200);
  TrackList.SetTextColor(White);
  TrackList.OnClickSelect = [this](int32_t i) { SelectLine(i); };
  TrackList.OnDblSelect = [this](int32_t i) { PlayIndex(i); };
  ListPanel.AddChild(&TrackList);

  TagBox.Setup("panel10", 100, 85, 200, 50, true, 0, 0, 50, 50);
  TagBox.SetMargins(7, 7, 7, 7);
  TagBox.HoverStates = false;
  TagBox.Visible = false;
  ListPanel.AddChild(&TagBox);
  Mp3Bar(TagBar, 10, 20, 180, 25);
  TagBox.AddChild(&TagBar);

  ScrollBar.Setup("rail_H3", 406, 76, 15, 230, true, 0, 0, 15, 201);
  ScrollBar.SetPicture("bar_H3", 0, 0, 15, 30);
  ScrollBar.SetEndSizes(10, 16);
  ScrollBar.CanFocus = false;
  AddChild(&ScrollBar);
  TrackList.SetScrollBar(&ScrollBar);

  SetupCloseButton(*this, CloseButton, "btn_close_s", 410, 5, 17, 17);
}

TPx_Mp3PlayerForm::~TPx_Mp3PlayerForm() {
  // The flag goes up before the thread object is dropped, so that the tag loop can leave at its
  // next track instead of reading through the rest of the list.
  if (sortJob_) sortJob_->Cancelled = true;
  sortThread_.reset();
  // Progress and result calls still in the application's queue hold only a weak pointer to the
  // job. Once its owners are gone they find nothing to lock and do not touch the destroyed form.
  sortJob_.reset();
  // The player belongs to the main window, so it is closed only if that window still exists and
  // still has this same player. An exception must not leave the destructor, as that would end the
  // program.
  if (MediaPlayer && Form1 && Form1->MediaPlayer1.get() == MediaPlayer) {
    try {
      MediaPlayer->Close();
    } catch (...) {
      NoteSwallowed("TPx_Mp3PlayerForm::~TPx_Mp3PlayerForm", std::current_exception());
    }
  }
}

void TPx_Mp3PlayerForm::SetTextColor(uint16_t Colour) {
  TPx_Form::SetTextColor(Colour);
  TextStyle = Colour == White ? 2 : 0;
}

// While a sort runs the lists may not change, so the refresh is only noted here and FinishSort
// runs it later.
void TPx_Mp3PlayerForm::Show() {
  TPx_Form::Show();
  if (Busy)
    refreshAfterSort_ = true;
  else
    RefreshLists();
  Volume = MediaPlayer ? MediaPlayer->AudioVolume() : MaxVolume;
  if (Hx_OptionForm && Hx_OptionForm->MusicOn) {
    Hx_OptionForm->ToggleSound(0);
    Hx_OptionForm->SaveOptions();
  }
}

void TPx_Mp3PlayerForm::Hide() {
  TPx_Form::Hide();
}

// The order counts. Missing files go first, then the known keys are rebuilt from what is left, so
// that a file that was deleted and has come back can be listed again. Tracks already listed keep
// their place and their tags. The folder is scanned before the play list, so a file found new in
// both gets its line from its file name.
void TPx_Mp3PlayerForm::RefreshLists() {
  PruneMissing();
  knownPaths_.clear();
  for (const std::string& p : Paths) knownPaths_.insert(Mp3KnownKey(p));
  ScanFolder(AppPath + "mp3s\\");
  LoadPlayList(AppPath + "mp3s\\Winamp.bm");
}

bool TPx_Mp3PlayerForm::AddFile(const std::string& path) {
  // The insert stands last because it has a side effect: a path that is empty or missing must not
  // leave its key behind. It fails for a file already listed under another spelling.
  if (path.empty() || !FileExists(path) || !knownPaths_.insert(Mp3KnownKey(path)).second)
    return false;
  // Adds to three of the parallel lists only. A caller that gets true must call AppendLine next,
  // or lines and tracks fall out of step.
  Paths.push_back(path);
  Titles.emplace_back();
  Artists.emplace_back();
  return true;
}

// Straight into the list, so that an empty name keeps the lists parallel.
void TPx_Mp3PlayerForm::AppendLine(const std::string& line) {
  TrackList.Lines.push_back(line);
  TrackList.Colors.push_back(TrackList.TextColor);
}

bool TPx_Mp3PlayerForm::ScanFolder(const std::string& folder) {
  if (!DirectoryExists(folder)) return false;
  std::vector<std::string> names = ListFiles(folder, "*.mp3");
  std::stable_sort(names.begin(), names.end(), Mp3LessNoCase);
  for (const std::string& name : names)
    if (AddFile(folder + name)) AppendLine(Mp3UpToDot(name));
  TrackList.SetScrollBar(&ScrollBar);
  return true;
}

// The file is text in line pairs, a track's full file name and then its
// title. One that is not (a NUL byte, or a name without its title) is read
// up to its first such line, and the memo says where it stopped.
bool TPx_Mp3PlayerForm::LoadPlayList(const std::string& file) {
  std::string text;
  if (!FileExists(file)) return false;
  // Some thousand tracks fit in 1 MB; reading a file far larger would hold
  // the window's opening for as long as it takes.
  if (FileSize(file) > PlayListMaxBytes) {
    AddMemoLine("Play list " + ResolvePath(file) + " is larger than 1 MB; it is not read");
    return false;
  }
  if (!ReadWholeFile(file, text)) return false;
  std::vector<std::string> lines;
  // Splits at '\n' and drops a '\r' before it, so both kinds of line end work. A line end at the
  // very end of the file adds no empty line, but an empty line in the middle counts as one of a
  // pair.
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    at = end + 1;
  }
  // Counted from 1 for the memo; 0 means no damage.
  size_t damagedLine = 0;
  for (size_t i = 0; i < lines.size() && damagedLine == 0; ++i)
    if (lines[i].find('\0') != std::string::npos) damagedLine = i + 1;
  const size_t usable = damagedLine ? damagedLine - 1 : lines.size();
  if (!damagedLine && usable % 2 != 0) damagedLine = usable;
  // Written as i + 1 < usable because usable - 1 would wrap round to a huge number for an empty
  // file. A pair whose file is missing or already listed is skipped together with its title.
  for (size_t i = 0; i + 1 < usable; i += 2)
    if (AddFile(lines[i])) AppendLine(lines[i + 1].substr(0, ShownTitle));
  if (damagedLine)
    AddMemoLine("Play list " + ResolvePath(file) + " is damaged at line " +
                std::to_string(damagedLine) + "; the entries from there on are left out");
  TrackList.SetScrollBar(&ScrollBar);
  return true;
}

// The index must be valid. The same index is taken out of every parallel list, and later tracks
// move up by one: with Current at 5, removing track 3 makes it 4, while removing track 5 itself
// makes it -1.
void TPx_Mp3PlayerForm::RemoveTrack(int32_t i) {
  TrackList.Delete(i);
  Titles.erase(Titles.begin() + i);
  Artists.erase(Artists.begin() + i);
  Paths.erase(Paths.begin() + i);
  // The current and the chosen track stay the same tracks.
  for (int32_t* index : {&Current, &Selected}) {
    if (*index == i)
      *index = -1;
    else if (*index > i)
      --*index;
  }
}

void TPx_Mp3PlayerForm::PruneMissing() {
  // Runs from the end to the front, so a removal shifts only tracks that were checked already.
  for (int32_t i = int32_t(Paths.size()) - 1; i >= 0; --i)
    if (!FileExists(Paths[size_t(i)])) RemoveTrack(i);
}

void TPx_Mp3PlayerForm::ClearLists() {
  // Dropping the job is enough to disown a running sort: its thread may still finish a tag, but
  // FinishSort and ShowSortProgress ignore a job that is not the form's own. The state the sort
  // left on the window is undone here, since FinishSort will not do it.
  if (sortJob_) {
    sortJob_->Cancelled = true;
    sortJob_.reset();
    Busy = false;
    TagBox.Hide();
    if (!Small) TrackList.Show();
  }
  refreshAfterSort_ = false;
  knownPaths_.clear();
  TrackList.Clear();
  Titles.clear();
  Artists.clear();
  Paths.clear();
  Current = -1;
  Selected = -1;
}

// The common guard of the transport commands. Past it the player pointer can be used and the list
// has at least one line.
bool TPx_Mp3PlayerForm::TransportReady() const {
  return SoundReady && MediaPlayer && TrackList.GetCount() > 0;
}

void TPx_Mp3PlayerForm::ColourLines() {
  std::fill(TrackList.Colors.begin(), TrackList.Colors.end(), LineColour);
  if (Current >= 0 && size_t(Current) < TrackList.Colors.size())
    TrackList.Colors[size_t(Current)] = CurrentColour;
}

void TPx_Mp3PlayerForm::ScrollToCurrent() {
  const int32_t top = TrackList.TopIndex, visible = TrackList.VisibleLines;
  const int32_t count = TrackList.GetCount();
  if (Current < 0 || (Current >= top && Current <= top + visible)) return;
  TrackList.SetTopIndex(Current + visible <= count - 1 ? Current : count - visible);
}

// Plays the path but does not set Current; PlayIndex does so beforehand, because ColourLines and
// ScrollToCurrent below read it.
void TPx_Mp3PlayerForm::PlayFile(const std::string& path) {
  if (!TransportReady() || !FileExists(path)) return;
  try {
    MediaPlayer->Close();
    MediaPlayer->FileName = ResolvePath(path);
    MediaPlayer->Open();
    MediaPlayer->SetAudioVolume(Volume);
    MediaPlayer->Play();
  } catch (const EMediaError& e) {
    // A file that is no sound: the player stands stopped and goes on with the next click.
    AddMemoLine("Music player: " + ResolvePath(path) + " cannot be played (" + e.what() + ")");
    // StopPlayback does nothing unless Playing is set, so it is set here to have the buttons, the
    // seek bar and Current reset. Current ends as -1, so a bad file met at the end of a track
    // stops the player rather than leading on to the next one.
    Playing = true;
    StopPlayback();
    return;
  }
  PlayButton.StayDown = true;
  PauseButton.StayDown = false;
  Playing = true;
  Paused = false;
  ColourLines();
  Selected = -1;

  TMp3Tags tags;
  ReadMp3Tags(path, tags);
  if (tags.Tagged) {
    TitleText = "[ " + tags.Title + " ] " + tags.Artist;
    if (!tags.Album.empty()) TitleText += " ( " + tags.Album + " )";
  } else {
    TitleText = Mp3UpToDot(ExtractFileName(path));
  }
  TitleScrollTime = timeGetTime();
  TitleScrollStep = 0;
  // One count per scroll step, with pauses at both ends included. A title of 60 characters gets 25
  // steps; one of 46 or fewer gets 0 and stands still. ShownTitleText depends on this 35 for its
  // last window.
  TitleScrollSteps = TitleText.size() > ShownTitle ? uint32_t(TitleText.size() - 35) : 0;

  ScrollToCurrent();
  SeekBar.SetMax(int32_t(MediaPlayer->Length()));
  SeekBar.SetPosition(0);
  SeekBar.Adjustable = true;
}

void TPx_Mp3PlayerForm::PlayIndex(int32_t i) {
  if (!TransportReady() || i < 0 || size_t(i) >= Paths.size()) return;
  Current = i;
  PlayFile(Paths[size_t(i)]);
  Selected = -1;
}

// A paused track resumes where it stands. Otherwise the clicked line wins over the current track,
// and the first track is the fallback; with no line chosen, pressing play during a track starts it
// again from the beginning.
void TPx_Mp3PlayerForm::PlayClick() {
  if (!TransportReady()) return;
  if (Paused) {
    Playing = true;
    Paused = false;
    MediaPlayer->Play();
    PlayButton.TextColor = LineColour;
    PauseButton.TextColor = White;
    PlayButton.StayDown = true;
    PauseButton.StayDown = false;
    return;
  }
  if (Selected != -1)
    PlayIndex(Selected);
  else if (Current != -1)
    PlayIndex(Current);
  else
    PlayIndex(0);
}

// Pausing stops the player without closing or rewinding it. Playing stays true throughout, so
// seeking and StopPlayback still work on a paused track.
void TPx_Mp3PlayerForm::PauseClick() {
  if (!TransportReady() || !Playing) return;
  if (!Paused) {
    MediaPlayer->Stop();
    Paused = true;
  } else {
    MediaPlayer->Play();
    Paused = false;
  }
  PauseButton.StayDown = Paused;
  PlayButton.StayDown = !Paused;
}

void TPx_Mp3PlayerForm::StopPlayback() {
  if (!TransportReady() || !Playing) return;
  Playing = false;
  Paused = false;
  // An error of the player is noted and swallowed so that the reset below still runs. The rewind
  // is skipped when no file is open, as after a failed Open.
  try {
    MediaPlayer->Stop();
    if (MediaPlayer->IsOpen()) MediaPlayer->SetPosition(0);
  } catch (const EMediaError&) {
    NoteSwallowed("TPx_Mp3PlayerForm::StopPlayback", std::current_exception());
  }
  PlayButton.StayDown = false;
  PauseButton.StayDown = false;
  // With no current track, the next play click starts the chosen line or, without one, the first
  // track.
  Current = -1;
  SeekBar.Adjustable = false;
  SeekBar.Dragging = false;
  SeekBar.SetPosition(0);
  std::fill(TrackList.Colors.begin(), TrackList.Colors.end(), StoppedColour);
}

void TPx_Mp3PlayerForm::PlayNext() {
  if (!TransportReady()) return;
  // With no current track, Current is -1 and this picks track 0. Frame calls this method too when
  // a track ends, so Repeat means starting the whole list over, not one track.
  if (Current + 1 < TrackList.GetCount()) {
    PlayIndex(Current + 1);
  } else if (Repeat) {
    PlayIndex(0);
  } else {
    Paused = false;
    StopPlayback();
  }
}

void TPx_Mp3PlayerForm::PlayPrevious() {
  if (!TransportReady()) return;
  // On the first track, or with none current, nothing happens unless Repeat is on; then it goes
  // round to the last track.
  if (Current - 1 >= 0)
    PlayIndex(Current - 1);
  else if (Repeat)
    PlayIndex(TrackList.GetCount() - 1);
}

void TPx_Mp3PlayerForm::SelectLine(int32_t i) {
  if (!TransportReady() || i < 0 || i >= TrackList.GetCount()) return;
  // Clears the mark of an earlier choice but leaves the current track's colour alone. Clicking the
  // current line therefore changes no colour, yet still chooses it for the next play click.
  for (size_t k = 0; k < TrackList.Colors.size(); ++k)
    if (int32_t(k) != Current) TrackList.Colors[k] = LineColour;
  if (i != Current) TrackList.Colors[size_t(i)] = ChosenColour;
  Selected = i;
}

// A paused track stays paused at its new place.
void TPx_Mp3PlayerForm::SeekTo(int32_t position) {
  if (!TransportReady() || !Playing || !MediaPlayer->IsOpen()) return;
  MediaPlayer->Stop();
  // A negative position is raised to 0 first, because the cast would turn it into a huge unsigned
  // one.
  MediaPlayer->SetPosition(uint32_t(std::max(position, 0)));
  if (!Paused) MediaPlayer->Play();
}

void TPx_Mp3PlayerForm::VolumeDown() {
  if (!TransportReady()) return;
  // Held within 0 and MaxVolume: from 30 a step down gives 0, not -20.
  Volume = std::max(Volume - VolumeStep, 0);
  MediaPlayer->SetAudioVolume(Volume);
}

void TPx_Mp3PlayerForm::VolumeUp() {
  if (!TransportReady()) return;
  Volume = std::min(Volume + VolumeStep, MaxVolume);
  MediaPlayer->SetAudioVolume(Volume);
}

// Writes into the live lists, so Frame calls it only while no sort is running.
bool TPx_Mp3PlayerForm::ReadTag(int32_t i) {
  return Mp3TagInto(Titles, Artists, TrackList.Lines, i, Current, Paths);
}

void TPx_Mp3PlayerForm::SetSizeIcon(const char* picture) {
  SizeButton.SetIcon(picture, 0, 0, 16, 16, false);
}

// Only sets the direction; StepResize does the work, one step a frame, so a second click halfway
// simply turns it round. For shrinking, the list and its headers go at once; for growing, they
// come back when the full height is reached.
void TPx_Mp3PlayerForm::SizeClick() {
  Small = !Small;
  Resizing = true;
  if (!Small) return;
  TrackList.Hide();
  TitleHeader.Hide();
  ArtistHeader.Hide();
  ScrollBar.Hide();
}

// Shrinking runs 322, 262, 202, 142 and then 88, where 82 is held at SmallHeight. The panel loses
// 60 a step as well and is hidden once it would be 20 or less. Growing runs 148, 208, 268, 322.
void TPx_Mp3PlayerForm::StepResize() {
  if (!Resizing) return;
  if (Small) {
    Height = std::max(Height - Mp3ResizeStep, SmallHeight);
    if (Height == SmallHeight) {
      Resizing = false;
      SetSizeIcon("SizeUp");
    }
    ListPanel.Height -= Mp3ResizeStep;
    if (ListPanel.Height <= 20) {
      ListPanel.Height = 20;
      ListPanel.Hide();
    }
    return;
  }
  Height = std::min(Height + Mp3ResizeStep, FullHeight);
  if (Height == FullHeight) {
    Resizing = false;
    // During a sort the tag bar takes the list's place; FinishSort shows the list instead.
    if (!Busy) TrackList.Show();
    TitleHeader.Show();
    ArtistHeader.Show();
    ScrollBar.Show();
    SetSizeIcon("SizeDn");
  }
  if (Height >= 100) {
    ListPanel.Show();
    // The panel follows the window's height while growing: 148 gives 55, and 322 gives 229.
    ListPanel.Height = Height - 93;
  }
}

std::string TPx_Mp3PlayerForm::ShownTitleText() const {
  const size_t length = TitleText.size();
  if (length < ShownTitle) return TitleText;
  const int64_t step = TitleScrollStep, steps = TitleScrollSteps;
  size_t start = 0;
  // For 60 characters and 25 steps: steps 0 to 5 show the start, step 6 still starts at 0, step 19
  // starts at 13, and steps 20 to 25 hold the end, starting at 14. The window thus moves one
  // character at a time and never runs past the text.
  if (step <= 5)
    start = 0;
  else if (step < steps - 5)
    start = size_t(step - 6);
  else
    start = length - ShownTitle;
  return TitleText.substr(start, ShownTitle);
}

void TPx_Mp3PlayerForm::DrawTitleAndTime() {
  if (TitleText.size() >= ShownTitle && double(FrameTime) - TitleScrollTime > TitleScrollInterval) {
    TitleScrollTime = FrameTime;
    if (++TitleScrollStep > TitleScrollSteps) TitleScrollStep = 0;
  }
  if (!TextRenderer) return;
  const TPoint at = GetScreenPos();
  TPoint end;
  TextRenderer->TextOut(at.X + 10, at.Y + 6, TextStyle, TextColor, 0, Width - 20, 20,
                        ShownTitleText(), nullptr, 0, end);
  TextRenderer->TextOut(at.X + 375, at.Y + 57, TextStyle, TimeColour, 0, 60, 20,
                        Mp3MinutesSeconds(uint32_t(std::max(SeekBar.Position, 0))), nullptr, 0,
                        end);
}

void TPx_Mp3PlayerForm::Frame(TPx_HInputDevice* Device) {
  if (!Visible) return;
  // Done before the base class's frame, so that the frame works with the new height.
  StepResize();
  TPx_Form::Frame(Device);
  DrawTitleAndTime();
  if (TrackList.GetCount() == 0 || (Px_DragItem && Px_DragItem->ItemId == Mp3PlayerItem)) return;
  if (!Busy) {
    // Looks from the top line to 10 lines below it, or to the last line of a shorter list. The
    // loop ends at the first tag actually read, so one frame reads at most one file here.
    const int32_t last = std::min(TrackList.TopIndex + Mp3TagLookAhead, TrackList.GetCount() - 1);
    for (int32_t i = TrackList.TopIndex; i <= last; ++i)
      if (ReadTag(i)) break;
  }
  if (!Playing || !MediaPlayer) return;
  const uint32_t position = MediaPlayer->Position();
  // A position equal to the length is taken as the end of the track. While the user drags the seek
  // bar its position is left alone, or it would jump back under the mouse.
  if (position == MediaPlayer->Length())
    PlayNext();
  else if (!SeekBar.Dragging)
    SeekBar.SetPosition(int32_t(position));
}

void TPx_Mp3PlayerForm::SortByTitle() {
  StartSort(false);
}

void TPx_Mp3PlayerForm::SortByArtist() {
  StartSort(true);
}

// The tags are read and the new order found on the sort's thread, in its
// copy of the lists; what it finds comes back to the main thread through
// the application's queue, where the window and the lists are changed.
void TPx_Mp3PlayerForm::StartSort(bool byArtist) {
  if (TrackList.GetCount() == 0 || Busy || !Application) return;
  Busy = true;
  TrackList.Hide();
  TagBox.Show();
  TagBar.SetMax(TrackList.GetCount());
  TagBar.SetPosition(0);
  auto job = std::make_shared<TMp3SortJob>();
  job->ByArtist = byArtist;
  job->Current = Current;
  job->Paths = Paths;
  job->Titles = Titles;
  job->Artists = Artists;
  job->Lines = TrackList.Lines;
  sortJob_ = job;
  // The last sort's thread has handed its result over already: it only ends here.
  sortThread_.reset();
  // The calls posted to the main thread get this weak pointer, so a queued call does not keep a
  // dropped job alive. The thread's own closure holds the job strongly, because ClearLists may let
  // go of the form's share while the thread is still reading.
  const std::weak_ptr<TMp3SortJob> weak = job;
  sortThread_ = std::make_unique<TLoadingThread>([this, job, weak] {
    const int32_t count = int32_t(job->Paths.size());
    for (int32_t i = 0; i < count; ++i) {
      if (job->Cancelled) return;
      Application->Post([this, weak, i] {
        if (const auto j = weak.lock()) ShowSortProgress(j, i);
      });
      Mp3TagInto(job->Titles, job->Artists, job->Lines, i, job->Current, job->Paths);
    }
    const std::vector<std::string>& keys = job->ByArtist ? job->Artists : job->Titles;
    job->Order.resize(job->Paths.size());
    std::iota(job->Order.begin(), job->Order.end(), size_t(0));
    // Sorts indices rather than one list, because all the parallel lists must then move alike.
    // Being stable, it keeps tracks with equal keys in their former order: sorting by title and
    // then by artist leaves each artist's tracks ordered by title.
    std::stable_sort(job->Order.begin(), job->Order.end(),
                     [&keys](size_t a, size_t b) { return Mp3LessNoCase(keys[a], keys[b]); });
    Application->Post([this, weak] {
      if (const auto j = weak.lock()) FinishSort(j);
    });
  });
}

void TPx_Mp3PlayerForm::ShowSortProgress(const std::shared_ptr<TMp3SortJob>& job, int32_t done) {
  // A late call from a sort that ClearLists dropped must not move the bar of a newer one.
  if (job == sortJob_) TagBar.SetPosition(done);
}

void TPx_Mp3PlayerForm::FinishSort(const std::shared_ptr<TMp3SortJob>& job) {
  if (job != sortJob_) return;
  // The caller's pointer keeps the job alive through the rest of this method.
  sortJob_.reset();
  std::vector<size_t> newIndex(job->Order.size());
  // Turns the order round, from old index to new place. With Order {2, 0, 1} old track 2 lands at
  // place 0, so newIndex[2] is 0 and a Current of 2 becomes 0.
  for (size_t k = 0; k < job->Order.size(); ++k) newIndex[job->Order[k]] = k;
  // The copies replace the live lists because they hold the tags read meanwhile. This works only
  // because the live lists were not changed during the sort, so index i still means the same track
  // in both.
  Paths = std::move(job->Paths);
  Titles = std::move(job->Titles);
  Artists = std::move(job->Artists);
  TrackList.Lines = std::move(job->Lines);
  Mp3Permute(Paths, job->Order);
  Mp3Permute(Titles, job->Order);
  Mp3Permute(Artists, job->Order);
  Mp3Permute(TrackList.Lines, job->Order);
  TrackList.Colors.assign(TrackList.Lines.size(), LineColour);
  // Uses the form's own Current, not the job's, since another track may have started during the
  // sort.
  if (Current >= 0 && size_t(Current) < newIndex.size())
    Current = int32_t(newIndex[size_t(Current)]);
  // The chosen line's mark goes with the new colours.
  Selected = -1;
  ColourLines();
  TagBox.Hide();
  // A window still growing shows the list itself at the end of StepResize, once Busy is false.
  if (!Small && !Resizing) TrackList.Show();
  Busy = false;
  ScrollToCurrent();
  // Runs last, when Busy is off and the lists are parallel again; new files are added behind the
  // sorted ones.
  if (refreshAfterSort_) {
    refreshAfterSort_ = false;
    RefreshLists();
  }
}
