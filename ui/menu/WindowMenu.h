// SPDX-License-Identifier: MIT
// The window menu of TMain: the conversion copied as text (label lines, calibration tables, a
// Structured Text formula), the other windows, scale presets and recent scales, the swap of the scales
// and the About box. It opens on a right click or the Menu key wherever no control keeps them for its own
// menu, and on Shift+F10 anywhere; the copy and the swap also have shortcuts of their own. Every entry only
// reads the fields or writes them as the user could, so the form's cascades stay the single source
// of its behaviour.
#pragma once

#include "conversion/ScaleSnapshot.h"
#include "copies/RecentScales.h"

#include <QKeySequence>
#include <QObject>

#include <functional>

class QAction;
class QMenu;
class QPoint;

namespace Ui {
class TMain;
}

namespace mirelon {

class TAbNumEdit;

class WindowMenu : public QObject {
    Q_OBJECT

public:
    // `swap` runs what a click on the switch runs; `openSheet` and `openSensors` open or raise the
    // calibration sheet and the temperature sensor window.
    WindowMenu(QWidget& form, Ui::TMain& ui, std::function<void()> swap, std::function<void()> openSheet,
               std::function<void()> openSensors);
    ~WindowMenu() override;

    QMenu* Menu();
    void Popup(const QPoint& globalPosition);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* AddShortcutAction(const QString& text, const QKeySequence& shortcut);
    void AddCopyEntries();
    void AddPresetMenu(const QString& title, TAbNumEdit& minimumField, TAbNumEdit& maximumField);
    void ShowRecentScales();
    void PopupAtFocus();

    ScaleSnapshot Snapshot() const;
    SnapshotFormat Format() const;
    Scales ShownScales() const;
    void Copy(const std::u16string& text);
    void ApplyPair(const Scales& pair);

    QWidget& form_;
    Ui::TMain& ui_;
    std::function<void()> swap_;
    std::function<void()> openSheet_;
    std::function<void()> openSensors_;
    QAction* copyConversion_;
    QAction* openSheetAction_;
    QAction* openSensorsAction_;
    QAction* swapAction_;
    QMenu* menu_ = nullptr;
    QMenu* recentMenu_ = nullptr;
};

} // namespace mirelon
