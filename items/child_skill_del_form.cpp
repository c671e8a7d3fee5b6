#include "items/child_skill_del_form.h"

#include "core/protocol.h"

TTq_ChildSkillDelForm* Tq_ChildSkillDelForm = nullptr;

void TTq_ChildSkillDelForm::Confirm() {
  if (FConnect) FConnect->Send(69, 2);
}
