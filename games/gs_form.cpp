#include "games/gs_form.h"

#include <algorithm>

#include "core/body_reader.h"
#include "core/frame_globals.h"
#include "core/protocol.h"
#include "core/time_helpers.h"
#include "items/equip_image.h"
#include "items/goods_sale_table.h"
#include "items/item_table.h"
#include "items/thing_manage.h"
#include "media/number_strips.h"
#include "media/picture_store.h"
#include "media/text_system.h"
#include "platform/codepage.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/ui_handler.h"
#include "ui/window_parts.h"
#include "world/player/player.h"

TGoodsIndex GoodsIndex;
TUb_GSForm* Ub_GSForm = nullptr;

namespace {
constexpr int32_t GSShopWidth = 700, GSShopHeight = 550;
constexpr int32_t GSPendingMs = 1500, GSFightMs = 1200;
constexpr uint32_t GSRepeatMs = 5000;
constexpr uint16_t GSPlaceholderItem = 65500;
constexpr uint16_t GSSoldOutRed = 0xF800;
constexpr uint8_t GSHighlightAlpha = 80;
constexpr int32_t GSTextHeight = 16;
constexpr uint8_t GSDigitStrip = 11, GSDigitSize = 9;

bool GSValid(int32_t category, int32_t sub, int32_t position) {
  return category >= 1 && category <= TGoodsIndex::Categories && sub >= 1 &&
         sub <= TGoodsIndex::SubCategories && position >= 1 && position <= TGoodsIndex::Positions;
}

bool GSKnownItem(uint16_t id) {
  return id != 0 && FItem && FItem->IndexOf(id) != 0;
}

int32_t GSBalance() {
  return Player ? Player->ShopPoints : 0;
}

void GSText(int32_t x, int32_t y, uint16_t colour, const std::string& text) {
  if (!TextRenderer || text.empty()) return;
  TPoint end;
  TextRenderer->TextOut(x, y, 0, colour, 0, 400, 20, text, nullptr, 0, end);
}

void GSDrawPart(int32_t picture, int32_t x, int32_t y, const TRect& source) {
  if (picture != -1 && PicDB) PicDB->DrawRect(picture, x, y, source, true);
}

void GSDrawWhole(int32_t picture, int32_t x, int32_t y) {
  if (picture != -1 && PicDB) PicDB->Draw(picture, x, y, true);
}

int32_t GSDigits(int32_t value) {
  return int32_t(std::to_string(value < 0 ? -int64_t(value) : int64_t(value)).size());
}
}  // namespace

TGoodsEntry* TGoodsIndex::At(int32_t category, int32_t sub, int32_t position) {
  if (!GSValid(category, sub, position)) return nullptr;
  return &Entries[size_t(category)][size_t(sub)][size_t(position)];
}

const TGoodsEntry* TGoodsIndex::At(int32_t category, int32_t sub, int32_t position) const {
  if (!GSValid(category, sub, position)) return nullptr;
  return &Entries[size_t(category)][size_t(sub)][size_t(position)];
}

uint8_t TGoodsIndex::Count(int32_t category, int32_t sub) const {
  if (!GSValid(category, sub, 1)) return 0;
  return Counts[size_t(category)][size_t(sub)];
}

uint8_t TGoodsIndex::PageCount(int32_t category, int32_t sub) const {
  return uint8_t((Count(category, sub) + 9) / 10);
}

TUb_GSList::TUb_GSList(TPx_GrBasic* AParent) : TPx_SelectText(AParent) {
  Name = "GSList";
  RowPitch = RowHeight;
  TextLineHeight = RowHeight;
  KeepSelection = true;
  ShowFrame = false;
  for (size_t i = 0; i < Icons.size(); ++i) {
    auto* icon = new THx_ItemImage(this);
    SetupItemCell(*icon, int32_t(i) - 1, 15, RowHeight * int32_t(i) - 35, 32, "water");
    // The goods are the shop's: nothing is dragged out of the list.
    icon->DragEnabled = false;
    icon->Visible = false;
    Icons[i] = icon;
  }
  ItemNamePicture = PictureNamed("icon_GS_ItemName");
  SellPricePicture = PictureNamed("icon_GS_SellPrice");
  StockPicture = PictureNamed("icon_GS_ServerNumbers");
  MemoPicture = PictureNamed("icon_GS_Memo");
  ListBarPicture = PictureNamed("icon_GS_ListBar");
  OnDblSelect = [this](int32_t row) {
    if (OnRowDblClick) OnRowDblClick(row);
  };
}

void TUb_GSList::AddItem(const THx_ItemImage* icon, const std::string& name,
                         const std::string& price, const std::string& stock,
                         const std::string& badge) {
  if (!icon || name.empty() || price.empty() || stock.empty() || badge.empty()) return;
  if (Lines.size() > MostRows) return;
  Names.push_back(name);
  Prices.push_back(price);
  Stocks.push_back(stock);
  Badges.push_back(badge);
  Add("1");
  const size_t n = Lines.size();
  if (n >= Icons.size()) return;
  THx_ItemImage& cell = *Icons[n];
  cell.PictureIndex = icon->PictureIndex;
  cell.Value1 = icon->Value1;
  cell.Value2 = icon->Value2;
  cell.Hint = icon->Hint;
  cell.ItemId = icon->ItemId;
  cell.Visible = true;
  cell.OnDblClickTag = [this](int32_t row) {
    if (OnRowDblClick) OnRowDblClick(row);
  };
}

void TUb_GSList::Clear() {
  TPx_SelectText::Clear();
  Names.clear();
  Prices.clear();
  Stocks.clear();
  Badges.clear();
  for (THx_ItemImage* icon : Icons) icon->Visible = false;
}

void TUb_GSList::Draw() {
  const TPoint at = GetScreenPos();
  const int32_t x = at.X, y = at.Y;
  const int32_t dy = (RowHeight - GSTextHeight) / 2;
  GSDrawPart(ListBarPicture, x, y - 24, TRect{0, 0, Width, 22});
  GSDrawWhole(ItemNamePicture, x + 100, y - 24);
  GSDrawWhole(SellPricePicture, x + 250, y - 24);
  GSDrawWhole(StockPicture, x + 350, y - 24);
  GSDrawWhole(MemoPicture, x + 480, y - 24);
  const int32_t selected = GetCount() > 0 && HoverRow >= 0 ? GetItemIndex() : -1;
  if (selected >= 0)
    FillAlphaRect(TRect{x, y + RowHeight * selected - 2, x + Width, y + RowHeight * selected + 30},
                  HighlightColour, GSHighlightAlpha);
  if (IsBlockedByModal()) return;
  if (TicksPassed(BadgeStepMs, double(BadgeStamp), FrameTime)) {
    BadgeFrame = uint8_t((BadgeFrame + 1) % 4);
    BadgeStamp = FrameTime;
  }
  const size_t rows = std::min({Names.size(), Prices.size(), Stocks.size(), Badges.size()});
  for (size_t r = 0; r < rows && r < MostRows; ++r) {
    const int32_t rowY = y + RowHeight * int32_t(r) + dy;
    if (Badges[r] != "0" && PicDB)
      GSDrawPart(PicDB->GetIndex("icon_GS_Memo_" + Badges[r]), x + 485, rowY,
                 TRect{0, 13 * BadgeFrame, 30, 13 * BadgeFrame + 13});
    const uint16_t colour = Stocks[r] == "0" ? GSSoldOutRed : TextColor;
    GSText(x + 75, rowY, colour, Names[r]);
    GSText(x + 300 - 8 * int32_t(Prices[r].size()), rowY, colour, Prices[r]);
    if (Stocks[r] == "255")
      GSText(x + 350, rowY, colour, cp874("จัดหาให้ไม่มีขีดจำกัด"));
    else
      GSText(x + 400 - 8 * int32_t(Stocks[r].size()), rowY, colour, Stocks[r]);
  }
}

TUb_GSAmount::TUb_GSAmount() {
  Name = "GSAmount";
  Setup("form_module", 0, 0, 200, 250, true, 0, 0, 200, 206);
  SetMargins(64, 68, 44, 14);
  Visible = false;
  SetupCloseButton(*this, SmallCloseButton, "btn_close_s", 175, 5, 17, 17);
  SetupFixedButton(*this, OkButton, "btn_ok", 20, 185, 70, 25);
  OkButton.OnLeftUp = [this] { ButtonClick(1); };
  SetupFixedButton(*this, CancelButton, "btn_cancel", 110, 185, 70, 25);
  CancelButton.OnLeftUp = [this] { ButtonClick(0); };
  AmountsPicture = PictureNamed("icon_Amounts");
  ItemNamePicture = PictureNamed("icon_ItemName");
  ItemNumberPicture = PictureNamed("icon_ItemNumber");
  NeedCreditPicture = PictureNamed("icon_NeedCredit");
}

void TUb_GSAmount::Open(const std::string& name, const std::string& amount,
                        const std::string& price) {
  ItemName = name;
  AmountText = amount;
  PriceText = price;
  Show();
}

void TUb_GSAmount::ButtonClick(int32_t value) {
  if (value == 1 && Ub_GSForm) Ub_GSForm->SendRequest(66, 1);
  Hide();
}

void TUb_GSAmount::Draw() {
  TPx_Form::Draw();
  const TPoint at = GetScreenPos();
  const int32_t x = at.X, y = at.Y;
  GSDrawWhole(AmountsPicture, x, y);
  GSDrawWhole(ItemNamePicture, x + 20, y + 50);
  GSText(x + 90, y + 52, TextColor, ItemName);
  GSDrawWhole(ItemNumberPicture, x + 20, y + 80);
  GSText(x + 90, y + 82, TextColor, AmountText);
  GSDrawWhole(NeedCreditPicture, x + 20, y + 110);
  GSText(x + 90, y + 112, TextColor, PriceText);
  GSDrawPart(NeedCreditPicture, x + 100 + 8 * int32_t(PriceText.size()), y + 110,
             TRect{0, 0, 20, 18});
}

TUb_GSForm::TUb_GSForm() {
  Name = "Form_GS";
  Setup("Form_GS", 0, 0, GSShopWidth, GSShopHeight, true, 0, 0, 200, 206);
  SetMargins(64, 68, 44, 14);
  SetHint(cp874("ไอเท็มจำลอง"));
  Visible = false;
  const auto close = [this] { CloseShop(); };
  SetupCloseButton(*this, SmallCloseButton, "btn_close_s", 677, 5, 17, 17);
  SmallCloseButton.OnLeftUp = close;
  SetupCloseButton(*this, CloseButton, "btn_close", 315, 505, 70, 25);
  CloseButton.OnLeftUp = close;
  CloseButton.SetHint("[ESC]");
  SetupFixedButton(*this, PreviousButton, "Arrow_L2", 269, 455, 27, 19);
  PreviousButton.OnLeftDown = [this] { PageClick(1); };
  SetupFixedButton(*this, NextButton, "Arrow_R2", 404, 455, 27, 19);
  NextButton.OnLeftDown = [this] { PageClick(2); };
  SetupFixedButton(*this, RenewButton, "btn_Renew", 610, 455, 70, 25);
  RenewButton.OnLeftDown = [this] { RenewClick(); };
  for (int32_t c = 1; c <= TGoodsIndex::Categories; ++c) {
    TPx_Button& b = CategoryButtons[size_t(c)];
    b.Setup("btn_GS_" + std::to_string(c) + "_0", 20 + 51 * (c - 1), 31, 51, 30, true, 0, 0, 51,
            30);
    b.Tag = c;
    b.OnLeftDownTag = [this](int32_t category) { CategoryClick(category); };
    AddChild(&b);
  }
  for (int32_t s = 1; s <= TGoodsIndex::SubCategories; ++s) {
    TPx_Button& b = SubCategoryButtons[size_t(s)];
    b.Tag = s;
    b.OnLeftDownTag = [this](int32_t sub) { SubCategoryClick(sub); };
    AddChild(&b);
  }
  List.SetBounds(25, 124, 650, 320);
  List.HighlightColour = 0x2E32FF;  // RGB(255, 50, 46)
  List.OnRowDblClick = [this](int32_t row) { ItemDblClick(row); };
  AddChild(&List);
  Carrier = new THx_ItemImage(this);
  SetupItemCell(*Carrier, 0, 332, 400, 32, "water");
  Carrier->Visible = false;
  Background.Setup("Panel_GS", 20, 95, GSShopWidth - 39, 352, true, 0, 0, 186, 144);
  Background.SetMargins(8, 8, 8, 8);
  Background.HoverStates = false;
  AddChild(&Background);
  ItemsOnSalePicture = PictureNamed("icon_ItemsOnSale");
  YourCreditPicture = PictureNamed("icon_YourCredit");
  Amount = new TUb_GSAmount;
  if (Px_UIHandler)
    Px_UIHandler->Add(Amount);
  else
    ownAmount_.reset(Amount);
  LoadGoods();
  Reset();
}

TUb_GSForm::~TUb_GSForm() = default;

void TUb_GSForm::LoadGoods() {
  TFGoodsSale goods;
  goods.LoadFromFile();
  GoodsIndex = TGoodsIndex{};
  for (size_t r = 1; r <= TFGoodsSale::Rows; ++r) {
    const TRecords& rec = goods.Records;
    const int32_t c = rec.Byte(r, 1), s = rec.Byte(r, 2), p = rec.Byte(r, 3);
    TGoodsEntry* e = GoodsIndex.At(c, s, p);
    if (!e) continue;
    e->ItemId = rec.Word(r, 4);
    e->Amount = rec.Byte(r, 6);
    e->Price = rec.Word(r, 7);
    e->Stock = rec.Byte(r, 9);
    e->Badge = rec.Byte(r, 10);
    ++GoodsIndex.Counts[size_t(c)][size_t(s)];
  }
}

void TUb_GSForm::Reset() {
  Category = 1;
  SubCategory = 1;
  Page = 1;
  SelectedPosition = 0;
  PendingMessage.clear();
  if (Player) Player->ShopPoints = 0;
  for (int32_t c = 1; c <= TGoodsIndex::Categories; ++c) {
    TPx_Button& b = CategoryButtons[size_t(c)];
    int32_t goods = 0;
    for (int32_t s = 1; s <= TGoodsIndex::SubCategories; ++s) goods += GoodsIndex.Count(c, s);
    b.Visible = b.PictureIndex != -1 && goods > 0;
    b.StayDown = c == 1;
    b.ButtonState = c == 1 ? 2 : 0;
  }
  BuildSubButtons();
  PageCount = GoodsIndex.PageCount(Category, 1);
}

void TUb_GSForm::BuildSubButtons() {
  for (int32_t s = 1; s <= TGoodsIndex::SubCategories; ++s) {
    TPx_Button& b = SubCategoryButtons[size_t(s)];
    b.Setup("btn_GS_" + std::to_string(Category) + "_" + std::to_string(s), 40 + 51 * (s - 1), 70,
            51, 30, true, 0, 0, 51, 30);
    b.StayDown = false;
    b.ButtonState = 0;
    b.Visible = b.PictureIndex != -1;
  }
  for (int32_t s = TGoodsIndex::SubCategories; s >= 2; --s) {
    if (GoodsIndex.Count(Category, s) != 0) break;
    SubCategoryButtons[size_t(s)].Visible = false;
  }
  SubCategoryButtons[1].StayDown = true;
  SubCategoryButtons[1].ButtonState = 2;
}

void TUb_GSForm::RevBuy(const std::string& data) {
  TBodyReader r = BodyAt(data, 1);
  switch (r.U8()) {
    case 1: {
      const uint8_t c = r.U8(), s = r.U8(), page = r.U8();
      if (!GSValid(c, s, 1) || page < 1 || page > 10) return;
      for (int32_t k = 1; k <= 10; ++k) {
        const uint8_t stock = r.U8();
        if (TGoodsEntry* e = GoodsIndex.At(c, s, (page - 1) * 10 + k)) e->Stock = stock;
      }
      return;
    }
    case 2:
      if (Player) Player->ShopPoints = int32_t(r.U32());
      Show();
      return;
    case 3: {
      const uint16_t itemId = r.U16();
      const uint32_t balance = r.U32();
      const uint8_t result = r.U8();
      if (result != 1 && result != 2) return;
      if (Player) Player->ShopPoints = int32_t(balance);
      if (result == 2)
        PendingMessage = cp874("ซื้อไอเท็มจำลอง[") + (FItem ? FItem->GetName(itemId) : "") +
                         cp874("]ล้มเหลว! สาเหตุ:คะแนนที่มีอยู่ไม่พอ");
      return;
    }
    case 4: {
      static const char* const reasons[] = {"Server ยังไม่ว่าง โปรดทดลองใหม่ภายหลัง",
                                            "Serverไอเท็มจำลองออฟไลน์ปรับปรุง", "คลังข้อมูลสินค้าไม่สอดคล้อง",
                                            "สินค้าจำนวนจำกัดตัดยอดหมดสิ้นแล้ว"};
      const uint8_t reason = r.U8();
      if (reason >= 1 && reason <= 4) PendingMessage = cp874(reasons[reason - 1]);
      return;
    }
    default:
      return;
  }
}

void TUb_GSForm::RevItemsReceived(const std::string& data) {
  TBodyReader r = BodyAt(data, 2);
  const uint8_t flag = r.U8();
  const uint16_t itemId = r.U16();
  const uint8_t count = r.U8();
  const std::string text = r.Text();
  if (flag != 1 || text.empty() || !GSKnownItem(itemId) || !TalkMsgForm) return;
  TalkMsgForm->AddTalk(
      0, text + cp874("ได้รับ") + FItem->GetName(itemId) + std::to_string(count) + cp874("อัน"), 0);
}

void TUb_GSForm::SendRequest(uint8_t code, uint8_t subCode) {
  if (code != 66) return;
  if (subCode == 1) {
    const TGoodsEntry* e = GoodsIndex.At(Category, SubCategory, SelectedPosition);
    if (!e) return;
    RequestText = std::string{char(Category), char(SubCategory), char(SelectedPosition)} +
                  TFConnect::WordToStr2(e->ItemId) + TFConnect::WordToStr2(e->Price);
  } else if (subCode == 2) {
    const std::string request{char(Category), char(SubCategory), char(Page)};
    if (!AllowPageRequest(request)) return;
    RequestText = request;
  } else {
    return;
  }
  if (FConnect) FConnect->Send(code, subCode);
}

bool TUb_GSForm::AllowPageRequest(const std::string& request) {
  for (size_t i = RecentRequests.size(); i-- > 0;) {
    if (i >= RecentTimes.size() || TimePassed(GSRepeatMs, RecentTimes[i])) {
      RecentRequests.erase(RecentRequests.begin() + std::ptrdiff_t(i));
      if (i < RecentTimes.size()) RecentTimes.erase(RecentTimes.begin() + std::ptrdiff_t(i));
    }
  }
  if (std::find(RecentRequests.begin(), RecentRequests.end(), request) != RecentRequests.end())
    return false;
  RecentRequests.push_back(request);
  RecentTimes.push_back(Now());
  return true;
}

bool TUb_GSForm::CanBuy(int32_t position) {
  const TGoodsEntry* e = GoodsIndex.At(Category, SubCategory, position);
  if (!e || e->ItemId == 0) return false;
  const char* refusal = nullptr;
  if (int64_t(e->Price) > int64_t(GSBalance()))
    refusal = "คะแนนไม่พอ";
  else if (e->Stock == 0)
    refusal = "ขายหมดแล้ว";
  else if (!ThingManage || ThingManage->FirstFreeBagSlot() == 0)
    refusal = "ที่ว่างบนตัวไม่พอ";
  if (!refusal) return true;
  if (Amount) Amount->Hide();
  PendingMessage = cp874(refusal);
  return false;
}

void TUb_GSForm::CloseShop() {
  Hide();
  if (Amount) Amount->Hide();
}

void TUb_GSForm::FillList() {
  List.Clear();
  const int32_t first = (Page - 1) * 10 + 1;
  const TGoodsEntry* head = GoodsIndex.At(Category, SubCategory, first);
  if (!head || head->ItemId == 0) {
    PageCount = 1;
    if (!GSKnownItem(GSPlaceholderItem)) return;
    const std::string name = FItem->GetName(GSPlaceholderItem);
    Carrier->PictureIndex = FItem->GetPictureIndex(GSPlaceholderItem);
    Carrier->Value1 = 0;
    Carrier->Value2 = 0;
    Carrier->Hint = name;
    Carrier->ItemId = GSPlaceholderItem;
    List.AddItem(Carrier, name, "0", "0", "0");
    return;
  }
  for (int32_t k = 1; k <= 10; ++k) {
    const TGoodsEntry* e = GoodsIndex.At(Category, SubCategory, first + k - 1);
    if (!e || !GSKnownItem(e->ItemId)) break;
    const std::string name = FItem->GetName(e->ItemId);
    Carrier->PictureIndex =
        PicDB ? PicDB->GetIndex(std::to_string(FItem->GetPictureNumber(e->ItemId))) : -1;
    Carrier->Value1 = k;
    Carrier->Value2 = e->Amount;
    Carrier->Hint = name;
    Carrier->ItemId = e->ItemId;
    List.AddItem(Carrier, name, std::to_string(e->Price), std::to_string(e->Stock),
                 std::to_string(e->Badge));
  }
}

void TUb_GSForm::CategoryClick(int32_t category) {
  if (category < 1 || category > TGoodsIndex::Categories) return;
  if (category != Category) {
    Category = uint8_t(category);
    SubCategory = 1;
    for (int32_t c = 1; c <= TGoodsIndex::Categories; ++c) {
      CategoryButtons[size_t(c)].StayDown = false;
      CategoryButtons[size_t(c)].ButtonState = 0;
    }
    BuildSubButtons();
    CategoryButtons[size_t(category)].StayDown = true;
    CategoryButtons[size_t(category)].ButtonState = 2;
    Page = 1;
    PageCount = GoodsIndex.PageCount(Category, 1);
  }
  SendRequest(66, 2);
}

void TUb_GSForm::SubCategoryClick(int32_t sub) {
  if (sub < 1 || sub > TGoodsIndex::SubCategories) return;
  if (sub != SubCategory) Page = 1;
  SubCategory = uint8_t(sub);
  for (int32_t s = 1; s <= TGoodsIndex::SubCategories; ++s) {
    SubCategoryButtons[size_t(s)].StayDown = s == sub;
    SubCategoryButtons[size_t(s)].ButtonState = s == sub ? 2 : 0;
  }
  PageCount = GoodsIndex.PageCount(Category, SubCategory);
  SendRequest(66, 2);
}

void TUb_GSForm::PageClick(int32_t direction) {
  if (direction == 1 && Page > 1) --Page;
  if (direction == 2 && Page < PageCount) ++Page;
  SendRequest(66, 2);
}

void TUb_GSForm::RenewClick() {
  SendRequest(66, 2);
}

void TUb_GSForm::ItemDblClick(int32_t row) {
  if (row < 0 || row >= int32_t(TUb_GSList::MostRows)) return;
  List.HoverRow = row;
  const int32_t position = (Page - 1) * 10 + row + 1;
  if (!CanBuy(position)) return;
  const TGoodsEntry* e = GoodsIndex.At(Category, SubCategory, position);
  if (!e || !GSKnownItem(e->ItemId) || !Amount) return;
  SelectedPosition = uint8_t(position);
  Amount->SetPosition(Left + Width / 2, (row + 2) * 32);
  Amount->Open(FItem->GetName(e->ItemId), std::to_string(e->Amount), std::to_string(e->Price));
}

void TUb_GSForm::Frame(TPx_HInputDevice* Device) {
  if (!PendingMessage.empty()) {
    if (Px_MsgPanel) Px_MsgPanel->ShowMessage(PendingMessage, GSPendingMs);
    PendingMessage.clear();
  }
  if (!Visible) return;
  if (Player && Player->FightState != 0) {
    CloseShop();
    if (Px_MsgPanel)
      Px_MsgPanel->ShowMessage(cp874("ในระหว่างการต่อสู้ไม่สามารถซื้อไอเท็มจำลอง"), GSFightMs);
    return;
  }
  FillList();
  // Only the open dialog is lifted above the shop: lifting a hidden one every frame would take
  // the activation from every other window while the shop is shown.
  if (Amount && Amount->Visible && Px_UIHandler) Px_UIHandler->Activate(Amount, true);
  TPx_Form::Frame(Device);
}

void TUb_GSForm::Draw() {
  TPx_Form::Draw();
  const TPoint at = GetScreenPos();
  const int32_t x = at.X, y = at.Y;
  GSDrawWhole(ItemsOnSalePicture, x, y);
  DrawNumber(x + Width / 2 - 25, y + Height - 90, Page, GSDigitStrip, GSDigitSize, false, false);
  GSText(x + Width / 2, y + Height - 90, TextColor, "/");
  DrawNumber(x + Width / 2 + 10, y + Height - 90, PageCount, GSDigitStrip, GSDigitSize, false,
             false);
  const int32_t balance = GSBalance();
  GSDrawPart(YourCreditPicture, x + 20, y + Height - 95, TRect{0, 0, 35, 18});
  DrawNumber(x + 120 - 10 * GSDigits(balance), y + Height - 92, balance, GSDigitStrip, GSDigitSize,
             false, false);
  GSDrawPart(YourCreditPicture, x + 130, y + Height - 95, TRect{34, 0, 60, 18});
}
