// SPDX-License-Identifier: MIT
// The register of reference standards, "Étalons - Mirelon": each standard with its designation,
// its certificate and the certificate's due date, an expired one marked in words and colour, and
// the buttons that create and edit them. A fault of the records is written in the window, and shown
// in a box the first time; the list is read anew each time the window becomes active.
#pragma once

#include "marks/FaultBand.h"
#include "standards/StandardRegister.h"
#include "standardswindow/StandardListModel.h"

#include <QWidget>

class QPushButton;
class QTableView;

namespace mirelon {

class StandardsWindow : public QWidget {
    Q_OBJECT

public:
    explicit StandardsWindow(RecordsDatabase& db, QWidget* parent = nullptr);

    // Reads the list anew, keeping the selected standard selected.
    void Refresh();
    void NewStandard();
    void EditSelected();

protected:
    bool event(QEvent* event) override;

private:
    void OpenDialog(const ReferenceStandard& shown);
    void Select(qint64 id);
    qint64 SelectedId() const;
    void ShowFault(const QString& message);

    StandardRegister standards_;
    StandardListModel model_;
    FaultBand fault_;
    QTableView* table_ = nullptr;
    QPushButton* edit_ = nullptr;
};

} // namespace mirelon
