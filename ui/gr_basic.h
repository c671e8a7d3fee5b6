#pragma once
// TPx_GrBasic: the base of every widget and window drawn on the game
// surface. Until the window framework stands, a widget is its visible flag.
class TPx_GrBasic {
 public:
  TPx_GrBasic() = default;
  virtual ~TPx_GrBasic() = default;
  TPx_GrBasic(const TPx_GrBasic&) = delete;
  TPx_GrBasic& operator=(const TPx_GrBasic&) = delete;

  bool Visible = false;

  virtual void Show() { Visible = true; }
  virtual void Hide() { Visible = false; }
  virtual void Toggle() {
    if (Visible)
      Hide();
    else
      Show();
  }
  // The flag alone, without the Show or Hide step.
  void SetVisible(bool flag) { Visible = flag; }
};
