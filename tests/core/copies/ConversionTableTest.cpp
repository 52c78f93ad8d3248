// SPDX-License-Identifier: MIT
#include "copies/ConversionTable.h"

#include "CaseName.h"

#include <gtest/gtest.h>

using namespace mirelon;

namespace {

constexpr SnapshotFormat kPoint{};
constexpr SnapshotFormat kComma{.field = {}, .offsetDecimals = 2, .separators = {u',', u'.'}};

struct TableCase {
    const char* name;
    ScaleSnapshot scales;
    CheckPoints points;
    SnapshotFormat format;
    const char16_t* table;
};

class ConversionTableTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(ConversionTableTest, ListsEvenlySpacedPoints) {
    const TableCase& c = GetParam();
    EXPECT_EQ(ConversionTable(c.scales, c.points, c.format), c.table);
}

INSTANTIATE_TEST_SUITE_P(
    HandWorked, ConversionTableTest,
    ::testing::Values(
        TableCase{
            "fivePointsCurrentLoop",
            {.scales = {4, 20, 0, 100}},
            CheckPoints::Five,
            kPoint,
            u"%\tEntrée\tSortie\tValeur finale\n0\t4\t0\t0\n25\t8\t25\t25\n50\t12\t50\t50\n75\t16\t75\t75\n"
            u"100\t20\t100\t100\n"},
        TableCase{"fivePointsNegativeScalesWithNegativeOffset",
                  {.scales = {-27648, 27648, -10, 10}, .offset = -1},
                  CheckPoints::Five,
                  kPoint,
                  u"%\tEntrée\tSortie\tValeur finale\n0\t-27648\t-10\t-11\n25\t-13824\t-5\t-6\n50\t0\t0\t-1\n"
                  u"75\t13824\t5\t4\n100\t27648\t10\t9\n"},
        TableCase{"elevenPointsCommaDecimalWithOffset",
                  {.scales = {-10, 10, 0, 27648}, .offset = 2.5L},
                  CheckPoints::Eleven,
                  kComma,
                  u"%\tEntrée\tSortie\tValeur finale\n0\t-10\t0\t2,5\n10\t-8\t2764,8\t2767,3\n"
                  u"20\t-6\t5529,6\t5532,1\n30\t-4\t8294,4\t8296,9\n40\t-2\t11059,2\t11061,7\n"
                  u"50\t0\t13824\t13826,5\n60\t2\t16588,8\t16591,3\n70\t4\t19353,6\t19356,1\n"
                  u"80\t6\t22118,4\t22120,9\n90\t8\t24883,2\t24885,7\n100\t10\t27648\t27650,5\n"},
        TableCase{"fivePointsWideScale",
                  {.scales = {0, 4e20, 0, 100}},
                  CheckPoints::Five,
                  kPoint,
                  u"%\tEntrée\tSortie\tValeur finale\n0\t0\t0\t0\n25\t1E+20\t25\t25\n50\t2E+20\t50\t50\n"
                  u"75\t3E+20\t75\t75\n100\t4E+20\t100\t100\n"}),
    CaseName());

} // namespace
