// SPDX-License-Identifier: MIT
// The two public views as the first schema version made them, in the same text for both engines:
// what other tools read of the records is alike on a file and on a server.
#pragma once

namespace mirelon {

inline constexpr const char* kInstrumentsViewV1 =
    R"(CREATE VIEW instruments AS
        SELECT tag, description, input_min, input_max, input_unit, output_min, output_max, output_unit,
               tolerance_percent_span, points, round_trip, interval_months, location, retired,
               last_calibrated, next_due
        FROM register_instruments)";

inline constexpr const char* kCalibrationPointsView =
    R"(CREATE VIEW calibration_points AS
        SELECT tag, report_number, status, started_at, closed_at, technician, phase, set_point_percent,
               descending, applied_input, expected_output, reading_text, reading, error_percent_span
        FROM (SELECT r.id AS record_id, p.position, 0 AS phase_order, r.tag, r.report_number, r.status,
                     r.started_at, r.closed_at, r.technician, 'as_found' AS phase, p.set_point_percent,
                     p.descending, p.applied_input, p.expected_output, p.as_found_text AS reading_text,
                     p.as_found AS reading, p.as_found_error AS error_percent_span
              FROM calibration_records r JOIN record_points p ON p.record_id = r.id
              WHERE p.position IS NOT NULL
              UNION ALL
              SELECT r.id, p.position, 1, r.tag, r.report_number, r.status, r.started_at, r.closed_at,
                     r.technician, 'as_left', p.set_point_percent, p.descending, p.applied_input,
                     p.expected_output,
                     CASE WHEN r.without_adjustment = 1 THEN p.as_found_text ELSE p.as_left_text END,
                     CASE WHEN r.without_adjustment = 1 THEN p.as_found ELSE p.as_left END,
                     CASE WHEN r.without_adjustment = 1 THEN p.as_found_error ELSE p.as_left_error END
              FROM calibration_records r JOIN record_points p ON p.record_id = r.id
              WHERE p.position IS NOT NULL) AS points
        ORDER BY record_id, position, phase_order)";

// Version 2 appends the transfer function, the view dropped first on both engines.
inline constexpr const char* kInstrumentsViewV2 =
    R"(CREATE VIEW instruments AS
        SELECT tag, description, input_min, input_max, input_unit, output_min, output_max, output_unit,
               tolerance_percent_span, points, round_trip, interval_months, location, retired,
               last_calibrated, next_due, transfer_function
        FROM register_instruments)";

// Version 7 appends each instrument's customer, make, model, serial number and decision rule.
inline constexpr const char* kInstrumentsViewV3 =
    R"(CREATE VIEW instruments AS
        SELECT tag, description, input_min, input_max, input_unit, output_min, output_max, output_unit,
               tolerance_percent_span, points, round_trip, interval_months, location, retired,
               last_calibrated, next_due, transfer_function, customer, manufacturer, model, serial_number,
               decision_rule
        FROM register_instruments)";

// Version 7 appends each point's expanded uncertainty, its decision and the rule it was decided under;
// a record closed before rules were kept was judged by simple acceptance.
inline constexpr const char* kCalibrationPointsViewV2 =
    R"(CREATE VIEW calibration_points AS
        SELECT tag, report_number, status, started_at, closed_at, technician, phase, set_point_percent,
               descending, applied_input, expected_output, reading_text, reading, error_percent_span,
               expanded_uncertainty, expanded_uncertainty_percent_span, decision, decision_rule
        FROM (SELECT r.id AS record_id, p.position, 0 AS phase_order, r.tag, r.report_number, r.status,
                     r.started_at, r.closed_at, r.technician, 'as_found' AS phase, p.set_point_percent,
                     p.descending, p.applied_input, p.expected_output, p.as_found_text AS reading_text,
                     p.as_found AS reading, p.as_found_error AS error_percent_span,
                     p.as_found_expanded_uncertainty AS expanded_uncertainty,
                     p.as_found_expanded_uncertainty_percent_span AS expanded_uncertainty_percent_span,
                     p.as_found_decision AS decision,
                     CASE WHEN r.status = 'closed' THEN COALESCE(r.decision_rule, 'simple') END AS decision_rule
              FROM calibration_records r JOIN record_points p ON p.record_id = r.id
              WHERE p.position IS NOT NULL
              UNION ALL
              SELECT r.id, p.position, 1, r.tag, r.report_number, r.status, r.started_at, r.closed_at,
                     r.technician, 'as_left', p.set_point_percent, p.descending, p.applied_input,
                     p.expected_output,
                     CASE WHEN r.without_adjustment = 1 THEN p.as_found_text ELSE p.as_left_text END,
                     CASE WHEN r.without_adjustment = 1 THEN p.as_found ELSE p.as_left END,
                     CASE WHEN r.without_adjustment = 1 THEN p.as_found_error ELSE p.as_left_error END,
                     p.as_left_expanded_uncertainty, p.as_left_expanded_uncertainty_percent_span,
                     p.as_left_decision,
                     CASE WHEN r.status = 'closed' THEN COALESCE(r.decision_rule, 'simple') END
              FROM calibration_records r JOIN record_points p ON p.record_id = r.id
              WHERE p.position IS NOT NULL) AS points
        ORDER BY record_id, position, phase_order)";

// Version 12 appends where each reading came from: `typed` for a reading typed by hand (every reading
// of the records made before), `scpi` or `modbus` for a captured one, NULL with no reading.
inline constexpr const char* kCalibrationPointsViewV3 =
    R"(CREATE VIEW calibration_points AS
        SELECT tag, report_number, status, started_at, closed_at, technician, phase, set_point_percent,
               descending, applied_input, expected_output, reading_text, reading, error_percent_span,
               expanded_uncertainty, expanded_uncertainty_percent_span, decision, decision_rule,
               reading_source, captured_from, captured_at, samples, sample_std_dev
        FROM (SELECT r.id AS record_id, p.position, 0 AS phase_order, r.tag, r.report_number, r.status,
                     r.started_at, r.closed_at, r.technician, 'as_found' AS phase, p.set_point_percent,
                     p.descending, p.applied_input, p.expected_output, p.as_found_text AS reading_text,
                     p.as_found AS reading, p.as_found_error AS error_percent_span,
                     p.as_found_expanded_uncertainty AS expanded_uncertainty,
                     p.as_found_expanded_uncertainty_percent_span AS expanded_uncertainty_percent_span,
                     p.as_found_decision AS decision,
                     CASE WHEN r.status = 'closed' THEN COALESCE(r.decision_rule, 'simple') END AS decision_rule,
                     CASE WHEN p.as_found_text IS NOT NULL THEN COALESCE(p.as_found_source, 'typed') END
                         AS reading_source,
                     p.as_found_captured_from AS captured_from, p.as_found_captured_at AS captured_at,
                     p.as_found_samples AS samples, p.as_found_sample_std_dev AS sample_std_dev
              FROM calibration_records r JOIN record_points p ON p.record_id = r.id
              WHERE p.position IS NOT NULL
              UNION ALL
              SELECT r.id, p.position, 1, r.tag, r.report_number, r.status, r.started_at, r.closed_at,
                     r.technician, 'as_left', p.set_point_percent, p.descending, p.applied_input,
                     p.expected_output,
                     CASE WHEN r.without_adjustment = 1 THEN p.as_found_text ELSE p.as_left_text END,
                     CASE WHEN r.without_adjustment = 1 THEN p.as_found ELSE p.as_left END,
                     CASE WHEN r.without_adjustment = 1 THEN p.as_found_error ELSE p.as_left_error END,
                     p.as_left_expanded_uncertainty, p.as_left_expanded_uncertainty_percent_span,
                     p.as_left_decision,
                     CASE WHEN r.status = 'closed' THEN COALESCE(r.decision_rule, 'simple') END,
                     CASE WHEN r.without_adjustment = 1
                          THEN CASE WHEN p.as_found_text IS NOT NULL THEN COALESCE(p.as_found_source, 'typed') END
                          ELSE CASE WHEN p.as_left_text IS NOT NULL THEN COALESCE(p.as_left_source, 'typed') END
                     END,
                     CASE WHEN r.without_adjustment = 1 THEN p.as_found_captured_from ELSE p.as_left_captured_from END,
                     CASE WHEN r.without_adjustment = 1 THEN p.as_found_captured_at ELSE p.as_left_captured_at END,
                     CASE WHEN r.without_adjustment = 1 THEN p.as_found_samples ELSE p.as_left_samples END,
                     CASE WHEN r.without_adjustment = 1 THEN p.as_found_sample_std_dev
                          ELSE p.as_left_sample_std_dev END
              FROM calibration_records r JOIN record_points p ON p.record_id = r.id
              WHERE p.position IS NOT NULL) AS points
        ORDER BY record_id, position, phase_order)";

// Each record's trail, oldest first: who changed what and when, with the text before and after.
// `phase` says as_found or as_left as calibration_points does; `reading_source` (typed, scpi,
// modbus), the point's direction and whether who and when are only the program's word follow.
inline constexpr const char* kAuditTrailView =
    R"(CREATE VIEW audit_trail AS
        SELECT r.report_number, r.tag, t.changed_at AS "at", t.changed_by AS "by", t.field,
               t.set_point_percent, t.phase, t.old_text, t.new_text, t.reason, t.reading_source,
               t.descending, t.local_stamp
        FROM record_trail t JOIN calibration_records r ON r.id = t.record_id
        ORDER BY t.record_id, t.id)";

} // namespace mirelon
