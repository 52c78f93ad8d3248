// SPDX-License-Identifier: MIT
#include "ConversionText.h"
#include "CalibrationTable.h"

#include "CaseName.h"

#include <gtest/gtest.h>

using namespace mirelon;

namespace {

constexpr SnapshotFormat kPoint{};
constexpr SnapshotFormat kComma{.field = {}, .offsetDecimals = 2, .separators = {u',', u'.'}};

struct SheetCase {
    const char* name;
    ScaleSnapshot scales;
    SnapshotFormat format;
    const char16_t* text;
};

class ConversionTextTest : public ::testing::TestWithParam<SheetCase> {};

TEST_P(ConversionTextTest, WritesLabelAndValueLines) {
    const SheetCase& c = GetParam();
    EXPECT_EQ(ConversionText(c.scales, c.format), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    HandWorked, ConversionTextTest,
    ::testing::Values(
        SheetCase{
            "currentLoop",
            {.a = 4, .b = 20, .x = 0, .y = 100, .v = 12, .r = 50, .offset = 0, .fin = 50},
            kPoint,
            u"Échelle d'entrée\t4\t20\nÉchelle de sortie\t0\t100\nValeur\t12\nRésultat\t50\nOffset\t0.00\n"
            u"Valeur finale\t50\nPente\t6.25\nOrdonnée à l'origine\t-25\n"},
        SheetCase{"commaDecimalNegativeOutputWithOffset",
                  {.a = 0, .b = 10, .x = -5.5, .y = 5.5, .v = 2.5, .r = -2.75, .offset = 1.25L, .fin = -1.5},
                  kComma,
                  u"Échelle d'entrée\t0\t10\nÉchelle de sortie\t-5,5\t5,5\nValeur\t2,5\nRésultat\t-2,75\n"
                  u"Offset\t1,25\nValeur finale\t-1,5\nPente\t1,1\nOrdonnée à l'origine\t-5,5\n"},
        SheetCase{
            "wideInputScale",
            {.a = -1e20, .b = 1e20, .x = 0, .y = 27648, .v = 0, .r = 13824, .offset = 0, .fin = 13824},
            kPoint,
            u"Échelle d'entrée\t-1E+20\t1E+20\nÉchelle de sortie\t0\t27648\nValeur\t0\nRésultat\t13824\n"
            u"Offset\t0.00\nValeur finale\t13824\nPente\t1.3824e-16\nOrdonnée à l'origine\t13824\n"},
        SheetCase{
            "resultExtrapolatedBelowOutputScale",
            {.a = 4, .b = 20, .x = 0, .y = 100, .v = 2, .r = -12.5, .offset = 2.5L, .fin = -10},
            kPoint,
            u"Échelle d'entrée\t4\t20\nÉchelle de sortie\t0\t100\nValeur\t2\nRésultat\t-12.5\nOffset\t2.50\n"
            u"Valeur finale\t-10\nPente\t6.25\nOrdonnée à l'origine\t-25\n"}),
    CaseName());

struct TableCase {
    const char* name;
    ScaleSnapshot scales;
    int intervals;
    SnapshotFormat format;
    const char16_t* table;
};

class CalibrationTableTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(CalibrationTableTest, ListsEvenlySpacedPoints) {
    const TableCase& c = GetParam();
    EXPECT_EQ(CalibrationTable(c.scales, c.intervals, c.format), c.table);
}

INSTANTIATE_TEST_SUITE_P(
    HandWorked, CalibrationTableTest,
    ::testing::Values(
        TableCase{
            "fivePointsCurrentLoop",
            {.a = 4, .b = 20, .x = 0, .y = 100},
            4,
            kPoint,
            u"%\tEntrée\tSortie\tValeur finale\n0\t4\t0\t0\n25\t8\t25\t25\n50\t12\t50\t50\n75\t16\t75\t75\n"
            u"100\t20\t100\t100\n"},
        TableCase{"fivePointsNegativeScalesWithNegativeOffset",
                  {.a = -27648, .b = 27648, .x = -10, .y = 10, .offset = -1},
                  4,
                  kPoint,
                  u"%\tEntrée\tSortie\tValeur finale\n0\t-27648\t-10\t-11\n25\t-13824\t-5\t-6\n50\t0\t0\t-1\n"
                  u"75\t13824\t5\t4\n100\t27648\t10\t9\n"},
        TableCase{"elevenPointsCommaDecimalWithOffset",
                  {.a = -10, .b = 10, .x = 0, .y = 27648, .offset = 2.5L},
                  10,
                  kComma,
                  u"%\tEntrée\tSortie\tValeur finale\n0\t-10\t0\t2,5\n10\t-8\t2764,8\t2767,3\n"
                  u"20\t-6\t5529,6\t5532,1\n30\t-4\t8294,4\t8296,9\n40\t-2\t11059,2\t11061,7\n"
                  u"50\t0\t13824\t13826,5\n60\t2\t16588,8\t16591,3\n70\t4\t19353,6\t19356,1\n"
                  u"80\t6\t22118,4\t22120,9\n90\t8\t24883,2\t24885,7\n100\t10\t27648\t27650,5\n"},
        TableCase{"fivePointsWideScale",
                  {.a = 0, .b = 4e20, .x = 0, .y = 100},
                  4,
                  kPoint,
                  u"%\tEntrée\tSortie\tValeur finale\n0\t0\t0\t0\n25\t1E+20\t25\t25\n50\t2E+20\t50\t50\n"
                  u"75\t3E+20\t75\t75\n100\t4E+20\t100\t100\n"}),
    CaseName());

TEST(ScaleLineTest, SlopeAndInterceptReproduceBothBounds) {
    const ScaleLine line = LineOf({.a = 4, .b = 20, .x = 0, .y = 100});
    EXPECT_EQ(line.slope, 6.25);
    EXPECT_EQ(line.intercept, -25);
    // Bounds that met where their gap is lost to a double's precision give the forward conversion's 0.
    const ScaleLine met = LineOf({.a = 1e17, .b = 1e17, .x = 0, .y = 100});
    EXPECT_EQ(met.slope, 0);
    EXPECT_EQ(met.intercept, 0);
}

} // namespace
