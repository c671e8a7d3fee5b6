/*
 * Checks the lookups of the city table directly on locally built objects, with no server messages
 * involved. Each test writes the state it needs into the public fields and then asks for a city, a
 * side, a rank or a level. Cities count from 1 to 5; entry 0 of the arrays stands for no city, so
 * 0 is also the answer for nothing found. Sides answer 1 for the defending party and 2 for
 * everybody else.
 */
#include "social/city_manage.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

struct FindCityCase {
  int32_t value;
  uint8_t kind;
  uint8_t city;
};

// Every kind of field, the cities sharing their kind-4 maps, and kind 250 taking the fields in
// their order within each city.
TEST(CityLookups, FindCityComparesTheFieldOfItsKindInCityOrder) {
  const TCityManage cities;
  const FindCityCase cases[] = {
      {12071, 2, 1},
      {12081, 2, 2},
      {19031, 2, 5},
      {12075, 3, 1},
      {11045, 3, 4},
      {11032, 4, 3},
      {11034, 4, 3},
      {12083, 4, 2},
      {11263, 5, 4},
      {19242, 6, 5},
      {12224, 7, 1},
      {11203, 8, 4},
      {39002, 9, 3},
      {39004, 9, 4},
      {12306, 10, 1},
      {11305, 10, 4},
      {19302, 10, 5},
      // A number of one kind is not found under another.
      {12071, 3, 0},
      {39001, 2, 0},
      {11000, 2, 0},
      {12000, 250, 0},
      {0, 2, 0},
      {12071, 1, 0},
      {12071, 11, 0},
      // Kind 250: any field, the first city holding it.
      {12075, 250, 1},
      {12081, 250, 2},
      {11032, 250, 3},
      {11223, 250, 4},
      {39005, 250, 5},
      {19303, 250, 5},
      {11306, 250, 4},
      // A value past 16 bits never matches a map of the table.
      {12071 + 65536, 2, 0},
      {39001 + 65536, 9, 0},
      {-1, 250, 0},
  };
  // 12071 + 65536 is 77607, whose low 16 bits are 12071 again, so a lookup that narrowed the value
  // before comparing would answer city 1 instead of 0.
  for (const FindCityCase& c : cases)
    EXPECT_EQ(cities.FindCity(c.value, c.kind), c.city) << c.value << " kind " << int(c.kind);
}

TEST(CityLookups, SidesAsTheSiegeSidesSetThem) {
  TCityManage cities;
  EXPECT_EQ(cities.SideOf(0), 1) << "no siege reported: the army 0 defends";
  EXPECT_EQ(cities.SideOf(7), 2);
  cities.DefenderArmyId = 40;
  cities.AllyArmyId = 41;
  EXPECT_EQ(cities.SideOf(40), 1);
  EXPECT_EQ(cities.SideOf(41), 1);
  // Army 0 counted as the defender only while no defender was set; now that 40 holds that place it
  // falls to side 2.
  EXPECT_EQ(cities.SideOf(0), 2);
  cities.AllyArmyId = 0;
  EXPECT_EQ(cities.SideOf(0), 2) << "an ally of 0 is no ally";
  cities.Cities[2].OwnerArmyId = 40;
  EXPECT_EQ(cities.OwnerSide(40, 2), 1);
  EXPECT_EQ(cities.OwnerSide(41, 2), 2);
  EXPECT_EQ(cities.OwnerSide(40, 6), 2);
  EXPECT_EQ(cities.OwnerSide(0, 0), 2);
}

// Both lookups answer a rank, not a city number: 1 for a commander, 2 for a deputy, 0 for neither.
// Army 88 holds posts in city 4 only, and FindArmyCity answers 1 for it, not 4.
TEST(CityLookups, RanksTestCommandersBeforeDeputiesCityByCity) {
  TCityManage cities;
  cities.Cities[1].SideA[3] = 77;  // a deputy of city 1
  cities.Cities[2].SideB[1] = 77;  // the commander of city 2
  cities.Cities[4].SideB[1] = 88;
  cities.Cities[4].SideA[4] = 88;
  EXPECT_EQ(cities.IsCityArmy(77, 1), 2);
  EXPECT_EQ(cities.IsCityArmy(77, 2), 1);
  EXPECT_EQ(cities.IsCityArmy(77, 3), 0);
  EXPECT_EQ(cities.FindArmyCity(77), 2) << "city 1 comes first";
  EXPECT_EQ(cities.FindArmyCity(88), 1) << "within a city the commanders first";
  EXPECT_EQ(cities.FindArmyCity(99), 0);
  EXPECT_EQ(cities.FindArmyCity(0), 0);
  EXPECT_EQ(cities.FindArmyCity(-77), 0);
  cities.Cities[3].SideA[1] = 0;
  EXPECT_EQ(cities.IsCityArmy(0, 3), 0) << "an empty post holds nobody";
  EXPECT_EQ(cities.IsCityArmy(77, 0), 0);
  EXPECT_EQ(cities.IsCityArmy(77, 6), 0);
}

TEST(CityLookups, LevelsAndDevelopmentOutsideTheCitiesAreZero) {
  TCityManage cities;
  cities.Cities[5].Level = 3;
  cities.Cities[5].WarOn = 1;
  cities.Cities[5].Development = {0, 9, 0, 4, 0, 0, 2};
  EXPECT_EQ(cities.GetCityLevel(5), 3);
  EXPECT_TRUE(cities.IsWarOn(5));
  EXPECT_FALSE(cities.IsWarOn(4));
  EXPECT_EQ(cities.GetCityValue(5, 1), 9);
  EXPECT_EQ(cities.GetCityValue(5, 6), 2);
  // Counts the fields above zero, here 9, 4 and 2, rather than adding them up.
  EXPECT_EQ(cities.CountDeveloped(5), 3);
  for (int32_t city : {0, 6, -1, 255}) {
    EXPECT_EQ(cities.GetCityLevel(city), 0) << city;
    EXPECT_EQ(cities.GetCityValue(city, 1), 0) << city;
    EXPECT_EQ(cities.CountDeveloped(city), 0) << city;
    EXPECT_FALSE(cities.IsWarOn(city)) << city;
  }
  // Development kinds run from 1 to 6; index 0 is a spare place and 7 is past the end.
  EXPECT_EQ(cities.GetCityValue(5, 0), 0);
  EXPECT_EQ(cities.GetCityValue(5, 7), 0);
}

}  // namespace
