#pragma once
// Trole_show: one character animation set (body, head, weapon and other part
// sets each have one, in the RoleShow globals made at start-up). Drawing a
// frame dyes its palette with the character's colours, places it by its
// anchor so that the figure stands with its feet on the character's screen
// point, tests whether the mouse lies over a drawn pixel, and blits it into
// the picture store's target buffer through the palette blit (software path,
// scaled) or onto the back surface (surface path, unscaled).
//
// The action blocks come from the set's files through TJmpList; every read
// of a frame record, palette or pixel block is checked against its block, so
// a record that lies draws nothing.
//
// The software path converts a frame once for each palette it is drawn with
// (the dyed 16-bit palettes are kept per action block, dyes and the entries
// the drawing hides or lights) and keeps the converted frame in
// FigureFrames, so that a figure on the screen costs one keyed blit a layer;
// a frame that lies off the view costs no palette work at all. Each figure
// remembers (TFigureLayerFrames) the palette and the cache places of the
// frames its layers were drawn with, so that drawing it again looks no
// palette up.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/anim_pack_level.h"
#include "media/jmp_list.h"
#include "platform/types.h"

class THuman;
struct TFigureFrame;
struct TFigureFrameKey;

class Trole_show {
 public:
  // Reads the header of jma\<Name>.jma under the program folder (EFileError
  // when it is missing) and the set's directory.
  Trole_show(const std::string& Name, uint8_t SetNumber);
  Trole_show(const Trole_show&) = delete;
  Trole_show& operator=(const Trole_show&) = delete;
  ~Trole_show();

  // A further file pair whose actions join or replace the set's.
  void AddFile(const std::string& Name);
  uint8_t GetFrameCount(int32_t Action, uint8_t Pose) const;
  uint8_t GetPoseLimit(int32_t Action) const;
  // Reads the record of the frame of the pose into Frame.
  void ReadFrameInfo(int32_t Action, uint8_t FrameNo, uint8_t Pose);
  // Draws the record read last; true when a drawn pixel lies under the mouse.
  bool DrawFrame(int32_t Action, THuman& Character, bool Software, uint8_t BlitMode, uint8_t Alpha,
                 uint32_t Colour, bool BlueShift);
  // One character layer: shadow, frame choice, placement and the frame.
  bool Draw(int32_t Action, uint8_t Pose, uint8_t& FrameCount, uint8_t& FrameState,
            THuman& Character, bool Software, uint8_t FrameChoice, uint8_t BlitMode, uint8_t Alpha,
            uint32_t Colour, bool BlueShift);
  // The same at tick Now: a figure's layers drawn one after another share
  // one reading of the clock.
  bool Draw(int32_t Action, uint8_t Pose, uint8_t& FrameCount, uint8_t& FrameState,
            THuman& Character, bool Software, uint8_t FrameChoice, uint8_t BlitMode, uint8_t Alpha,
            uint32_t Colour, bool BlueShift, uint32_t Now);

  bool IsDyeExempt(int32_t Action) const {
    // Asked for every layer drawn: the answer for the action asked last is
    // kept with the level it was given at.
    if (Action == exemptAction_ && AnimPackLevel == exemptLevel_) return exempt_;
    return NewDyeExempt(Action);
  }
  static bool IsKeyTwo(int32_t Action);
  bool HasShadow(int32_t Action) const;
  bool HasBigShadow(int32_t Action) const;
  // The pose a figure takes instead of the one asked, 255 for none.
  uint8_t PoseOverride(int32_t Action, const THuman& Character) const;
  // Palette entries (blue, green, red, unused) to pixels: entry 0, pure
  // green and pure blue give 0 (not drawn), pure black a green of 4.
  static void PaletteTo16(const std::array<uint8_t, JmaPaletteSize>& Source,
                          std::array<uint16_t, 256>& Target);
  // Adds the character's 45 dye bytes to entries 16..207 (and the blue shift to 224..239).
  static void ApplyDyes(std::array<uint8_t, JmaPaletteSize>& Colours,
                        const std::array<uint8_t, 45>& Dyes, bool BlueShift);

  // What drawing a layer reads comes first and lies together: a crowd's
  // blits push it out of the nearest cache between one layer and the next.
  // The rectangle the last frame drawn was placed at (scaled on the software
  // path), empty when none was.
  TRect Placed;
  uint8_t Hover = 0;
  uint8_t GroupHover = 0;
  int32_t FrameWidth = 0;
  int32_t FrameHeight = 0;  // 0 when the record's height lies outside 0..65,000
  std::array<uint8_t, JmaHeaderSize> ActionHeader{};
  TJmaFrame Frame;
  int32_t CurrentSlot = 0;
  uint8_t SetNumber = 0;

 private:
  // The set names the drawing treats apart, told once from Name (a set
  // keeps its name), so that drawing a layer compares no text.
  enum class TSetName : uint8_t;
  const TSetName named_;
  // Where the set stood among the figure groups' members when it was last
  // found there (UINT8_MAX: in none).
  uint8_t groupMember_ = UINT8_MAX;
  uint32_t frameRecord_ = 0;  // index of the record read last
  uint64_t recordBlock_ = 0;  // and the serial of its block
  // Told from that record and block when they were read: where the block's
  // palette lies and the frame's pixels (pixelBytes_ 0: none there).
  uint64_t paletteAt_ = 0;
  uint64_t pixelsAt_ = 0;
  uint64_t pixelBytes_ = 0;
  // IsDyeExempt's last answer: for this action at this level.
  mutable int32_t exemptAction_ = INT32_MIN;
  mutable int32_t exemptLevel_ = 0;
  mutable bool exempt_ = false;

 public:
  TJmpList Directory;
  std::array<uint8_t, JmaHeaderSize> FileHeader{};
  std::array<uint8_t, 54> BmpHeader{};
  std::array<uint8_t, JmaPaletteSize> Palette{};
  std::vector<uint8_t> Work;
  const std::string Name;

 private:
  enum class TSetName : uint8_t {
    Other,
    N001,
    N001w,
    N002,
    N003,
    N002w,
    N003w,
    N008,
    N009,
    N002b,
    N002bh,
    N002bc,
    N003b,
    N003bh,
    N003bc,
    Npdz6,
  };
  static TSetName NameOf(const std::string& SetName);
  bool DyeExemptOf(int32_t Action) const;
  bool NewDyeExempt(int32_t Action) const;
  static uint8_t FrameCountOf(const TJmpItem* Item, uint8_t Pose);
  static uint8_t PoseLimitOf(const TJmpItem* Item);
  // ReadFrameInfo of the action's item, its block used at tick Now.
  void ReadFrame(int32_t Action, const TJmpItem& Item, uint8_t FrameNo, uint8_t Pose,
                 uint32_t Now) {
    size_t index = FrameNo;
    for (size_t p = 0; p < std::min<size_t>(Pose, JxaAttributeCount - 1); ++p)
      index += Item.Attributes[p];
    CurrentSlot = Directory.GetActionSlot(Action, Now);
    const TJmpSlot& slot = Directory.Slots[size_t(CurrentSlot)];
    // The record read last is kept: a crowd draws the same frame of a block
    // for many figures one after another.
    if (slot.Serial != 0 && slot.Serial == recordBlock_ && uint32_t(index) == frameRecord_) return;
    ReadRecord(slot, uint32_t(index));
  }
  // Reads record Index of the slot's block.
  void ReadRecord(const TJmpSlot& Slot, uint32_t Index);
  static constexpr uint8_t PaletteDyed = 1, PaletteBlueShift = 2, PaletteOutlined = 4,
                           PaletteKeyTwo = 8, PaletteLitEdge = 16;
  static constexpr size_t MostPalettes = 4096;
  struct TPaletteKey {
    uint64_t Block = 0;  // serial of the action block read
    std::array<uint8_t, 45> Dyes{};
    uint8_t Flags = 0;
    bool operator==(const TPaletteKey&) const = default;
  };
  static size_t KeyHash(uint64_t Block, const std::array<uint8_t, 45>& Dyes, uint8_t Flags);
  static bool SameKey(const TPaletteKey& Key, uint64_t Block, const std::array<uint8_t, 45>& Dyes,
                      uint8_t Flags);
  struct TDyedPalette {
    std::array<uint16_t, 256> Colours{};
    uint64_t Serial = 0;
  };
  // The 16-bit palette of the block with the dyes (null: undyed) and flags.
  TDyedPalette& DyedPalette(const TJmpSlot& Slot, uint64_t PaletteAt,
                            const std::array<uint8_t, 45>* Dyes, uint8_t Flags);
  // Whether the current frame, placed at Scaled, may be drawn converted:
  // not where a cut would make the converted steps differ.
  bool FrameKeeps(const TRect& Scaled) const;
  TFigureFrameKey FrameKey(uint64_t Palette, const TRect& Scaled, bool Mirrored) const;
  // The current frame converted for the palette at its drawn size, made
  // now when it is not kept (Hint is where the cache keeps it); null when
  // it must be drawn the plain way (too large to keep).
  const TFigureFrame* Converted(const TJmpSlot& Slot, const TDyedPalette& Colours,
                                std::span<const uint8_t> Pixels, bool Mirrored, const TRect& Scaled,
                                uint32_t& Hint);
  // The frame's rows top first: its own, or mirrored into Work.
  const uint8_t* RowsInOrder(const uint8_t* Pixels, uint64_t Stride, int32_t Height, bool Flipped);
  // A layer drawn the plain way, through the palette blit in Mode (and, Lit,
  // added once more as the hover highlight), after the frames held.
  void DrawPlain(const std::array<uint16_t, 256>& Colours, const uint8_t* Rows, uint64_t Stride,
                 int32_t Width, int32_t Height, const TRect& Scaled, int32_t dw, int32_t dh,
                 uint8_t Mode, uint32_t Colour, bool Lit);
  void ConvertFrame(const TJmpSlot& Slot, const std::array<uint16_t, 256>& Colours,
                    std::span<const uint8_t> Pixels, bool Mirrored, TFigureFrame& Out);
  bool IsWeaponSet() const { return SetNumber == 3 || SetNumber == 27 || SetNumber == 47; }
  void DrawShadow(int32_t Action, uint8_t Pose, uint8_t FrameState, const THuman& Character);
  void ApplyFigureOffsets(int32_t Action, uint8_t Pose, uint8_t FrameState, THuman& Character,
                          int32_t sign);
  // Changes the character's dyes for the action where it wears others;
  // true when it did, its dyes from before then in Saved.
  bool ApplyTemporaryDyes(int32_t Action, THuman& Character, std::array<uint8_t, 45>& Saved);
  // Marks the set's figure group hovered, or copies the group's state when
  // this set is not hovered. Asked for every layer drawn, nearly always with
  // no set lit anywhere: then a layer not under the mouse changes nothing (a
  // set lit itself is lit with its group).
  void SetGroupHover(bool Hovered) {
    if (Hovered || litSets_ != 0) SetGroupHoverNow(Hovered);
  }
  void SetGroupHoverNow(bool Hovered);
  // Sets and clears GroupHover, counting the sets that have it set.
  static void LightGroup(Trole_show& Set, bool Lit);
  static inline uint32_t litSets_ = 0;
  // Pixels holds height rows of stride bytes, width of them drawn.
  void BlitSurface(const uint8_t* pixels, int32_t width, int32_t height, uint32_t stride,
                   int32_t left, int32_t top, bool highlight);

  // The palettes made and their keys, found through an open-addressed
  // table of their places (0: empty, n: place n - 1) at least twice their
  // number in size, a power of two: the keys lie together, and finding one
  // reads little besides them.
  std::vector<TPaletteKey> paletteKeys_;
  std::vector<TDyedPalette> palettes_;
  std::vector<uint32_t> paletteSlots_;
  void PlacePalette(size_t Index);
};

// The sets made at start-up, in their order of creation.
extern Trole_show* RoleShow001;
extern Trole_show* RoleShow001w;
extern Trole_show* RoleShow002;
extern Trole_show* RoleShow002h;
extern Trole_show* RoleShow002c;
extern Trole_show* RoleShowpdz2;
extern Trole_show* RoleShowpdz3;
extern Trole_show* RoleShowpdz1;
extern Trole_show* RoleShow002w;
extern Trole_show* RoleShow003;
extern Trole_show* RoleShow003h;
extern Trole_show* RoleShowpdz5;
extern Trole_show* RoleShowpdz6;
extern Trole_show* RoleShow003s;
extern Trole_show* RoleShowpdz4;
extern Trole_show* RoleShow003w;
extern Trole_show* RoleShow004;
extern Trole_show* RoleShow005;
extern Trole_show* RoleShow006;
extern Trole_show* RoleShow007;
extern Trole_show* RoleShow008;
extern Trole_show* RoleShow009;
extern Trole_show* RoleShow002b;
extern Trole_show* RoleShow002bh;
extern Trole_show* RoleShow002bc;
extern Trole_show* RoleShow003b;
extern Trole_show* RoleShow003bh;
extern Trole_show* RoleShow003bc;
extern Trole_show* RoleShow002k;
extern Trole_show* RoleShow002kh;
extern Trole_show* RoleShow003k;
extern Trole_show* RoleShow003kh;
