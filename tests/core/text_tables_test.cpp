#include "core/text_tables.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"

namespace {
TEST(TextTables, EntriesAreCodePageTextAtTheirPlaces) {
  struct TEntry {
    const std::string& text;
    const char* utf8;
  };
  const TEntry entries[] = {
      {ElementNames[0], "ไม่มี"},
      {ElementNames[6], "?"},
      {SkillKindNames[0], ""},
      {SkillKindNames[19], "เสริมกล้า"},
      {EmoteNames[13], " โง่"},
      {EmoteNames[24], ""},
      {ActionNames[13], "จูบ"},
      {ActionNames[14], ""},
      {ActionNames[24], ""},
      {TargetCountNames[0], "1 คน"},
      {TargetCountNames[7], "ทุกคน"},
      {SystemMenuHints[1], " Link official web  ของ QX "},
      {SystemMenuHints[11], "ออกจากเกมกลับสู่เดสค์ท๊อป"},
      {ElementHints[0], "ใช้การโจมตีหลายคนเป็นหลัก  และมี skill ก่อกวนเป็นส่วนเสริมช่วย"},
      {OptionHints[14], "สามารถสลับเปลี่ยนโหมดการเล่นดนตรี"},
      {OfficerRankNames[0], "ทหารเกราะ"},
      {OfficerRankNames[41], "ขุนพลใหญ่"},
      {ServerLoadNames[3], "เบียดเสียด"},
      {SiegeUnitNames[10], "หอธนู"},
      {ResourceNames[4], "ผ้า"},
      {OnlineStateNames[0], "ออนไลน์"},
      {OnlineStateNames[1], "ออนไลน์"},
      {OnlineStateNames[3], "ไม่ว่าง"},
      {MemberStatLabels[1], "ระดับ"},
      {StatusBarLabels[1], "พลัง skill"},
      {EquipSlotNames[8], "พลัง skill"},
      {AttributeNames[14], "ตราขุนนาง"},
  };
  for (const TEntry& e : entries) EXPECT_EQ(e.text, cp874(e.utf8)) << e.utf8;
  // One byte per Thai letter: the texts are code-page bytes, not UTF-8.
  EXPECT_EQ(ElementNames[1].size(), 3u);
  EXPECT_EQ(static_cast<unsigned char>(ElementNames[1][0]), 0xB4u);
}

TEST(TextTables, AnIndexOutsideTheTableGivesAnEmptyText) {
  EXPECT_EQ(TableText(ServerLoadNames, 2), ServerLoadNames[2]);
  EXPECT_EQ(TableText(ServerLoadNames, 4), "");
  EXPECT_EQ(TableText(ServerLoadNames, -1), "");
  EXPECT_EQ(TableText(OfficerRankNames, 42 - 1), OfficerRankNames[41]);
  EXPECT_EQ(TableText(OfficerRankNames, 0 - 1), "");
}
}  // namespace
