/*
 * Runs the army window as one form with four pages: SelectPage records the page and shows or hides
 * the child controls, and Refresh sets the main buttons by the player's post. Draw reads resources
 * and weapons straight from OrganManage, so changed numbers appear at the next drawing. Leaving
 * and dissolving go through a question before the request is sent. The army's emblem and the
 * emblem page's drawing share one preview surface, so a change of page has to redraw it.
 */
#include "social/army_form.h"

#include <algorithm>
#include <string>

#include "core/frame_globals.h"
#include "core/protocol.h"
#include "games/sport_manage.h"
#include "media/emblems.h"
#include "media/picture_store.h"
#include "platform/codepage.h"
#include "social/ally_list_form.h"
#include "social/army_list.h"
#include "social/army_weapon_bank.h"
#include "social/army_weapon_info.h"
#include "social/army_weapons.h"
#include "social/change_declare_form.h"
#include "social/city_manage.h"
#include "social/donate_form.h"
#include "social/icq_list.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/player/player.h"

TPx_ArmyForm* Px_ArmyForm = nullptr;

namespace {
constexpr uint16_t ArmyFormValueColour = 0x0841;
// The map where no army window opens.
constexpr uint16_t ArmyFormClosedMap = 10701;

void ArmyFormNotice(const char* text) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(text), 1200);
}

// The answer comes later through ok, so a handler that captures a form needs that form alive until
// then. Without the ask panel nothing is asked and ok is not called.
void ArmyFormAsk(const char* text, TPx_Event ok) {
  if (!Px_AskPanel) return;
  Px_AskPanel->SetSpeaker(Player, false);
  Px_AskPanel->Ask(cp874(text), true, std::move(ok), [] {});
}

void ArmyFormToggle(TPx_GrBasic* window) {
  if (window) window->Toggle();
}

uint32_t ArmyFormOwnId() {
  return Player ? uint32_t(Player->Id) : 0;
}
}  // namespace

void SetupDeclarationPanel(TPx_GrBasic& form, TPx_panel& panel, TPx_Memo& memo,
                           TPx_ScrollButton& bar, int32_t top) {
  panel.Setup("panel10", 16, top, 243, 208, true, 0, 0, 50, 50);
  panel.SetMargins(8, 8, 8, 8);
  panel.HoverStates = false;
  form.AddChild(&panel);
  memo.SetBounds(4, 4, panel.Width, panel.Height);
  memo.SetTextColor(65535);
  panel.AddChild(&memo);
  // The bar is a child of the form, beside the panel, so it has to be hidden separately, as
  // SelectPage does. The panel must be placed first, since the bar takes its edge and height from
  // it.
  bar.Setup("rail_H3", panel.GetRight(), panel.Top, 15, panel.Height - 2, true, 0, 0, 15, 50);
  bar.SetPicture("bar_H3", 0, 0, 15, 30);
  bar.SetEndSizes(10, 16);
  bar.CanFocus = false;
  form.AddChild(&bar);
  memo.SetScrollBar(&bar);
}

void SetMemoText(TPx_Memo& memo, const std::string& text) {
  memo.Clear();
  memo.Text = text;
  // Laid out after the text is set; the top line is then reset, so a new text starts at its first
  // line wherever the old one was scrolled.
  memo.Layout();
  memo.TopLine = 0;
}

TPx_ArmyForm::TPx_ArmyForm() {
  Name = "Px_ArmyForm";
  Setup("form_modulePlus", 510, 0, 290, 474, true, 0, 0, 200, 206);
  SetMargins(64, 70, 44, 14);
  PixelHitTest = false;
  Visible = false;
  TitlePicture = PictureNamed("icon_Army");
  for (int32_t i = 0; i < 7; ++i) {
    ResourceIcons[size_t(i)] = PictureNamed("icon_Resource" + std::to_string(i + 1));
    const int32_t h =
        PicDB && ResourceIcons[size_t(i)] >= 0 ? PicDB->GetHeight(ResourceIcons[size_t(i)]) : 0;
    // Centres the icon in a 32-pixel row: height 20 gives an offset of 6.
    ResourceIconOffsets[size_t(i)] = (32 - h) / 2;
  }
  ValueBox = PictureNamed("panel16");
  PreviewFrame = PictureNamed("Icon_PreviewFrame");

  SetupCloseButton(*this, CloseTopButton, "btn_Close_S", Width - 23, 5, 17, 17);
  SetupCloseButton(*this, CloseBottomButton, "btn_Close", (Width - 70) / 2, Height - 44, 70, 25);
  CloseBottomButton.SetHint("[ESC]");

  SetupDeclarationPanel(*this, DeclarationPanel, DeclarationMemo, DeclarationScroll, 142);
  DeclarationMemo.ReadOnly = true;
  DeclarationMemo.MaxLength = 200;

  for (int32_t i = 0; i < 6; ++i) {
    TPx_FixedButton& b = MainButtons[size_t(i)];
    SetupFixedButton(*this, b, "Btn_ArmyMain" + std::to_string(i + 1), 30 + 80 * (i % 3),
                     357 + 30 * (i / 3), 70, 25);
    b.OnLeftUp = [this, i] { MainButtonClick(i); };
  }
  SetupFixedButton(*this, DonateButton, "btn_Donate", 110, 361, 70, 25);
  DonateButton.OnLeftUp = [this] { DonateClick(); };
  DonateButton.SetVisible(false);
  for (int32_t k = 0; k < 22; ++k) {
    TPx_FixedButton& b = WeaponButtons[size_t(k)];
    // The 22 buttons share 11 places: k and k + 11 lie on the same spot, such as 3 and 14 at y
    // 160, so one half must be hidden while the other shows.
    SetupFixedButton(*this, b, "Btn_weapon" + std::to_string(k + 1), 40, 70 + 30 * (k % 11), 70,
                     25);
    b.OnLeftUp = [this, k] { WeaponButtonClick(k); };
    b.SetVisible(k < 11);
  }
  SetupFixedButton(*this, PrevWeaponPageButton, "Arrow_L2", CloseBottomButton.Left - 54,
                   CloseBottomButton.Top, 27, 19);
  PrevWeaponPageButton.OnLeftUp = [this] { PrevWeaponPage(); };
  SetupFixedButton(*this, NextWeaponPageButton, "Arrow_R2", CloseBottomButton.GetRight() + 27,
                   CloseBottomButton.Top, 27, 19);
  NextWeaponPageButton.OnLeftUp = [this] { NextWeaponPage(); };
  static constexpr std::array<const char*, 4> tabs = {"Btn_ArmyMail", "btn_Resource",
                                                      "btn_weaponry", "btn_ensign"};
  for (int32_t t = 0; t < 4; ++t) {
    TPx_FixedButton& b = TabButtons[size_t(t)];
    SetupFixedButton(*this, b, tabs[size_t(t)], 12 + 55 * t, 31, 55, 30);
    b.OnLeftDown = [this, t] { SelectPage(uint8_t(t)); };
  }
  SetupFixedButton(*this, WeaponBankButton, "btn_weaponBank", (Width - 70) / 2, 398, 70, 25);
  WeaponBankButton.OnLeftUp = [this] { WeaponBankClick(); };
  CreateEmblemPage();
  // The emblem palette is filled by the main window before the loader makes the windows.
  ClearEmblemEditor();
  RestoreSurfaces();
  SetTextColor(65535);
  // Comes last because it sets the visibility of the children made above and draws on the preview
  // surface.
  SelectPage(0);
}

// New surfaces are blank, so their pictures are drawn again from the emblem data and from Cells,
// which do not depend on a surface.
void TPx_ArmyForm::RestoreSurfaces() {
  PreviewSurface = std::make_unique<TDirectDrawSurface>();
  PreviewSurface->SetSize(24, 24);
  PreviewSurface->Fill(0);
  CreateThumbnails();
  if (Page == 0) DrawPreview();
  if (Page == 3) {
    BuildSampleList();
    RedrawThumbnails();
    UpdatePreview();
  }
}

void TPx_ArmyForm::DrawPreview() {
  if (!PreviewSurface || !Player || !OrganManage) return;
  const TEnsign* emblem = OrganManage->EmblemAt(Player->Emblem);
  if (!emblem) return;
  PreviewSurface->Fill(0);
  DrawEnsign(*emblem, PreviewSurface.get(), 0, 0);
}

void TPx_ArmyForm::SetTextColor(uint16_t Colour) {
  TPx_Form::SetTextColor(Colour);
  TextStyle = Colour == 65535 ? 2 : 0;
}

// On the closed map it returns before the base Show. Otherwise the window starts on page 0 and
// reads the sample files again, so files added while it was shut can appear.
void TPx_ArmyForm::Show() {
  if (Player && Player->MapNo == ArmyFormClosedMap) {
    ArmyFormNotice("สถานที่นี้ไม่สามารถใช้ความสามารถนี้ชั่วคราว");
    return;
  }
  TPx_Form::Show();
  SelectPage(0);
  DrawPreview();
  BuildSampleList();
  RedrawThumbnails();
  Refresh();
  CityText.clear();
  // An empty army name is not compared, because a city with an empty owner name would match it.
  // The text is built on opening, so a city that changes hands later shows after the next opening.
  if (CityManage && Player && !Player->OrganName.empty())
    for (int32_t c = 1; c <= 5; ++c)
      if (CityManage->Cities[size_t(c)].OwnerName == Player->OrganName)
        CityText += CityTable[size_t(c)].Name + std::string(" ");
  if (!CityText.empty()) CityText = cp874("เมือง:") + CityText;
}

void TPx_ArmyForm::Hide() {
  TPx_Form::Hide();
  // The sample strip starts at its first entry when the window opens again.
  FirstSample = 0;
}

void TPx_ArmyForm::Refresh() {
  // An emblem that came while the window is open shows at once; the emblem page's preview
  // shows the drawing.
  if (Page != 3) DrawPreview();
  if (OrganManage) {
    MemberCount = OrganManage->MemberIds().size();
    DissolveDate = OrganManage->DissolveDate;
  }
  if (Page != 0) return;
  // Sets a plain member's buttons first, with 3 (declaration) and 5 (dissolve) hidden. The holder
  // of post 1 then gets the declaration in place of leaving, and dissolve while a dissolve date is
  // set; the other posts keep the leave button.
  for (int32_t i = 0; i < 6; ++i) MainButtons[size_t(i)].SetVisible(i != 3 && i != 5);
  const uint32_t own = ArmyFormOwnId();
  if (!OrganManage || own == 0) return;
  const auto& posts = OrganManage->PostIds;
  if (posts[1] == own) {
    MainButtons[1].SetVisible(true);
    MainButtons[3].SetVisible(true);
    MainButtons[2].SetVisible(false);
    MainButtons[5].SetVisible(OrganManage->DissolveDate != 0.0);
  } else if (std::find(posts.begin() + 2, posts.end(), own) != posts.end()) {
    MainButtons[1].SetVisible(true);
    MainButtons[2].SetVisible(true);
    MainButtons[3].SetVisible(false);
    MainButtons[5].SetVisible(false);
  }
}

void TPx_ArmyForm::SetDeclaration(const std::string& text) {
  SetMemoText(DeclarationMemo, text);
}

void TPx_ArmyForm::ShowWeaponButtons() {
  const bool second = WeaponPage == 2;
  for (size_t k = 0; k < WeaponButtons.size(); ++k)
    WeaponButtons[k].SetVisible(Page == 2 && (k >= 11) == second);
}

void TPx_ArmyForm::SelectPage(uint8_t page) {
  for (size_t t = 0; t < TabButtons.size(); ++t) TabButtons[t].StayDown = t == page;
  // Set before the calls below, since ShowWeaponButtons and Refresh read Page.
  Page = page;
  ShowWeaponButtons();
  PrevWeaponPageButton.SetVisible(page == 2);
  NextWeaponPageButton.SetVisible(page == 2);
  DeclarationPanel.SetVisible(page == 0);
  DeclarationScroll.SetVisible(page == 0);
  DonateButton.SetVisible(page == 1);
  const uint32_t own = ArmyFormOwnId();
  // Index 0 of the posts is passed over. Id 0 means no player and must not match a post that holds
  // 0.
  const bool postHolder = OrganManage && own != 0 &&
                          std::find(OrganManage->PostIds.begin() + 1, OrganManage->PostIds.end(),
                                    own) != OrganManage->PostIds.end();
  WeaponBankButton.SetVisible(page == 2 && postHolder);
  ShowEmblemPage(page == 3);
  if (page <= 1) DrawPreview();
  if (page == 0) {
    Refresh();
  } else {
    for (TPx_FixedButton& b : MainButtons) b.SetVisible(false);
  }
}

void TPx_ArmyForm::MainButtonClick(int32_t index) {
  switch (index) {
    case 0:
      if (!Player || Player->ArmyLeaderId == 0 || !Vu_ICQList) return;
      Vu_ICQList->SetLayout(1);
      Vu_ICQList->SelectPage(1);
      return Vu_ICQList->Toggle();
    case 1:
      return ArmyFormToggle(Px_ArmyList);
    case 2:
      return ArmyFormAsk("ยืนยันต้องการออกจากกองทัพหรือไม่?", [this] { LeaveConfirmed(); });
    case 3:
      if (!Px_ChangeDeclareForm) return;
      // Placed by this window's present corner before it opens, so it follows a window that has
      // been moved.
      Px_ChangeDeclareForm->Left = Left;
      Px_ChangeDeclareForm->Top = Top + 76;
      return Px_ChangeDeclareForm->Toggle();
    case 4:
      return ArmyFormToggle(Px_AllyListForm);
    case 5:
      return ArmyFormAsk("ยืนยันต้องการสลายกองทัพหรือไม่?", [this] { DissolveConfirmed(); });
    default:
      return;
  }
}

void TPx_ArmyForm::LeaveConfirmed() {
  if (FConnect) FConnect->Send(39, 6);
}

void TPx_ArmyForm::DissolveConfirmed() {
  if (FConnect) FConnect->Send(39, 8);
}

void TPx_ArmyForm::DonateClick() {
  if (SportManage && SportManage->Kind != 0) return ArmyFormNotice("ขณะนี้งดใช้ Function นี้");
  if (OrganManage && Px_DonateForm) {
    const uint32_t own = ArmyFormOwnId();
    // Members are counted from 1, so the last valid index is size - 1. The count is taken as
    // 0..255 and then held to that index, so a larger count cannot read past the array.
    const int32_t count = std::min<int32_t>(uint8_t(OrganManage->ArmyMemberCount),
                                            int32_t(OrganManage->ArmyMembers.size()) - 1);
    for (int32_t i = 1; i <= count; ++i)
      if (own != 0 && OrganManage->ArmyMembers[size_t(i)].Id == own) {
        Px_DonateForm->CurrentMerit = OrganManage->ArmyMembers[size_t(i)].Merit;
        break;
      }
  }
  ArmyFormToggle(Px_DonateForm);
}

void TPx_ArmyForm::WeaponButtonClick(int32_t value) {
  // Buttons count from 0 and weapons from 1: button 21 shows weapon 22.
  if (Px_ArmyWeaponInfo) Px_ArmyWeaponInfo->ShowWeapon(value + 1);
}

void TPx_ArmyForm::WeaponBankClick() {
  ArmyFormToggle(Px_ArmyWeaponBank);
}

void TPx_ArmyForm::NextWeaponPage() {
  // Page 2 goes round to page 1. The buttons follow when Draw next calls ShowWeaponButtons.
  WeaponPage = WeaponPage + 1 > 2 ? 1 : WeaponPage + 1;
}

void TPx_ArmyForm::PrevWeaponPage() {
  WeaponPage = WeaponPage <= 1 ? 2 : WeaponPage - 1;
}

// Rows 0..3 come from Weapons and rows 4..10 from Store, both counted from 1. Page 1 reads Weapons
// 1..4 and Store 1..7, page 2 reads Weapons 5..8 and Store 8..14; row 5 on page 2 is Store 9.
// OrganManage must exist, which Draw checks before calling.
int32_t TPx_ArmyForm::WeaponValue(int32_t row) const {
  const THx_OrganManage& o = *OrganManage;
  const int32_t base = WeaponPage == 2 ? 4 : 0;
  const int32_t storeBase = WeaponPage == 2 ? 7 : 0;
  if (row < 4) return o.Weapons[size_t(base + row + 1)];
  return o.Store[size_t(storeBase + row - 3)];
}

void TPx_ArmyForm::Draw() {
  TPx_Form::Draw();
  const TPoint at = GetScreenPos();
  if (PicDB) PicDB->Draw(TitlePicture, at.X + 8, at.Y + 32, true);
  if (!OrganManage) return;
  const THx_OrganManage& o = *OrganManage;
  if (Page <= 1) {
    DrawArmyHeader(TArmyHeaderPlace{at.X + 20, at.X + 20, at.Y + 70, at.X + 140, 150}, TextStyle,
                   TextColor);
    if (PicDB) PicDB->Draw(PreviewFrame, at.X + 237, at.Y + 63, true);
    TDirectDrawSurface* back = BackSurface();
    // DrawPreview leaves the old picture when it finds no emblem, so the surface is not shown for
    // a player whose Emblem is -1.
    if (Player && Player->Emblem != -1 && back && PreviewSurface)
      back->Draw(at.X + 242, at.Y + 68, PreviewSurface.get(), true);
  }
  if (Page == 0 && !CityText.empty())
    DrawArmyText(at.X + 20, at.Y + 124, TextStyle, TextColor, 256, CityText);
  if (Page == 1)
    for (int32_t i = 0; i < 7; ++i) {
      if (PicDB) {
        PicDB->Draw(ResourceIcons[size_t(i)], at.X + 40,
                    at.Y + 134 + 32 * i + ResourceIconOffsets[size_t(i)], true);
        PicDB->Draw(ValueBox, at.X + 100, at.Y + 137 + 32 * i, true);
      }
      DrawArmyText(at.X + 102, at.Y + 140 + 32 * i, 0, ArmyFormValueColour, 200,
                   std::to_string(o.Resources[size_t(i + 1)]));
    }
  // Palette and frame are drawn here; the cells and the preview picture come from DrawEditor,
  // which Frame calls.
  if (Page == 3 && PicDB) {
    PicDB->Draw(PalettePicture, at.X + 140, at.Y + 372, true);
    PicDB->Draw(PreviewFrame, at.X + 237, at.Y + 63, true);
  }
  if (Page == 2) {
    ShowWeaponButtons();
    for (int32_t k = 0; k < 11; ++k) {
      if (PicDB) PicDB->Draw(ValueBox, at.X + 130, at.Y + 72 + 30 * k, true);
      DrawArmyText(at.X + 134, at.Y + 75 + 30 * k, 0, ArmyFormValueColour, 200,
                   std::to_string(WeaponValue(k)));
    }
  }
}
