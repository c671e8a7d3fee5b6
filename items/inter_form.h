#pragma once
// TInterForm: the list and answer window of an NPC's dialogue, the buying
// list of an NPC shop among them (global InterForm, made by the start-up
// loader). It fills itself from the service window of each event result;
// it sends the player's answer (20/9) and purchases (27/1).
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/form.h"

class TPx_Button;
class TPx_Editor;
class TPx_FixedButton;
class TPx_ScrollButton;
class TQe_BiImgList;
struct TSurface;
struct TSurfaceEntry;

class TInterForm : public TPx_FixedForm {
 public:
  TInterForm();

  static constexpr uint16_t MaxQuantity = 1250;

  std::array<TPx_Button*, 10> AnswerButtons{};
  std::array<uint8_t, 10> AnswerBytes{};  // the event manager's, from the result's entries
  TPx_FixedButton* CloseButton = nullptr;
  TPx_FixedButton* CloseSmall = nullptr;
  TQe_BiImgList* GoodsList = nullptr;
  TPx_ScrollButton* ScrollBar = nullptr;
  TPx_Editor* QuantityEditor = nullptr;
  TPx_FixedButton* BuyButton = nullptr;
  TPx_FixedButton* UpButton = nullptr;
  TPx_FixedButton* DownButton = nullptr;
  // The event manager's layout words; [0] is the width of the text.
  std::array<uint16_t, 9> LayoutWords{};
  // The result and map it last showed: the same again keeps the list where it was scrolled.
  uint16_t SurfaceNumber = 0;
  uint16_t SurfaceMap = 0;
  uint8_t ChosenRow = 0;
  uint16_t Quantity = 0;
  uint8_t RowChosen = 0;
  int32_t SystemIcon = -1;

  // What the window holds from its service window before it shows: the text
  // and the rows of 20 pixels it needs, the answer buttons' captions, and the
  // list rows with their entry kinds (2 goods, whose id is an item id).
  struct TButtonEntry {
    std::string Caption;
    int32_t Width = 0;
    uint8_t Flag = 0;
  };
  std::string Text;
  int32_t TextRows = 0;
  std::vector<TButtonEntry> Buttons;
  std::vector<uint8_t> RowKinds;
  std::vector<uint16_t> Items;  // the ids of the list's rows
  bool ListShown = false;
  bool ExtraShown = false;
  int32_t TextWidth() const { return LayoutWords[0]; }

  void Reset();
  // Fills the window from a service window of the event pack shown on map mapNo, and shows it:
  // each entry's text is named(entry), and the list rows whose id hidden(id) answers stay out.
  void ShowSurface(const TSurface& s, uint16_t mapNo,
                   const std::function<std::string(const TSurfaceEntry&)>& named,
                   const std::function<bool(uint16_t id)>& hidden);
  // A list row: goods get their picture, description and price.
  void AddRow(uint8_t kind, uint16_t id, const std::string& text);
  // Places the text, the list and the answer buttons; the list keeps its
  // scroll position when the same result is shown on the same map again.
  void Layout();
  void SelectGoods(int32_t Row);
  // The editor's quantity when it is a whole number of 1..1250, else 0.
  uint16_t GetQuantity() const;
  void Answer(int32_t Index);
  void CloseClick();
  void BuyClick();
  void BuyOne();
  void QuantityUp();
  void QuantityDown();

  void Hide() override;
  void SetTextColor(uint16_t Colour) override;
  void Draw() override;

 private:
  void SendBuy(uint16_t count);
  uint16_t keptNumber_ = 0;
  uint16_t keptMap_ = 0;
  int32_t keptTop_ = 0;
};

extern TInterForm* InterForm;
