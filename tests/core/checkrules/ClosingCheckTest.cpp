// SPDX-License-Identifier: MIT
#include "checkrules/ClosingCheck.h"

#include "CaseName.h"

#include <gtest/gtest.h>

using namespace mirelon;
using namespace std::chrono_literals;

namespace {

// Five points there and back; `found` and `left` say which readings are numbers, by position.
ClosingInputs Inputs(const std::string& found, const std::string& left,
                     std::u16string technician = u"A. Roux") {
    // Starts from a check that can be closed, apart from what the arguments take away. Both
    // strings need nine characters, one for each point in the order 0, 25, 50, 75, 100, 75, 50,
    // 25, 0 %; an x is a number and anything else a missing reading. "-xxxxxx-x" thus lacks 0 % on
    // the way up and 25 % on the way down, which the message writes as "0 %, 25 % ↓".
    ClosingInputs inputs;
    const std::vector<SetPoint> points = SetPoints(CheckPoints::Five, true);
    for (std::size_t i = 0; i < points.size(); ++i) {
        inputs.points.push_back({points[i], found[i] == 'x', left[i] == 'x'});
    }
    inputs.toleranceValid = true;
    inputs.technician = std::move(technician);
    // Due well after the closing date set below, so the standard is no obstacle unless a case
    // changes it.
    inputs.standard = ClosingStandard{u"ET-01", 2027y / 12 / 31};
    inputs.closingDate = 2026y / 3 / 14;
    return inputs;
}

// Like the other helpers below, takes the inputs by value and returns them changed, so that calls
// can be nested in the case table.
ClosingInputs WithoutStandard(ClosingInputs inputs) {
    inputs.standard.reset();
    return inputs;
}

// Needs inputs that still have a standard, so it must not be wrapped round WithoutStandard. The
// due date is the last valid day: closing on 14 March passes with that date, while a due date of
// 13 March gives "échu depuis le 14/03/2026", the day after it.
ClosingInputs StandardDue(ClosingInputs inputs, std::chrono::year_month_day due) {
    inputs.standard->dueDate = due;
    return inputs;
}

// Takes the texts as typed. Leaving them empty does not prevent closing, but a text that is given
// must be a number, and the humidity must lie from 0 to 100.
ClosingInputs Conditions(ClosingInputs inputs, std::u16string temperature, std::u16string humidity) {
    inputs.ambientTemperature = std::move(temperature);
    inputs.humidity = std::move(humidity);
    return inputs;
}

// Closing without adjustment drops the need for "after" readings, but the "before" readings must
// still be complete and within tolerance.
ClosingInputs WithoutAdjustment(ClosingInputs inputs) {
    inputs.withoutAdjustment = true;
    return inputs;
}

// Sets the result directly; nothing is worked out from the readings, which are only flags here. It
// matters only together with WithoutAdjustment.
ClosingInputs FoundOutOfTolerance(ClosingInputs inputs) {
    inputs.asFoundConforming = false;
    return inputs;
}

ClosingInputs WithoutTolerance(ClosingInputs inputs) {
    inputs.toleranceValid = false;
    return inputs;
}

ClosingInputs WithoutAppliedInputAtHalf(ClosingInputs inputs) {
    // Index 2 is 50 % on the way up; the way down has its own 50 % at index 6, so the message
    // shows no arrow.
    inputs.points[2].applied = false;
    return inputs;
}

// Without a positive output span the message asks for the scale alone, even when all the readings
// are missing as well.
ClosingInputs WithoutSpan(ClosingInputs inputs) {
    inputs.outputSpanPositive = false;
    return inputs;
}

ClosingInputs WithoutTag(ClosingInputs inputs) {
    inputs.tagKnown = false;
    return inputs;
}

// One set of inputs and the exact message for it; an empty message means that the check can be
// closed.
struct ClosingCase {
    const char* name;
    ClosingInputs inputs;
    std::u16string missing;
};

class ClosingCheckTest : public ::testing::TestWithParam<ClosingCase> {};

TEST_P(ClosingCheckTest, NamesEverythingMissing) {
    // The whole sentence is compared, so the order counts: tag, readings before, readings after,
    // tolerance, technician. An expired standard or a refused closing without adjustment follows
    // as a sentence of its own after that list.
    EXPECT_EQ(MissingForClosing(GetParam().inputs), GetParam().missing);
}

// A technician's name made only of spaces counts as missing. Several cases break two rules at
// once, to show that one finding does not hide the other.
INSTANTIATE_TEST_SUITE_P(
    Readings, ClosingCheckTest,
    ::testing::Values(
        ClosingCase{"complete", Inputs("xxxxxxxxx", "xxxxxxxxx"), u""},
        ClosingCase{"asFoundMissing", Inputs("-xxxxxx-x", "xxxxxxxxx"),
                    u"Pour clore la vérification, il manque : les relevés avant à 0 %, 25 % ↓."},
        ClosingCase{"asLeftMissing", Inputs("xxxxxxxxx", "xxxx-xxx-"),
                    u"Pour clore la vérification, il manque : les relevés après à 100 %, 0 % ↓."},
        ClosingCase{"leftAsFound", WithoutAdjustment(Inputs("xxxxxxxxx", "---------")), u""},
        ClosingCase{"leftAsFoundStillNeedsAsFound", WithoutAdjustment(Inputs("xxxx-xxxx", "---------")),
                    u"Pour clore la vérification, il manque : les relevés avant à 100 %."},
        ClosingCase{"leftAsFoundButFoundOutOfTolerance",
                    WithoutAdjustment(FoundOutOfTolerance(Inputs("xxxxxxxxx", "---------"))),
                    u"Sans réglage n'est possible que si les relevés avant réglage sont dans la tolérance."},
        ClosingCase{"adjustedAfterFoundOutOfTolerance", FoundOutOfTolerance(Inputs("xxxxxxxxx", "xxxxxxxxx")),
                    u""},
        ClosingCase{"leftAsFoundOutOfToleranceAndTechnicianBlank",
                    WithoutAdjustment(FoundOutOfTolerance(Inputs("xxxxxxxxx", "---------", u""))),
                    u"Pour clore la vérification, il manque : le nom du technicien. Sans réglage n'est "
                    u"possible que si les relevés avant réglage sont dans la tolérance."},
        ClosingCase{"technicianBlank", Inputs("xxxxxxxxx", "xxxxxxxxx", u"  "),
                    u"Pour clore la vérification, il manque : le nom du technicien."},
        ClosingCase{"everything", WithoutTolerance(Inputs("--xxxxxxx", "xxxxxxxx-", u"")),
                    u"Pour clore la vérification, il manque : les relevés avant à 0 %, 25 % ; les relevés "
                    u"après à 0 % ↓ ; une tolérance valide ; le nom du technicien."},
        ClosingCase{"appliedInputNotANumber", WithoutAppliedInputAtHalf(Inputs("xxxxxxxxx", "xxxxxxxxx")),
                    u"Pour clore la vérification, il manque : les entrées appliquées à 50 %."},
        ClosingCase{
            "tagFirst", WithoutTag(Inputs("xxxxxxxxx", "xxxxxxxx-", u"")),
            u"Pour clore la vérification, il manque : le repère de l'instrument ; les relevés après à "
            u"0 % ↓ ; le nom du technicien."},
        ClosingCase{"standardMissing", WithoutStandard(Inputs("xxxxxxxxx", "xxxxxxxxx")),
                    u"Pour clore la vérification, il manque : l'étalon utilisé."},
        ClosingCase{"standardExpiredTheDayBefore",
                    StandardDue(Inputs("xxxxxxxxx", "xxxxxxxxx"), 2026y / 3 / 13),
                    u"Le certificat de l'étalon « ET-01 » est échu depuis le 14/03/2026 : choisissez un "
                    u"étalon valide pour clore la vérification."},
        ClosingCase{"standardDueOnTheClosingDay",
                    StandardDue(Inputs("xxxxxxxxx", "xxxxxxxxx"), 2026y / 3 / 14), u""},
        ClosingCase{"standardExpiredAndTechnicianBlank",
                    StandardDue(Inputs("xxxxxxxxx", "xxxxxxxxx", u""), 2025y / 1 / 5),
                    u"Pour clore la vérification, il manque : le nom du technicien. Le certificat de "
                    u"l'étalon « ET-01 » est échu depuis le 06/01/2025 : choisissez un étalon valide pour "
                    u"clore la vérification."},
        ClosingCase{"conditionsAsNumbers", Conditions(Inputs("xxxxxxxxx", "xxxxxxxxx"), u"21,5", u"45"), u""},
        ClosingCase{"conditionsNotNumbers", Conditions(Inputs("xxxxxxxxx", "xxxxxxxxx"), u"chaud", u"120"),
                    u"Pour clore la vérification, il manque : une température ambiante en nombre ; une "
                    u"humidité de 0 à 100 %."},
        ClosingCase{"outputScaleWithoutSpan", WithoutSpan(Inputs("---------", "---------")),
                    u"Pour clore la vérification, il manque : une échelle de sortie d'étendue positive."}),
    CaseName());

} // namespace
