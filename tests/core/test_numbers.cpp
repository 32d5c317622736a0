/*
 * Pins the number conversions and the random draws with tables of inputs and expected results.
 * Rounding, flooring, writing with a decimal comma and reading text are each tested alone, and a
 * round trip then joins the writer to the reader. The drawn values cannot be known in advance, so
 * the last test asserts only their range and that two sequences differ.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/numbers.h"
#include "game/random.h"

using namespace markka;

// Ties go to the even neighbour and the range applies to the rounded value: 32767.4 gives 32767,
// 32767.5 would give 32768 and yields no value, while -32768.5 ties to -32768 and still fits.
TEST(Numbers, ToGameIntRoundsHalvesToEvenAndFailsOutsideRange) {
  struct Case {
    double in;
    std::optional<int> out;
  } cases[] = {{2.5, 2},      {3.5, 4},    {-2.5, -2},       {0.5, 0},           {-0.5, 0},
               {1.5, 2},      {2.4999, 2}, {-3.5, -4},       {32767, 32767},     {32767.4, 32767},
               {32767.5, {}}, {32768, {}}, {-32768, -32768}, {-32768.5, -32768}, {-32769, {}},
               {1e300, {}},   {NAN, {}},   {INFINITY, {}}};
  for (auto c : cases) {
    auto got = toGameInt(c.in);
    if (c.out) {
      ASSERT_TRUE(got) << c.in;
      EXPECT_EQ(*got, *c.out) << c.in;
    } else {
      EXPECT_FALSE(got) << c.in;
    }
  }
}

TEST(Numbers, IntegerPartIsTheFloor) {
  EXPECT_EQ(integerPart(-0.5), -1);
  EXPECT_EQ(integerPart(2.9), 2);
  EXPECT_EQ(integerPart(-3), -3);
}

// Fifteen significant digits are kept, so 114.39999999999999 becomes "114,4" and a third ends
// after fifteen threes.
TEST(Numbers, NumberToTextIsPlainFixedWithComma) {
  struct Case {
    double in;
    const char* out;
  } cases[] = {{15000, "15000"},
               {100 + 4 * (3 * 1.2), "114,4"},
               {114.39999999999999, "114,4"},
               {-0.5, "-0,5"},
               {-1234.25, "-1234,25"},
               {-0.0, "0"},
               {0, "0"},
               {1e20, "100000000000000000000"},
               {0.001, "0,001"},
               {32000.4, "32000,4"},
               {1.0 / 3, "0,333333333333333"},
               {-40000.4, "-40000,4"}};
  for (auto c : cases) EXPECT_EQ(numberToText(c.in), c.out) << c.in;
}

// Spaces and tabs around the number are skipped, but a line break is not, and a sign must touch
// its digits.
TEST(Numbers, TextToRealAcceptsOnlyPlainCommaNumbers) {
  struct Case {
    const char* in;
    std::optional<double> out;
  } cases[] = {{"15000", 15000}, {" 12 ", 12},  {"-3", -3},     {"+4", 4},    {"2,5", 2.5},
               {",5", 0.5},      {"5,", 5},     {"-0,5", -0.5}, {"\t7\t", 7}, {"2500,0", 2500},
               {"", {}},         {" ", {}},     {"1e5", {}},    {"inf", {}},  {"nan", {}},
               {"1.5", {}},      {"1,2,3", {}}, {"+", {}},      {"-", {}},    {"--1", {}},
               {",", {}},        {"12a", {}},   {"1 000", {}},  {"0x10", {}}, {"abc", {}},
               {"- 1", {}},      {"\r\n5", {}}};
  for (auto c : cases) {
    auto got = textToReal(c.in);
    if (c.out) {
      ASSERT_TRUE(got) << '"' << c.in << '"';
      EXPECT_EQ(*got, *c.out) << '"' << c.in << '"';
    } else {
      EXPECT_FALSE(got) << '"' << c.in << '"';
    }
  }
  // A number too long for a double is not a number, never infinity.
  EXPECT_FALSE(textToReal(std::string(400, '9')));
}

TEST(Numbers, EveryWrittenTextReadsBack) {
  // std::to_string keeps six decimals; these values have at most three, so the expected side loses
  // nothing.
  for (double v : {0.1, -12.75, 32767.6, 1e15, 123456.789, -0.001})
    EXPECT_DOUBLE_EQ(*textToReal(numberToText(v)), std::stod(std::to_string(v))) << v;
}

TEST(Random, DrawsStayInRangeAndReseedsDiffer) {
  ClockRandom random;
  random.reseed();
  for (int i = 0; i < 10000; ++i) {
    int d = draw(random, 20, 1);
    ASSERT_GE(d, 1);
    ASSERT_LE(d, 20);
  }
  std::vector<float> first, second;
  random.reseed();
  for (int i = 0; i < 4; ++i) first.push_back(random.next());
  random.reseed();
  for (int i = 0; i < 4; ++i) second.push_back(random.next());
  EXPECT_NE(first, second);
}
