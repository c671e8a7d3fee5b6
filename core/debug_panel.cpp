// The main window's hidden debug panel for staff and developers: the tab
// control TabControl2 (transitions, the player's look, the fight's squash,
// a raw test message, the cloud level, the diagnostic memo) and Panel1 with
// the tree of party data. Standard windows of the form kit; the developer
// test window shows TabControl2 to the ids allowed it.
#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <string>

#include "core/frame_globals.h"
#include "core/main_window.h"
#include "core/protocol.h"
#include "core/wire_transport.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "games/battle_form.h"
#include "games/galaxy_rank_form.h"
#include "media/sound.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/process.h"
#include "platform/random.h"
#include "world/characters/follow_npc.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/map/map.h"
#include "world/player/player.h"
#include "world/sky/cloud_manage.h"

namespace {
// Buttons stand in a grid: columns 50 pixels apart, rows 26.
constexpr int32_t DebugColumnLeft = 8, DebugRowStep = 26;

// Makes a control owned by the form and places it inside the given parent. The caption is
// converted by cp950 and the control is told code page 950; the two must agree or the Chinese
// captions come out garbled.
template <typename T>
T* DebugControl(TForm1& form, TWinControl* parent, const char* name, const char* caption,
                int32_t left, int32_t top, int32_t width, int32_t height) {
  auto* c = new T(&form);
  c->Name = name;
  c->Caption = cp950(caption);
  c->CodePage = 950;
  c->SetParent(parent);
  c->SetBounds(left, top, width, height);
  return c;
}

// A follower's line of the party tree: its name, then T or F by its flag byte.
std::string FollowerText(const TFollowNpc& f, bool nameOnly) {
  return nameOnly ? f.Name : f.Name + "-" + (f.Ridden ? "T" : "F");
}

// Followers are numbered from 1 and entry 0 is passed over. The count is held to the array's last
// index, so a larger FollowerCount cannot read past it, and empty entries are skipped: a count of
// 3 with entry 2 empty adds two lines.
void AddFollowers(TTreeNodes& items, TTreeNode* under, const TBasePlayer& owner, bool nameOnly) {
  const size_t count = std::min<size_t>(owner.FollowerCount, owner.Followers.size() - 1);
  for (size_t i = 1; i <= count; ++i)
    if (const TFollowNpc* f = owner.Followers[i].get())
      items.AddChild(under, FollowerText(*f, nameOnly));
}

// One player's group: its identifying node, its party, its members with their followers, and
// its own followers, that last branch expanded.
void AddPartyGroup(TTreeNodes& items, const TBasePlayer& p, const std::string& identity) {
  TTreeNode* group = items.Add(nullptr, identity);
  items.AddChild(group, "TeamStatus: " + std::to_string(p.TeamState));
  items.AddChild(group, "LeaderID: " + std::to_string(p.LeaderId));
  items.AddChild(group, "PartnerNum: " + std::to_string(p.MemberCount));
  // Held to the last index for the same reason as the follower count; members too are numbered
  // from 1.
  const size_t members = std::min<size_t>(p.MemberCount, p.Members.size() - 1);
  for (size_t m = 1; m <= members; ++m) {
    const TTeamMember& member = p.Members[m];
    TTreeNode* node =
        items.AddChild(group, std::to_string(member.Id) + "-" + std::to_string(member.Index));
    // Slot 0 means the member was not found on the map. The member's node then lists the followers
    // of the client's own player, with their flags.
    const int32_t slot = HumManage ? HumManage->IndexOfId(member.Id) : 0;
    // Under a map player's group a member found on the map shows its followers' names alone.
    if (slot != 0 && Players[size_t(slot)])
      AddFollowers(items, node, *Players[size_t(slot)], &p != Player);
    else if (Player)
      AddFollowers(items, node, *Player, false);
  }
  TTreeNode* own = items.AddChild(group, "NpcCount: " + std::to_string(p.FollowerCount));
  AddFollowers(items, own, p, false);
  own->Expand(false);
}

// The fighter in place 0 of the running fight, or none.
TFightHum* FirstFighter() {
  // The null answer covers three cases: no player, no fight running and no fight field. The
  // pointer is only borrowed, so the button handlers fetch it anew at each click instead of
  // keeping it.
  if (!Player || Player->FightState == 0 || !FightField) return nullptr;
  return FightField->Fighters[0].get();
}

// Any nonzero value becomes 0, so the result is always 0 or 1.
void FlipByte(uint8_t& flag) {
  flag = flag ? 0 : 1;
}
}  // namespace

void TForm1::FillPartyTree() {
  if (!TreeView1) return;
  TTreeNodes& items = TreeView1->Items;
  // The tree is a snapshot rebuilt from nothing on each call; without the clearing, every refill
  // would add the same groups again.
  items.Clear();
  // The own player comes first under the bare id. Map players follow as id and slot, such as
  // "1200-7", which tells the two kinds of group apart.
  if (Player) AddPartyGroup(items, *Player, std::to_string(Player->Id));
  if (!HumManage) return;
  for (int32_t slot = 1; slot <= HumManage->HighestPlayerSlot; ++slot) {
    const TPlayers* p = Players[size_t(slot)];
    if (p && p->Present)
      AddPartyGroup(items, *p, std::to_string(p->Id) + "-" + std::to_string(slot));
  }
}

// Lays out the panel and makes its buttons. TabControl2, Panel1, Memo1 and the first three scroll
// bars must already exist, since they are used here without a test; the edit box, the fourth bar,
// the labels and the tree are made here.
void TForm1::MakeDebugPanel() {
  TabControl2->SetBounds(10, 50, 209, 537);
  Panel1->SetBounds(630, 45, 161, 297);
  // Column 2 of row 3 lands at left 108, top 86. An empty click leaves the button without a
  // handler, so pressing it does nothing.
  const auto button = [this](const char* name, const char* caption, int32_t column, int32_t row,
                             std::function<void()> click) {
    auto* b = DebugControl<TButton>(*this, TabControl2, name, caption,
                                    DebugColumnLeft + 50 * column, 8 + DebugRowStep * row, 46, 22);
    if (click) b->OnClick = [click = std::move(click)](TObject*) { click(); };
    return b;
  };
  button("Button4", "清除", 0, 0, [this] { Memo1->Clear(); });
  button("Button17", "斷線更新", 1, 0, [this] {
    // A missing updater changes nothing: the window closes all the same.
    StartProgram("Update.EXE");
    Close();
  });
  button("Button12", "不自動檢查", 2, 0, nullptr);
  // It builds the player's place as a text and sends it nowhere.
  button("Button1", "SendToSer", 3, 0, nullptr);
  button("Button9", "SerToClient", 0, 1, nullptr);
  // Takes the place of column 2 in row 1, between Button6 and Button3, so no button may be given
  // that cell.
  Edit1 = DebugControl<TEdit>(*this, TabControl2, "Edit1", "", DebugColumnLeft + 100,
                              8 + DebugRowStep, 46, 22);
  Edit1->Text = "12";
  button("Button6", "身", 1, 1, [this] {
    // Not a number: the figure number stays.
    const std::string& t = Edit1->Text;
    const char* first = t.data() + (!t.empty() && t[0] == '+' ? 1 : 0);
    const char* last = t.data() + t.size();
    int32_t value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (first == last || error != std::errc() || end != last) return;
    // Only the low 16 bits are kept: 65537 gives 1.
    if (Player) Player->LookNo = uint16_t(value);
  });
  button("Button3", "隊", 3, 1, [this] {
    // The tree is filled on opening and does not follow later changes; Button5 below refills it.
    Panel1->Visible = true;
    FillPartyTree();
  });
  button("Button2", "樂", 0, 2, [this] {
    // A set flag means silence: the first click from 0 stops all sound, the next clears the flag
    // and starts the music file.
    FlipByte(DebugMusic);
    if (DebugMusic)
      StopAllSound();
    else
      PlayMapMusic(AppPath + "Sound\\WC0002.wav");
  });
  button("Button11", "障", 1, 2, [] {
    if (Map) FlipByte(Map->DebugFlag);
  });
  button("Button14", "徑", 2, 2, [] {
    if (FCtrl) FlipByte(FCtrl->DebugShow3);
  });
  button("Button13", "髮色", 3, 2, nullptr);
  button("Button7", "衣色", 0, 3, nullptr);
  button("Button10", "1", 1, 3, [this] {
    if (ShowFrozen) {
      ShowFrozen = 0;
      delete[] FrozenBuf;
      // With the pointer nulled, a later click cannot delete the same buffer twice, as delete[] on
      // null does nothing.
      FrozenBuf = nullptr;
    } else {
      StartTransition(1);
    }
  });
  button("Button18", "2", 2, 3, [this] {
    if (ShowFrozen)
      ShowFrozen = 0;
    else
      StartTransition(2);
  });
  static constexpr std::array<const char*, 12> kindButtons{
      "Button15", "Button19", "Button8",  "Button16", "Button20", "Button21",
      "Button22", "Button23", "Button24", "Button25", "Button26", "Button27"};
  static constexpr std::array<const char*, 12> kindCaptions{"3", "4",  "5",  "6",  "7",  "8",
                                                            "9", "10", "11", "12", "13", "14"};
  // Kinds 3 to 14 continue the grid after the buttons "1" and "2". Kind 3 takes column 3 of row 3,
  // kind 4 column 0 of row 4 and kind 14 column 2 of row 6. The captions must stay in step with
  // the kinds, which are computed from the index.
  for (size_t i = 0; i < kindButtons.size(); ++i) {
    const uint8_t kind = uint8_t(3 + i);
    // The kind is captured by value because the loop variable is gone by the time of the click.
    button(kindButtons[i], kindCaptions[i], int32_t((i + 3) % 4), int32_t(3 + (i + 3) / 4),
           [this, kind] { StartTransition(kind); });
  }
  button("Button28", "狀態", 0, 7, [this] {
    // Runs 0 to 4 and back to 0, and the memo line shows the value reached.
    StateCounter = uint8_t((StateCounter + 1) % 5);
    Memo1->Lines.Add(std::to_string(StateCounter));
  });
  button("Button29", "透明", 1, 7, [] {
    if (Player) FlipByte(Player->Transparent);
  });
  button("Button30", "顛倒", 2, 7, [] {
    if (Player) FlipByte(Player->Flipped);
  });
  button("Button31", "壓扁", 3, 7, [] {
    // Raises the value one step a click and stops at 10; the next button lowers it and stops at 0.
    // Without a running fight neither does anything.
    if (TFightHum* f = FirstFighter(); f && f->EffectB < 10) ++f->EffectB;
  });
  button("Button32", "膨脹", 0, 8, [] {
    if (TFightHum* f = FirstFighter(); f && f->EffectB > 0) --f->EffectB;
  });
  // The braces build the body byte by byte, which keeps its zero bytes; a plain C string would end
  // at the first one. Two random bytes bring the eight fixed ones to ten.
  button("Button33", "Button33", 1, 8, [this] {
    // A developer's raw test frame, not a request of the game: it goes out as it stands.
    std::string body{char(50), char(1), char(0), char(2), char(3), char(2), char(0x10), char(0x27)};
    body += char(uint8_t(Random(256)));
    body += char(uint8_t(Random(256)));
    Hx_AddSedQueue(body);
  });
  button("Button34", "effect", 2, 8, nullptr);
  button("Button35", "戰", 3, 8, [] {
    if (FConnect) FConnect->Send(11, 250);
  });
  button("Button36", "人", 0, 9, nullptr);
  button("Button37", "連", 1, 9, nullptr);
  button("Button38", "Button38", 2, 9, [] {
    if (Nz_Battleform) Nz_Battleform->Show();
  });
  button("Button39", "表", 3, 9, nullptr);
  button("Button40", "Button40", 0, 10, [] {
    if (FCtrl) FlipByte(FCtrl->DebugShow1);
  });
  // Captions and calls run opposite ways: 放大 (enlarge) shrinks the zoom rectangle and 縮小 (reduce)
  // grows it.
  button("Button41", "放大", 1, 10, [this] { ShrinkZoomRect(); });
  button("Button42", "縮小", 2, 10, [this] { GrowZoomRect(); });
  button("Button43", "Oy_", 3, 10, [] {
    if (Oy_GalaxyRankForm) Oy_GalaxyRankForm->Show();
  });
  button("Button48", "查燈", 0, 11, nullptr);

  auto* scrollBar4 = new TScrollBar(this);
  scrollBar4->Name = "ScrollBar4";
  // The limit of 255 keeps every position within the uint8_t cloud level it is cast to.
  scrollBar4->Max = 255;
  scrollBar4->Position = 10;
  const std::array<TScrollBar*, 4> bars{ScrollBar1, ScrollBar2, ScrollBar3, scrollBar4};
  static constexpr std::array<const char*, 4> labels{"Label5", "Label6", "Label7", "Label8"};
  for (size_t i = 0; i < bars.size(); ++i) {
    TScrollBar* bar = bars[i];
    // The bars take rows 12 to 15, tops 320 to 398, directly under the last button row.
    const int32_t top = 8 + DebugRowStep * int32_t(12 + i);
    bar->SetParent(TabControl2);
    bar->SetBounds(DebugColumnLeft, top, 150, 18);
    bar->Visible = true;
    auto* label =
        DebugControl<TLabel>(*this, TabControl2, labels[i], "", DebugColumnLeft + 160, top, 36, 18);
    label->Caption = std::to_string(bar->Position);
    const bool clouds = i == 3;
    // The pointers are captured by value, since these locals end with this function while the
    // handler runs later. Only the fourth bar acts on the game; the others just update their
    // labels. The cloud level keeps its own value until that bar is first moved.
    bar->OnChange = [bar, label, clouds](TObject*) {
      label->Caption = std::to_string(bar->Position);
      if (clouds && CloudManage) CloudManage->CloudLevel = uint8_t(bar->Position);
    };
  }
  Memo1->SetParent(TabControl2);
  // Top 424 and height 105 end the memo at 529, 8 pixels above the panel's lower edge at 537.
  // Adding a row above means moving this 16 in both places.
  Memo1->SetBounds(DebugColumnLeft, 8 + DebugRowStep * 16, 193, 537 - 16 - DebugRowStep * 16);
  Memo1->ReadOnly = true;
  Memo1->Visible = true;

  TreeView1 = DebugControl<TTreeView>(*this, Panel1, "TreeView1", "", 4, 4, 153, 258);
  auto* button5 = DebugControl<TButton>(*this, Panel1, "Button5", "隊", 4, 266, 60, 24);
  button5->OnClick = [this](TObject*) { FillPartyTree(); };
}
