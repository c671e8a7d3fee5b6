#pragma once
// The army window (TPx_ArmyForm, global Px_ArmyForm), made by the start-up loader: the local
// player's army on four pages chosen by tabs — the information page (name, counts, founding
// date, declaration, held cities and six action buttons), the resources page, the siege-weapons
// page on two sub-pages and the emblem page.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"
#include "social/emblem_cells.h"
#include "social/organ_manage.h"
#include "ui/button.h"
#include "ui/form.h"
#include "ui/memo.h"
#include "ui/panel.h"
#include "ui/scroll_button.h"

// The framed memo of an army declaration at (16, top) of its window, 243 x 208, with its scroll
// bar at the frame's right edge.
void SetupDeclarationPanel(TPx_GrBasic& form, TPx_panel& panel, TPx_Memo& memo,
                           TPx_ScrollButton& bar, int32_t top);
// The memo's text replaced (carriage returns split lines), shown from its first line.
void SetMemoText(TPx_Memo& memo, const std::string& text);

// The frame around the emblem grid: only drawn, so that presses on the grid reach the window.
class TArmyGridFrame : public TPx_panel {
 public:
  bool HitTest(int32_t, int32_t) override { return false; }
};

class TPx_ArmyForm : public TPx_Form {
 public:
  TPx_ArmyForm();

  // Makes the emblem preview again after the display lost its surfaces and redraws it.
  void RestoreSurfaces();

  // The emblem editor of the emblem page: a 24 x 24 grid of palette colours drawn with a pen,
  // lines, rectangles, ellipses and a flood fill, undo 20 deep, a preview and a strip of
  // samples from the user folder.
  TEmblemCells Cells{};
  // Cells packed as an emblem: what the preview shows and request 39/18 uploads.
  TEnsign EditorEmblem{};
  std::vector<TEmblemCells> UndoHistory;  // oldest first, at most 20
  uint8_t UndoPos = 0;
  uint8_t Tool = 0;  // 0 pen, 1 fill, 2 line, 3 rectangle, 4 ellipse
  uint8_t Colour = 0;
  uint8_t Drawing = 0;  // 1 between a press on the grid and its release
  TCellPoint StrokeStart, StrokeEnd;
  std::vector<TEmblemCells> Samples;  // at most 25
  std::vector<std::string> SampleNames;
  uint8_t FirstSample = 0;
  std::array<std::unique_ptr<TDirectDrawSurface>, 5> ThumbnailSurfaces;
  int32_t PalettePicture = -1;
  TArmyGridFrame GridFrame;
  TPx_Button LoadButton, SaveButton, UploadButton;
  std::array<TPx_Button, 8> ToolButtons;
  TPx_FixedButton PrevSampleButton, NextSampleButton;

  // Every cell blank, one recorded state, the pen, no samples.
  void ClearEmblemEditor();
  void PushUndo(const TEmblemCells& State);
  void Undo();
  void Redo();
  void ClearGrid();
  void SelectTool(int32_t button);
  void FloodFill(int32_t x, int32_t y);
  void ClearSamples();
  void AddSample(const TEnsign& Emblem);
  void BuildSampleList();
  void RedrawThumbnails();
  void ShowArmyEmblem();
  void UpdatePreview();
  void PrevSamples();
  void NextSamples();
  void LoadSamples();
  void SaveSample();
  void UploadEmblem();
  // The army's emblem changed: the samples and the preview follow.
  void ArmyEmblemChanged();

  // What the window showed of the army at the last refresh.
  size_t MemberCount = 0;
  double DissolveDate = 0.0;

  uint8_t Page = 0;        // 0 information, 1 resources, 2 siege weapons, 3 emblem
  uint8_t WeaponPage = 1;  // 1 or 2
  uint8_t TextStyle = 0;
  std::string CityText;
  std::array<int32_t, 7> ResourceIcons{};
  std::array<int32_t, 7> ResourceIconOffsets{};
  int32_t ValueBox = -1;
  int32_t PreviewFrame = -1;
  std::array<TPx_FixedButton, 4> TabButtons;
  std::array<TPx_FixedButton, 6> MainButtons;
  std::array<TPx_FixedButton, 22> WeaponButtons;
  TPx_FixedButton DonateButton;
  TPx_FixedButton WeaponBankButton;
  TPx_FixedButton PrevWeaponPageButton;
  TPx_FixedButton NextWeaponPageButton;
  TPx_FixedButton CloseTopButton;
  TPx_FixedButton CloseBottomButton;
  TPx_panel DeclarationPanel;
  TPx_Memo DeclarationMemo;
  TPx_ScrollButton DeclarationScroll;
  // The army's emblem, 24 x 24, drawn in the preview frame on the information and resources
  // pages.
  std::unique_ptr<TDirectDrawSurface> PreviewSurface;

  void SetTextColor(uint16_t Colour) override;
  void Draw() override;
  void Frame(TPx_HInputDevice* Device) override;
  void Show() override;
  void Hide() override;
  void LeftDown(TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseMove(TShiftState Shift, int32_t X, int32_t Y) override;
  void LeftUp(TShiftState Shift, int32_t X, int32_t Y) override;

  // The six action buttons by the local player's post, on the information page only.
  void Refresh();
  // The declaration as the memo's content (carriage returns split lines), from its first line.
  void SetDeclaration(const std::string& text);
  void SelectPage(uint8_t page);
  void MainButtonClick(int32_t index);
  void DonateClick();
  void WeaponButtonClick(int32_t value);
  void WeaponBankClick();
  void PrevWeaponPage();
  void NextWeaponPage();
  void LeaveConfirmed();
  void DissolveConfirmed();

 private:
  void CreateEmblemPage();
  // The five thumbnails again, black.
  void CreateThumbnails();
  void ShowEmblemPage(bool shown);
  void PaintCell(TCellPoint c, uint8_t colour);
  // The shape of the chosen tool between the stroke's cells.
  std::vector<TCellPoint> StrokeCells() const;
  void EditorPress(int32_t x, int32_t y);
  void EditorRelease();
  void DrawEditor(TPx_HInputDevice* Device);
  void ShowWeaponButtons();
  // The local player's army emblem into the preview surface.
  void DrawPreview();
  // The value of row k of the current weapon sub-page.
  int32_t WeaponValue(int32_t row) const;
};

extern TPx_ArmyForm* Px_ArmyForm;
