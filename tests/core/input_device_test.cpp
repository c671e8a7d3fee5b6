/*
 * Checks how TPx_HInputDevice routes mouse and keyboard events, without a window. The tests set
 * its targets by hand: FStopObject for the widget under the mouse, FFocusedObject for the keyboard
 * and DragObject for a dragged item. The recorders append to one shared string, so a single
 * comparison proves both who was called and in which order.
 */
#include "core/input_device.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/kit/swallowed_check.h"
#include "ui/component.h"
#include "ui/drag_item.h"
#include "ui/editor.h"

namespace {

// A widget that writes down what reached it.
class TRecorder : public TPx_Component {
 public:
  // The log is held by reference, so the string must be declared before the recorder and outlive
  // it.
  explicit TRecorder(std::string& log, const char* name, TPx_GrBasic* parent = nullptr)
      : TPx_Component(parent), log_(log), name_(name) {}
  void Activate(bool on) override { log_ += name_ + (on ? ".activate1 " : ".activate0 "); }
  void LeftDown(TShiftState, int32_t, int32_t) override { log_ += name_ + ".ldown "; }
  void LeftUp(TShiftState, int32_t, int32_t) override { log_ += name_ + ".lup "; }
  void RightDown(TShiftState, int32_t, int32_t) override { log_ += name_ + ".rdown "; }
  void RightUp(TShiftState, int32_t, int32_t) override { log_ += name_ + ".rup "; }
  void MouseMove(TShiftState, int32_t x, int32_t) override {
    log_ += name_ + ".move ";
    // Thrown after the entry is written, so the log still shows that the move arrived.
    if (x == 666) throw std::runtime_error("bad move");
  }
  void DoClick() override { log_ += name_ + ".click "; }
  void DblClick() override { log_ += name_ + ".dbl "; }
  void KeyDown(uint16_t& key, TShiftState) override {
    log_ += name_ + ".key" + std::to_string(key) + " ";
  }

 private:
  std::string& log_;
  std::string name_;
};

class TDragRecorder : public TPx_DragItem {
 public:
  explicit TDragRecorder(std::string& log) : log_(log) {}
  void LeftUp(TShiftState, int32_t, int32_t) override { log_ += "drag.drop "; }
  void MouseMove(TShiftState, int32_t, int32_t) override { log_ += "drag.move "; }

 private:
  std::string& log_;
};

// The press calls Activate(false) before LeftDown and moves the focus to the widget. A right press
// reaches the widget without the deactivation, and a middle press returns false and reaches
// nothing.
TEST(InputDevice, ALeftPressDeactivatesThenPressesAndTakesTheFocus) {
  std::string log;
  TPx_HInputDevice device;
  TRecorder w(log, "w");
  device.FStopObject = &w;
  EXPECT_TRUE(device.MouseDown(mbLeft, 0, 1, 2));
  EXPECT_EQ(log, "w.activate0 w.ldown ");
  EXPECT_EQ(device.FFocusedObject, &w);
  log.clear();
  EXPECT_TRUE(device.MouseDown(mbRight, 0, 1, 2));
  EXPECT_EQ(log, "w.rdown ");
  log.clear();
  EXPECT_FALSE(device.MouseDown(mbMiddle, 0, 1, 2));
  EXPECT_EQ(log, "");
}

// The result tells whether a widget was under the mouse, not whether it reacted. The focus is null
// after both presses.
TEST(InputDevice, APlainWidgetTakesALeftPressWithoutHearingIt) {
  TPx_HInputDevice device;
  TPx_DragItem item;
  device.FStopObject = &item;
  EXPECT_TRUE(device.MouseDown(mbLeft, 0, 0, 0));
  device.FStopObject = nullptr;
  EXPECT_FALSE(device.MouseDown(mbLeft, 0, 0, 0));
  EXPECT_EQ(device.FFocusedObject, nullptr);
}

// A left release calls the dragged item before the widget under the mouse; the right release goes
// to the widget alone.
TEST(InputDevice, TheLeftReleaseDropsTheDraggedItemFirst) {
  std::string log;
  TPx_HInputDevice device;
  TRecorder w(log, "w");
  TDragRecorder drag(log);
  device.FStopObject = &w;
  device.DragObject = &drag;
  device.MouseUp(mbLeft, 0, 0, 0);
  EXPECT_EQ(log, "drag.drop w.lup ");
  log.clear();
  device.MouseUp(mbRight, 0, 0, 0);
  EXPECT_EQ(log, "w.rup ");
  log.clear();
  device.MouseUp(mbMiddle, 0, 0, 0);
  EXPECT_EQ(log, "");
}

// The item hears moves only once Dragging is set, even though DragObject is assigned from the
// start. The x of 666 makes the widget throw once; the position must be stored all the same and
// the exception must not leave MouseMove.
TEST(InputDevice, MovesStoreThePositionReachTheDragWhileDraggingAndSwallowErrors) {
  ExpectSwallowed thrown("bad move", 1);
  std::string log;
  TPx_HInputDevice device;
  TRecorder w(log, "w");
  TDragRecorder drag(log);
  device.FStopObject = &w;
  device.DragObject = &drag;
  device.MouseMove(0, 10, 20);
  EXPECT_EQ(device.GetMousePoint(), (TPoint{10, 20}));
  EXPECT_EQ(log, "w.move ");
  drag.Dragging = true;
  log.clear();
  device.MouseMove(0, 666, 20);
  EXPECT_EQ(log, "drag.move w.move ");
  EXPECT_EQ(device.MouseX, 666);
}

TEST(InputDevice, KeysGoToTheFocusClicksToTheWidgetUnderTheMouse) {
  std::string log;
  TPx_HInputDevice device;
  TRecorder focused(log, "f"), under(log, "u");
  device.FFocusedObject = &focused;
  device.FStopObject = &under;
  uint16_t key = 65;
  device.KeyDown(key, 0);
  device.Click();
  device.DblClick();
  EXPECT_EQ(log, "f.key65 u.click u.dbl ");
  // SetFocus also replaces the widget under the mouse, so a following click would go to the
  // focused one.
  device.SetFocus(&focused);
  EXPECT_EQ(device.FStopObject, &focused);
}

TEST(InputDevice, TypedCharactersReachOnlyAFocusedEditor) {
  TPx_HInputDevice device;
  TPx_Editor editor;
  TPx_Component other;
  device.FFocusedObject = &other;
  device.KeyPress('x');
  device.FFocusedObject = &editor;
  device.KeyPress('y');
  EXPECT_EQ(editor.Text, "y");
}

// The references point one and two levels below the root, so a check of direct children alone
// would miss the grandchild. The item outside the tree has to stay.
TEST(InputDevice, ForgetTreeDropsReferencesIntoTheTreeOnly) {
  TPx_HInputDevice device;
  TPx_Component root, other;
  auto* child = new TPx_Component(&root);
  auto* grandChild = new TPx_Component(child);
  device.FStopObject = grandChild;
  device.FFocusedObject = child;
  device.DragObject = &other;
  device.ForgetTree(&root);
  EXPECT_EQ(device.FStopObject, nullptr);
  EXPECT_EQ(device.FFocusedObject, nullptr);
  EXPECT_EQ(device.DragObject, &other);
}

}  // namespace
