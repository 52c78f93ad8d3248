// SPDX-License-Identifier: MIT
// The window menu of TMain: the conversion copied as text (label lines, calibration tables, a
// Structured Text formula), the other windows, scale presets and recent scales, the swap of the scales
// and the About box. It opens on a right click or the Menu key wherever no control keeps them for its own
// menu, and on Shift+F10 anywhere; the copy, the other windows and the swap also have shortcuts of
// their own, which work from every window of the program. Every entry only
// reads the fields or writes them as the user could, so the form's cascades stay the single source
// of its behaviour.
#pragma once

#include "conversion/ScaleSnapshot.h"
#include "copies/RecentScales.h"

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QMenu;
class QPoint;
class QStyle;

namespace Ui {
class TMain;
}

namespace mirelon {

class TAbNumEdit;

class WindowMenu : public QObject {
    Q_OBJECT

public:
    // What the entries run besides the menu's own work.
    struct Actions {
        std::function<void()> swap;      // what a click on the switch runs
        std::function<void()> openSheet; // each opens or raises its window
        std::function<void()> openSensors;
        std::function<void()> openRegister;
        std::function<void()> openStandards;
        std::function<void()> openLaboratory;
    };

    WindowMenu(QWidget& form, Ui::TMain& ui, Actions actions);
    ~WindowMenu() override;

    // Opens a new menu, deleted once it closes.
    QMenu* Popup(const QPoint& globalPosition);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* AddShortcutAction(const QString& text, const QKeySequence& shortcut);
    void AddCopyEntries(QMenu& menu);
    void AddPresetMenu(QMenu& menu, const QString& title, TAbNumEdit& minimumField, TAbNumEdit& maximumField);
    void AddRecentScales(QMenu& menu);
    void PopupAtFocus();
    bool IsOwnMenu(const QObject* object) const;
    void ActivateWindowAt(const QPoint& globalPosition);

    ScaleSnapshot Snapshot() const;
    SnapshotFormat Format() const;
    Scales ShownScales() const;
    void Copy(const std::u16string& text);
    void ApplyPair(const Scales& pair);

    QWidget& form_;
    Ui::TMain& ui_;
    Actions actions_;
    QAction* copyConversion_;
    QAction* openSheetAction_;
    QAction* openSensorsAction_;
    QAction* openRegisterAction_;
    QAction* openStandardsAction_;
    QAction* openLaboratoryAction_;
    QAction* swapAction_;
    QStyle* style_; // one for every opening, so that its palettes stay the same
    QList<QPointer<QMenu>> menus_;
};

} // namespace mirelon
