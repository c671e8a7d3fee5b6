#pragma once
// A private X server (Xvfb) for one test: started on a free display number,
// DISPLAY pointing at it while the session lives, stopped at the end.
#include <string>

class XServerSession {
 public:
  // With resets, the server starts anew each time its last client leaves,
  // as a bare Xvfb and some remote desktops do; the tests' servers do not.
  explicit XServerSession(int width = 1024, int height = 768, bool resets = false);
  ~XServerSession();
  XServerSession(const XServerSession&) = delete;
  XServerSession& operator=(const XServerSession&) = delete;

  bool Ok() const { return pid_ > 0 && !display_.empty(); }
  const std::string& Display() const { return display_; }

 private:
  int pid_ = -1;
  std::string display_;
  std::string oldDisplay_;
  bool hadDisplay_ = false;
};
