#include "hud/skill_form.h"

TPx_SkillForm* Px_SkillForm = nullptr;

TPx_SkillForm::~TPx_SkillForm() {
  if (Px_SkillForm == this) Px_SkillForm = nullptr;
}
std::array<uint8_t, 765> SkillFormTable1{};
std::array<uint8_t, 45> SkillFormTable2{};

void ClearSkillFormTables() {
  SkillFormTable1.fill(0);
  SkillFormTable2.fill(0);
}
