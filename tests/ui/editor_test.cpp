// The one-line editor: which Thai byte may follow which, SARA AM, marks
// joining their consonant's cell, editing by cells, the limits, the input
// kinds, pasting, password fields and scrolling.
#include "ui/editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/frame_globals.h"
#include "platform/codepage.h"
#include "tests/kit/input_driver.h"
#include "tests/ui/ui_fixture.h"
#include "ui/form.h"

namespace ui_test {
namespace {

constexpr uint16_t VkBack = 8, VkTab = 9, VkReturn = 13, VkEscape = 27, VkHome = 36, VkLeft = 37,
                   VkRight = 39, VkInsert = 45, VkDelete = 46, VkV = 86;

void Type(TPx_Editor& e, const std::string& bytes) {
  for (const char c : bytes) e.InputChar(uint8_t(c));
}

void Key(TPx_Editor& e, uint16_t key, TShiftState shift = 0) {
  e.KeyDown(key, shift);
}

// Cell by cell: the bytes of each cell of the model.
std::vector<int> CellBytes(const TOy_EditorPlot& p) {
  std::vector<int> cells;
  for (int i = 1; i <= p.CellCount; ++i) cells.push_back(p.CellBytes[size_t(i)]);
  return cells;
}

struct ThaiCase {
  const char* before;  // UTF-8, typed first, every byte accepted
  uint8_t typed;
  bool accepted;
  const char* after;  // UTF-8 expected text when accepted; null: before + typed
};

// Code page 874: A1 KO KAI, A2 KHO KHAI, A4 KHO KHWAI, BB PO PLA, D0 SARA A,
// D1 MAI HAN-AKAT, D2 SARA AA, D3 SARA AM, D4 SARA I, DA PHINTHU, E0 SARA E,
// E7 MAITAIKHU, E8 MAI EK, E9 MAI THO, EA MAI TRI, EB MAI CHATTAWA,
// EC THANTHAKHAT, ED NIKHAHIT, EE YAMAKKAN.
const ThaiCase ThaiCases[] = {
    {"", 0xD4, false, nullptr},
    {"A", 0xD4, false, nullptr},
    {"ก", 0xD4, true, nullptr},
    {"ก", 0xD1, true, nullptr},
    {"กิ", 0xD4, false, nullptr},
    {"", 0xD0, false, nullptr},
    {"a", 0xD2, false, nullptr},
    {"ก", 0xD2, true, nullptr},
    {"เ", 0xD0, true, nullptr},
    {"", 0xDA, true, nullptr},
    {"a", 0xE7, true, nullptr},
    {"ก", 0xE7, true, nullptr},
    {"กิ", 0xE7, false, nullptr},
    {"กิ", 0xEC, true, nullptr},
    {"a", 0xEC, false, nullptr},
    {"a", 0xEE, true, nullptr},
    {"กะ", 0xEE, false, nullptr},
    {"ก", 0xE8, true, nullptr},
    {"กั", 0xE8, true, nullptr},
    {"", 0xE8, false, nullptr},
    {"a", 0xE9, false, nullptr},
    {"ก่", 0xE8, false, nullptr},
    {"", 0xEB, true, nullptr},
    {"a", 0xEB, true, nullptr},
    {"ก่", 0xEB, false, nullptr},
    {"", 0xE0, true, nullptr},
    {"ก่", 0x80, true, nullptr},
    // SARA AM is stored as NIKHAHIT and SARA AA; a tone mark moves between them.
    {"ก", 0xD3, true, "กํา"},
    {"ค่", 0xD3, true, "คํ่า"},
    {"ก้", 0xD3, true, "กํ้า"},
    {"ป๊", 0xD3, true, "ปํ๊า"},
    {"ก่", 0xD3, false, nullptr},
    {"ข้", 0xD3, false, nullptr},
    {"ค๋", 0xD3, false, nullptr},
    {"", 0xD3, false, nullptr},
    {"a", 0xD3, false, nullptr},
    {"กิ", 0xD3, false, nullptr},
};

class Editor : public UiTest {
 protected:
  // A shown window for editors that take part in the frame pass.
  TPx_FixedForm* Window() {
    auto* f = new TPx_FixedForm;
    f->Setup("", 0, 0, 300, 100);
    Reg().Add(f);
    f->Show();
    return f;
  }
};

TEST_F(Editor, ThaiBytesFollowOnlyWhatTheyMayStackOn) {
  for (const ThaiCase& c : ThaiCases) {
    TPx_Editor e;
    const std::string before = cp874(c.before);
    Type(e, before);
    ASSERT_EQ(e.Text, before) << c.before;
    int changes = 0;
    e.OnChange = [&] { ++changes; };
    e.InputChar(c.typed);
    const std::string expected = !c.accepted ? before
                                 : c.after   ? cp874(c.after)
                                             : before + char(c.typed);
    EXPECT_EQ(e.Text, expected) << c.before << " + " << int(c.typed);
    EXPECT_EQ(e.TextLength, int32_t(expected.size()));
    EXPECT_EQ(e.Plot.TotalBytes, e.TextLength) << "the cells follow the text";
    EXPECT_EQ(changes > 0, c.accepted);
  }
}

TEST_F(Editor, MarksJoinTheirConsonantsCellAndBackspaceTakesThemOneByOne) {
  TPx_Editor e;
  e.Setup("", 0, 0, 200, 20);
  Type(e, cp874("ก"));
  EXPECT_EQ(e.CaretColumn, 1);
  Type(e, cp874("ิ"));
  EXPECT_EQ(e.Plot.CellCount, 1) << "SARA I takes no column";
  EXPECT_EQ(e.CaretColumn, 1);
  Type(e, cp874("่"));
  EXPECT_EQ(CellBytes(e.Plot), (std::vector<int>{3}));
  Type(e, "x");
  EXPECT_EQ(CellBytes(e.Plot), (std::vector<int>{3, 1}));

  Key(e, VkLeft);
  EXPECT_EQ(e.CaretPos, 3) << "the caret moves over a whole cell";
  Key(e, VkBack);
  EXPECT_EQ(e.Text, cp874("กิx"));
  Key(e, VkBack);
  EXPECT_EQ(e.Text, cp874("กx"));
  EXPECT_EQ(e.CaretColumn, 1);
  Key(e, VkBack);
  EXPECT_EQ(e.Text, "x");
  EXPECT_EQ(e.CaretColumn, 0);
  EXPECT_EQ(e.CaretPos, 0);
  Key(e, VkBack);
  EXPECT_EQ(e.Text, "x");

  e.Clear();
  Type(e, cp874("aกิ่b"));
  Key(e, VkHome);
  Key(e, VkRight);
  Key(e, VkDelete);
  EXPECT_EQ(e.Text, "ab") << "Delete takes the cell with all its marks";
  EXPECT_EQ(CellBytes(e.Plot), (std::vector<int>{1, 1}));
  EXPECT_EQ(e.Plot.TotalBytes, 2);
  Key(e, VkRight);
  Key(e, VkDelete);
  EXPECT_EQ(e.Text, "ab") << "nothing after the caret";
}

TEST_F(Editor, TheLengthLimitRefusesAtTheEndAndStillOverwritesInside) {
  TPx_Editor e;
  e.Setup("", 0, 0, 200, 20);
  e.SetMaxLength(10);
  Type(e, "abcdefghij");
  Type(e, "k");
  EXPECT_EQ(e.Text, "abcdefghij");
  Key(e, VkInsert);
  EXPECT_FALSE(e.InsertMode);
  Key(e, VkHome);
  Key(e, VkRight);
  Type(e, "XY");
  EXPECT_EQ(e.Text, "aXYdefghij");
  EXPECT_EQ(e.CaretPos, 3);
  EXPECT_EQ(e.Plot.CellCount, 10);
  Key(e, VkInsert);
  Type(e, "Z");
  EXPECT_EQ(e.Text, "aXYdefghij") << "inserting is refused at the limit again";

  // SARA AM needs two bytes: where only one fits, nothing is stored.
  TPx_Editor t;
  t.SetMaxLength(3);
  Type(t, cp874("กข"));
  Type(t, cp874("ำ"));
  EXPECT_EQ(t.Text, cp874("กข"));
  t.SetMaxLength(4);
  Type(t, cp874("่"));
  Type(t, cp874("ำ"));
  EXPECT_EQ(t.Text, cp874("กข่")) << "the tone mark stays when SARA AM does not fit";
  EXPECT_EQ(t.Plot.TotalBytes, 3);
}

TEST_F(Editor, InputKindsFilterTheTypedBytes) {
  struct Case {
    uint8_t kind;
    std::string typed;
    std::string kept;
  } cases[] = {
      {0, "a -5", "a -5"},
      {1, "a-5 9", "59"},
      {2, "a Z-9", "aZ9"},
      {2, cp874("กa"), "a"},
      {3, cp874("ก a"), cp874("ก a")},
      {0, std::string("a\x08\x09\x0D\x1B\x01", 6), "a\x01"},
  };
  for (const Case& c : cases) {
    TPx_Editor e;
    e.SetInputKind(c.kind);
    Type(e, c.typed);
    EXPECT_EQ(e.Text, c.kept) << int(c.kind) << " " << c.typed;
  }
}

TEST_F(Editor, CtrlVPastesOrSwallowsTheNextCharacter) {
  draw.SetClipboardText("xyz");
  TPx_Editor off;
  Key(off, VkV, ssCtrl);
  Type(off, "v");
  EXPECT_EQ(off.Text, "") << "paste off: nothing stored, the key's character dropped";
  Type(off, "w");
  EXPECT_EQ(off.Text, "");
  Key(off, 65);
  Type(off, "a");
  EXPECT_EQ(off.Text, "a") << "the next key press lets characters through";

  TPx_Editor on;
  on.AllowPaste = true;
  on.SetMaxLength(5);
  Type(on, "ab");
  Key(on, VkV, ssCtrl | ssShift);
  EXPECT_EQ(on.Text, "ab") << "only Ctrl alone pastes";
  Key(on, VkV, ssCtrl);
  Type(on, "v");
  EXPECT_EQ(on.Text, "abxyz") << "the paste stops at the limit; the key's character is dropped";
  EXPECT_EQ(draw.ClipboardText(), "xyz");

  TPx_Editor password;
  password.Password = true;
  password.AllowPaste = true;
  Key(password, VkV, ssCtrl);
  EXPECT_EQ(password.Text, "xyz");
  EXPECT_EQ(draw.ClipboardText(), "") << "a pasted password leaves the clipboard empty";
  Key(password, VkV, ssCtrl);
  EXPECT_EQ(password.Text, "xyz") << "an empty clipboard stores nothing";
}

TEST_F(Editor, APasteFarLongerThanTheCellsStaysWithinThem) {
  std::string thai;
  for (int i = 0; i < 40; ++i) thai += cp874("กิ่ม");
  std::string control(300, '\x01');
  for (const std::string& pasted : {thai, control, std::string(500, 'w')}) {
    draw.SetClipboardText(pasted);
    TPx_Editor e;
    e.Setup("", 0, 0, 120, 20);
    e.AllowPaste = true;
    Key(e, VkV, ssCtrl);
    EXPECT_LE(e.Plot.CellCount, EditorPlotCells);
    EXPECT_EQ(e.Plot.BytesOf(1, e.Plot.CellCount), e.TextLength);
    EXPECT_EQ(e.Plot.TotalBytes, e.TextLength);
    EXPECT_EQ(e.Text, pasted.substr(0, e.Text.size()));
    Type(e, "q");
    Key(e, VkHome);
    for (int i = 0; i < 70; ++i) Key(e, VkRight);
    EXPECT_EQ(e.CaretPos, e.TextLength);
    while (e.TextLength > 0) Key(e, VkBack);
    EXPECT_EQ(e.Plot.CellCount, 0);
  }
}

TEST_F(Editor, APasswordFieldShowsOneStarPerByte) {
  TPx_FixedForm* f = Window();
  auto* e = new TPx_Editor(f);
  e->Setup("", 10, 10, 200, 20);
  e->Password = true;
  Type(*e, cp874("กิa"));
  EXPECT_EQ(e->Text, cp874("กิa"));
  EXPECT_EQ(e->Plot.CellCount, 3) << "the cells follow the stars";
  FrameAt(0, 0);
  EXPECT_EQ(e->MaskedText, "***");
  EXPECT_EQ(e->ShownPart(), "***");
}

TEST_F(Editor, TypingPastTheRightEdgeScrollsAndHomeShowsTheStart) {
  TPx_FixedForm* f = Window();
  auto* e = new TPx_Editor(f);
  e->Setup("", 10, 10, 8 * 5 + 6, 20);  // caption room 4, margin 2: five cells
  ASSERT_EQ(e->VisibleCells, 5);
  Dev().SetFocus(e);
  Type(*e, "abcdefgh");
  FrameAt(0, 0);
  EXPECT_EQ(e->ShownPart(), "defgh");
  EXPECT_EQ(e->CaretColumn, 5);
  EXPECT_EQ(e->CaretScreenX(), e->GetOrigin().X + e->TextX + e->Plot.WidthOf(4, 8))
      << "the caret stands at the right edge";
  Key(*e, VkHome);
  FrameAt(0, 0);
  EXPECT_EQ(e->ShownPart(), "abcde");
  EXPECT_EQ(e->CaretScreenX(), e->GetOrigin().X + e->TextX);
}

// A secret shown as typed (the card number) is measured a character at a time, out of the text
// system's caches: its cells are as wide as those of the same text in a plain field, so that
// the caret stands where it would.
TEST_F(Editor, ASecretShownAsTypedHasThePlainTextsCells) {
  TPx_Editor plain, secret;
  secret.Secret = true;
  for (TPx_Editor* e : {&plain, &secret}) {
    e->Setup("", 10, 10, 200, 20);
    e->SetInputKind(2);
    Type(*e, "3101200034X5");
  }
  EXPECT_GT(plain.Plot.TotalWidth, 0);
  EXPECT_EQ(secret.Plot.TotalWidth, plain.Plot.TotalWidth);
  EXPECT_EQ(secret.Plot.CellWidth, plain.Plot.CellWidth);
  EXPECT_EQ(secret.Plot.CellCount, 12);
}

TEST_F(Editor, EnterEscTabAndReadOnly) {
  TPx_Editor e;
  int enter = 0, tab = 0;
  e.OnEnter = [&] { ++enter; };
  e.OnTab = [&] { ++tab; };
  Type(e, "abc");
  Key(e, VkReturn);
  EXPECT_EQ(enter, 1);
  EXPECT_EQ(e.Text, "abc");
  Key(e, VkTab);
  EXPECT_EQ(tab, 0) << "Tab acts on release";
  uint16_t key = VkTab;
  e.KeyUp(key, 0);
  EXPECT_EQ(tab, 1);
  Key(e, VkEscape);
  EXPECT_EQ(e.Text, "");
  EXPECT_EQ(e.Plot.CellCount, 0);

  TPx_FixedForm* f = Window();
  auto* r = new TPx_Editor(f);
  r->Setup("", 10, 10, 100, 20);
  r->SetText("shown");
  r->ReadOnly = true;
  Dev().SetFocus(r);
  Dev().KeyPress('x');
  uint16_t back = VkBack;
  Dev().KeyDown(back, 0);
  FrameAt(0, 0);
  EXPECT_EQ(r->Text, "shown");
  EXPECT_FALSE(r->Focused) << "never focused, so no caret";
}

TEST_F(Editor, TextSetFromOutsideIsTakenIntoTheCellsAtTheNextFocusedFrame) {
  TPx_FixedForm* f = Window();
  auto* left = new TPx_Editor(f);
  left->Setup("", 10, 10, 200, 20);
  Dev().SetFocus(left);
  left->SetText(cp874("กิน"));
  EXPECT_EQ(left->CaretPos, 3);
  FrameAt(0, 0);
  EXPECT_EQ(CellBytes(left->Plot), (std::vector<int>{2, 1}));
  EXPECT_EQ(left->CaretPos, 0) << "the caret ends at the start";
  EXPECT_EQ(left->Plot.Caret, 0);

  auto* digits = new TPx_Editor(f);
  digits->Setup("", 10, 40, 200, 20);
  digits->SetInputKind(1);
  digits->SetAlignment(2);
  Dev().SetFocus(digits);
  digits->SetText("123");
  FrameAt(0, 0);
  EXPECT_EQ(digits->Plot.CellCount, 3);
  EXPECT_EQ(digits->CaretPos, 3) << "a right-aligned digit field keeps the caret at the end";
  Type(*digits, "4");
  EXPECT_EQ(digits->Text, "1234");

  // A window that writes Text directly: the editor follows its length.
  left->Text = "xy";
  Dev().SetFocus(left);
  Type(*left, "z");
  FrameAt(0, 0);
  EXPECT_EQ(left->TextLength, int32_t(left->Text.size()));
  EXPECT_EQ(left->Plot.TotalBytes, left->TextLength);
}

// The caret shows at once when the field is clicked and toggles every time
// more than 300 ms of frame time have passed, across the wrap of the 32-bit
// millisecond clock as well.
TEST_F(Editor, TheCaretGoesOnBlinkingWhenTheClockWraps) {
  constexpr uint32_t CaretColour = 0xF0F0F0;
  folder.Write(
      "pic\\images3.Bmg",
      EncodePack({{"inputCursor.bmp",
                   EncodeBmp(Filled(7, 15, [](int32_t, int32_t) { return CaretColour; }))}}));
  PicDB->RegisterPack(AppPath + "pic\\images3.Bmg");
  RouteToInputDevice(draw);
  TInputDriver input(draw);
  TPx_FixedForm* f = Window();
  auto* e = new TPx_Editor(f);
  e->Setup("", 10, 10, 200, 20);
  e->PixelHitTest = false;
  const uint32_t start = 0xFFFFFFFFu - 295;
  FrameTime = start;
  input.Move(50, 20);
  FrameAt(50, 20);
  input.Press();
  input.Release();
  std::vector<bool> shown;
  for (const uint32_t t :
       {start, start + 200, start + 301, start + 301 + 200, start + 602, start + 903}) {
    FrameTime = t;
    FrameAt(50, 20);
    const uint16_t at = Px(e->CaretScreenX() + 1, e->GetOrigin().Y + e->TextY + 1);
    shown.push_back(at == P(CaretColour));
  }
  FrameTime = 0;
  EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false, true, false}));
}

}  // namespace
}  // namespace ui_test
