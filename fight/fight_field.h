#pragma once
// TFightField: the running fight field (global FightField, null outside a fight): the
// background, the 4 x 5 grid, the 21 fighter places with their runners and holders, the
// entry and exit wipes, the darkening and each frame's update and drawing.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/types.h"

class THuman;
class TFightHum;
class TAttack;
class TSeal;
class TVary;
class TFaint;
class TSpec;
class TStrong;
class TLight;
struct TFightValues;

constexpr int32_t FieldRows = 4;
constexpr int32_t FieldColumns = 5;
constexpr int32_t FighterPlaces = 21;
// The entry and exit wipes cut the screen into 40 x 40 tiles.
constexpr int32_t WipeColumns = 20;
constexpr int32_t WipeRows = 15;

struct TFightCell {
  int32_t X = 0;
  int32_t Y = 0;
  int32_t OccupantId = 0;
  uint8_t OccupantPlace = 0;
  uint8_t Shared = 0;
};

class TFightField {
 public:
  explicit TFightField(uint8_t fieldType = 0, uint16_t fightKind = 0);
  ~TFightField();
  TFightField(const TFightField&) = delete;
  TFightField& operator=(const TFightField&) = delete;

  uint8_t FightType = 0;
  uint8_t QuizShown = 0;
  uint8_t HurryMarks = 0;
  int32_t Width = 832;
  int32_t Height = 640;
  int32_t OffsetX = 0;
  int32_t OffsetY = 0;
  TRect SourceRect{0, 0, 832, 640};
  int32_t Background = -1;
  uint8_t BitmapBackground = 1;
  int32_t OriginX = 340;
  int32_t OriginY = 180;
  int32_t SideRows = 2;
  int32_t Columns = 5;
  std::array<std::array<TFightCell, FieldColumns>, FieldRows> Cells{};
  std::array<std::unique_ptr<TFightHum>, FighterPlaces> Fighters;
  std::array<std::unique_ptr<TAttack>, FighterPlaces> Attacks;
  std::array<std::unique_ptr<TSeal>, FighterPlaces> Seals;
  std::array<std::unique_ptr<TVary>, FighterPlaces> Varies;
  std::array<std::unique_ptr<TFaint>, FighterPlaces> Faints;
  std::array<std::unique_ptr<TSpec>, FighterPlaces> Specs;
  std::array<std::unique_ptr<TStrong>, FighterPlaces> Strongs;
  uint8_t PlacedCount = 0;
  std::array<int32_t, 2> TrianglePictures{-1, -1};
  uint8_t WipeStyle = 0;
  std::array<std::array<int32_t, WipeRows>, WipeColumns> WipeSpeeds{};
  std::array<std::array<uint8_t, WipeRows>, WipeColumns> WipeDone{};
  std::array<std::array<int32_t, WipeRows>, WipeColumns> WipeDelays{};
  // The screen-shake offset of the current frame, (0, 0) while the screen is still; fighters
  // and effect lights are drawn displaced by it.
  TPoint ShakeOffset{};
  // While on, the frame loop copies each frame with a random offset and keeps it in
  // ShakeOffset.
  uint8_t ShakeScreen = 0;
  uint8_t FieldType = 0;
  uint8_t CommandTime = 20;
  int8_t Countdown = -1;
  TDateTime CountdownStamp = 0;
  int8_t HurryCountdown = -1;
  TDateTime HurryStamp = 0;
  // The place of the own fighter that receives the player's command (NoCommandedFighter: none).
  static constexpr int8_t NoCommandedFighter = -1;
  int8_t CommandedFighter = NoCommandedFighter;
  TDateTime MarkStamp = 0;
  int32_t CursorMark = -1;
  uint8_t CursorMarkFrame = 0;
  uint16_t CursorMarkWidth = 0;
  uint16_t CursorMarkHeight = 0;
  TDateTime AnimStamp = 0;
  int32_t WaitMark = -1;
  uint8_t AnimFrame = 0;
  uint16_t WaitMarkWidth = 0;
  uint16_t WaitMarkHeight = 0;
  uint8_t TargetPlace = 0;
  std::vector<TFightHum*> FighterList;
  std::vector<std::unique_ptr<TLight>> Lights;
  uint8_t AutoPlay = 0;
  uint16_t FightKind = 0;
  uint8_t DarkenOn = 0;
  uint8_t DarkenAlpha = 0;
  uint8_t DarkenTarget = 0;
  uint8_t DarkenStep = 0;

  void CellPosition();
  void SetFixedCells();
  void EntryDone();
  void DrawEntryTransition(int32_t step);
  void Update();
  void Draw();
  void DrawDarken();
  void DrawFighterOverlays();
  void DrawCursorFighterInfo();
  int32_t FighterAt(int32_t row, int32_t column) const;
  int32_t FighterHeadingTo(int32_t x, int32_t y) const;
  int32_t FighterIndexOfId(int32_t id) const;
  TFightHum* CommandedFighterOr(TFightHum* fallback) const;
  void StopAllSkills();
  void ResetFighter(int32_t place);
  void StartDarken(uint8_t from, uint8_t target, uint8_t step);
  void FlyItemPicture(uint8_t fromRow, uint8_t fromColumn, uint16_t itemId, uint8_t toRow,
                      uint8_t toColumn);
  // Message 32/1 in a fight: the player fighter of the id shows the emotion.
  void RevEmotion(const std::string& data);
  // The fighter of a cell, null for an empty cell or one outside the grid.
  TFightHum* FighterOn(int32_t row, int32_t column) const;

  // Placement of the combatants of the fight-start and join records.
  uint8_t FreePlace() const;
  uint8_t PlaceFor(int32_t id, uint8_t kind);
  void OccupyCell(uint8_t place, uint8_t row, uint8_t column);
  void PlaceHuman(const THuman& human, uint8_t row, uint8_t column, int32_t ownerValue, bool entry,
                  const TFightValues& values, uint8_t& mode);
  void PlaceNpc(int32_t recordId, uint8_t row, uint8_t column, uint8_t kind, int32_t ownerValue,
                bool entry, const TFightValues& values, uint8_t& mode);
  void PlaceWorldPlayer(int32_t id, uint8_t row, uint8_t column, int32_t ownerValue, bool entry,
                        const TFightValues& values, uint8_t& mode);
  uint8_t FindFighter(int32_t id, uint8_t kind, uint16_t npcIndex) const;

  // The own player's fighter (place 0) while it is in use; null otherwise.
  THuman* OwnFighter() const;
  // The fighter of a place 0..20; null for any other place.
  TFightHum* Fighter(int32_t place) const;
  // Where a fighter that jumps in place is drawn: its own position.
  int32_t FighterPlaceY(const THuman& fighter) const;

  // The fighters in drawing order: the ids drawn under or over all others, then by their y, x
  // and place.
  void SortFighters();

  // The command phase of a turn (52/1): from its start until the countdown runs out, the last
  // own fighter has its command or a party message ends it.
  bool InCommandPhase = false;
  void StartCommandPhase();
  void EndCommandPhase();
  // Per frame: the command countdown with its tick sound, and the hurry marks' countdown.
  void CountDown();
  // The next own fighter after a place that may still be commanded; 0 when none.
  int32_t NextOwnFighter(int32_t after) const;
  // Passes the turn to the next own fighter, or ends the phase.
  void NextCommandFighter();
  // The choice of the fighter whose turn it is.
  void SelectSkill(uint16_t id);
  // The skill chosen and at once confirmed on a fighter, as its click would (defend and flee
  // are given on the commanded fighter itself).
  void ConfirmSkill(uint16_t id, TFightHum* fighter);
  void SelectItem(uint16_t id);
  // Back to the normal attack.
  void ResetCommand();
  // Gives the commands by itself while automatic play is on.
  void AutoCommand();
  // The n-th living fighter of the enemy rows (side 1: rows 3 and 2, else rows 0 and 1), the last
  // one found when there are fewer, 0 when none.
  uint8_t ChooseAutoTarget(uint8_t side, uint8_t n) const;
  void StopAutoFight();
  // Sends the acting fighter's skill (sub-code 1) or item (2) at the target.
  void SendCommand(uint8_t subCode, const TFightHum& acting, const TFightHum& target);
  // Each place's command state (4: waiting for the player's command).
  std::array<uint8_t, FighterPlaces> CommandStates{};
  // The cells of the acting and the targeted fighter, and the acting
  // fighter's chosen skill and item, as the fight commands (code 50) send them.
  std::array<uint8_t, 2> ActingCell{};
  std::array<uint8_t, 2> TargetCell{};
  uint16_t ActingSkill = 0;
  uint16_t ActingItem = 0;

 private:
  void LoadBackground();
  void DrawCursorMark();
  void DrawWaitMarks();
  // A part of the background copied, colour-keyed, to a point of the frame buffer.
  void CopyBackground(int32_t x, int32_t y, int32_t w, int32_t h, int32_t toX, int32_t toY);
  // Lives as long as the field: the entry's callback finds the field gone without it.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

extern TFightField* FightField;
