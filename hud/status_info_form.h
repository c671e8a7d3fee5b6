#pragma once
// TPx_StatusInfoForm: the status window of the player or a general (global
// Px_StatusInfoForm, made by the start-up loader): values with their tips and bars, the six raise
// buttons that spend free attribute points (request 8/1), the noble rank icons, the figure, and
// the buttons to the skill, pentagon, army task and partner windows.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/types.h"
#include "ui/button.h"
#include "ui/form.h"

class THuman;

// The tips' labels of the fifteen rows.
extern const std::array<const char*, 15> StatusRowLabels;

class TPx_StatusInfoForm : public TPx_FixedForm {
 public:
  TPx_StatusInfoForm();
  ~TPx_StatusInfoForm() override;

  static constexpr int32_t RowCount = 15;
  // Indexes of the value row.
  enum : size_t {
    LevelAt = 0,
    MoneyAt = 1,
    HpAt = 2,
    SpAt = 3,
    ExperienceAt = 4,
    PointsAt = 5,
    FirstAttributeAt = 6,  // INT, ATK, DEF, HPX, SPX, AGI
    LoyaltyAt = 12,
    TotalAt = 13,
    NobleAt = 14,
    ElementAt = 15,
    AtkBonusAt = 16,
    DefBonusAt = 17,
    IntBonusAt = 18,
    AgiBonusAt = 19,
    FirstBoostAt = 20,  // INT, ATK, DEF, HPX, SPX
    HpxBonusAt = 25,
    SpxBonusAt = 26,
  };

  uint8_t Position = 0;  // 0 the player, 1..4 the general of that position number
  // The character the window shows (the player or one of its followers); null when none.
  THuman* ShownHuman = nullptr;
  // The copy drawn as the figure, assigned at every change of the character, pose 17.
  std::unique_ptr<THuman> Figure;
  std::array<int32_t, 30> Values{};
  uint8_t RaiseHidden = 0;
  std::array<TRect, RowCount> TipRects{};
  int32_t ArrowPicture = -1;
  uint8_t ArrowFrame = 0;
  uint32_t ArrowStamp = 0;
  uint8_t TextStyle = 0;

  TPx_FixedButton SmallCloseButton;
  TPx_FixedButton CloseButton;
  TPx_FixedButton SkillButton;
  TPx_FixedButton MoralButton;
  TPx_FixedButton JobButton;
  TPx_FixedButton PartnerButton;
  TPx_FixedButton PreviousButton;
  TPx_FixedButton NextButton;
  std::array<TPx_FixedButton, 7> RaiseButtons;  // 1..6
  TTq_ChangePicButton IconButton;

  void SetTextColor(uint16_t Colour) override;
  void Show() override;
  void Hide() override;
  void Draw() override;
  void Frame(TPx_HInputDevice* Device) override;
  void DoClick() override;

  void SelectCharacter(uint8_t position);
  void ShowNextCharacter();
  void ShowPreviousCharacter();
  // Shows a character handed by the fight, the equipment window or the world code: the player,
  // one of its followers, or a fighter standing for one of them; null shows nobody.
  void ShowHuman(THuman* human);
  // The figure takes a worn piece's new look while the window shows the player.
  void CopyFigure(const THuman& human);
  void RaiseAttribute(int32_t button);
  void ToggleMoralForm();
  void OpenSkillWindow();
  // The row whose tip rectangle holds the screen point, -1 when none.
  int32_t RowAt(TPoint p) const;
  std::string TipText(int32_t row) const;
  // The text of an attribute row 6..11: base, bonus and the player's boost.
  std::string AttributeText(int32_t row) const;
  void CollectValues();
  void DrawAttributeArrow();
  static uint8_t StatCodeOfButton(int32_t button);

 private:
  void ShowCharacter(THuman* human, uint8_t position, bool pose);
  // Shows the player when the character shown is neither the player nor one of its followers.
  void ForgetUnknownShown();
  void SendArmyValues();
  void BuildTipRects();
  uint8_t ExperienceKind() const;
  int64_t ExperienceInLevel() const;
  int64_t LevelNeed() const;
  void DrawRows();
  void DrawBars();
  void DrawNobleIcons();
};

extern TPx_StatusInfoForm* Px_StatusInfoForm;
