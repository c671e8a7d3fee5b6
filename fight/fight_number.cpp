/*
 * Moves and draws the numbers and short words that fly over a fighter. AddNumber queues them on
 * the fighter, UpdateNumbers advances them by the time passed and removes those that have arrived,
 * and DrawNumbers paints the rest. For a number on an arc, Update leaves the lifted height in Y
 * and Draw puts the unlifted one back, so a Draw has to come between two Updates.
 */
#include "fight/fight_number.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/time_helpers.h"
#include "fight/fight_hum.h"
#include "media/number_strips.h"

namespace {
// Time differences are fractions of a day, so this factor turns them into milliseconds.
constexpr double MsPerDay = 86400000.0;
constexpr int32_t NumberStagger = 70;
constexpr int32_t LabelGap = 30;
constexpr int32_t LetterStep = 20;
constexpr uint8_t LabelledKind = 3;
constexpr uint8_t ArcKind = 4;
constexpr uint8_t HpColour = 4;
constexpr uint8_t SpColour = 3;
constexpr uint8_t PlainColour = 12;

// Rounding to the nearest whole pixel, halves to the even neighbour.
int32_t NumberRound(double v) {
  return int32_t(std::nearbyint(v));
}

// A text of decimal digits is drawn from the digit strips; anything else is a word.
bool IsDecimal(const std::string& text) {
  // Nine digits at most keep std::stoi in Draw within range: 999999999 still fits 32 bits. A sign
  // makes the text a word.
  if (text.empty() || text.size() > 9) return false;
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Not built yet: the own player's special-mode byte, which no message sets; in that mode the HP
// numbers go without their label in the small digits.
uint8_t SpecialModeByte() {
  return 0;
}
}  // namespace

TNumber::TNumber() : StartTime(Now()) {}

void TNumber::Start(const std::string& text, uint8_t kind, int32_t x, int32_t y, int32_t endX,
                    int32_t endY, double speed, uint8_t colour) {
  Text = text;
  Kind = kind;
  X = x;
  Y = y;
  BaseY = y;
  EndX = endX;
  EndY = endY;
  Speed = speed;
  Colour = colour;
  const double dx = double(endX) - x;
  const double dy = double(endY) - y;
  // The length of the whole way, against which arc height and digit size are measured. It is
  // capped to fit 16 bits.
  Distance = uint16_t(std::min(NumberRound(std::sqrt(dx * dx + dy * dy)), 65535));
}

void TNumber::Update() {
  if (Delay > 0) {
    if (TimePassed(Delay, StartTime)) {
      Delay = 0;
      // The clock restarts when the wait ends, so the waiting time is not counted as movement.
      StartTime = Now();
    }
    return;
  }
  const TDateTime now = Now();
  const int32_t elapsed = NumberRound((now - StartTime) * MsPerDay);
  StartTime = now;
  // Speed is in pixels per millisecond: 50 ms at 0.24 gives 12 pixels.
  const int32_t d = NumberRound(elapsed * Speed);
  const double dx = double(EndX) - X;
  const double dy = double(EndY) - Y;
  if (d >= std::abs(dx) && d >= std::abs(dy)) {
    X = EndX;
    Y = EndY;
    Finished = 1;
  } else {
    Finished = 0;
    // Splits the step along the slope. With 30 and 40 pixels to go and d = 10, r is about 1.33 and
    // root 1.67, giving 6 across and 8 down. The 0.001 avoids a division by zero on a vertical
    // way.
    const double r = std::abs(dy / (0.001 + dx));
    const double root = std::sqrt(1 + r * r);
    const int32_t sx = NumberRound(d / root);
    const int32_t sy = NumberRound(r * d / root);
    X += dx >= 0 ? sx : -sx;
    Y += dy >= 0 ? sy : -sy;
  }
  if (Kind == ArcKind) {
    BaseY = Y;
    const double rx = double(EndX) - X;
    const double ry = double(EndY) - Y;
    const int32_t left = NumberRound(std::sqrt(rx * rx + ry * ry));
    // Runs from 0 at the start to 180 halfway and back to 0, so the lift h rises to about 83
    // pixels and is gone on arrival.
    const int32_t t = NumberRound((0.5 - std::abs(left / (Distance + 0.001) - 0.5)) * 360);
    const int32_t h = NumberRound(t - 0.003 * t * t);
    Y -= h;
  }
}

void TNumber::Draw() {
  if (Delay > 0) return;
  const bool decimal = IsDecimal(Text);
  const int32_t value = decimal ? std::stoi(Text) : 0;
  if (!decimal) {
    DrawLetterText(X, Y, Text, 0, 1.0f, LetterStep, 0, true, true);
  } else if (Kind == LabelledKind) {
    const bool special = SpecialModeByte() == 2;
    if (Colour == HpColour) {
      if (special) {
        DrawNumber(X + LabelGap, Y, value, Colour, 2, true, true);
      } else {
        DrawLetterText(X, Y, "HP ", 0, 0.7f, LetterStep, 0, true, true);
        DrawNumber(X + LabelGap, Y, value, Colour, 4, true, true);
      }
    } else if (Colour == SpColour) {
      DrawLetterText(X, Y, "SP ", 4, 0.7f, LetterStep, 0, true, true);
      DrawNumber(X + LabelGap, Y, value, Colour, 4, true, true);
    } else if (Colour == PlainColour) {
      DrawNumber(X + LabelGap, Y, value, Colour, special ? 2 : 4, true, true);
    } else {
      DrawNumber(X, Y, value, Colour, 4, true, true);
    }
  } else {
    const double dx = double(EndX) - X;
    const double dy = double(EndY - (Kind == ArcKind ? BaseY : Y));
    const double left = std::sqrt(dx * dx + dy * dy);
    // Shrinks with the way left: for a distance of 80 it is 5 at the start, 3 at 40 pixels and 0
    // at the end. The 0.001 covers a distance of 0.
    const int32_t size = int32_t(std::ceil(left / (Distance + 0.001) * 5));
    DrawNumber(X, Y, value, Colour, uint8_t(std::clamp(size, 0, 9)), true, true);
  }
  if (Kind == ArcKind) Y = BaseY;
}

void TFightHum::AddNumber(const std::string& text, uint8_t kind, int32_t x, int32_t y, int32_t endX,
                          int32_t endY, double speed, uint8_t colour) {
  auto n = std::make_unique<TNumber>();
  n->Start(text, kind, x, y, endX, endY, speed, colour);
  // Numbers added together at one height are spaced out: three of them wait 0, 70 and 140 ms. Once
  // the last one has moved off, a new one starts without waiting.
  if (!Numbers.empty() && Numbers.back() && Numbers.back()->Y == y)
    n->Delay = uint16_t(std::min(Numbers.back()->Delay + NumberStagger, 65535));
  Numbers.push_back(std::move(n));
}

void TFightHum::AddHeadNumber(const std::string& text, uint8_t kind, int32_t endX, int32_t endY,
                              double speed, uint8_t colour) {
  AddNumber(text, kind, X, Y - FigureHeight, endX, endY, speed, colour);
}

void TFightHum::UpdateNumbers() {
  // Runs backwards so that an erase does not shift the entries still to be visited.
  for (size_t i = Numbers.size(); i-- > 0;) {
    if (Numbers[i]) Numbers[i]->Update();
    if (!Numbers[i] || Numbers[i]->Finished == 1) Numbers.erase(Numbers.begin() + ptrdiff_t(i));
  }
}

void TFightHum::DrawNumbers() {
  if (!Present) return;
  for (const auto& n : Numbers)
    if (n) n->Draw();
}
