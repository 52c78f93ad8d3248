// SPDX-License-Identifier: MIT
#include "database/SignatureStep.h"

namespace mirelon {

// Built on the first call, inside the function: kSteps in SqliteSchema.cpp copies it during static
// initialisation, when a namespace-level constant of this file might not be built yet. It stands
// thirteenth there and so brings the file to version 13; its triggers read the record's digest,
// which version 3 adds, and changed_by, so it cannot move ahead of the steps that add them.
const SchemaStep& SqliteSignatureStep() {
    // The table comes before the triggers set on it. Each insert trigger tests its own condition
    // and aborts alone, so the order they fire in does not matter. On a file the writer supplies
    // signer, time and digests; of the digests, the triggers compare record_digest alone, with the
    // closed record's own. A closed record whose digest is still NULL fails that comparison and
    // cannot be signed.
    static const SchemaStep step{
        R"(CREATE TABLE record_signatures (
            id INTEGER PRIMARY KEY,
            record_id INTEGER NOT NULL REFERENCES calibration_records (id),
            meaning TEXT NOT NULL CHECK (meaning IN ('performed', 'approved')),
            signer TEXT NOT NULL,
            signed_at TEXT NOT NULL,
            record_digest TEXT NOT NULL,
            authenticated INTEGER NOT NULL CHECK (authenticated IN (0, 1)),
            previous_digest TEXT NOT NULL,
            digest TEXT NOT NULL,
            UNIQUE (record_id, meaning)
        ))",
        R"(CREATE TRIGGER record_signatures_kept_update BEFORE UPDATE ON record_signatures
            BEGIN SELECT RAISE(ABORT, 'signature : modification refusée'); END)",
        R"(CREATE TRIGGER record_signatures_kept_delete BEFORE DELETE ON record_signatures
            BEGIN SELECT RAISE(ABORT, 'signature : modification refusée'); END)",
        // An INSERT OR REPLACE would displace the row it conflicts with without a delete trigger.
        R"(CREATE TRIGGER record_signatures_once BEFORE INSERT ON record_signatures
            WHEN EXISTS (SELECT 1 FROM record_signatures s WHERE s.id = NEW.id)
              OR EXISTS (SELECT 1 FROM record_signatures s WHERE s.record_id = NEW.record_id
                         AND s.meaning = NEW.meaning)
            BEGIN SELECT RAISE(ABORT, 'relevé déjà signé ainsi : signature refusée'); END)",
        R"(CREATE TRIGGER record_signatures_closed_only BEFORE INSERT ON record_signatures
            WHEN NOT EXISTS (SELECT 1 FROM calibration_records c WHERE c.id = NEW.record_id
                             AND c.status = 'closed' AND c.digest = NEW.record_digest)
            BEGIN SELECT RAISE(ABORT, 'relevé non clos : signature refusée'); END)",
        // Who closed it: its closing's signer, or for a record closed before signatures, who saved
        // its closing.
        R"(CREATE TRIGGER record_signatures_not_by_closer BEFORE INSERT ON record_signatures
            WHEN NEW.meaning = 'approved' AND NEW.signer = COALESCE(
                (SELECT s.signer FROM record_signatures s WHERE s.record_id = NEW.record_id
                 AND s.meaning = 'performed'),
                (SELECT c.changed_by FROM calibration_records c WHERE c.id = NEW.record_id))
            BEGIN SELECT RAISE(ABORT, 'l''auteur du relevé ne peut pas l''approuver : signature refusée'); END)",
    };
    // The last trigger compares an approval's signer with one name. If record 7 was
    // performed-signed by luc and last saved by anne, luc is refused and anne may approve; with no
    // performed signature, COALESCE falls back to changed_by and anne is refused.
    return step;
}

// The server's form of the same step. Each trigger function is created before the trigger that
// names it, and register_changed_notice() and server_time_text() must already exist, as nothing
// here creates them. The guards raise with ERRCODE 23000 because ServerFault turns class 23 into a
// refused change; with plpgsql's default code the refusal would be reported as an unavailable
// server.
const SchemaStep& PostgresSignatureStep() {
    // The insert trigger runs before the NOT NULL checks, so an insert may leave out what it
    // fills. It sets signer before comparing it with the closer, and seals last. With record
    // digest D, the first signature has previous_digest D and digest S1; the second has
    // previous_digest S1. The sealed text's field order, escapes and UTF-8 bytes are part of the
    // digest: changing one changes the result. digest_escaped doubles backslashes first, otherwise
    // those added for line ends would be doubled too, and a real newline would read like a typed
    // backslash and n.
    static const SchemaStep step{
        R"(CREATE TABLE record_signatures (
            id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
            record_id BIGINT NOT NULL REFERENCES calibration_records (id),
            meaning TEXT NOT NULL DEFAULT 'performed' CHECK (meaning IN ('performed', 'approved')),
            signer TEXT NOT NULL,
            signed_at TEXT NOT NULL,
            record_digest TEXT NOT NULL,
            authenticated INTEGER NOT NULL CHECK (authenticated IN (0, 1)),
            previous_digest TEXT NOT NULL,
            digest TEXT NOT NULL,
            UNIQUE (record_id, meaning)
        ))",
        // A text as the canonical texts write it, so that a line end never passes for a line.
        R"(CREATE FUNCTION digest_escaped(value text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
            SELECT pg_catalog.replace(pg_catalog.replace(pg_catalog.replace(value, E'\\', E'\\\\'),
                                                         E'\n', E'\\n'), E'\r', E'\\r')
        $$)",
        // Whatever the client sent, the row is the server's: who is the session's role, when its
        // clock, what the record's digest; then it is sealed over those and the link before it.
        R"(CREATE FUNCTION record_signatures_given() RETURNS trigger LANGUAGE plpgsql AS $$
            DECLARE
                signed record;
                closer text;
            BEGIN
                SELECT status, digest, changed_by INTO signed FROM calibration_records
                WHERE id = NEW.record_id;
                IF NOT FOUND OR signed.status <> 'closed' OR signed.digest IS NULL THEN
                    RAISE EXCEPTION 'relevé non clos : signature refusée' USING ERRCODE = '23000';
                END IF;
                IF EXISTS (SELECT 1 FROM record_signatures
                           WHERE record_id = NEW.record_id AND meaning = NEW.meaning) THEN
                    RAISE EXCEPTION 'relevé déjà signé ainsi : signature refusée' USING ERRCODE = '23000';
                END IF;
                NEW.signer := session_user;
                NEW.signed_at := server_time_text();
                NEW.authenticated := 1;
                NEW.record_digest := signed.digest;
                IF NEW.meaning = 'approved' THEN
                    closer := COALESCE((SELECT signer FROM record_signatures
                                        WHERE record_id = NEW.record_id AND meaning = 'performed'),
                                       signed.changed_by);
                    IF closer = NEW.signer THEN
                        RAISE EXCEPTION 'l''auteur du relevé ne peut pas l''approuver : signature refusée'
                            USING ERRCODE = '23000';
                    END IF;
                END IF;
                NEW.previous_digest := COALESCE((SELECT digest FROM record_signatures
                                                 WHERE record_id = NEW.record_id ORDER BY id DESC LIMIT 1),
                                                signed.digest);
                NEW.digest := pg_catalog.encode(pg_catalog.sha256(pg_catalog.convert_to(
                    'mirelon-signature-v1' || E'\n'
                    || 'record_digest=' || digest_escaped(NEW.record_digest) || E'\n'
                    || 'previous_digest=' || digest_escaped(NEW.previous_digest) || E'\n'
                    || 'meaning=' || digest_escaped(NEW.meaning) || E'\n'
                    || 'signer=' || digest_escaped(NEW.signer) || E'\n'
                    || 'signed_at=' || digest_escaped(NEW.signed_at) || E'\n'
                    || 'authenticated=' || NEW.authenticated::text || E'\n', 'UTF8')), 'hex');
                RETURN NEW;
            END $$)",
        R"(CREATE TRIGGER record_signatures_given BEFORE INSERT ON record_signatures
            FOR EACH ROW EXECUTE FUNCTION record_signatures_given())",
        R"(CREATE FUNCTION record_signatures_kept_guard() RETURNS trigger LANGUAGE plpgsql AS $$
            BEGIN
                RAISE EXCEPTION 'signature : modification refusée' USING ERRCODE = '23000';
            END $$)",
        R"(CREATE TRIGGER record_signatures_kept_update BEFORE UPDATE ON record_signatures
            FOR EACH ROW EXECUTE FUNCTION record_signatures_kept_guard())",
        R"(CREATE TRIGGER record_signatures_kept_delete BEFORE DELETE ON record_signatures
            FOR EACH ROW EXECUTE FUNCTION record_signatures_kept_guard())",
        R"(CREATE TRIGGER record_signatures_kept_truncate BEFORE TRUNCATE ON record_signatures
            FOR EACH STATEMENT EXECUTE FUNCTION record_signatures_kept_guard())",
        // An approval shows in every program's register and history as it commits.
        R"(CREATE TRIGGER record_signatures_changed AFTER INSERT ON record_signatures
            FOR EACH STATEMENT EXECUTE FUNCTION register_changed_notice())",
    };
    // TRUNCATE fires no row-level delete trigger, hence its own statement-level one on the same
    // guard. That guard needs no RETURN, since it raises each time. An INSERT with ON CONFLICT DO
    // UPDATE meets the update trigger, so no displaced row needs watching for as on SQLite.
    return step;
}

} // namespace mirelon
