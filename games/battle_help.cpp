/*
 * Shows the rules of a land battle, either as a question the player answers with OK or Cancel, or
 * as plain information with a Close button. SetMode stores the battle and picks the buttons; Show
 * then fills the memo from the text table for that battle, so the mode has to be set first.
 * Filling the text and answering OK are virtual, which lets a derived window reuse the frame, the
 * memo and the buttons with its own content and request.
 */
#include "games/battle_help.h"

#include <array>
#include <cstddef>
#include <vector>

#include "core/body_reader.h"
#include "core/protocol.h"
#include "platform/codepage.h"
#include "ui/button.h"
#include "ui/memo.h"
#include "ui/panel.h"
#include "ui/scroll_button.h"
#include "ui/window_parts.h"

TNz_BattleHelp* Nz_BattleHelp = nullptr;

namespace {
// The text table has one entry more than this, so a battle number is its index; entry 0 is empty
// and is never chosen by FillText. A further battle needs both a higher count and its own text.
constexpr size_t BattleHelpCount = 3;

// The rules of battle 1..3, then the heading and the background of the battle.
const std::array<std::vector<const char*>, BattleHelpCount + 1> BattleHelpTexts = {{
    {},
    {"[การศึกเขาต้าซิง]", "ระดับความยากของการรบ:?", "จำนวนผู้ร่วมรบ:300คน",
     "เงื่อนไขการชนะ:", "ภายในเวลาการรบ ผลงานการรบสะสมของทีมผู้เล่นต้องมีมากกว่า40000;",
     "และป้องกันกระโจมทหาร3แห่งที่เป็นสนามรบหลัก, ห้ามถูกทหารผ้าเหลืองทำลาย2กระโจมขึ้นไป",
     "?ถ้าพ่ายแพ้ในการรบทั้งหมด, ผลงานการรบสะสมส่วนบุคคลกับภารกิจสายรองก็ล้มเหลวตามไปด้วย",
     "ความเป็นมาของการรบ:", "ปลายราชวงศ์ฮั่น กบฏโพกผ้าเหลืองลุกฮือขึ้นทั่วแผ่นดิน",
     "กองทัพโพกผ้าเหลืองยกพลมาล้อมเขาต้าซิง", "ทหารของราชสำนักตั้งกระโจมทหารสามแห่งไว้รับศึก",
     "ผู้กล้าจากทุกทิศรวมตัวกันเพื่อช่วยป้องกันเขา", "หากกระโจมทหารถูกทำลาย แนวป้องกันจะแตกพ่าย",
     "จงร่วมมือกันสะสมผลงานการรบให้มากที่สุด", "และขับไล่กบฏโพกผ้าเหลืองให้พ้นจากเขาต้าซิง"},
    {"[การศึกที่จวี้ลู่]", "ระดับความยากของการรบ: ??", "จำนวนผู้ร่วมรบ: 300คน",
     "เงื่อนไขการชนะ: ", "1, ภายในเวลาการรบ ผลงานการรบสะสมของทีมผู้เล่นต้องมีมากกว่า60000",
     "2, คลังเสบียงทหาร3แห่งในสนามรบหลัก, ห้ามถูกทหารผ้าเหลืองทำลาย2แห่งขึ้นไป", "3, ขุนพลใหญ่หวงฝู่ซงจะตายไม่ได้",
     "ความเป็นมาของการรบ: ", "กบฏโพกผ้าเหลืองรวมกำลังพลครั้งใหญ่ที่จวี้ลู่", "ราชสำนักส่งขุนพลใหญ่หวงฝู่ซงนำทัพไปปราบ",
     "คลังเสบียงทหารสามแห่งคือหัวใจของกองทัพ", "หากเสบียงถูกเผา กองทัพจะอดอยากและแตกพ่าย",
     "ผู้กล้าต้องปกป้องคลังเสบียงและขุนพลใหญ่", "เพื่อพิชิตศึกที่จวี้ลู่ให้จงได้"},
    {"[ศึกปราบตั๋งโต๊ะ]", "ระดับความยาก:????", "จำนวนผู้ร่วมรบ:300คน", "จำกัดระดับ:ระดับ15ขึ้นไป",
     "เงื่อนไขการชนะ:", "1.ภายในเวลาที่กำหนด มีผู้เล่นทำภารกิจ[ปราบตั๋งโต๊ะ]สำเร็จ",
     "2.อ้วนเสี้ยวและอ้วนสุดของสนามรบหลัก ผู้ใดผู้หนึ่งจะตายไม่ได้",
     "ความเป็นมาของการรบ:", "ตั๋งโต๊ะยึดอำนาจในราชสำนักและกดขี่ราษฎร",
     "เหล่าเจ้าเมืองทั่วแผ่นดินจึงรวมตัวกันเป็นพันธมิตร", "อ้วนเสี้ยวได้รับเลือกเป็นแม่ทัพใหญ่ของพันธมิตร",
     "อ้วนสุดรับหน้าที่ดูแลเสบียงของกองทัพ", "กองทัพพันธมิตรยกพลไปยังด่านของตั๋งโต๊ะ", "ทหารของตั๋งโต๊ะออกรบอย่างดุเดือด",
     "ผู้กล้าต้องปกป้องอ้วนเสี้ยวและอ้วนสุด", "และทำภารกิจปราบตั๋งโต๊ะให้สำเร็จ", "เพื่อคืนความสงบสุขให้แก่แผ่นดิน"},
}};
}  // namespace

TNz_BattleHelp::TNz_BattleHelp() {
  Name = "Nz_BattleHelp";
  Setup("form_module", 200, 100, 450, 300, true, 0, 0, 200, 180);
  SetMargins(64, 38, 44, 14);
  Visible = false;
  MemoPanel = new TPx_panel(this);
  MemoPanel->Setup("panel10", 20, 35, 400, 205, true, 0, 0, 50, 50);
  MemoPanel->SetMargins(7, 7, 7, 7);
  MemoPanel->HoverStates = false;
  const std::string& title = cp874("คำอธิบายสนามรบ");
  TitleMemo = new TPx_Memo(this);
  TitleMemo->ReadOnly = true;
  // The title is centred by reckoning 8 pixels for each byte of its code page 874 text. Its 14
  // bytes make 112 pixels, which in a window 450 wide puts the left edge at (450 - 112) / 2 = 169.
  TitleMemo->SetBounds((Width - 8 * int32_t(title.size())) / 2, 12, 8 * int32_t(title.size()), 20);
  TitleMemo->SetTextColor(65535);
  TitleMemo->Text = title;
  TitleMemo->Layout();
  RulesMemo = new TPx_Memo(this);
  RulesMemo->ReadOnly = true;
  RulesMemo->SetBounds(25, 40, 400, 200);
  RulesMemo->SetTextColor(65535);
  ScrollBar = MakeListBar(this, 405, 40, 200);
  ScrollBar->Show();
  RulesMemo->SetScrollBar(ScrollBar);
  // Close, Cancel and the small corner button share this action: they put the window away and send
  // nothing to the server.
  const auto hide = [this] { Hide(); };
  CloseButton = MakeCloseButton(this, "btn_close", 200, 250, 70, 25, hide);
  CancelButton = MakeCloseButton(this, "btn_cancel", 282, 250, 70, 25, hide);
  SmallCloseButton = MakeCloseButton(this, "btn_close_s", Width - 23, 5, 17, 17, hide);
  OkButton = MakeFixedButton(this, "btn_ok", 120, 250, 70, 25);
  // OkClick is virtual: the lake window's OK asks to join its group.
  OkButton->OnLeftUp = [this] { OkClick(); };
  // Must stay after the buttons are made, since SetButtons uses their pointers without a test. It
  // gives a new window a valid battle and a matching set of buttons.
  SetMode(1, JoinMode);
}

void TNz_BattleHelp::Show() {
  TPx_Form::Show();
  // The text is filled at each showing, so a battle number set while the window was hidden takes
  // effect here. A change made while it is open shows only after another fill.
  FillText();
}

void TNz_BattleHelp::SetButtons(uint8_t mode) {
  // An unknown mode leaves before any button is touched, so Close never appears beside OK and
  // Cancel. The small corner button is not switched and serves both modes.
  if (mode != JoinMode && mode != InformationMode) return;
  const bool join = mode == JoinMode;
  CloseButton->SetVisible(!join);
  OkButton->SetVisible(join);
  CancelButton->SetVisible(join);
}

void TNz_BattleHelp::SetMode(uint8_t battle, uint8_t mode) {
  // The number is kept as given, even out of range or with an unknown mode; FillText does its own
  // range check.
  BattleNo = battle;
  SetButtons(mode);
}

void TNz_BattleHelp::FillText() {
  // A battle the client does not know shows the rules of the first.
  const size_t battle = BattleNo >= 1 && BattleNo <= BattleHelpCount ? BattleNo : 1;
  std::string text;
  // Every line gets a carriage return, the last one too, as ShowRules expects.
  for (const char* line : BattleHelpTexts[battle]) text += cp874(line) + '\r';
  ShowRules(text);
}

void TNz_BattleHelp::ShowRules(const std::string& text) {
  RulesMemo->Clear();
  RulesMemo->Text = text;
  // The new text is laid out before the scroll bar is attached again, so the bar meets the lines
  // now in the memo and not those of the text before.
  RulesMemo->Layout();
  RulesMemo->SetScrollBar(ScrollBar);
}

void TNz_BattleHelp::OkClick() {
  // The call carries no battle number, so BattleNo must still hold the battle that was asked
  // about. The window closes even when there is no connection.
  if (FConnect) FConnect->Send(63, 2);
  Hide();
}

void TNz_BattleHelp::RevJoinQuestion(const std::string& data) {
  // The battle number has to be stored before Show, which picks the rules by it.
  SetMode(BodyAt(data, 2).U8(), JoinMode);
  Show();
}
