/*
 * Keeps the blocked players as two lists in step, the names in NameList and the ids in BlockedIds.
 * BlockName and Unblock change both together, LoadFromFile appends to both and SaveToFile writes
 * them out as pairs, while IsBlockedSender looks at the ids alone. ClearView empties only the
 * names and ClearBlockList only the ids, so both must run before another character's file is
 * loaded, and saving must come before either.
 */
#include "hud/block_msg_list.h"

#include <algorithm>
#include <charconv>

#include "core/cross_server.h"
#include "core/debug_memo.h"
#include "media/picture_store.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/characters/w_hum_manage.h"
#include "world/characters/world_player.h"
#include "world/player/player.h"
#include "world/rights.h"

TPx_BlockMsgList* Px_BlockMsgList = nullptr;

namespace {
// Mixed into the id of the file name, for reading and writing alike.
constexpr uint32_t BlockNameKey = 0x3C;
// A name and an id a line: a file far larger is none of ours, and reading it
// would hold up entering the world.
constexpr int64_t BlockListMaxBytes = 64 * 1024;

// Reverses the order of the bytes 0x20..0xFF: undoes itself, keeps the
// length, and never makes a line end or a control byte.
std::string ScrambleBlockLine(std::string line) {
  // 'A' is 0x41 and becomes 0x11F - 0x41 = 0xDE, which turns back into 0x41 on the next pass.
  // Bytes below 0x20 stay as they are.
  for (char& c : line)
    if (uint8_t(c) >= 0x20) c = char(0x11F - uint8_t(c));
  return line;
}

// Shows the reason for two seconds and empties the editor. It returns nothing, so BlockName can
// leave with it in one statement.
void Refused(const char* text, TPx_Editor& editor) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(text), 2000);
  editor.SetText("");
}

// The name and id of a file line, none when the line is not one.
bool ReadLine(const std::string& line, std::string& name, int32_t& id) {
  // The split is at the first '=': "Ann=57" gives Ann and 57, while "=57" is refused for its empty
  // name.
  const size_t eq = line.find('=');
  if (eq == std::string::npos || eq == 0) return false;
  name = line.substr(0, eq);
  const char* first = line.data() + eq + 1;
  const char* last = line.data() + line.size();
  const auto [ptr, ec] = std::from_chars(first, last, id);
  // from_chars stops at the first character that does not belong to the number, so ptr must reach
  // the end: "57x" and an empty id are refused, as is a number too large for int32_t.
  return ec == std::errc() && ptr == last && first != last;
}
}  // namespace

TPx_BlockMsgList::TPx_BlockMsgList() {
  Name = "Px_BlockMsgList";
  Setup("form_modulePlus", 510, 0, 228, 350, true, 0, 0, 200, 206);
  SetMargins(64, 70, 44, 14);
  PixelHitTest = false;
  Visible = false;
  BlockIconPicture = PictureNamed("icon_block");
  TitlePicture = PictureNamed("icon_BlockMsg");

  SetupCloseButton(*this, SmallCloseButton, "btn_Close_S", Width - 23, 5, 17, 17);
  SetupCloseButton(*this, CloseButton, "btn_Close", (Width - 70) / 2, Height - 44, 70, 25);
  CloseButton.SetHint("[ESC]");

  ListPanel.Setup("panel10", 16, 63, 208, 181, true, 0, 0, 50, 50);
  ListPanel.SetMargins(7, 7, 7, 7);
  ListPanel.HoverStates = false;
  AddChild(&ListPanel);
  NameList.SetBounds(4, 6, 200, 130);
  NameList.SetTextColor(65535);
  ListPanel.AddChild(&NameList);
  ScrollBar.Setup("rail_H3", ListPanel.Width - 15, 0, 15, ListPanel.Height, true, 0, 0, 15, 50);
  ScrollBar.SetPicture("bar_H3", 0, 0, 15, 30);
  ScrollBar.SetEndSizes(10, 16);
  ScrollBar.CanFocus = false;
  ListPanel.AddChild(&ScrollBar);
  NameList.SetScrollBar(&ScrollBar);
  // Both the list and its bar can move the top line, and after either the rows that hold a name
  // must be worked out again.
  NameList.OnScroll = [this] { RefreshButtons(); };
  ScrollBar.OnChange = [this] { RefreshButtons(); };
  for (size_t i = 0; i < UnblockButtons.size(); ++i) {
    TPx_FixedButton& b = UnblockButtons[i];
    // One button stands on each 20-pixel row, so button 3 has its top at 58. The tag is the
    // visible row and not the line of the list; Unblock adds the scroll position.
    SetupStrip(b, "btn_unBlock", 200, 20 * int32_t(i) - 2, 44, 20);
    b.Tag = int32_t(i);
    b.OnLeftUpTag = [this](int32_t tag) { Unblock(tag); };
    b.SetVisible(false);
    NameList.AddChild(&b);
  }

  SetupEditorBox(NameEditor, 16, ListPanel.GetBottom() + 10, 140, 22);
  NameEditor.SetMargins(5, 5, 5, 5);
  NameEditor.TextColor = 65535;
  NameEditor.AllowPaste = true;
  NameEditor.OnEnter = [this] { BlockName(); };
  AddChild(&NameEditor);
  SetupStrip(BlockButton, "btn_Block", NameEditor.GetRight() + 5, NameEditor.Top, 44, 25);
  BlockButton.OnLeftUp = [this] { BlockName(); };
  AddChild(&BlockButton);
}

void TPx_BlockMsgList::Draw() {
  TPx_Form::Draw();
  if (PicDB) PicDB->Draw(TitlePicture, Left + 8, Top + 32, true);
}

void TPx_BlockMsgList::Show() {
  TPx_Form::Show();
  RefreshButtons();
}

void TPx_BlockMsgList::Hide() {
  TPx_Form::Hide();
}

std::string TPx_BlockMsgList::FilePath() {
  // Without a player the id counts as 0. Id 100 gives 100 ^ 60 = 88 in the file name; different
  // ids always give different names.
  const uint32_t id = Player ? uint32_t(Player->Id) : 0;
  return AppPath + "user\\Server" + std::to_string(ServerNo) + "\\BlkLst" +
         std::to_string(id ^ BlockNameKey) + ".dat";
}

void TPx_BlockMsgList::LoadFromFile() {
  const std::string path = FilePath();
  if (FileSize(path) > BlockListMaxBytes) {
    AddMemoLine("Block list " + ResolvePath(path) + " is larger than 64 KB; it reads as empty");
    return;
  }
  std::string text;
  if (!ReadWholeFile(path, text)) return;
  // The file is parsed into local lists first, so damage in its last line still leaves NameList
  // and BlockedIds untouched.
  std::vector<std::string> names;
  std::vector<int32_t> ids;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = text.find("\r\n", at);
    // A last line without its line end was cut short.
    if (end == std::string::npos) {
      names.clear();
      break;
    }
    std::string name;
    int32_t id = 0;
    if (!ReadLine(ScrambleBlockLine(text.substr(at, end - at)), name, id)) {
      names.clear();
      break;
    }
    names.push_back(name);
    ids.push_back(id);
    at = end + 2;
  }
  // The position moves on only after a line is accepted, so stopping short of the end marks
  // damage. An empty file ends the loop at once and counts as whole.
  if (at < text.size()) {
    AddMemoLine("Block list " + ResolvePath(path) + " is damaged; it reads as empty");
    return;
  }
  // The entries are added to what is already there; loading twice without clearing would list
  // everyone twice.
  for (size_t i = 0; i < names.size(); ++i) {
    NameList.Add(names[i]);
    BlockedIds.push_back(ids[i]);
  }
  RefreshButtons();
}

void TPx_BlockMsgList::SaveToFile() {
  std::string text;
  // Only lines that have both a name and an id are written. After ClearView the count is 0 and the
  // file would be replaced by an empty one.
  const size_t n = std::min(size_t(NameList.GetCount()), BlockedIds.size());
  for (size_t i = 0; i < n; ++i)
    text += ScrambleBlockLine(NameList.GetLine(int32_t(i)) + "=" + std::to_string(BlockedIds[i])) +
            "\r\n";
  const std::string path = FilePath();
  ForceDirectories(ExtractFilePath(path));
  if (!WriteFileAtomically(path, text))
    AddMemoLine("Block list " + ResolvePath(path) + " could not be written");
}

// BlockedIds stays filled here, so IsBlockedSender goes on matching until ClearBlockList runs.
void TPx_BlockMsgList::ClearView() {
  NameList.Clear();
  NameEditor.SetText("");
  RefreshButtons();
}

// The id comes from the character found under the typed name, so a player WHumManage cannot find
// cannot be added. The checks run in order: empty, already listed, not found, staff, oneself.
void TPx_BlockMsgList::BlockName() {
  const std::string n = NameEditor.Text;
  if (n.empty()) return;
  if (NameList.IndexOf(n) >= 0) return Refused("คนผู้นี้อยู่ในรายชื่อแล้ว", NameEditor);
  // The cache's own entry holds the local player, who is found by name too.
  const bool own = Player && n == Player->Name;
  TWorldPlayer* p = own || !WHumManage ? nullptr : WHumManage->GetByName(n);
  if (!own && !p) return Refused("ตรวจสอบแล้วไม่พบคนผู้นี้หรือไม่ได้ออนไลน์", NameEditor);
  const int32_t id = own ? Player->Id : p->Id;
  if (IsStaffId(id)) return Refused("ไม่อาจปฏิเสธไม่ฟังเทพสวรรค์", NameEditor);
  // Blocking oneself ends without a message. This return also guarantees that p is not null below,
  // since p is null whenever own is true.
  if (own || IsLocalPlayerId(id)) return;
  NameList.Add(p->Name);
  BlockedIds.push_back(id);
  NameList.ScrollToEnd();
  RefreshButtons();
}

void TPx_BlockMsgList::Unblock(int32_t i) {
  const int32_t line = NameList.TopIndex + i;
  if (i < 0 || line >= NameList.GetCount()) return;
  NameList.Delete(line);
  if (size_t(line) < BlockedIds.size()) BlockedIds.erase(BlockedIds.begin() + line);
  // Surplus ids are cut off, as an id without a line would stay blocked with no button to remove
  // it.
  BlockedIds.resize(std::min(BlockedIds.size(), size_t(NameList.GetCount())));
  if (NameList.TopIndex > 0 && NameList.TopIndex + NameList.VisibleLines > NameList.GetCount())
    NameList.SetTopIndex(std::max(0, NameList.GetCount() - NameList.VisibleLines));
  RefreshButtons();
}

void TPx_BlockMsgList::RefreshButtons() {
  // With 3 names and the list at its top, rows 0 to 2 get a button. This counts on GetLine giving
  // an empty text for a line past the end.
  for (size_t i = 0; i < UnblockButtons.size(); ++i)
    UnblockButtons[i].SetVisible(!NameList.GetLine(NameList.TopIndex + int32_t(i)).empty());
}

bool IsBlockedSender(int32_t id) {
  // Without the window nobody is blocked.
  if (!Px_BlockMsgList) return false;
  const std::vector<int32_t>& ids = Px_BlockMsgList->BlockedIds;
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void ClearBlockList() {
  if (Px_BlockMsgList) Px_BlockMsgList->BlockedIds.clear();
}
