#include "items/life_manage.h"

#include "core/body_reader.h"

TLifeManage* LifeManage = nullptr;

void TLifeManage::ReadNumber(const std::string& data) {
  SurvivorCount = TBodyReader::Message(data, 1).U16();
}
