#pragma once
// TPx_SkillTreeForm: the element skill tree window where the player spends skill points (global
// Px_SkillTreeForm, made by the start-up loader): the four element trees, the mind page, the
// rebirth page and the hero page of the player's hero kind. Each click on a node adds a pending
// level and counts the window's points down; OK sends every pending level at once (28/1, or
// 28/5 with the hero page's pearls and slots), Cancel drops them. The window keeps no learned
// levels of its own: each skill-level statistic rebuilds it from the player's skill list.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "hud/tree_node_btn.h"
#include "hud/tree_node_btn1.h"
#include "ui/button.h"
#include "ui/form.h"

class TPx_SkillTreeForm : public TPx_FixedForm {
 public:
  TPx_SkillTreeForm();
  ~TPx_SkillTreeForm() override;

  static constexpr int32_t Pages = 10, TreePages = 5, RebirthPage = 5;
  TPx_FixedButton CloseButton, OkButton, CancelButton, ReadmeButton;
  std::array<TPx_FixedButton, Pages> TabButtons;
  // The nodes of pages 0..4 (16, 16, 16, 15 and 62), owned by the window.
  std::array<std::vector<TPx_TreeNodeBtn*>, TreePages> TreeRows;
  int32_t Points = 0;  // skill points left in the window
  uint8_t CurrentTab = 0;
  std::string Description;
  std::array<int32_t, 14> HeroIcons{};              // 1..13, 0 none
  std::array<TLv_BallNodeBtn*, 13> PearlButtons{};  // 1..12
  std::array<int32_t, 13> PearlPictures{};          // 1..12
  std::array<int32_t, 5> ElementPictures{};         // 1..4
  std::array<int32_t, 29> RebirthIcons{};           // 1..28
  std::string PearlText, HeroSlotText, RebirthRequestText;
  uint8_t TextStyle = 0;
  int32_t LevelUpPicture = -1;
  uint8_t LevelUpFrame = 0;
  double LevelUpTime = 0;

  void Show() override;
  void Hide() override;
  void SetTextColor(uint16_t Colour) override;
  void Draw() override;
  void Frame(TPx_HInputDevice* Device) override;

  void SelectTab(int32_t page);
  void RefreshFromPlayer();
  void ResetTree();
  void ApplyLearnedSkill(uint16_t id, uint8_t level);
  void PrepareNode(int32_t tag);
  void TreeNodeClick(int32_t tag);
  void OkClick();
  void CancelClick();
  void RevertPending();
  void ReadmeClick();
  void BuildRebirthRequest(const std::string& pearls, const std::string& skills,
                           const std::string& slots);
  // The rebirth page.
  void AddRebirthNode(int32_t k, int32_t left, int32_t top, uint16_t skill);
  void PrepareRebirthNode(int32_t k);
  void RebirthNodeClick(int32_t k);
  // The hero page.
  void CreateHeroPage();
  void AddPearl(int32_t b, int32_t left, int32_t top);
  void SetupHeroSkills(uint8_t kind);
  void SetHeroNode(int32_t i, uint16_t skill, bool place, int32_t userValue, int32_t top,
                   int32_t left);
  void PrepareHeroNode(int32_t i);
  void HeroNodeClick(int32_t i);
  void PearlClick(int32_t b);

 private:
  TPx_TreeNodeBtn* Node(int32_t tag) const;
  void GiveBackPearls();
  int32_t levelUpPicture_ = -1, page1Icon1_ = -1, page1Icon2_ = -1, infoPicture_ = -1,
          ballPicture_ = -1;
};

extern TPx_SkillTreeForm* Px_SkillTreeForm;
// The rebirth nodes 1..28 and the hero nodes 1..13 of the tree window (index 0 unused), made by
// the window with the window as their parent; null while it has not made them.
extern std::array<TEp_TreeNodeBtn1*, 29> RebirthTreeNodes;
extern std::array<TEp_TreeNodeBtn1*, 14> SkillTreeNodes;

// The element costs of the skill windows: a skill of the character's own element costs its
// first learning once, any other twice.
inline int32_t ElementFactor(int32_t page, uint8_t element) {
  return page + 1 == element ? 1 : 2;
}
// The element of a hero page skill: 1..4 the element skills a hero slot takes, 5 the mind skills
// of the hero nodes, 0 any other.
uint8_t HeroSkillElement(uint16_t id);
// The texts the element windows show for the page of the element opposite the character's, by
// page number 1..4; empty for any other.
std::string OppositeElementText(int32_t page);
