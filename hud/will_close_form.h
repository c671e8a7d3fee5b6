#pragma once
// TKo_WillCloseForm1: the exit and disconnection dialog (made by the start-up
// loader). It shows one line on why the connection ended and the buttons
// that fit it: back to the server list, the updater, or leaving the game.
// The connection layer and the dispatcher fill it and pick its buttons.
#include <string>

#include "ui/button.h"
#include "ui/editor.h"
#include "ui/form.h"

class TKo_WillCloseForm1 : public TPx_Form {
 public:
  TKo_WillCloseForm1();

  // Children in the order they are made: the editor first, the stop button
  // last. The back and fix buttons share one place.
  TPx_Editor TextEditor;
  TPx_Button BackButton;
  TPx_Button FixButton;
  TPx_Button ExitButton;
  TPx_Button EndButton;

  // Empties the message and the disconnect text the connection record
  // keeps, so that the next disconnection starts from its default text.
  void Hide() override;

  // Shows the text with the way back and the way out. The fix button goes,
  // since it stands where the back button does; the stop button keeps its
  // state.
  void ShowBackExit(const std::string& text);

  // Back to the server list, the game state torn down.
  void BackClick();
  // The exit and the stop button: the program ends.
  void ExitClick();
  // Starts the updater of the program folder, asks every other running
  // client to close, and ends this one.
  void FixClick();
};

extern TKo_WillCloseForm1* Ko_WillCloseForm1;
