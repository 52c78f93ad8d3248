// SPDX-License-Identifier: MIT
// The register window, "Instruments - Mirelon": the instruments in a table read lazily from the
// records, with their state in words and colour, a search on tag and designation as it is typed,
// retired instruments shown on request, and the buttons that create, edit, check, show the history
// of and retire the selected instrument. A fault of the records is written in the window; the list
// is read anew each time the window becomes active, as the sheet may have changed the register.
#pragma once

#include "instruments/InstrumentListModel.h"
#include "instruments/InstrumentRegister.h"
#include "instruments/RegisterChanges.h"
#include "marks/FaultBand.h"
#include "registerwindow/InstrumentListTexts.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace mirelon {

class RegisterWindow : public QWidget {
    Q_OBJECT

public:
    explicit RegisterWindow(RecordsDatabase& db, QWidget* parent = nullptr);

    // Reads the list anew, keeping the selected instrument selected when it is still listed.
    void Refresh();
    // The selected instrument's id; 0 without a selection.
    qint64 SelectedId() const;

    void NewInstrument();
    void EditSelected();
    // Retires the selected instrument, or puts a retired one back in service.
    void ToggleRetiredSelected();

signals:
    // "Vérifier" and "Historique" on the selected instrument.
    void checkRequested(qint64 instrumentId);
    void historyRequested(qint64 instrumentId);

protected:
    bool event(QEvent* event) override;

private:
    // Where a selected instrument is looked for: a new one may sort far down the list.
    enum class Among { RowsRead, WholeList };

    QWidget* BuildButtons();
    void OpenDialog(qint64 id, const InstrumentFields& shown);
    void Requery(const std::function<void()>& query);
    void Select(qint64 id, Among among);
    void SelectionChanged();
    void ShowFault(const QString& message);

    InstrumentRegister instruments_;
    InstrumentListModel model_;
    InstrumentListTexts texts_;
    FaultBand fault_;
    RegisterChanges changes_;
    QLineEdit* search_ = nullptr;
    QTableView* table_ = nullptr;
    QCheckBox* showRetired_ = nullptr;
    QPushButton* edit_ = nullptr;
    QPushButton* check_ = nullptr;
    QPushButton* history_ = nullptr;
    QPushButton* retire_ = nullptr;
};

} // namespace mirelon
