// SPDX-License-Identifier: MIT
// The engine the records tests run on: SQLite first, then, when MIRELON_TEST_POSTGRES names a server
// (scripts/postgres-test-cluster starts one), the same tables of cases once more on PostgreSQL, each
// test in a schema of its own on that server.
#pragma once

#include "database/SqlEngine.h"

#include <QtGlobal>

namespace records_test {

inline mirelon::SqlEngine& TestEngine() {
    static mirelon::SqlEngine engine = mirelon::SqlEngine::Sqlite;
    return engine;
}

inline bool OnServer() {
    return TestEngine() == mirelon::SqlEngine::Postgres;
}

// The test server's URI, empty when the environment gives none.
inline QString TestServerUri() {
    return qEnvironmentVariable("MIRELON_TEST_POSTGRES");
}

} // namespace records_test
