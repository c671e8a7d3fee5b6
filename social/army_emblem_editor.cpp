// The emblem page of the army window: the editor's tools, its undo history, the preview, the
// sample strip and the sample files in the user folder.
#include <strings.h>
#include <algorithm>
#include <string>

#include "core/frame_globals.h"
#include "core/input_device.h"
#include "core/protocol.h"
#include "media/emblems.h"
#include "media/picture_store.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "social/army_form.h"
#include "social/organ_manage.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/player/player.h"

namespace {
// Positions are relative to the form's corner. The grid is 240 pixels of 10-pixel cells, so 24
// cells a side. Drawing and hit tests share these numbers, but GridFrame has its own in
// CreateEmblemPage and must be moved along with them.
constexpr int32_t EmblemGridX = 25, EmblemGridY = 125, EmblemCellSize = 10, EmblemGridSide = 240;
constexpr int32_t EmblemPaletteX = 140, EmblemPaletteY = 372;
constexpr int32_t EmblemPreviewX = 242, EmblemPreviewY = 68;
constexpr int32_t EmblemStripX = 56, EmblemStripY = 68, EmblemThumbPitch = 28;
// Twenty states keep UndoPos, an 8-bit index, within 0..19. The sample limit counts the army's own
// emblem too, leaving room for 24 files beside it.
constexpr size_t EmblemUndoDepth = 20, EmblemSampleLimit = 25;
constexpr uint32_t EmblemTipFill = 0xF98B3D, EmblemTipFrame = 0xFF0000;
constexpr uint32_t EmblemMarkColour = 0xFFFF;

struct EmblemToolButton {
  const char* Icon;
  const char* Hint;
};
// The order is the button order: 0..4 choose a tool through EmblemButtonTools, while SelectTool
// tests 5, 6 and 7 by number for undo, redo and clear. A reordered table needs both changed.
constexpr std::array<EmblemToolButton, 8> EmblemToolButtons = {{
    {"icon_pen", "วาดจุด"},
    {"icon_drawLine", "วาดเส้น"},
    {"icon_DrawRect", "วาดสี่เหลี่ยม"},
    {"icon_DrawCircle", "วาดกรอบกลม"},
    {"icon_fill", "เติมเต็ม"},
    {"icon_Undo", "ขีดก่อนหน้านี้"},
    {"icon_Redo", "ขีดต่อไป"},
    {"icon_Del", "ลบทั้งหมด"},
}};
// The tool each of the first five buttons chooses.
constexpr std::array<uint8_t, 5> EmblemButtonTools = {0, 2, 3, 4, 1};

// The right and bottom edges lie outside: with left 25 and width 240, x = 264 is inside and 265 is
// not, which keeps a grid cell index at 23 or less.
bool EmblemInside(int32_t x, int32_t y, int32_t left, int32_t top, int32_t width, int32_t height) {
  return x >= left && y >= top && x < left + width && y < top + height;
}

// The swatch of a colour inside the palette picture, size x size from its corner.
TRect EmblemSwatch(uint8_t colour, int32_t size) {
  // Eight swatches a row, 15 pixels apart: colour 10 is column 2, row 1, so its corner is 34, 19.
  // Callers choose the size: 14 for a press, 17 for the mark, 9 for a grid cell.
  const int32_t x = 4 + 15 * (colour % 8), y = 4 + 15 * (colour / 8);
  return Rect(x, y, x + size, y + size);
}

std::unique_ptr<TDirectDrawSurface> EmblemSurface() {
  auto s = std::make_unique<TDirectDrawSurface>();
  s->SetSize(EnsignSide, EnsignSide);
  s->Fill(0);
  return s;
}

void EmblemNotice(const char* text) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(text), 3000);
}

std::string EmblemUserFolder() {
  return AppPath + "user\\";
}

void SetupEmblemButton(TPx_GrBasic& parent, TPx_Button& button, const char* icon, const char* hint,
                       int32_t left, int32_t top, int32_t width, int32_t height) {
  button.Setup("btn_module1", left, top, width, height, true, 0, 0, 70, 25);
  button.SetMargins(10, 10, 10, 10);
  const int32_t index = PictureNamed(icon);
  const int32_t w = PicDB && index >= 0 ? PicDB->GetWidth(index) : 0;
  const int32_t h = PicDB && index >= 0 ? PicDB->GetHeight(index) : 0;
  button.SetIcon(icon, 0, 0, w, h, false);
  button.SetHint(cp874(hint));
  parent.AddChild(&button);
}
}  // namespace

void TPx_ArmyForm::CreateEmblemPage() {
  PalettePicture = PictureNamed("icon_Pallette");
  GridFrame.Setup("panel9", 21, 121, 247, 247, true, 0, 0, 50, 50);
  GridFrame.SetMargins(8, 8, 8, 8);
  GridFrame.HoverStates = false;
  AddChild(&GridFrame);
  SetupEmblemButton(*this, LoadButton, "icon_loadFile", "ใส่เข้า", 78, 98, 44, 20);
  LoadButton.OnLeftUp = [this] { LoadSamples(); };
  SetupEmblemButton(*this, SaveButton, "icon_SaveFile", "บันทึก", 128, 98, 44, 20);
  SaveButton.OnLeftUp = [this] { SaveSample(); };
  SetupEmblemButton(*this, UploadButton, "icon_UpLoad", "ส่งต่อ", 232, 98, 44, 20);
  UploadButton.OnLeftUp = [this] { UploadEmblem(); };
  for (int32_t i = 0; i < 8; ++i) {
    const EmblemToolButton& t = EmblemToolButtons[size_t(i)];
    // Two rows of four: button 5 is column 1, row 1, so it lies at 52, 397. The handler captures i
    // by value, since the loop variable is gone when the click comes.
    SetupEmblemButton(*this, ToolButtons[size_t(i)], t.Icon, t.Hint, 23 + 29 * (i % 4),
                      372 + 25 * (i / 4), 29, 25);
    ToolButtons[size_t(i)].OnLeftUp = [this, i] { SelectTool(i); };
  }
  SetupFixedButton(*this, PrevSampleButton, "Arrow_L2", 20, 70, 27, 19);
  PrevSampleButton.OnLeftUp = [this] { PrevSamples(); };
  SetupFixedButton(*this, NextSampleButton, "Arrow_R2", 200, 70, 27, 19);
  NextSampleButton.OnLeftUp = [this] { NextSamples(); };
  CreateThumbnails();
  ShowEmblemPage(false);
}

void TPx_ArmyForm::CreateThumbnails() {
  for (auto& s : ThumbnailSurfaces) s = EmblemSurface();
}

void TPx_ArmyForm::ShowEmblemPage(bool shown) {
  GridFrame.SetVisible(shown);
  LoadButton.SetVisible(shown);
  SaveButton.SetVisible(shown);
  // Uploading is offered to the holder of post 1. A missing player gives id 0, which must not
  // match a post that holds 0.
  const uint32_t own = Player ? uint32_t(Player->Id) : 0;
  UploadButton.SetVisible(shown && OrganManage && own != 0 && OrganManage->PostIds[1] == own);
  for (TPx_Button& b : ToolButtons) b.SetVisible(shown);
  PrevSampleButton.SetVisible(shown);
  NextSampleButton.SetVisible(shown);
  if (!shown) return;
  UpdatePreview();
  RedrawThumbnails();
}

// The blank grid goes in as the first history state, so the first recorded stroke can be undone to
// it.
void TPx_ArmyForm::ClearEmblemEditor() {
  Cells = BlankCells();
  UndoHistory.clear();
  UndoPos = 0;
  PushUndo(Cells);
  SelectTool(0);
  FirstSample = 0;
  ClearSamples();
}

// Appends a state and makes it current, dropping the oldest once there are 20. State must not
// refer to an element of UndoHistory, since the erase shifts the elements before the copy is
// taken.
void TPx_ArmyForm::PushUndo(const TEmblemCells& State) {
  if (UndoHistory.size() >= EmblemUndoDepth) UndoHistory.erase(UndoHistory.begin());
  UndoHistory.push_back(State);
  UndoPos = uint8_t(UndoHistory.size() - 1);
}

// UndoPos is the index of the current history state; index 0 has nothing before it. After one
// stroke on a fresh grid the history holds 2 states and UndoPos is 1: Undo shows state 0 and Redo
// shows state 1 again.
void TPx_ArmyForm::Undo() {
  if (UndoPos == 0 || UndoPos >= UndoHistory.size()) return;
  --UndoPos;
  Cells = UndoHistory[UndoPos];
  UpdatePreview();
}

void TPx_ArmyForm::Redo() {
  if (size_t(UndoPos) + 1 >= UndoHistory.size()) return;
  ++UndoPos;
  Cells = UndoHistory[UndoPos];
  UpdatePreview();
}

void TPx_ArmyForm::ClearGrid() {
  Cells = BlankCells();
  UpdatePreview();
}

void TPx_ArmyForm::SelectTool(int32_t button) {
  if (button >= 0 && button < int32_t(EmblemButtonTools.size())) {
    Tool = EmblemButtonTools[size_t(button)];
    for (size_t i = 0; i < EmblemButtonTools.size(); ++i)
      ToolButtons[i].StayDown = int32_t(i) == button;
    return;
  }
  if (button == 5) return Undo();
  if (button == 6) return Redo();
  if (button == 7) return ClearGrid();
}

void TPx_ArmyForm::FloodFill(int32_t x, int32_t y) {
  // An explicit stack in place of the recursion: the same cells in the same order, without
  // 576 nested calls.
  std::vector<TCellPoint> pending = {{x, y}};
  while (!pending.empty()) {
    const TCellPoint c = pending.back();
    pending.pop_back();
    if (c.X < 0 || c.Y < 0 || c.X >= EnsignSide || c.Y >= EnsignSide) continue;
    uint8_t& cell = Cells[size_t(EnsignSide * c.X + c.Y)];
    const uint8_t old = cell;
    // The cell is coloured before its neighbours are looked at, so it no longer equals old and the
    // loop comes to an end. A cell noted twice finds old equal to Colour the second time and adds
    // nothing; filling with the colour already there stops after one cell in the same way.
    cell = Colour;
    const TCellPoint around[4] = {{c.X + 1, c.Y}, {c.X, c.Y + 1}, {c.X - 1, c.Y}, {c.X, c.Y - 1}};
    // Filled in the reverse order of noting: above, left, below, right.
    for (const TCellPoint& n : around) {
      if (n.X < 0 || n.Y < 0 || n.X >= EnsignSide || n.Y >= EnsignSide) continue;
      const uint8_t v = Cells[size_t(EnsignSide * n.X + n.Y)];
      if (v == old && v != Colour) pending.push_back(n);
    }
  }
}

// Cells runs column by column: x 3, y 1 is index 24 * 3 + 1 = 73. Points off the grid are dropped
// here, so a shape may reach past the edge.
void TPx_ArmyForm::PaintCell(TCellPoint c, uint8_t colour) {
  if (c.X < 0 || c.Y < 0 || c.X >= EnsignSide || c.Y >= EnsignSide) return;
  Cells[size_t(EnsignSide * c.X + c.Y)] = colour;
}

// Gives the shape between the pressed cell and the current one, both for the picture during the
// stroke and for the final paint, so the two agree. A press without movement is its one cell; the
// X >= 0 test keeps an unset stroke from counting as one.
std::vector<TCellPoint> TPx_ArmyForm::StrokeCells() const {
  if (StrokeStart == StrokeEnd && StrokeStart.X >= 0) return {StrokeStart};
  switch (Tool) {
    case 2:
      return LineCells(StrokeStart, StrokeEnd);
    case 3:
      return RectCells(StrokeStart, StrokeEnd);
    case 4:
      return StrokeStart.X < 0 ? std::vector<TCellPoint>() : EllipseCells(StrokeStart, StrokeEnd);
    default:
      return {};
  }
}

// Blanks the surfaces too, because RedrawThumbnails skips slots past the last sample and would
// leave old pictures there.
void TPx_ArmyForm::ClearSamples() {
  Samples.clear();
  SampleNames.clear();
  for (auto& s : ThumbnailSurfaces)
    if (s) s->Fill(0);
}

void TPx_ArmyForm::AddSample(const TEnsign& Emblem) {
  if (Samples.size() >= EmblemSampleLimit) return;
  Samples.push_back(EmblemToCells(Emblem));
}

// Keeps SampleNames and Samples in step, since the strip and its tip use one index for both: the
// army's own emblem first when there is one, then the files, with sample255 last. Names past the
// limit have no sample, so DrawEditor tests both sizes.
void TPx_ArmyForm::BuildSampleList() {
  ClearSamples();
  const TEnsign* own = Player && OrganManage ? OrganManage->EmblemAt(Player->Emblem) : nullptr;
  if (own) {
    SampleNames.push_back(cp874("ตราของกลุ่มนี้"));
    AddSample(*own);
  }
  const std::string folder = EmblemUserFolder();
  if (!DirectoryExists(folder)) return;
  bool lastSample = false;
  for (const std::string& file : ListFiles(folder, "*.ens")) {
    const std::string name = file.substr(0, file.find('.'));
    if (strcasecmp(name.c_str(), "sample255") == 0)
      lastSample = true;
    else
      SampleNames.push_back(name);
  }
  if (lastSample) SampleNames.push_back("sample255");
  // With an own emblem, entry 0 is a caption and not a file name, and its sample is already added.
  for (size_t i = own ? 1 : 0; i < SampleNames.size(); ++i) {
    // A file that cannot be read is a blank sample in its place.
    TEnsign e;
    e.fill(0xFF);
    try {
      LoadEnsign(folder + SampleNames[i] + ".ens", e);
    } catch (const EFileError&) {
      e.fill(0xFF);
    }
    AddSample(e);
  }
}

void TPx_ArmyForm::RedrawThumbnails() {
  for (size_t k = 0; k < ThumbnailSurfaces.size(); ++k) {
    const size_t s = FirstSample + k;
    if (s >= Samples.size() || !ThumbnailSurfaces[k]) continue;
    ThumbnailSurfaces[k]->Fill(0);
    DrawEnsign(CellsToEmblem(Samples[s]), ThumbnailSurfaces[k].get(), 0, 0);
  }
}

void TPx_ArmyForm::ShowArmyEmblem() {
  DrawPreview();
}

void TPx_ArmyForm::UpdatePreview() {
  EditorEmblem = CellsToEmblem(Cells);
  if (!PreviewSurface) return;
  PreviewSurface->Fill(0);
  DrawEnsign(EditorEmblem, PreviewSurface.get(), 0, 0);
}

// The preview surface serves two pictures, the drawing on page 3 and the army's emblem elsewhere,
// so a new emblem must not replace the preview of a drawing.
void TPx_ArmyForm::ArmyEmblemChanged() {
  BuildSampleList();
  RedrawThumbnails();
  if (Page == 3)
    UpdatePreview();
  else
    ShowArmyEmblem();
}

void TPx_ArmyForm::PrevSamples() {
  if (FirstSample == 0) return;
  --FirstSample;
  RedrawThumbnails();
}

void TPx_ArmyForm::NextSamples() {
  // A step is allowed while a sample lies past the fifth slot: with 6 samples FirstSample goes
  // from 0 to 1 and stops. The empty test comes first because size() - 1 would wrap to a huge
  // number.
  if (Samples.empty() || Samples.size() - 1 < size_t(FirstSample) + 5) return;
  ++FirstSample;
  RedrawThumbnails();
}

void TPx_ArmyForm::LoadSamples() {
  BuildSampleList();
  RedrawThumbnails();
  EmblemNotice("ใส่เข้าตัวอย่างตรากลุ่ม");
}

void TPx_ArmyForm::SaveSample() {
  EditorEmblem = CellsToEmblem(Cells);
  ForceDirectories(EmblemUserFolder());
  // The name is fixed, so a later save replaces the former one; the folder has to exist before the
  // write.
  SaveEnsign(EmblemUserFolder() + "MySample.ens", EditorEmblem);
  BuildSampleList();
  RedrawThumbnails();
  EmblemNotice("บันทึกตัวอย่างตรากลุ่ม");
}

void TPx_ArmyForm::UploadEmblem() {
  EditorEmblem = CellsToEmblem(Cells);
  if (FConnect) FConnect->Send(39, 18);
  EmblemNotice("ส่งต่อตรากลุ่ม");
}

// Takes form coordinates and tests strip, palette and grid in that order. Sample and colour
// presses return before Drawing is set, so their release records no stroke.
void TPx_ArmyForm::EditorPress(int32_t x, int32_t y) {
  for (size_t k = 0; k < ThumbnailSurfaces.size(); ++k)
    if (FirstSample + k < Samples.size() &&
        EmblemInside(x, y, EmblemStripX + EmblemThumbPitch * int32_t(k), EmblemStripY, EnsignSide,
                     EnsignSide)) {
      // The drawing is recorded before the sample replaces it and the sample after, so Undo brings
      // the drawing back.
      PushUndo(Cells);
      Cells = Samples[FirstSample + k];
      PushUndo(Cells);
      return UpdatePreview();
    }
  for (uint8_t c = 0; c < 16; ++c) {
    const TRect s = EmblemSwatch(c, 14);
    if (EmblemInside(x, y, EmblemPaletteX + s.Left, EmblemPaletteY + s.Top, 14, 14)) {
      Colour = c;
      return;
    }
  }
  if (!EmblemInside(x, y, EmblemGridX, EmblemGridY, EmblemGridSide, EmblemGridSide)) return;
  // A press at 57, 138 gives cell 3, 1.
  const TCellPoint cell{(x - EmblemGridX) / EmblemCellSize, (y - EmblemGridY) / EmblemCellSize};
  if (Tool == 1) {
    // The fill is complete on the press; Drawing is still set below so that the release records it
    // in the history.
    FloodFill(cell.X, cell.Y);
    UpdatePreview();
  } else {
    StrokeStart = StrokeEnd = cell;
  }
  Drawing = 1;
}

// Shapes reach the grid here, while pen and fill have painted already. States beyond UndoPos are
// cut before the push, so a stroke made after Undo replaces what Redo would have shown.
void TPx_ArmyForm::EditorRelease() {
  if (Tool >= 2)
    for (const TCellPoint& c : StrokeCells()) PaintCell(c, Colour);
  if (size_t(UndoPos) + 1 < UndoHistory.size())
    UndoHistory.erase(UndoHistory.begin() + UndoPos + 1, UndoHistory.end());
  UpdatePreview();
  PushUndo(Cells);
  Drawing = 0;
  StrokeStart = StrokeEnd = TCellPoint{};
}

void TPx_ArmyForm::LeftDown(TShiftState Shift, int32_t X, int32_t Y) {
  TPx_Form::LeftDown(Shift, X, Y);
  if (!Visible || Page != 3) return;
  const TPoint at = GetScreenPos();
  EditorPress(X - at.X, Y - at.Y);
}

void TPx_ArmyForm::MouseMove(TShiftState Shift, int32_t X, int32_t Y) {
  if (Visible && Page == 3) {
    const TPoint at = GetScreenPos();
    const int32_t x = X - at.X, y = Y - at.Y;
    if (EmblemInside(x, y, EmblemGridX, EmblemGridY, EmblemGridSide, EmblemGridSide)) {
      // Cleared before the base class handles the move, because a press on the grid means drawing
      // and not moving the window.
      Dragging = false;
      if (Drawing == 1) {
        StrokeEnd = {(x - EmblemGridX) / EmblemCellSize, (y - EmblemGridY) / EmblemCellSize};
        if (Tool == 0) {
          // The pen joins the last cell to this one by a line, so a quick move that skips cells
          // leaves no gap; the end then becomes the next start.
          for (const TCellPoint& c : LineCells(StrokeStart, StrokeEnd)) PaintCell(c, Colour);
          StrokeStart = StrokeEnd;
          UpdatePreview();
        }
      }
    } else {
      // Leaving the grid ends the stroke unrecorded: a shape in progress is dropped.
      Drawing = 0;
      StrokeStart = StrokeEnd = TCellPoint{};
      if (EmblemInside(x, y, EmblemStripX - 4, EmblemStripY - 4, 140, 28) ||
          EmblemInside(x, y, EmblemPaletteX, EmblemPaletteY, 120, 30))
        Dragging = false;
    }
  }
  TPx_Form::MouseMove(Shift, X, Y);
}

void TPx_ArmyForm::LeftUp(TShiftState Shift, int32_t X, int32_t Y) {
  TPx_Form::LeftUp(Shift, X, Y);
  if (Visible && Page == 3 && Drawing == 1) EditorRelease();
}

void TPx_ArmyForm::Frame(TPx_HInputDevice* Device) {
  TPx_Form::Frame(Device);
  // The editor is drawn from here because its sample tip needs the mouse position in Device, which
  // Draw is not given.
  if (Visible && Page == 3) DrawEditor(Device);
}

void TPx_ArmyForm::DrawEditor(TPx_HInputDevice* Device) {
  const TPoint at = GetScreenPos();
  const TRect mark = EmblemSwatch(Colour, 17);
  OutlineBox(Rect(at.X + EmblemPaletteX + mark.Left - 1, at.Y + EmblemPaletteY + mark.Top - 1,
                  at.X + EmblemPaletteX + mark.Right - 1, at.Y + EmblemPaletteY + mark.Bottom - 1),
             EmblemMarkColour, 2);
  const auto drawCell = [&](TCellPoint c, uint8_t colour) {
    if (PicDB)
      PicDB->DrawRect(PalettePicture, at.X + EmblemGridX + EmblemCellSize * c.X,
                      at.Y + EmblemGridY + EmblemCellSize * c.Y, EmblemSwatch(colour, 9), false);
  };
  // Each cell is a 9-pixel piece of its swatch at a 10-pixel pitch, which leaves a one-pixel line
  // between cells.
  for (int32_t x = 0; x < EnsignSide; ++x)
    for (int32_t y = 0; y < EnsignSide; ++y) drawCell({x, y}, Cells[size_t(EnsignSide * x + y)]);
  TDirectDrawSurface* back = BackSurface();
  if (back && PreviewSurface)
    back->Draw(at.X + EmblemPreviewX, at.Y + EmblemPreviewY, PreviewSurface.get(), true);
  for (size_t k = 0; k < ThumbnailSurfaces.size(); ++k)
    if (back && ThumbnailSurfaces[k])
      back->Draw(at.X + EmblemStripX + EmblemThumbPitch * int32_t(k), at.Y + EmblemStripY,
                 ThumbnailSurfaces[k].get(), true);
  // A shape in progress is drawn over the grid without touching Cells, so dropping it takes no
  // repair.
  if (Drawing == 1 && Tool >= 2)
    for (const TCellPoint& c : StrokeCells())
      if (c.X >= 0 && c.Y >= 0 && c.X < EnsignSide && c.Y < EnsignSide) drawCell(c, Colour);
  if (!Device) return;
  for (size_t k = 0; k < ThumbnailSurfaces.size(); ++k) {
    const int32_t tx = at.X + EmblemStripX + EmblemThumbPitch * int32_t(k),
                  ty = at.Y + EmblemStripY;
    if (FirstSample + k < Samples.size() && FirstSample + k < SampleNames.size() &&
        EmblemInside(Device->MouseX, Device->MouseY, tx, ty, EnsignSide, EnsignSide)) {
      DrawTextTip(tx + 60, ty, SampleNames[FirstSample + k], EmblemTipFill, EmblemTipFrame);
      break;
    }
  }
}
