// SPDX-License-Identifier: MIT
#include "database/SqliteSchema.h"

#include "checks/RecordChain.h"
#include "database/ChangeAuthorStep.h"
#include "database/PublicViews.h"
#include "database/SearchIndexStep.h"
#include "database/SignatureStep.h"
#include "database/TrailStep.h"

namespace mirelon {

namespace {

// A closed record is never changed, nor is another record given one of its keys. Each key is
// looked up by its own index: joined in one condition, statistics on a file (after an ANALYZE by
// any tool) can turn the lookup into a scan of every record at each save.
const char* const kClosedRecordUpdateGuard =
    R"(CREATE TRIGGER calibration_records_closed_update BEFORE UPDATE ON calibration_records
        WHEN OLD.status = 'closed'
          OR EXISTS (SELECT 1 FROM calibration_records c WHERE c.id = NEW.id AND c.id <> OLD.id
                     AND c.status = 'closed')
          OR EXISTS (SELECT 1 FROM calibration_records c WHERE c.report_number = NEW.report_number
                     AND c.id <> OLD.id AND c.status = 'closed')
          OR (NEW.corrects_id IS NOT NULL
              AND EXISTS (SELECT 1 FROM calibration_records c WHERE c.corrects_id = NEW.corrects_id
                          AND c.id <> OLD.id AND c.status = 'closed'))
        BEGIN SELECT RAISE(ABORT, 'relevé clos : modification refusée'); END)";

// The same keys for a new record, which may not be closed from the start.
const char* const kClosedRecordInsertGuard =
    R"(CREATE TRIGGER calibration_records_closed_insert BEFORE INSERT ON calibration_records
        WHEN NEW.status <> 'draft'
          OR EXISTS (SELECT 1 FROM calibration_records c WHERE c.id = NEW.id AND c.status = 'closed')
          OR EXISTS (SELECT 1 FROM calibration_records c WHERE c.report_number = NEW.report_number
                     AND c.status = 'closed')
          OR (NEW.corrects_id IS NOT NULL
              AND EXISTS (SELECT 1 FROM calibration_records c WHERE c.corrects_id = NEW.corrects_id
                          AND c.status = 'closed'))
        BEGIN SELECT RAISE(ABORT, 'relevé clos : modification refusée'); END)";

// Version 1: instruments, records with their points, the public views and the closed-record guards.
const SchemaStep kVersion1{
    // The register. last_calibrated, next_due and last_conforming summarise the latest closed check;
    // the program rewrites them at each closing and each edit of the instrument.
    R"(CREATE TABLE register_instruments (
        id INTEGER PRIMARY KEY,
        tag TEXT NOT NULL UNIQUE CHECK (tag <> ''),
        description TEXT NOT NULL DEFAULT '',
        input_min REAL NOT NULL,
        input_max REAL NOT NULL,
        input_unit TEXT NOT NULL DEFAULT '',
        output_min REAL NOT NULL,
        output_max REAL NOT NULL,
        output_unit TEXT NOT NULL DEFAULT '',
        tolerance_percent_span REAL NOT NULL CHECK (tolerance_percent_span >= 0),
        points INTEGER NOT NULL CHECK (points IN (5, 11)),
        round_trip INTEGER NOT NULL CHECK (round_trip IN (0, 1)),
        interval_months INTEGER NOT NULL CHECK (interval_months >= 0),
        location TEXT NOT NULL DEFAULT '',
        retired INTEGER NOT NULL DEFAULT 0 CHECK (retired IN (0, 1)),
        search_text TEXT NOT NULL DEFAULT '',
        last_calibrated TEXT,
        next_due TEXT,
        last_conforming INTEGER
    ))",
    // One row a check. The instrument's tag, scales, units and points are copied into the record:
    // a draft follows the instrument's edits, a closed record keeps them as they were.
    R"(CREATE TABLE calibration_records (
        id INTEGER PRIMARY KEY,
        instrument_id INTEGER NOT NULL REFERENCES register_instruments (id),
        status TEXT NOT NULL DEFAULT 'draft' CHECK (status IN ('draft', 'closed')),
        report_number TEXT UNIQUE,
        corrects_id INTEGER UNIQUE REFERENCES calibration_records (id),
        original_id INTEGER REFERENCES calibration_records (id),
        started_at TEXT NOT NULL,
        closed_at TEXT,
        technician TEXT NOT NULL DEFAULT '',
        without_adjustment INTEGER NOT NULL DEFAULT 0 CHECK (without_adjustment IN (0, 1)),
        tolerance_text TEXT,
        tolerance_percent_span REAL,
        tag TEXT NOT NULL,
        description TEXT NOT NULL,
        location TEXT NOT NULL,
        input_min REAL NOT NULL,
        input_max REAL NOT NULL,
        input_unit TEXT NOT NULL,
        output_min REAL NOT NULL,
        output_max REAL NOT NULL,
        output_unit TEXT NOT NULL,
        points INTEGER NOT NULL CHECK (points IN (5, 11)),
        round_trip INTEGER NOT NULL CHECK (round_trip IN (0, 1)),
        as_found_conforming INTEGER,
        as_left_conforming INTEGER,
        largest_as_found REAL,
        largest_as_left REAL,
        row_version INTEGER NOT NULL DEFAULT 1
    ))",
    "CREATE INDEX calibration_records_instrument ON calibration_records (instrument_id, status)",
    // One draft at a time for an instrument, besides corrections.
    R"(CREATE UNIQUE INDEX calibration_records_one_draft ON calibration_records (instrument_id)
        WHERE status = 'draft' AND corrects_id IS NULL)",
    // One row a set point of a record, with both readings as typed, the numbers they read as and
    // their errors as shown. position orders the record's points; a point the record no longer has
    // keeps its texts with no position until the record is closed.
    R"(CREATE TABLE record_points (
        record_id INTEGER NOT NULL REFERENCES calibration_records (id) ON DELETE CASCADE,
        set_point_percent REAL NOT NULL,
        descending INTEGER NOT NULL CHECK (descending IN (0, 1)),
        position INTEGER,
        applied_input_text TEXT,
        applied_input REAL,
        expected_output REAL,
        as_found_text TEXT,
        as_found REAL,
        as_found_error REAL,
        as_left_text TEXT,
        as_left REAL,
        as_left_error REAL,
        PRIMARY KEY (record_id, set_point_percent, descending)
    ) WITHOUT ROWID)",
    R"(CREATE TABLE report_counters (
        year INTEGER PRIMARY KEY,
        last_number INTEGER NOT NULL
    ))",
    kInstrumentsViewV1,
    kCalibrationPointsView,
    // A closed record is never changed, extended or removed. INSERT OR REPLACE deletes the rows it
    // conflicts with without firing delete triggers, so each insert also refuses to conflict with a
    // closed record's row on any unique key.
    kClosedRecordInsertGuard,
    kClosedRecordUpdateGuard,
    R"(CREATE TRIGGER calibration_records_closed_delete BEFORE DELETE ON calibration_records
        WHEN OLD.status = 'closed'
        BEGIN SELECT RAISE(ABORT, 'relevé clos : modification refusée'); END)",
    R"(CREATE TRIGGER record_points_closed_insert BEFORE INSERT ON record_points
        WHEN (SELECT status FROM calibration_records WHERE id = NEW.record_id) = 'closed'
        BEGIN SELECT RAISE(ABORT, 'relevé clos : modification refusée'); END)",
    R"(CREATE TRIGGER record_points_closed_update BEFORE UPDATE ON record_points
        WHEN (SELECT status FROM calibration_records WHERE id = OLD.record_id) = 'closed'
          OR (SELECT status FROM calibration_records WHERE id = NEW.record_id) = 'closed'
        BEGIN SELECT RAISE(ABORT, 'relevé clos : modification refusée'); END)",
    R"(CREATE TRIGGER record_points_closed_delete BEFORE DELETE ON record_points
        WHEN (SELECT status FROM calibration_records WHERE id = OLD.record_id) = 'closed'
        BEGIN SELECT RAISE(ABORT, 'relevé clos : modification refusée'); END)",
    // An instrument with records is never removed, nor replaced, nor given another row id, even by
    // a client that leaves foreign keys off.
    R"(CREATE TRIGGER register_instruments_kept_delete BEFORE DELETE ON register_instruments
        WHEN EXISTS (SELECT 1 FROM calibration_records WHERE instrument_id = OLD.id)
        BEGIN SELECT RAISE(ABORT, 'instrument avec des relevés : suppression refusée'); END)",
    R"(CREATE TRIGGER register_instruments_kept_insert BEFORE INSERT ON register_instruments
        WHEN EXISTS (SELECT 1 FROM register_instruments i WHERE (i.id = NEW.id OR i.tag = NEW.tag)
                     AND EXISTS (SELECT 1 FROM calibration_records c WHERE c.instrument_id = i.id))
        BEGIN SELECT RAISE(ABORT, 'instrument avec des relevés : remplacement refusé'); END)",
    R"(CREATE TRIGGER register_instruments_kept_update BEFORE UPDATE ON register_instruments
        WHEN (NEW.id <> OLD.id AND EXISTS (SELECT 1 FROM calibration_records WHERE instrument_id = OLD.id))
          OR EXISTS (SELECT 1 FROM register_instruments i WHERE i.id <> OLD.id
                     AND (i.id = NEW.id OR i.tag = NEW.tag)
                     AND EXISTS (SELECT 1 FROM calibration_records c WHERE c.instrument_id = i.id))
        BEGIN SELECT RAISE(ABORT, 'instrument avec des relevés : remplacement refusé'); END)",
};

// Version 2: each instrument's transfer function, kept in the register and copied into each record
// as the rest of its loop is; the view `instruments` gains it as its last column.
const SchemaStep kVersion2{
    R"(ALTER TABLE register_instruments ADD COLUMN transfer_function TEXT NOT NULL DEFAULT 'linear'
        CHECK (transfer_function IN ('linear', 'square_root', 'pt100', 'pt1000', 'b', 'e', 'j', 'k', 'n',
                                     'r', 's', 't')))",
    R"(ALTER TABLE register_instruments ADD COLUMN sqrt_cutoff_percent REAL NOT NULL DEFAULT 0
        CHECK (sqrt_cutoff_percent BETWEEN 0 AND 100))",
    "ALTER TABLE register_instruments ADD COLUMN cold_junction_celsius REAL NOT NULL DEFAULT 0",
    // A record's copy is checked by the register's when it is made.
    "ALTER TABLE calibration_records ADD COLUMN transfer_function TEXT NOT NULL DEFAULT 'linear'",
    "ALTER TABLE calibration_records ADD COLUMN sqrt_cutoff_percent REAL NOT NULL DEFAULT 0",
    "ALTER TABLE calibration_records ADD COLUMN cold_junction_celsius REAL NOT NULL DEFAULT 0",
    "DROP VIEW instruments",
    kInstrumentsViewV2,
};

// Version 3: each closed record's digest, chained to the digest of the record closed before it
// (checks/RecordChain.h), and the index of the chain's order. The records closed before digests are
// sealed by the latest step, once every column their digest covers exists.
const SchemaStep kVersion3{
    "ALTER TABLE calibration_records ADD COLUMN digest TEXT",
    "ALTER TABLE calibration_records ADD COLUMN previous_digest TEXT",
    &IndexChainOrder,
};

// Version 4: the register of reference standards, and in each record the standard chosen, the day's
// conditions and the procedure. A draft names its standard by row; the closing copies the standard's
// certificate and due date into the record, which keeps them as they were that day.
const SchemaStep kVersion4{
    R"(CREATE TABLE reference_standards (
        id INTEGER PRIMARY KEY,
        identifier TEXT NOT NULL UNIQUE CHECK (identifier <> ''),
        designation TEXT NOT NULL DEFAULT '',
        certificate_number TEXT NOT NULL DEFAULT '',
        due_date TEXT NOT NULL
    ))",
    "ALTER TABLE calibration_records ADD COLUMN standard_id INTEGER REFERENCES reference_standards (id)",
    "ALTER TABLE calibration_records ADD COLUMN standard_identifier TEXT",
    "ALTER TABLE calibration_records ADD COLUMN standard_designation TEXT",
    "ALTER TABLE calibration_records ADD COLUMN standard_certificate TEXT",
    "ALTER TABLE calibration_records ADD COLUMN standard_due_date TEXT",
    "ALTER TABLE calibration_records ADD COLUMN ambient_temperature TEXT",
    "ALTER TABLE calibration_records ADD COLUMN humidity TEXT",
    "ALTER TABLE calibration_records ADD COLUMN procedure TEXT",
    // A standard a record was made with stays, even for a client that leaves foreign keys off.
    R"(CREATE TRIGGER reference_standards_kept_delete BEFORE DELETE ON reference_standards
        WHEN EXISTS (SELECT 1 FROM calibration_records WHERE standard_id = OLD.id)
        BEGIN SELECT RAISE(ABORT, 'étalon utilisé par des relevés : suppression refusée'); END)",
};

// Version 6: the reason a correction gives, and the guards on closed records looking each key up by
// its own index.
const SchemaStep kVersion6{
    "ALTER TABLE calibration_records ADD COLUMN correction_reason TEXT",
    "DROP TRIGGER calibration_records_closed_update",
    kClosedRecordUpdateGuard,
    "DROP TRIGGER calibration_records_closed_insert",
    kClosedRecordInsertGuard,
};

// Version 7: the index of the register's search (SearchIndexStep.h), and the day every page of the
// file was last found sound (PageCheckLog.h).
const SchemaStep kVersion7 = [] {
    SchemaStep step = SqliteSearchIndexStep();
    step.emplace_back(R"(CREATE TABLE page_check (
        id INTEGER PRIMARY KEY CHECK (id = 1),
        checked_on TEXT NOT NULL,
        result TEXT NOT NULL
    ))");
    return step;
}();

// Version 9: what a certificate states beyond the check itself. Each standard's accuracy and
// traceability; each instrument's customer, make, model, serial number and decision rule; the
// laboratory, one row shared by the team. The closing copies the standard's and the instrument's into
// the record, and each point's expanded uncertainty and decision under the rule.
const SchemaStep kVersion9{
    "ALTER TABLE reference_standards ADD COLUMN input_percent_of_value REAL",
    "ALTER TABLE reference_standards ADD COLUMN input_constant REAL",
    "ALTER TABLE reference_standards ADD COLUMN input_unit TEXT",
    "ALTER TABLE reference_standards ADD COLUMN output_percent_of_value REAL",
    "ALTER TABLE reference_standards ADD COLUMN output_constant REAL",
    "ALTER TABLE reference_standards ADD COLUMN output_unit TEXT",
    "ALTER TABLE reference_standards ADD COLUMN coverage_factor REAL NOT NULL DEFAULT 2 CHECK "
    "(coverage_factor > 0)",
    "ALTER TABLE reference_standards ADD COLUMN traceability TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE register_instruments ADD COLUMN customer TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE register_instruments ADD COLUMN manufacturer TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE register_instruments ADD COLUMN model TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE register_instruments ADD COLUMN serial_number TEXT NOT NULL DEFAULT ''",
    R"(ALTER TABLE register_instruments ADD COLUMN decision_rule TEXT NOT NULL DEFAULT 'simple'
        CHECK (decision_rule IN ('simple', 'guard_band', 'non_binary')))",
    "ALTER TABLE calibration_records ADD COLUMN standard_input_percent_of_value REAL",
    "ALTER TABLE calibration_records ADD COLUMN standard_input_constant REAL",
    "ALTER TABLE calibration_records ADD COLUMN standard_input_unit TEXT",
    "ALTER TABLE calibration_records ADD COLUMN standard_output_percent_of_value REAL",
    "ALTER TABLE calibration_records ADD COLUMN standard_output_constant REAL",
    "ALTER TABLE calibration_records ADD COLUMN standard_output_unit TEXT",
    "ALTER TABLE calibration_records ADD COLUMN standard_coverage_factor REAL",
    "ALTER TABLE calibration_records ADD COLUMN standard_traceability TEXT",
    "ALTER TABLE calibration_records ADD COLUMN customer TEXT",
    "ALTER TABLE calibration_records ADD COLUMN manufacturer TEXT",
    "ALTER TABLE calibration_records ADD COLUMN model TEXT",
    "ALTER TABLE calibration_records ADD COLUMN serial_number TEXT",
    "ALTER TABLE calibration_records ADD COLUMN decision_rule TEXT",
    "ALTER TABLE record_points ADD COLUMN as_found_expanded_uncertainty REAL",
    "ALTER TABLE record_points ADD COLUMN as_found_expanded_uncertainty_percent_span REAL",
    "ALTER TABLE record_points ADD COLUMN as_found_decision TEXT",
    "ALTER TABLE record_points ADD COLUMN as_left_expanded_uncertainty REAL",
    "ALTER TABLE record_points ADD COLUMN as_left_expanded_uncertainty_percent_span REAL",
    "ALTER TABLE record_points ADD COLUMN as_left_decision TEXT",
    R"(CREATE TABLE laboratory (
        id INTEGER PRIMARY KEY CHECK (id = 1),
        name TEXT NOT NULL DEFAULT '',
        address TEXT NOT NULL DEFAULT ''
    ))",
    "DROP VIEW instruments",
    kInstrumentsViewV3,
    "DROP VIEW calibration_points",
    kCalibrationPointsViewV2,
};

// Version 12: where readings come from. Each standard's link (LinkColumns.h) with its answer to *IDN?
// when last connected, each instrument's reading from the control system (ReadingColumns.h), and each
// point's provenance in each phase (ProvenanceColumns.h), none for a typed reading; the view
// `calibration_points` gains the provenance as its last columns. The records closed before digests
// existed are chained here, in the latest step, once every column their digest covers exists, with
// the guard on closed records lifted for the step's transaction alone.
const SchemaStep kVersion12{
    "ALTER TABLE reference_standards ADD COLUMN link_kind TEXT NOT NULL DEFAULT 'none'"
    " CHECK (link_kind IN ('none', 'scpi_tcp', 'scpi_serial'))",
    "ALTER TABLE reference_standards ADD COLUMN link_host TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE reference_standards ADD COLUMN link_port INTEGER NOT NULL DEFAULT 5025"
    " CHECK (link_port BETWEEN 1 AND 65535)",
    "ALTER TABLE reference_standards ADD COLUMN link_device TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE reference_standards ADD COLUMN link_baud_rate INTEGER NOT NULL DEFAULT 9600"
    " CHECK (link_baud_rate > 0)",
    "ALTER TABLE reference_standards ADD COLUMN link_measure_command TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE reference_standards ADD COLUMN link_source_command TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE reference_standards ADD COLUMN link_settle_seconds REAL NOT NULL DEFAULT 1"
    " CHECK (link_settle_seconds >= 0)",
    "ALTER TABLE reference_standards ADD COLUMN link_readings_per_point INTEGER NOT NULL DEFAULT 1"
    " CHECK (link_readings_per_point >= 1)",
    "ALTER TABLE reference_standards ADD COLUMN link_timeout_ms INTEGER NOT NULL DEFAULT 2000"
    " CHECK (link_timeout_ms > 0)",
    "ALTER TABLE reference_standards ADD COLUMN link_identity TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE register_instruments ADD COLUMN reading_kind TEXT NOT NULL DEFAULT 'typed'"
    " CHECK (reading_kind IN ('typed', 'modbus_tcp'))",
    "ALTER TABLE register_instruments ADD COLUMN reading_host TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE register_instruments ADD COLUMN reading_port INTEGER NOT NULL DEFAULT 502"
    " CHECK (reading_port BETWEEN 1 AND 65535)",
    "ALTER TABLE register_instruments ADD COLUMN reading_unit_id INTEGER NOT NULL DEFAULT 1"
    " CHECK (reading_unit_id BETWEEN 0 AND 255)",
    "ALTER TABLE register_instruments ADD COLUMN reading_register INTEGER NOT NULL DEFAULT 0"
    " CHECK (reading_register BETWEEN 0 AND 65535)",
    "ALTER TABLE register_instruments ADD COLUMN reading_encoding TEXT NOT NULL DEFAULT 'int16'"
    " CHECK (reading_encoding IN ('int16', 'uint16', 'float32_high_word_first', 'float32_low_word_first'))",
    "ALTER TABLE register_instruments ADD COLUMN reading_factor REAL NOT NULL DEFAULT 1",
    "ALTER TABLE register_instruments ADD COLUMN reading_offset REAL NOT NULL DEFAULT 0",
    "ALTER TABLE register_instruments ADD COLUMN reading_timeout_ms INTEGER NOT NULL DEFAULT 2000"
    " CHECK (reading_timeout_ms > 0)",
    "ALTER TABLE record_points ADD COLUMN as_found_source TEXT"
    " CHECK (as_found_source IN ('scpi', 'modbus'))",
    "ALTER TABLE record_points ADD COLUMN as_found_captured_from TEXT",
    "ALTER TABLE record_points ADD COLUMN as_found_captured_at TEXT",
    "ALTER TABLE record_points ADD COLUMN as_found_samples INTEGER CHECK (as_found_samples >= 1)",
    "ALTER TABLE record_points ADD COLUMN as_found_sample_std_dev REAL CHECK (as_found_sample_std_dev >= 0)",
    "ALTER TABLE record_points ADD COLUMN as_left_source TEXT CHECK (as_left_source IN ('scpi', 'modbus'))",
    "ALTER TABLE record_points ADD COLUMN as_left_captured_from TEXT",
    "ALTER TABLE record_points ADD COLUMN as_left_captured_at TEXT",
    "ALTER TABLE record_points ADD COLUMN as_left_samples INTEGER CHECK (as_left_samples >= 1)",
    "ALTER TABLE record_points ADD COLUMN as_left_sample_std_dev REAL CHECK (as_left_sample_std_dev >= 0)",
    "DROP VIEW calibration_points",
    kCalibrationPointsViewV3,
    "DROP TRIGGER calibration_records_closed_update",
    &ChainClosedRecords,
    kClosedRecordUpdateGuard,
};

// Version 5 (ChangeAuthorStep.h): who saved a record's last change, and when. Versions 8, 10 and 11
// change only the server's guards and clock: a file keeps its tables as they are. Version 13
// (SignatureStep.h): the signatures of closed records; version 14 (TrailStep.h): each record's trail.
const SchemaStep kSteps[] = {kVersion1,
                             kVersion2,
                             kVersion3,
                             kVersion4,
                             ChangeAuthorStep(),
                             kVersion6,
                             kVersion7,
                             SchemaStep{},
                             kVersion9,
                             SchemaStep{},
                             SchemaStep{},
                             kVersion12,
                             SqliteSignatureStep(),
                             SqliteTrailStep()};

} // namespace

std::span<const SchemaStep> SqliteSchemaSteps() {
    return kSteps;
}

} // namespace mirelon
