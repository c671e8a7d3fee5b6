// Disconnection, login, account services, server transfer, server states and notices.
#include <array>
#include <string>

#include "core/dispatch_cases.h"
#include "core/main_window.h"
#include "core/protocol.h"
#include "core/wire_transport.h"
#include "fight/fight_manage.h"
#include "games/managers.h"
#include "hud/managers.h"
#include "hud/will_close_form.h"
#include "items/managers.h"
#include "platform/codepage.h"
#include "social/managers.h"
#include "social/windows.h"
#include "world/effects.h"
#include "world/events.h"
#include "world/humans.h"
#include "world/map_frame.h"
#include "world/player.h"
#include "world/sky.h"

namespace {
enum TDisconnectButtons : uint8_t { dbEnd, dbBackExit, dbFixExit };

struct TDisconnectReason {
  const char* Text;  // UTF-8; null: the reason has no text of its own
  bool Everybody;    // the text is shown to every player
  TDisconnectButtons Buttons;
};

constexpr uint8_t LostReason = 255;

// By reason number 0..56.
constexpr std::array<TDisconnectReason, 57> DisconnectReasons = {{
    {nullptr, true, dbEnd},
    {"ข้อมูล packet มากเกินไปตัดสาย", false, dbEnd},
    {"ตอบคำถามผิด  3  ครั้งตัดสาย", false, dbBackExit},
    {"Login  ผิด  3  ครั้ง", true, dbEnd},
    {"ถูกตัดโดย Server", false, dbBackExit},
    {"พบการทำผิดระเบียบ ตัดสาย1", false, dbBackExit},
    {"พบการทำผิดระเบียบ ตัดสาย2", false, dbBackExit},
    {"ตรวจไม่พบเรื่องที่สามารถทำได้,ตัดสาย", false, dbBackExit},
    {"กระทำล่วงหน้าก่อนเวลาไม่ได้ ,ตัดสาย", false, dbBackExit},
    {"เวอร์ชั่นของไฟล์ภารกิจไม่สอดคล้อง", false, dbBackExit},
    {"ตรวจสอบตารางผิดพลาด ตัดสาย", false, dbBackExit},
    {"มาถึงจุดอุปสรรค ตัดสาย", false, dbBackExit},
    {"กดกับระเบิดไม่ถูกระเบียบ", false, dbBackExit},
    {"เพราะส่งโปรโตคอลต่อเนื่อง ตัดสาย", false, dbBackExit},
    {"เคลื่อนไหวเกินระยะทาง ตัดสาย", false, dbBackExit},
    {"ลบสำเร็จโปรดเข้าเกมใหม่", true, dbBackExit},
    {"IP ที่ใช้ล๊อคอินไม่ถูก ระเบียบตัดสาย", false, dbEnd},
    {"เวอร์ชั่นไม่ถูกต้อง,โปรดแก้ไขไฟล์ใหม่", true, dbFixExit},
    {"แก้ไขข้อมูล ตัดสาย", false, dbEnd},
    {"ล็อคอินซ้ำซ้อน ตัดสาย", true, dbBackExit},
    {"Server ผิดปกติ ตัดสาย", false, dbEnd},
    {"Save ข้อมูลไฟล์ ผิดปกติ ตัดสาย", false, dbEnd},
    {"รูปแบบ packet ไม่ถูกต้อง ตัดสาย", false, dbEnd},
    {"เปลี่ยนชื่อ ตัดสาย", false, dbEnd},
    {"ความยาวของรหัสผ่านสั้นเกินไป ตัดสาย", false, dbEnd},
    {"ชื่อซ้ำซ้อน ตัดสาย(ใช้ชั่วคราว)", false, dbBackExit},
    {"รับภารกิจ ผิดระเบียบ ตัดสาย", false, dbEnd},
    {"ล็อคอินผิดพลาด ตัดสาย", false, dbEnd},
    {"การป้องกัน ตัดสาย", false, dbEnd},
    {"ข้อมูลสะสมมากเกินไป ", false, dbEnd},
    {"ล็อคหมายเลขแอ็คเคาท์ ตัดสาย", false, dbEnd},
    {"ID ที่ล็อคอินยังไม่เปิดใช้ตัดสาย", true, dbEnd},
    {"ต่อสู้ข้ามฉาก", false, dbEnd},
    {"ฉากกับสัญลักษณ์ไม่ถูกต้องตัดสาย", false, dbEnd},
    {"ล็อคอินข้าม Server ซ้ำซ้อน", false, dbEnd},
    {"ล็อคอินส่งโปรโตคอลต่อเนื่อง", false, dbEnd},
    {"ขอบเขตของ ID ไม่ถูกต้อง", false, dbEnd},
    {"คนละฉากตัดสาย", false, dbBackExit},
    {"ฉากเป้าหมายไม่ถูกต้อง ตัดสาย", false, dbBackExit},
    {nullptr, true, dbEnd},
    {"แก้ไข packet รวม ตัดสาย", false, dbEnd},
    {nullptr, true, dbEnd},
    {"แก้ไข packet ต่อสู้", false, dbEnd},
    {"สภาพการต่อสู้ของผู้เล่นผิดพลาด 0", false, dbBackExit},
    {"ภารกิจที่รับกับฉากไม่สอดคล้องกัน", false, dbBackExit},
    {"หมายเลขแอ็คเคาท์ถูกยุติเพราะทำผิดระเบียบ", true, dbEnd},
    {"โกงในการตอบปัญหาสู้รบ", false, dbEnd},
    {"ยุติเองก่อนที่ภารกิจต่อสู้จะยุติ", false, dbBackExit},
    {"ไม่สามารถใช้ skill ร้องเรียก", false, dbBackExit},
    {"อายุไม่ถึง18ห้ามเข้าหลังสี่ทุ่ม", false, dbEnd},
    {"ล๊อคอินเข้าสู่Serverเฉพาะของการแข่งขัน", false, dbBackExit},
    {"ไม่สามารถล๊อคอินเข้าสู่Serverเฉพาะของการแข่งขัน", false, dbEnd},
    {"ไม่สามารถล๊อคอินเข้าสู่Serverเฉพาะของการแข่งขัน", false, dbEnd},
    {"ล๊อคอินเข้าสู่Serverที่ยังไม่เปิด", true, dbBackExit},
    {"กิจกรรมเวทีประลองยุติ", true, dbBackExit},
    {":กำลังบันทึกข้อมูลการโยกย้ายลงใน Server เป้าหมาย ", true, dbBackExit},
    {"Serverกำลังยุ่งโปรดรอสักครู่", true, dbBackExit},
}};

// Message 0: the server says why it closes the connection.
void RevDisconnect(const std::string& data) {
  TBodyReader in = BodyAt(data, 1);
  uint8_t reason = in.U8();
  const TDisconnectReason* r =
      reason < DisconnectReasons.size() ? &DisconnectReasons[reason] : nullptr;
  if (r == nullptr || r->Text == nullptr) {
    reason = LostReason;
    r = nullptr;
  }
  const std::string& text = cp874(r ? r->Text : "สายหลุดจาก Server");
  const bool everybody = r ? r->Everybody : true;
  const bool staff = Player && Player->Id >= 5 && Player->Id <= 16;
  std::string shown;
  if (staff || everybody)
    shown = std::to_string(reason) + ":" + text;
  else
    shown = cp874("ตัดสาย:") + std::to_string(reason);
  if (FCtrl) FCtrl->DisconnectText = shown;

  if (WillCloseForm) {
    TKo_WillCloseForm1& w = *WillCloseForm;
    w.TextEditor.SetText(shown);
    const TDisconnectButtons buttons = r ? r->Buttons : dbEnd;
    if (buttons == dbBackExit) {
      w.BackButton.Show();
      w.ExitButton.Show();
      w.FixButton.Hide();
    } else if (buttons == dbFixExit) {
      w.BackButton.Hide();
      w.FixButton.Show();
      w.ExitButton.Show();
      w.EndButton.Hide();
    } else {
      w.BackButton.Hide();
      w.ExitButton.Hide();
      w.EndButton.Show();
      w.FixButton.Hide();
    }
    w.Show();
  }
  if (FConnect) FConnect->Send(0, 0);
  if (Form1) Form1->StartTransition(1);
}

constexpr TSubCodeCase SubCodes[] = {
    {9, 4, To<&HumManage, &THumManage::RevServerTime>},
    {9, 5, To<&HumManage, &THumManage::RevFatigueNotice>},
    {199, 4, To<&GmManage, &TGmManage::RevPrivateMessage>},
    {199, 6, To<&GmManage, &TGmManage::RevPublicMessage>},
};
constexpr TCodeCase Codes[] = {
    {0, RevDisconnect},
};
}  // namespace

TDispatchCases AccountCases() {
  return {Codes, SubCodes};
}
