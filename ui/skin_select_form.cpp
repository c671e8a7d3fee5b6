#include "ui/skin_select_form.h"

#include <cctype>

#include "media/picture_store.h"
#include "platform/files.h"
#include "platform/string_list.h"
#include "ui/button.h"
#include "ui/select_text.h"
#include "ui/ui_handler.h"

TPx_SkinSelectForm* Px_SkinSelectForm = nullptr;

namespace {

constexpr uint16_t NoColourLine = 65535;

TPx_FixedButton* CloseButtonOf(TPx_SkinSelectForm* form) {
  auto* button = new TPx_FixedButton(form);
  button->OnLeftUp = [form] { form->Hide(); };
  button->CanFocus = false;
  button->ReleaseSound = true;
  return button;
}

}  // namespace

uint16_t SkinColourOfLine(const std::string& Line) {
  size_t at = 0;
  while (at < Line.size() && (Line[at] == ' ' || Line[at] == '\t')) ++at;
  bool negative = false;
  if (at < Line.size() && (Line[at] == '+' || Line[at] == '-')) negative = Line[at++] == '-';
  if (at == Line.size() || !std::isdigit(static_cast<unsigned char>(Line[at]))) return NoColourLine;
  // Only the low 16 bits count, so the number is taken modulo 65536 as it
  // is read: a number too long for any integer still gives its low bits.
  uint16_t value = 0;
  for (; at < Line.size() && std::isdigit(static_cast<unsigned char>(Line[at])); ++at)
    value = uint16_t(value * 10u + uint16_t(Line[at] - '0'));
  return negative ? uint16_t(0u - value) : value;
}

TPx_SkinSelectForm::TPx_SkinSelectForm() {
  Name = "SkinSelectForm";
  PixelHitTest = false;
  CurrentSkin = 0;
  SkinIcon = PicDB ? PicDB->GetIndex("icon_Skin") : -1;
  ListPanel = new TPx_panel(this);
  ListPanel->HoverStates = false;
  SkinList = new TPx_SelectText(ListPanel);
  SkinList->OnClickSelect = [this](int32_t Index) { SelectSkin(Index); };
  CloseSmallButton = CloseButtonOf(this);
  CloseButton = CloseButtonOf(this);
  CloseButton->SetHint("[ESC]");
}

void TPx_SkinSelectForm::LoadSkinList(const std::string& Path) {
  std::string text;
  if (!FileExists(Path) || !ReadWholeFile(Path, text)) return;
  TStringList lines;
  lines.SetText(text);
  // A last record cut short has an empty folder line and is dropped.
  const auto line = [&lines](size_t i) {
    return i < lines.Strings.size() ? lines.Strings[i] : std::string();
  };
  for (size_t at = 0; at < lines.Strings.size(); at += 3) {
    const std::string name = line(at);
    const uint16_t colour = SkinColourOfLine(line(at + 1));
    // The folder line names a folder of the program folder; one that
    // points elsewhere is refused like a missing one.
    const std::string folder = ContainedPath(line(at + 2));
    // The list shows no empty line, and the three lists must stay parallel.
    if (name.empty() || folder.empty() || !DirectoryExists(folder)) continue;
    SkinList->Add(name);
    SkinColours.push_back(colour);
    SkinFolders.push_back(folder);
  }
}

void TPx_SkinSelectForm::SetSkin(int32_t Index) {
  if (PicDB) PicDB->SkinFolder = SkinFolders[size_t(Index)];
  if (Px_UIHandler) Px_UIHandler->SetTextColor(SkinColours[size_t(Index)]);
}

void TPx_SkinSelectForm::SelectSkin(int32_t Index) {
  if (!Listed(Index)) return;
  SetSkin(Index);
  if (Index == CurrentSkin) return;
  if (PicDB) PicDB->LoadBitmapFolder(SkinFolders[size_t(Index)], 0);
  CurrentSkin = Index;
}

void TPx_SkinSelectForm::ApplySkin(int32_t Index) {
  if (!Listed(Index)) return;
  SetSkin(Index);
  CurrentSkin = Index;
}

void TPx_SkinSelectForm::BuildLayout() {
  Setup("form_module", 100, 30, 228, 250, true, 0, 0, 200, 180);
  SetMargins(64, 38, 44, 14);
  ListPanel->Setup("panel10", 20, 42, 188, 156, true, 0, 0, 50, 50);
  ListPanel->SetMargins(7, 7, 7, 7);
  SkinList->SetBounds(5, 6, 178, 146);
  CloseSmallButton->Setup("btn_close_s", Width - 23, 5, 17, 17, true, 0, 0, 17, 17);
  CloseButton->Setup("btn_Close", (Width - 70) / 2, Height - 42, 70, 25, true, 0, 0, 70, 25);
}

void TPx_SkinSelectForm::Draw() {
  TPx_Form::Draw();
  if (SkinIcon != -1 && PicDB) PicDB->Draw(SkinIcon, Left + 10, Top + 7, true, 0);
}
