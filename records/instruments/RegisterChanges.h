// SPDX-License-Identifier: MIT
// Other programs' changes of the register and its records, heard as they commit: on a server, the
// notices of the channel the schema's triggers notify (PostgresSchema.h), on the list's own read
// connection. A burst of changes is told once. A file has no such notices: nothing is heard there.
// Its database must outlive it.
#pragma once

#include <QObject>
#include <QTimer>

namespace mirelon {

class RecordsDatabase;

class RegisterChanges : public QObject {
    Q_OBJECT

public:
    explicit RegisterChanges(RecordsDatabase& db, QObject* parent = nullptr);

    // Listens on the current read connection, once per connection: called after each reading of the
    // list, it listens again on a connection made anew after a loss. A fault is left to the list.
    void Listen();

signals:
    void Changed();

private:
    RecordsDatabase& db_;
    QTimer burst_;
};

} // namespace mirelon
