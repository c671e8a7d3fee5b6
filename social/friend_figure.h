#pragma once
// The figure of a friend, an army member or a correspondent, drawn through the
// shared scratch figure InfoHuman: the looks of the world-player cache when the
// person is cached there, else the looks numbers of the person's record.
#include <cstdint>

// What a friend or member record keeps of a person's looks.
struct TRecordLooks {
  uint32_t Id = 0;
  uint8_t BodyKind = 0;
  uint8_t Figure = 0;
  uint32_t Look1 = 0;
  uint32_t Look2 = 0;
};

// Fills InfoHuman with the person's looks; false while there is no InfoHuman.
bool FillFigureLooks(const TRecordLooks& Looks);
// The person standing at (X, Y): the list's figure sets 006/007, or with Large the mail
// windows' sets 004/005.
void DrawRecordFigure(const TRecordLooks& Looks, int32_t X, int32_t Y, bool Large);
// The correspondent of a mail window standing at (X, Y) in the large sets: the friend record
// (kind 0) or the member record (kind 1) of the id when the cache lacks it; with neither the
// figure keeps the looks it last had.
void DrawCorrespondentFigure(uint8_t Kind, uint32_t Id, int32_t X, int32_t Y);
