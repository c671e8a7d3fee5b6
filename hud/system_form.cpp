/*
 * Builds the system menu, sends its button clicks through one switch to other windows, and keeps
 * the skin choice and the express switch. A button's index is at once its tag, its place in the
 * texts and the case DoAction runs. Logging out and quitting go through a question first; its yes
 * handler hides the menu and then resets the game state. The skin is read from the settings file
 * on Show and written on Hide under the player's id, so Hide has to run while Player is still the
 * character the choice belongs to.
 */
#include "hud/system_form.h"

#include "core/account_windows.h"
#include "core/body_reader.h"
#include "core/input_device.h"
#include "core/main_window.h"
#include "core/protocol.h"
#include "core/reset_game_state.h"
#include "core/settings.h"
#include "core/startup_windows.h"
#include "games/battle_help.h"
#include "games/water_battle_help.h"
#include "hud/officer_view.h"
#include "hud/settings_file.h"
#include "media/picture_store.h"
#include "media/text_system.h"
#include "platform/codepage.h"
#include "platform/forms.h"
#include "ui/online_tip.h"
#include "ui/skin_select_form.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/task_view.h"
#include "ui/window_parts.h"
#include "world/player/player.h"

TPx_SystemForm* Px_SystemForm = nullptr;

// Frame uses one index for this list and for MenuButtons, so the two must stay in step. A null
// entry makes Frame pass over that button, and the text shown before it stays.
const std::array<const char*, 14> SystemButtonTexts{
    " บันทึกภารกิจที่ได้รับมาจากในเกม",
    " Link official web  ของ QX ",
    "แก้ไขรหัสผ่านและรหัสลับ ของเกม",
    "คำแนะนำความสามารถแต่ละรายการนั้น มือใหม่จำเป็นต้องอ่านก่อน",
    nullptr,
    nullptr,
    "ลบตัวละครในเกมปัจจุบันนี้ หลังลบแล้วกลับไปหน้าจอล็อคอิน",
    nullptr,
    "เปลี่ยนรูปแบบหน้าจอของเกม",
    "ล็อคเอาท์ออกจากเกมกลับไปที่หน้าจอServer",
    "แสดงข้อมูลประวัติชีวิตของเหล่าขุนพลที่ได้พบ",
    "ออกจากเกมกลับสู่เดสค์ท๊อป",
    nullptr,
    nullptr};

namespace {
constexpr uint16_t SystemPrisonMap = 10701;

void SystemSay(const char* text, int32_t ms) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(text), ms);
}

// The same id names the settings file and is stored in it as User, which LoadSkin compares. The
// cast keeps a minus sign out of the text, and without a player the result is "0".
std::string PlayerIdText() {
  return std::to_string(Player ? uint32_t(Player->Id) : 0);
}

std::string SkinSettingsPath() {
  return SettingsFilePath(Player ? uint32_t(Player->Id) : 0);
}
}  // namespace

TPx_SystemForm::TPx_SystemForm() {
  Name = "Px_SystemForm";
  Setup("form_module", 572, 0, 228, 441, true, 0, 0, 200, 180);
  SetMargins(64, 38, 44, 14);
  SetHint(cp874("ระบบ"));
  PixelHitTest = false;
  Visible = false;
  SetupCloseButton(*this, SmallCloseButton, "btn_close_s", 205, 5, 17, 17);
  SetupCloseButton(*this, CloseButton, "btn_Close", 79, 399, 70, 25);
  CloseButton.SetHint("[ESC]");
  TitlePictureIndex = PictureNamed("icon_System");
  for (int32_t i = 0; i < int32_t(MenuButtons.size()); ++i) {
    TPx_FixedButton& b = MenuButtons[size_t(i)];
    // Two columns 100 apart and rows 35 apart: index 9 gives column 1 and row 4, so left 130 and
    // top 182, with the picture btn_system10.
    SetupStrip(b, "btn_system" + std::to_string(i + 1), 30 + 100 * (i % 2), 42 + 35 * (i / 2), 70,
               25);
    b.Tag = i;
    // Buttons without an action are created too, but hidden, so that the index of a button remains
    // its action number.
    b.Visible = HasButton(i);
    b.OnLeftUpTag = [this](int32_t index) { DoAction(index); };
    AddChild(&b);
  }
  SetupStrip(ExpressButton, "btn_ExpressOff", 30, 287, 70, 25);
  ExpressButton.OnLeftUp = [this] { ToggleExpress(); };
  AddChild(&ExpressButton);
  DescriptionPanel.Setup("panel10", 20, 327, 188, 62, true, 0, 0, 50, 50);
  DescriptionPanel.SetMargins(12, 12, 12, 12);
  DescriptionPanel.HoverStates = false;
  DescriptionPanel.PixelHitTest = false;
  AddChild(&DescriptionPanel);
}

// These indexes are the cases of DoAction; a new action needs both. The help button passes here,
// but Show decides at each opening whether it is seen.
bool TPx_SystemForm::HasButton(int32_t index) {
  return (index >= 0 && index <= 3) || index == 6 || (index >= 8 && index <= 11) ||
         index == HelpButton;
}

bool TPx_SystemForm::InFight() const {
  return Player && Player->FightState != 0;
}

void TPx_SystemForm::Show() {
  TPx_Form::Show();
  LoadSkin();
  // The land battle the player fights in (63/3) and its lake battlefield group (63/10).
  const uint8_t battle = Player ? Player->ExpBonusA : 0;
  const uint8_t lake = Player ? Player->ExpBonusB : 0;
  // Either battle is enough: land 0 with lake 2 shows the help button, 0 with 0 hides it.
  MenuButtons[HelpButton].Visible = (battle >= 1 && battle <= 3) || (lake >= 1 && lake <= 5);
}

void TPx_SystemForm::Hide() {
  TPx_Form::Hide();
  // The confirm handlers rely on this too: their Hide saves the skin before the reset.
  SaveSkin();
}

void TPx_SystemForm::DoAction(int32_t index) {
  switch (index) {
    case 0:
      ToggleWindow(gw_TaskViewForm);
      break;
    case 1:
      if (!Form2) break;
      Form2->WebBrowser1->Navigate(ClientSettings.OfficialSite);
      if (Form1 && Form1->ScreenMode == 1)
        Form2->ShowModal();
      else
        Form2->Show();
      break;
    case 2:
      if (Px_ChangePassWordForm) Px_ChangePassWordForm->Show();
      break;
    case 3:
      ToggleWindow(gw_OnLineTipForm);
      break;
    case 6:
      // Both refusals return before the delete window can open, so it is reached neither in a
      // fight nor on the prison map.
      if (InFight()) return SystemSay("ในระหว่างการต่อสู้ไม่สามารถลบตัวละคร", 1000);
      if (Player && Player->MapNo == SystemPrisonMap)
        return SystemSay("ระหว่างขังคุก,ไม่สามารถลบตัวละคร", 1200);
      if (Px_DeleteRoleForm) Px_DeleteRoleForm->Show();
      break;
    case 8:
      ToggleWindow(Px_SkinSelectForm);
      break;
    case 9:
      AskToLeave("ยืนยันจะล๊อคเอาท์จากเกม?", &TPx_SystemForm::ConfirmLogout);
      break;
    case 10:
      ToggleWindow(Ym_OfficerView);
      break;
    case 11:
      AskToLeave("ยืนยันจะยุติเกม?", &TPx_SystemForm::ConfirmQuit);
      break;
    case HelpButton:
      ShowBattleRules();
      break;
    default:
      break;
  }
}

// Logging out and quitting share this question and differ in the member function run on yes. A no
// leads to NoAnswer, which starts the transition that answers the darkening.
void TPx_SystemForm::AskToLeave(const char* question, void (TPx_SystemForm::*confirm)()) {
  // The screen darkens behind the question, outside a fight.
  if (!InFight() && Form1) Form1->StartTransition(1);
  if (!Px_AskPanel) return;
  Px_AskPanel->SetSpeaker(Player, false);
  // The handlers hold confirm by value, so they do not depend on this call's parameters still
  // existing when the answer comes.
  Px_AskPanel->Ask(
      cp874(question), false, [this, confirm] { (this->*confirm)(); }, [this] { NoAnswer(); });
}

void TPx_SystemForm::ConfirmLogout() {
  // This comes first because SaveSkin, run by Hide, takes the file path and the User entry from
  // Player.
  Hide();
  if (Form1) Form1->ShowFrozen = 0;
  if (Px_AskPanel) Px_AskPanel->Hide();
  ResetGameState();
}

void TPx_SystemForm::ConfirmQuit() {
  Hide();
  ResetGameState();
  if (Form1) Form1->CloseRequested();
}

void TPx_SystemForm::NoAnswer() {
  if (!InFight() && Form1) Form1->StartTransition(2);
}

// The two tests are independent, so both help windows can open. The land window is also told which
// battle it is; the lake window gets just the mode.
void TPx_SystemForm::ShowBattleRules() {
  if (!Player) return;
  if (Player->ExpBonusA != 0 && Nz_BattleHelp) {
    Nz_BattleHelp->SetMode(Player->ExpBonusA, TNz_BattleHelp::InformationMode);
    Nz_BattleHelp->Show();
  }
  if (Player->ExpBonusB != 0 && Nz_WaterBattleHelp) {
    Nz_WaterBattleHelp->SetMode(TNz_BattleHelp::InformationMode);
    Nz_WaterBattleHelp->Show();
  }
}

// Changes the local state and the picture but sends nothing, so ShowRefusingItems can apply the
// server's answer without causing a new request.
void TPx_SystemForm::SetExpress(uint8_t on) {
  ExpressSwitch = on;
  const char* picture = on == 1 ? "btn_ExpressOn" : "btn_ExpressOff";
  SetupStrip(ExpressButton, picture, 30, 287, 70, 25);
}

void TPx_SystemForm::ToggleExpress() {
  // Turns 0 into 1 and 1 into 0, which works because SetExpress is given no other value. The
  // switch is changed before the request goes out, as the request carries the new state.
  SetExpress(uint8_t(1 - ExpressSwitch));
  if (FConnect) FConnect->Send(15, 18);
}

void TPx_SystemForm::ShowRefusingItems(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  const uint8_t kind = in.U8();
  // The second byte is read just for kind 1, where it holds the switch; a value other than 1
  // counts as off.
  if (kind == 1) SetExpress(in.U8() == 1 ? 1 : 0);
  if (kind == 2 && TalkMsgForm) TalkMsgForm->AddTalk(0, cp874("ผู้เล่นอยู่ในสถานะปฏิเสธการรับของ"), 0);
}

// With no file the skin in force stays. A file whose User is another id, or is absent, selects
// skin 1, and so does a file of this player without a skin entry.
void TPx_SystemForm::LoadSkin() {
  if (!Px_SkinSelectForm) return;
  TSettingsFile file;
  file.Load(SkinSettingsPath());
  if (!file.Existed) return;
  if (file.Value("User").value_or("") != PlayerIdText()) return Px_SkinSelectForm->SelectSkin(1);
  bool bad = false;
  const std::optional<int32_t> skin = file.Number("skin", bad);
  // A skin the file names that is no number, or one the list lacks, is the file's error: the
  // skin in force stays.
  if (bad || (skin && (*skin < 0 || size_t(*skin) >= Px_SkinSelectForm->SkinFolders.size())))
    return;
  Px_SkinSelectForm->SelectSkin(skin.value_or(1));
  Px_SkinSelectForm->BuildLayout();
}

void TPx_SystemForm::SaveSkin() {
  if (!Px_SkinSelectForm) return;
  const std::string n = std::to_string(Px_SkinSelectForm->CurrentSkin);
  const std::string path = SkinSettingsPath();
  TSettingsFile file;
  // The file is loaded before it is written so that its other lines survive; the two Set calls
  // touch just User and skin.
  file.Load(path);
  if (!file.Existed) file.Lines.clear();
  file.Set("User", PlayerIdText());
  file.Set("skin", n);
  file.Save(path);
}

void TPx_SystemForm::Draw() {
  TPx_Form::Draw();
  const TPoint at = GetScreenPos();
  if (PicDB && TitlePictureIndex >= 0) PicDB->Draw(TitlePictureIndex, at.X + 15, at.Y + 7, true);
}

void TPx_SystemForm::Frame(TPx_HInputDevice* Device) {
  TPx_Form::Frame(Device);
  if (!Visible) return;
  if (Device) {
    const TPoint mouse = Device->GetMousePoint();
    for (size_t i = 0; i < MenuButtons.size(); ++i) {
      if (!SystemButtonTexts[i] || !MenuButtons[i].Visible) continue;
      const TRect r = MenuButtons[i].GetScreenRect();
      if (mouse.X >= r.Left && mouse.X < r.Right && mouse.Y >= r.Top && mouse.Y < r.Bottom) {
        // Nothing resets the index when the mouse leaves the buttons, so the last description
        // stays. It starts at 0, which shows the first text before any button was touched.
        DescriptionIndex = uint8_t(i);
        break;
      }
    }
  }
  if (DescriptionIndex == NoDescription || DescriptionIndex >= SystemButtonTexts.size() ||
      !SystemButtonTexts[DescriptionIndex] || !TextRenderer)
    return;
  const TPoint at = GetScreenPos();
  TPoint end;
  // The text starts 24 inside the form and is Width - 48 wide, 180 for the width of 228, which
  // leaves the same margin on the right.
  TextRenderer->TextOut(at.X + 24, at.Y + 331, 2, White, 0, Width - 48, 16,
                        cp874(SystemButtonTexts[DescriptionIndex]), nullptr, 0, end);
}
