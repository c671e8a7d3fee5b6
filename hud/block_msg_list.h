#pragma once
// TPx_BlockMsgList: the chat block list window (global Px_BlockMsgList, made
// by the start-up loader) with the ids of the blocked players, line i of the
// name list holding the name of BlockedIds[i]. The list belongs to one
// character on one server: it is read from user\Server<n>\BlkLst<m>.dat on
// entering the world and written back on leaving it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/button.h"
#include "ui/editor.h"
#include "ui/form.h"
#include "ui/panel.h"
#include "ui/scroll_button.h"
#include "ui/select_text.h"

class TPx_BlockMsgList : public TPx_Form {
 public:
  TPx_BlockMsgList();

  std::vector<int32_t> BlockedIds;

  int32_t BlockIconPicture = -1;  // loaded, not drawn
  TPx_FixedButton CloseButton;
  TPx_FixedButton SmallCloseButton;
  TPx_FixedButton BlockButton;
  TPx_Editor NameEditor;
  // Parents stand before their children: a child goes first and leaves
  // its parent's list.
  TPx_panel ListPanel;
  TPx_SelectText NameList;
  TPx_ScrollButton ScrollBar;
  std::array<TPx_FixedButton, 10> UnblockButtons;

  void Draw() override;
  void Show() override;
  void Hide() override;

  // The file of the character on the server the client is on.
  static std::string FilePath();
  // Adds the file's names to the list. A missing file changes nothing; a
  // damaged one adds nothing and says so once in the memo.
  void LoadFromFile();
  // Replaces the file whole with the list, or leaves it as it was.
  void SaveToFile();
  // Empties the names and the editor.
  void ClearView();

  // The editor's name goes on the list, unless it cannot be blocked.
  void BlockName();
  // Removes visible line i (0..9) and its id.
  void Unblock(int32_t i);
  // An unblock button stands beside each visible line.
  void RefreshButtons();
};

extern TPx_BlockMsgList* Px_BlockMsgList;

// The chat shows nothing of a blocked speaker.
bool IsBlockedSender(int32_t id);

// The blocked ids go with the game state they were kept for.
void ClearBlockList();
