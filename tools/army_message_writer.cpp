/*
 * Builds reply bodies by chaining field writes onto a TBodyBuilder. The two list writers walk
 * their fixtures in order, and OrganReplyBodies gathers their results and many short replies in
 * one vector. The bytes carry no field names or types, so a field that is moved or changes width
 * shifts the meaning of what follows it.
 */
#include "tools/army_message_writer.h"

#include "tools/body_builder.h"

std::string ArmyInfoBody(const TArmyInfoFixture& army) {
  TBodyBuilder b(39, 2);
  b.LText(army.Name).U8(army.Deputies);
  // Signed, so that too few entries give a negative number and not a huge one: 3 entries with 1
  // deputy leave 1 member, while a lone commander with 1 deputy gives -1, written as 0.
  const int32_t members = int32_t(army.Entries.size()) - 1 - army.Deputies;
  // A CountByte of 0 or more replaces the computed count, but the loop below still writes every
  // entry, so the two can be made to disagree.
  b.U8(uint8_t(army.CountByte >= 0 ? army.CountByte : members < 0 ? 0 : members));
  for (const TArmyMemberFixture& m : army.Entries) {
    b.U32(m.Id).LText(m.Name).U8(m.Level).U8(m.Element).U8(m.BodyKind).U8(m.Figure);
    b.U32(m.Look1).U32(m.Look2).U8(m.Highlight).I32(m.Merit);
    for (uint8_t r : m.Rights) b.U8(r);
  }
  b.LText(army.Declaration).Double(army.DissolveDate).Double(army.FoundingDate);
  b.U8(army.AllianceSwitch);
  return b;
}

// No count is written; only the end of the body tells how many armies there are.
std::string ArmyListBody(const std::vector<TArmyEntryFixture>& armies) {
  TBodyBuilder b(43, 4);
  for (const TArmyEntryFixture& a : armies)
    b.U32(a.AllianceId).U32(a.ArmyId).U32(a.LeaderId).LText(a.LeaderName).LText(a.Name).U8(a.Order);
  return b;
}

std::vector<std::string> OrganReplyBodies() {
  TArmyInfoFixture army;
  army.Name = "Lions";
  army.Deputies = 1;
  // The rights bytes set flags 1 and 8 (0x81 in byte 0) and flag 40 (0x80 in byte 4). The negative
  // merit is written as FB FF FF FF.
  army.Entries = {TArmyMemberFixture{.Id = 10, .Name = "C"},
                  TArmyMemberFixture{.Id = 11, .Name = "D", .Rights = {0x81, 0, 0, 0, 0x80}},
                  TArmyMemberFixture{.Id = 12, .Name = "M", .Merit = -5}};
  army.Declaration = "rules";
  army.DissolveDate = 46000.5;
  const std::string emblem(288, '\x11');
  // Some rows stop short on purpose. 39/9 announces a name of 200 bytes and gives two, the second
  // emblem of 39/32 has 9 of its 288 bytes, and 45/12 announces 0x7FFFFFFF before four ids. In
  // 43/4 a builder without a code adds a third army that ends at a leader name length of 250.
  // Bytes() is needed there because the string operator+ is a template and does not apply the
  // builder's own conversion.
  std::vector<std::string> out = {
      TBodyBuilder(39, 1).U8(0),
      ArmyInfoBody(army),
      TBodyBuilder(39, 3).I32(10),
      TBodyBuilder(39, 4).I32(10).U8(1),
      TBodyBuilder(39, 5).I32(10).Double(46000.5).Text("mail"),
      TBodyBuilder(39, 6).I32(12),
      TBodyBuilder(39, 7).U8(0).I32(12),
      TBodyBuilder(39, 8).I32(12),
      TBodyBuilder(39, 9).I32(10).I32(10).LText("Lions").I32(12).I32(10).U8(200).Text("Li"),
      TBodyBuilder(39, 10).U8(3),
      TBodyBuilder(39, 11).Text("new rules"),
      TBodyBuilder(39, 12).I32(12),
      TBodyBuilder(39, 13).I32(11),
      TBodyBuilder(39, 14).U8(2).I32(11),
      TBodyBuilder(39, 15).U8(18),
      TBodyBuilder(39, 16).Double(46000.5),
      TBodyBuilder(39, 17),
      TBodyBuilder(39, 18).I32(10),
      TBodyBuilder(39, 19).I32(10),
      TBodyBuilder(39, 20),
      TBodyBuilder(39, 21).U8(7).I32(100),
      TBodyBuilder(39, 22).U8(1),
      TBodyBuilder(39, 23).I32(12).U8(1).I32(900),
      TBodyBuilder(39, 24).U8(40).I32(12).U8(1),
      TBodyBuilder(39, 25).U8(2).I32(10),
      TBodyBuilder(39, 26).U8(8).I32(5),
      TBodyBuilder(39, 27).U8(14).I32(6),
      TBodyBuilder(39, 28).U8(1),
      TBodyBuilder(39, 29).U8(9),
      TBodyBuilder(39, 30).U8(2).Text(emblem),
      TBodyBuilder(39, 31).U32(10).U8(1).U32(30).U8(2),
      TBodyBuilder(39, 32).U32(30).U8(2).Text(emblem).U32(31).U8(1).Text(emblem.substr(0, 9)),
      TBodyBuilder(39, 33).Text("Tigers"),
      TBodyBuilder(39, 34).U32(30).U8(1),
      TBodyBuilder(39, 50).U8(5).I32(40),
      TBodyBuilder(39, 51).U8(3).I32(41).U16(300),
      TBodyBuilder(39, 53),
      TBodyBuilder(39, 54).U8(2).I32(42),
      TBodyBuilder(39, 55).U8(1).I32(43).U8(6).U16(7),
      TBodyBuilder(39, 56),
      TBodyBuilder(39, 57).I32(44),
      TBodyBuilder(39, 58).I32(45).U8(1).U16(9),
      TBodyBuilder(39, 59),
      TBodyBuilder(43, 1).U32(30),
      TBodyBuilder(43, 2).U8(1).U32(30).U32(70),
      TBodyBuilder(43, 3).U8(0),
      ArmyListBody(
          {{.AllianceId = 70, .ArmyId = 10, .LeaderId = 10, .Name = "Lions"},
           {.AllianceId = 70, .ArmyId = 30, .LeaderId = 12, .Name = "Tigers", .Order = 1}}) +
          TBodyBuilder().U32(0).U32(31).U32(13).U8(250).Bytes(),
      TBodyBuilder(43, 5).U32(30),
      TBodyBuilder(43, 6).U8(3),
      TBodyBuilder(45, 1).U8(0).I32(12).Double(46000.5),
      TBodyBuilder(45, 2).I32(12).U8(0),
      TBodyBuilder(45, 3).I32(12).Double(46000.5).U8(3),
      TBodyBuilder(45, 4),
      TBodyBuilder(45, 5),
      TBodyBuilder(45, 6).U8(3),
      TBodyBuilder(45, 7).I32(12).U16(1),
      TBodyBuilder(45, 8).U8(2),
      TBodyBuilder(45, 9).I32(12).I32(500),
      TBodyBuilder(45, 10).I32(12).Double(46000.5).Text("come"),
      TBodyBuilder(45, 11).I32(10).I32(12),
      TBodyBuilder(45, 12).I32(0x7FFFFFFF).I32(10).I32(12).I32(11).I32(13),
      TBodyBuilder(45, 13).U8(12),
      TBodyBuilder(45, 14).I32(10).I32(12),
      TBodyBuilder(45, 15).I32(10).I32(12),
      TBodyBuilder(45, 16).U32(12).LText("Walker").U8(30).U8(2).U8(1).U8(3).U32(1).U32(2),
  };
  return out;
}
