/*
 * Plays scripted mouse and keyboard input into a TDXDraw and compares the order and arguments of
 * its handler calls with expected text. InputLog hooks the handlers and turns a call into a line;
 * a test drives the display through TInputDriver, then checks what Take returns. Take also empties
 * the log, so table cases share one display without seeing earlier lines. Held keys and buttons do
 * carry over, so a case must release what it pressed. The number after s is the shift state: 1
 * Shift, 2 Alt, 4 Ctrl, 8, 16 and 32 the left, right and middle button, 64 a double click.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/virtual_keys.h"
#include "tests/kit/input_driver.h"

namespace {
// Every handler of the display writes one line, so a test reads the order
// and the arguments the game would see.
class InputLog {
 public:
  // The handlers capture this, so the log must stay at its address for as long as the display can
  // call them.
  explicit InputLog(TDXDraw& d) {
    d.OnMouseMove = [this](TShiftState s, int32_t x, int32_t y) { Add("move", s, x, y); };
    d.OnMouseDown = [this](TMouseButton b, TShiftState s, int32_t x, int32_t y) {
      Add("down " + std::to_string(b), s, x, y);
    };
    d.OnMouseUp = [this](TMouseButton b, TShiftState s, int32_t x, int32_t y) {
      Add("up " + std::to_string(b), s, x, y);
    };
    d.OnClick = [this] { lines.push_back("click"); };
    d.OnDblClick = [this] { lines.push_back("dblclick"); };
    d.OnKeyDown = [this](uint16_t& k, TShiftState s) { Key("keydown", k, s); };
    d.OnFormKeyDown = [this](uint16_t& k, TShiftState s) {
      Key("form keydown", k, s);
      // The key is passed by reference: setting it to 0 keeps the display from handing it on to
      // OnKeyDown. The line above has already logged the real code. With zeroKey at its default of
      // 0 this changes nothing.
      if (k == zeroKey) k = 0;
    };
    d.OnFormKeyUp = [this](uint16_t& k, TShiftState s) { Key("form keyup", k, s); };
    d.OnFormSysKeyUp = [this](uint16_t k, TShiftState s) { Key("syskeyup", k, s); };
    d.OnFormChar = [this](uint8_t c) { lines.push_back("char " + std::to_string(c)); };
    d.OnFormSysChar = [this](uint8_t c) { lines.push_back("syschar " + std::to_string(c)); };
    d.OnFormMouseWheelUp = [this](TShiftState s, TPoint p, bool&) { Add("wheelup", s, p.X, p.Y); };
    d.OnFormMouseWheelDown = [this](TShiftState s, TPoint p, bool&) {
      Add("wheeldown", s, p.X, p.Y);
    };
  }

  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(lines);
    return out;
  }

  uint16_t zeroKey = 0;  // the form's handler swallows this key
  std::vector<std::string> lines;

 private:
  // Gives lines such as "move s8 50,60".
  void Add(const std::string& what, TShiftState s, int32_t x, int32_t y) {
    lines.push_back(what + " s" + std::to_string(s) + " " + std::to_string(x) + "," +
                    std::to_string(y));
  }
  void Key(const std::string& what, uint16_t k, TShiftState s) {
    lines.push_back(what + " " + std::to_string(k) + " s" + std::to_string(s));
  }
};

using TLines = std::vector<std::string>;

// The member order matters: log and input are built from draw, so draw has to be declared before
// them. The handlers are in place before SetUp calls Initialize.
class DisplayInput : public ::testing::Test {
 protected:
  void SetUp() override { draw.Initialize(); }
  TDXDraw draw;
  InputLog log{draw};
  TInputDriver input{draw};
};

TEST_F(DisplayInput, MouseSequencesInTheWindowSystemsOrder) {
  struct Case {
    const char* name;
    void (*play)(TInputDriver&);
    TLines expected;
  };
  // A press already counts its own button in the state and a release no longer does: with left and
  // right held the second press shows 8 + 16 = 24, and letting go of left leaves 16. A click comes
  // just before the left button's up. In a double click, "dblclick" takes the place of the second
  // click and comes ahead of the second down, whose state is 8 + 64 = 72.
  const Case cases[] = {
      {"left click",
       [](TInputDriver& i) { i.Click(10, 20); },
       {"move s0 10,20", "down 0 s8 10,20", "click", "up 0 s0 10,20"}},
      {"right click raises no click",
       [](TInputDriver& i) { i.Click(5, 6, mbRight); },
       {"move s0 5,6", "down 1 s16 5,6", "up 1 s0 5,6"}},
      {"middle button",
       [](TInputDriver& i) { i.Click(5, 6, mbMiddle); },
       {"move s0 5,6", "down 2 s32 5,6", "up 2 s0 5,6"}},
      {"double click",
       [](TInputDriver& i) { i.DoubleClick(7, 8); },
       {"move s0 7,8", "down 0 s8 7,8", "click", "up 0 s0 7,8", "dblclick", "down 0 s72 7,8",
        "up 0 s0 7,8"}},
      {"drag with the left button",
       [](TInputDriver& i) {
         i.Move(1, 1);
         i.Press();
         i.Move(50, 60);
         i.Release();
       },
       {"move s0 1,1", "down 0 s8 1,1", "move s8 50,60", "click", "up 0 s0 50,60"}},
      {"both buttons held",
       [](TInputDriver& i) {
         i.Move(3, 3);
         i.Press(mbLeft);
         i.Press(mbRight);
         i.Release(mbLeft);
         i.Release(mbRight);
       },
       {"move s0 3,3", "down 0 s8 3,3", "down 1 s24 3,3", "click", "up 0 s16 3,3", "up 1 s0 3,3"}},
      {"positions are kept inside the surface",
       [](TInputDriver& i) {
         // The surface is 800 by 600, so x is held to 0..799 and y to 0..599.
         i.Move(900, -5);
         i.Move(-1, 650);
       },
       {"move s0 799,0", "move s0 0,599"}},
      {"a release outside the surface is no click",
       [](TInputDriver& i) {
         // The release is reported at 799,10, which lies inside, yet no click follows: the choice
         // has to rest on the real position, 850,10, and not on the reported one.
         i.Move(10, 10);
         i.Press();
         i.Move(850, 10);
         i.Release();
       },
       {"move s0 10,10", "down 0 s8 10,10", "move s8 799,10", "up 0 s0 799,10"}},
  };
  for (const Case& c : cases) {
    c.play(input);
    EXPECT_EQ(log.Take(), c.expected) << c.name;
  }
}

TEST_F(DisplayInput, WheelGoesToTheFormAtThePointer) {
  input.Move(100, 200);
  input.KeyDown(vkControl);
  // Drops the lines of the move and the Ctrl press, which are just preparation.
  log.Take();
  // The count is in notches and its sign gives the direction, so 2 raises two separate wheelup
  // calls.
  input.Wheel(2);
  input.Wheel(-1);
  input.KeyUp(vkControl);
  input.Press();
  input.Wheel(1);
  EXPECT_EQ(log.Take(), (TLines{"wheelup s4 100,200", "wheelup s4 100,200", "wheeldown s4 100,200",
                                "form keyup 17 s0", "down 0 s8 100,200", "wheelup s8 100,200"}));
}

TEST_F(DisplayInput, KeysReachTheFormThenTheSurface) {
  struct Case {
    const char* name;
    void (*play)(TInputDriver&);
    TLines expected;
  };
  const Case cases[] = {
      {"a letter",
       [](TInputDriver& i) { i.Key('A'); },
       {"form keydown 65 s0", "keydown 65 s0", "form keyup 65 s0"}},
      {"a letter typed with its text",
       [](TInputDriver& i) {
         i.KeyDown('A');
         i.Text("a");
         i.KeyUp('A');
       },
       {"form keydown 65 s0", "keydown 65 s0", "char 97", "form keyup 65 s0"}},
      {"Shift and a digit",
       [](TInputDriver& i) { i.Key('1', ssShift); },
       {"form keydown 16 s1", "keydown 16 s1", "form keydown 49 s1", "keydown 49 s1",
        "form keyup 49 s1", "form keyup 16 s0"}},
      {"Ctrl+I types its control character",
       [](TInputDriver& i) { i.Key('I', ssCtrl); },
       {"form keydown 17 s4", "keydown 17 s4", "form keydown 73 s4", "keydown 73 s4", "char 9",
        "form keyup 73 s4", "form keyup 17 s0"}},
      {"Alt+P comes up as system keys",
       [](TInputDriver& i) { i.Key('P', ssAlt); },
       {"form keydown 18 s2", "keydown 18 s2", "form keydown 80 s2", "keydown 80 s2",
        "syskeyup 80 s2", "syskeyup 18 s0"}},
      {"a character typed with Alt is a system character",
       [](TInputDriver& i) {
         i.KeyDown(vkMenu);
         i.Text("p");
         i.KeyUp(vkMenu);
       },
       {"form keydown 18 s2", "keydown 18 s2", "syschar 112", "syskeyup 18 s0"}},
      {"F10 is a system key",
       [](TInputDriver& i) { i.Key(vkF10); },
       {"form keydown 121 s0", "keydown 121 s0", "syskeyup 121 s0"}},
      {"Enter, Backspace, Tab and Esc type their characters",
       [](TInputDriver& i) {
         i.Key(vkReturn);
         i.Key(vkBack);
         i.Key(vkTab);
         i.Key(vkEscape);
       },
       {"form keydown 13 s0", "keydown 13 s0", "char 13", "form keyup 13 s0", "form keydown 8 s0",
        "keydown 8 s0", "char 8", "form keyup 8 s0", "form keydown 9 s0", "keydown 9 s0", "char 9",
        "form keyup 9 s0", "form keydown 27 s0", "keydown 27 s0", "char 27", "form keyup 27 s0"}},
      {"Ctrl+Shift+Delete",
       [](TInputDriver& i) { i.Key(vkDelete, ssCtrl | ssShift); },
       {"form keydown 16 s1", "keydown 16 s1", "form keydown 17 s5", "keydown 17 s5",
        "form keydown 46 s5", "keydown 46 s5", "form keyup 46 s5", "form keyup 17 s1",
        "form keyup 16 s0"}},
      {"Thai text arrives as code page 874 bytes",
       [](TInputDriver& i) { i.Text("กฮ๙a"); },
       {"char 161", "char 206", "char 249", "char 97"}},
  };
  for (const Case& c : cases) {
    c.play(input);
    EXPECT_EQ(log.Take(), c.expected) << c.name;
  }
}

TEST_F(DisplayInput, FormMaySwallowAKeyBeforeTheSurface) {
  // Delete stops at the form, though its key up still arrives there with the full code. Home
  // follows to show that other keys pass through.
  log.zeroKey = vkDelete;
  input.Key(vkDelete);
  input.Key(vkHome);
  EXPECT_EQ(log.Take(), (TLines{"form keydown 46 s0", "form keyup 46 s0", "form keydown 36 s0",
                                "keydown 36 s0", "form keyup 36 s0"}));
}

TEST_F(DisplayInput, HeldKeysRepeatTheirEvents) {
  draw.InjectKey(vkBack, true);
  // The third argument marks a repeat, which raises the same three events as the first press.
  draw.InjectKey(vkBack, true, true);
  draw.InjectKey(vkBack, false);
  EXPECT_EQ(log.Take(), (TLines{"form keydown 8 s0", "keydown 8 s0", "char 8", "form keydown 8 s0",
                                "keydown 8 s0", "char 8", "form keyup 8 s0"}));
  EXPECT_EQ(draw.GetKeyState(vkBack), 0) << "a repeat is not a second key";
}

TEST_F(DisplayInput, KeyboardStateIsPolledByVirtualKey) {
  EXPECT_EQ(draw.GetKeyState(vkLeft), 0);
  input.KeyDown(vkLeft);
  // A key that is down reads as a negative value, as with the Windows call of the same name.
  EXPECT_LT(draw.GetKeyState(vkLeft), 0);
  EXPECT_EQ(draw.GetKeyState(vkRight), 0);
  input.KeyUp(vkLeft);
  EXPECT_EQ(draw.GetKeyState(vkLeft), 0);

  // Both Shift keys are one virtual key: it stays down until both are up.
  input.KeyDown(vkShift);
  input.KeyDown(vkShift);
  input.KeyUp(vkShift);
  EXPECT_LT(draw.GetKeyState(vkShift), 0);
  input.KeyUp(vkShift);
  EXPECT_EQ(draw.GetKeyState(vkShift), 0);
  // A surplus release must not push the count of held Shift keys below zero. It still reaches the
  // form, which is the last line expected below.
  input.KeyUp(vkShift);
  EXPECT_EQ(draw.GetKeyState(vkShift), 0);

  EXPECT_EQ(draw.GetKeyState(-1), 0);
  EXPECT_EQ(draw.GetKeyState(256), 0);
  // Codes 0 and 300 are not usable keys: they leave no line in the log, just as polling -1 or 256
  // above gives 0.
  draw.InjectKey(0, true);
  draw.InjectKey(300, true);
  EXPECT_EQ(log.Take(),
            (TLines{"form keydown 37 s0", "keydown 37 s0", "form keyup 37 s0", "form keydown 16 s1",
                    "keydown 16 s1", "form keydown 16 s1", "keydown 16 s1", "form keyup 16 s1",
                    "form keyup 16 s0", "form keyup 16 s0"}));
}

TEST_F(DisplayInput, LosingTheFocusReleasesEverything) {
  input.Move(4, 4);
  input.KeyDown(vkControl);
  input.Press();
  input.Focus(false);
  EXPECT_EQ(draw.GetKeyState(vkControl), 0);
  // Whatever the loss of focus itself logged is dropped unchecked; the test looks at the state
  // afterwards.
  log.Take();
  // Ctrl and the left button were never released by the driver, so s0 here shows that the display
  // let go of them itself.
  input.Move(5, 5);
  input.Release();
  EXPECT_EQ(log.Take(), (TLines{"move s0 5,5", "up 0 s0 5,5"})) << "no click after the focus went";
  input.Focus(true);
}

}  // namespace
