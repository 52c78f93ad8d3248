// SPDX-License-Identifier: MIT
#include "copies/ConversionText.h"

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
            {.scales = {4, 20, 0, 100}, .v = 12, .r = 50, .offset = 0, .fin = 50},
            kPoint,
            u"Échelle d'entrée\t4\t20\nÉchelle de sortie\t0\t100\nValeur\t12\nRésultat\t50\nOffset\t0.00\n"
            u"Valeur finale\t50\nPente\t6.25\nOrdonnée à l'origine\t-25\n"},
        SheetCase{"commaDecimalNegativeOutputWithOffset",
                  {.scales = {0, 10, -5.5, 5.5}, .v = 2.5, .r = -2.75, .offset = 1.25L, .fin = -1.5},
                  kComma,
                  u"Échelle d'entrée\t0\t10\nÉchelle de sortie\t-5,5\t5,5\nValeur\t2,5\nRésultat\t-2,75\n"
                  u"Offset\t1,25\nValeur finale\t-1,5\nPente\t1,1\nOrdonnée à l'origine\t-5,5\n"},
        SheetCase{
            "wideInputScale",
            {.scales = {-1e20, 1e20, 0, 27648}, .v = 0, .r = 13824, .offset = 0, .fin = 13824},
            kPoint,
            u"Échelle d'entrée\t-1E+20\t1E+20\nÉchelle de sortie\t0\t27648\nValeur\t0\nRésultat\t13824\n"
            u"Offset\t0.00\nValeur finale\t13824\nPente\t1.3824e-16\nOrdonnée à l'origine\t13824\n"},
        SheetCase{
            "resultExtrapolatedBelowOutputScale",
            {.scales = {4, 20, 0, 100}, .v = 2, .r = -12.5, .offset = 2.5L, .fin = -10},
            kPoint,
            u"Échelle d'entrée\t4\t20\nÉchelle de sortie\t0\t100\nValeur\t2\nRésultat\t-12.5\nOffset\t2.50\n"
            u"Valeur finale\t-10\nPente\t6.25\nOrdonnée à l'origine\t-25\n"}),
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
