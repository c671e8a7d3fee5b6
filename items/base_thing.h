#pragma once
// The item slots (TBaseThing and its kinds): one numbered place of one of
// the local player's containers, holding a stack of a single item id. The
// server owns what lies in them; the slots change only on its replies.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

class TBaseThing {
 public:
  static constexpr uint8_t StackLimit = 50;

  explicit TBaseThing(uint8_t slot = 0) : Slot(slot) {}
  virtual ~TBaseThing() = default;
  TBaseThing(const TBaseThing&) = default;
  TBaseThing& operator=(const TBaseThing&) = default;

  // Stores pieces; answers how many this slot took. A single piece (item
  // kinds 1..6) always takes one with its attributes; a stack takes what
  // fits under MaxCount. The caller puts only the same id into a held slot.
  virtual uint8_t Put(uint16_t id, uint16_t count, uint8_t wear, uint8_t bonusElement,
                      uint8_t bonusValue, uint8_t resistance, uint8_t growthLevel,
                      uint32_t growthPoints);
  // Empties the slot; its number and MaxCount stay.
  virtual void Clear();
  // Takes up to n pieces, answers how many; an emptied slot is cleared.
  uint8_t Remove(uint8_t n);
  // -1 for an empty slot, else the item's picture (or "1000").
  int32_t GetPictureIndex() const;
  // The item's name, empty for an id the item table does not know.
  void GetItemName(std::string& text) const;

  uint16_t Id = 0;  // 0: empty
  uint8_t Slot = 0;
  uint8_t Count = 0;
  uint8_t Wear = 0;
  uint8_t BonusElement = 0;
  uint8_t BonusValue = 0;  // stored plus 100
  uint8_t Resistance = 0;
  uint8_t GrowthLevel = 0;
  uint32_t GrowthPoints = 0;
  int32_t PictureIndex = -1;
  uint8_t MaxCount = StackLimit;

 protected:
  void StoreAttributes(uint8_t wear, uint8_t bonusElement, uint8_t bonusValue, uint8_t resistance,
                       uint8_t growthLevel, uint32_t growthPoints);
};

// A slot of the bag, the city warehouse, the backpack pages and the sale box.
class TThing : public TBaseThing {
 public:
  using TBaseThing::TBaseThing;
  // Also shows the picture in the items window's cell of the same number.
  uint8_t Put(uint16_t id, uint16_t count, uint8_t wear, uint8_t bonusElement, uint8_t bonusValue,
              uint8_t resistance, uint8_t growthLevel, uint32_t growthPoints) override;
  // Also ends the stall and delivery marks.
  void Clear() override;
  void SetStallPrice(uint32_t price);
  void ClearStall();
  // Throws one piece of this bag slot away, unless the warrior's skill
  // deletion window holds an item slot of its own.
  void ThrowOne() const;

  uint8_t ForSale = 0;  // 1 while offered in the player's own stall
  uint32_t SalePrice = 0;
  uint8_t InDelivery = 0;  // 1 while sent by express delivery
};

// A slot of the two bank pages.
class TBankThing : public TBaseThing {
 public:
  using TBaseThing::TBaseThing;
};

// A slot of the water-warfare bank: the server gives its count whole.
class TWaterWarBankThing : public TBankThing {
 public:
  using TBankThing::TBankThing;
  // Sets the count (its low byte, not held to the stack limit) and every attribute,
  // whatever the item's kind; a missing picture stays -1.
  uint8_t Put(uint16_t id, uint16_t count, uint8_t wear, uint8_t bonusElement, uint8_t bonusValue,
              uint8_t resistance, uint8_t growthLevel, uint32_t growthPoints) override;
};

// A container: slot objects numbered by their index, made once.
template <class T, size_t N>
std::array<T, N> MakeSlots() {
  return [&]<size_t... I>(std::index_sequence<I...>) {
    return std::array<T, N>{T(uint8_t(I))...};
  }
  (std::make_index_sequence<N>());
}
