/*
 * Exercises the window registry through simulated input: stacking order, activation, modal
 * blocking, focus, wheel and cursor routing, and removal. The Forms vector is the order of
 * drawing, so its back element is the top window and wins the hit test where windows overlap. A
 * frame or a press updates the device's FStopObject and FFocusedObject, and the tests read these
 * to see which component took the pointer and the keys.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/virtual_keys.h"
#include "tests/ui/ui_fixture.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "ui/form.h"

namespace ui_test {
namespace {

class Registry : public UiTest {
 protected:
  // A visible registered window of 40 x 40 at (x, y); build makes its
  // widgets before it is registered, as windows do in their constructors.
  TPx_FixedForm* Window(int32_t x, int32_t y,
                        const std::function<void(TPx_FixedForm*)>& build = {}) {
    auto* f = new TPx_FixedForm;
    f->Setup("solid", x, y, 40, 40);
    if (build) build(f);
    Reg().Add(f);
    f->Show();
    return f;
  }
};

TEST_F(Registry, AddRegistersWithoutShowingAndHandsTheTextColour) {
  Reg().DefaultTextColor = 0x1234;
  auto* f = new TPx_FixedForm;
  // The button is made as a child before Add, so the handler check covers the whole tree and not
  // just the window itself.
  auto* b = new TPx_FixedButton(f);
  Reg().Add(f);
  EXPECT_FALSE(f->Visible);
  EXPECT_EQ(f->TextColor, 0x1234);
  EXPECT_EQ(f->Handler, &Reg());
  EXPECT_EQ(b->Handler, &Reg());
  EXPECT_EQ(Reg().FormCount, 1);
}

TEST_F(Registry, TheLaterWindowIsOnTopAndAPressBringsTheLowerUp) {
  TPx_FixedForm* lower = Window(100, 100);
  TPx_FixedForm* upper = Window(120, 120);
  // The windows cover 100 to 139 and 120 to 159 on both axes, so (130, 130) lies in both and (105,
  // 105) only in the lower one.
  FrameAt(130, 130);
  EXPECT_EQ(Dev().FStopObject, upper) << "the later window takes the overlap";
  EXPECT_EQ(Px(130, 130), P(0xC08040));
  Press(105, 105);
  EXPECT_EQ(Reg().Forms.back(), lower);
  EXPECT_EQ(Reg().ActiveForm, lower);
  FrameAt(130, 130);
  EXPECT_EQ(Dev().FStopObject, lower) << "now drawn last, it takes the overlap";
}

TEST_F(Registry, HidingTheTopActivatesTheNextVisibleHidingALowerChangesNothing) {
  TPx_FixedForm* a = Window(0, 100);
  TPx_FixedForm* b = Window(100, 100);
  TPx_FixedForm* c = Window(200, 100);
  TPx_FixedForm* d = Window(300, 100);
  c->Hide();  // not the top: no change in the order
  EXPECT_EQ(Reg().Forms, (std::vector<TPx_Component*>{a, b, c, d}));
  EXPECT_EQ(Reg().ActiveForm, d);
  // Hiding the top window has to skip c, which is still in the list but hidden, and move b to the
  // back as the new top.
  d->Hide();
  EXPECT_EQ(Reg().ActiveForm, b) << "the highest remaining visible window";
  EXPECT_EQ(Reg().Forms.back(), b);
}

TEST_F(Registry, AModalFormBlocksPressesOnOtherWindows) {
  TPx_FixedButton* button = nullptr;
  Window(100, 100, [&](TPx_FixedForm* f) {
    button = new TPx_FixedButton(f);
    button->Setup("strip", 5, 5, 30, 20, true, 0, 0, 30, 20);
  });
  int fired = 0;
  button->OnLeftUp = [&] { ++fired; };
  TPx_FixedForm* modal = Window(300, 300);
  // A modal form stops presses elsewhere but not the hit test. The blocked button must neither
  // look pressed, nor fire on release, nor raise its window.
  Reg().SetModalForm(true, modal);
  Press(110, 110);
  EXPECT_FALSE(button->Pressed);
  EXPECT_NE(button->ButtonState, 2);
  EXPECT_EQ(Reg().Forms.back(), modal) << "the other window is not activated";
  Release(110, 110);
  EXPECT_EQ(fired, 0);
  FrameAt(110, 110);
  EXPECT_EQ(Dev().FStopObject, button) << "blocked windows are still hit-tested";
  Reg().SetModalForm(false, nullptr);
  Press(110, 110);
  Release(110, 110);
  EXPECT_EQ(fired, 1);
}

// Modal mode differs from a modal form: windows without ShowInModalMode are left out of both
// drawing and hit-testing while it is on, though they stay registered and return when it ends.
TEST_F(Registry, ModalModeRunsOnlyTheWindowsThatAskForIt) {
  TPx_FixedForm* plain = Window(100, 100);
  TPx_FixedForm* kept = Window(300, 100);
  kept->ShowInModalMode = true;
  Reg().SetModalMode(true);
  FrameAt(110, 110);
  EXPECT_EQ(Dev().FStopObject, nullptr);
  EXPECT_EQ(Px(110, 110), 0) << "not drawn";
  FrameAt(310, 110);
  EXPECT_EQ(Dev().FStopObject, kept);
  Reg().SetModalMode(false);
  FrameAt(110, 110);
  EXPECT_EQ(Dev().FStopObject, plain);
}

TEST_F(Registry, EscClosesOnlyTheTopClosableWindow) {
  TPx_FixedForm* a = Window(0, 0);
  TPx_FixedForm* b = Window(100, 0);
  TPx_FixedForm* c = Window(200, 0);
  Reg().CloseTop();
  EXPECT_TRUE(a->Visible);
  EXPECT_TRUE(b->Visible);
  EXPECT_FALSE(c->Visible);
  // Showing c again puts it back on top, so the next CloseTop meets it first and has to pass over
  // it to reach b.
  c->Show();
  c->EscCloses = false;
  Reg().CloseTop();
  EXPECT_TRUE(c->Visible) << "skipped";
  EXPECT_FALSE(b->Visible) << "the next closable one below";
  EXPECT_TRUE(a->Visible);
  // Now b is hidden and the two visible windows both refuse, so CloseTop must end without closing
  // anything.
  a->EscCloses = false;
  Reg().CloseTop();
  EXPECT_TRUE(a->Visible);
  EXPECT_TRUE(c->Visible);
}

TEST_F(Registry, APressOnEmptyGroundClearsTheFocus) {
  TPx_FixedForm* f = Window(100, 100);
  auto* editor = new TPx_Editor(f);
  editor->Setup("", 5, 5, 30, 10);
  Press(110, 110);
  ASSERT_EQ(Dev().FFocusedObject, editor);
  input.Text("a");
  EXPECT_EQ(editor->Text, "a");
  Release(110, 110);
  // The point lies outside the window's 100 to 139 square. The focus goes with the press, so the
  // text typed next must not reach the editor.
  Press(500, 500);
  EXPECT_EQ(Dev().FFocusedObject, nullptr);
  input.Text("b");
  EXPECT_EQ(editor->Text, "a");
}

TEST_F(Registry, TheWheelGoesToTheFocusedWidgetNotTheOneUnderTheMouse) {
  TPx_FixedForm* listWindow = Window(100, 100);
  auto* list = new TPx_Component(listWindow);
  // The list fills its 40 x 40 window, so the press lands on it and gives it the focus instead of
  // the window.
  list->Setup("", 0, 0, 40, 40);
  TPx_FixedForm* other = Window(300, 100);
  int listWheel = 0, otherWheel = 0;
  list->OnWheelDown = [&] { ++listWheel; };
  other->OnWheelDown = [&] { ++otherWheel; };
  Press(110, 110);
  Release(110, 110);
  ASSERT_EQ(Dev().FFocusedObject, list);
  MoveTo(310, 110);
  input.Wheel(-1);
  EXPECT_EQ(listWheel, 1);
  EXPECT_EQ(otherWheel, 0);
}

TEST_F(Registry, RemovingTheWindowUnderTheMouseLeavesNoReferenceIntoItsTree) {
  TPx_FixedButton* button = nullptr;
  TPx_FixedForm* f = Window(100, 100, [&](TPx_FixedForm* w) {
    button = new TPx_FixedButton(w);
    button->Setup("strip", 5, 5, 30, 20, true, 0, 0, 30, 20);
  });
  Press(110, 110);
  ASSERT_EQ(Dev().FStopObject, button);
  ASSERT_EQ(Dev().FFocusedObject, button);
  // Set by hand so that the hovered, focused and dragged references all point into the tree about
  // to be removed.
  Dev().DragObject = button;
  // Remove only takes the window out and clears the references to its tree. It does not free it:
  // the button is still read below, and the test deletes the window itself.
  Reg().Remove(f);
  EXPECT_EQ(Dev().FStopObject, nullptr);
  EXPECT_EQ(Dev().FFocusedObject, nullptr);
  EXPECT_EQ(Dev().DragObject, nullptr);
  EXPECT_EQ(button->Handler, nullptr);
  EXPECT_EQ(Reg().FormCount, 0);
  EXPECT_EQ(Reg().ActiveForm, nullptr);
  delete f;
  // Under the address sanitizer any stale reference would be reported here.
  input.Move(111, 111);
  input.Release();
  input.Key(vkReturn);
  FrameAt(111, 111);
  EXPECT_EQ(Dev().FStopObject, nullptr);
}

TEST_F(Registry, TheCursorFollowsTheWidgetUnderTheMouse) {
  TPx_FixedForm* f = Window(100, 100);
  auto* button = new TPx_FixedButton(f);
  button->Setup("strip", 5, 5, 30, 20, true, 0, 0, 30, 20);
  MouseInfo->SetWorldCursor(7);
  FrameAt(110, 110);
  EXPECT_EQ(MouseInfo->UIMode, 1);
  EXPECT_EQ(MouseInfo->UICursor, 2) << "components show kind 2";
  // The button starts 5 pixels in, at 105, so (101, 101) is bare window.
  FrameAt(101, 101);
  EXPECT_EQ(MouseInfo->UICursor, 0) << "windows show kind 0";
  FrameAt(600, 500);
  EXPECT_EQ(MouseInfo->UIMode, 0);
  EXPECT_EQ(MouseInfo->WorldCursor, 7) << "-1 keeps the world kind";
}

TEST_F(Registry, MoveFormAndHideAll) {
  TPx_FixedForm* a = Window(0, 0);
  TPx_FixedForm* b = Window(100, 0);
  // Index 0 is the bottom of the stack, so b is now drawn first.
  Reg().MoveForm(b, 0);
  EXPECT_EQ(Reg().Forms, (std::vector<TPx_Component*>{b, a}));
  Reg().HideAll();
  EXPECT_FALSE(a->Visible);
  EXPECT_FALSE(b->Visible);
  // Unlike Hide on the top window, HideAll leaves ActiveForm alone, even though that window is now
  // hidden.
  EXPECT_EQ(Reg().ActiveForm, b) << "no activation changes";
}

TEST_F(Registry, AutoFocusPutsTheFocusIntoTheActiveWindow) {
  TPx_FixedForm* f = Window(0, 0);
  auto* hidden = new TPx_Component(f);
  hidden->SetVisible(false);
  auto* second = new TPx_Component(f);
  Reg().SetAutoFocus(true);
  EXPECT_EQ(Dev().FFocusedObject, second);
  EXPECT_EQ(Dev().FStopObject, second);
  // The index counts hidden children too: the hidden component is 0, so the one that gets the
  // focus is 1.
  EXPECT_EQ(f->FocusIndex, 1);
}

}  // namespace
}  // namespace ui_test
