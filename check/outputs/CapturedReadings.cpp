// SPDX-License-Identifier: MIT
#include "outputs/CapturedReadings.h"

#include <QStringList>

#include <algorithm>

namespace mirelon {

namespace {
// Groups a record's captured readings by source and writes one line for each source.
// CapturedReadingLines goes through the as-found readings first, then the as-left ones, and adds
// each point's text to the phase list of the Source with the same kind and origin; LineOf then
// joins the two lists. Sources keep the order in which they are first met, and a reading without
// provenance adds nothing.
struct Source {
    ReadingProvenance::Source kind;
    QString capturedFrom;
    // The set points captured from it in each phase, as the sheet's first column names them.
    QStringList before;
    QStringList after;
};

// Six significant digits at most: 33.3333333 gives "33.3333 %", and 25 stays "25 %".
QString PointText(const SetPoint& point) {
    return QString::number(point.percent, 'g', 6) + QStringLiteral(" %") +
           (point.descending ? QStringLiteral(" ↓") : QString());
}

QString SourceText(const Source& source) {
    const QString kind = source.kind == ReadingProvenance::Source::Modbus ? QStringLiteral("Modbus TCP")
                                                                          : QStringLiteral("SCPI");
    // Both values go in with a single arg call, so a "%2" inside the instrument's own text is left
    // as it is.
    return source.capturedFrom.isEmpty() ? kind : QStringLiteral("%1 « %2 »").arg(kind, source.capturedFrom);
}

QString LineOf(const Source& source) {
    QStringList phases;
    if (!source.before.isEmpty()) {
        phases << QStringLiteral("avant réglage ") + source.before.join(QStringLiteral(", "));
    }
    if (!source.after.isEmpty()) {
        phases << QStringLiteral("après réglage ") + source.after.join(QStringLiteral(", "));
    }
    // A source is created only when a point is about to be added to it, so at least one phase is
    // present before the dash.
    return phases.join(QStringLiteral(" ; ")) + QStringLiteral(" — ") + SourceText(source);
}
} // namespace

std::vector<std::u16string> CapturedReadingLines(const Record& record) {
    std::vector<Source> sources;
    const auto note = [&sources](const std::optional<ReadingProvenance>& provenance, const SetPoint& point,
                                 QStringList Source::*phase) {
        if (!provenance) {
            return;
        }
        auto source = std::find_if(sources.begin(), sources.end(), [&provenance](const Source& s) {
            return s.kind == provenance->source && s.capturedFrom == provenance->capturedFrom;
        });
        if (source == sources.end()) {
            // Insertion may move the whole vector, so the iterator is taken again from insert.
            source = sources.insert(sources.end(), {provenance->source, provenance->capturedFrom, {}, {}});
        }
        ((*source).*phase) << PointText(point);
    };
    for (const RecordPoint& p : record.points) {
        note(p.asFoundProvenance, p.point, &Source::before);
    }
    if (!record.withoutAdjustment) {
        for (const RecordPoint& p : record.points) {
            note(p.asLeftProvenance, p.point, &Source::after);
        }
    }
    std::vector<std::u16string> lines;
    for (const Source& source : sources) {
        lines.push_back(LineOf(source).toStdU16String());
    }
    return lines;
}

} // namespace mirelon
