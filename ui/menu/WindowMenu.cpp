// SPDX-License-Identifier: MIT
#include "menu/WindowMenu.h"

#include "cascade/CascadeGuard.h"
#include "copies/ConversionTable.h"
#include "copies/ConversionText.h"
#include "copies/ScalePresets.h"
#include "copies/StructuredText.h"
#include "menu/AboutBox.h"
#include "menu/RecentScalesStore.h"
#include "menu/ScaleTyping.h"
#include "menu/SteadyPaletteStyle.h"
#include "ui_fMain.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>

namespace mirelon {

WindowMenu::WindowMenu(QWidget& form, Ui::TMain& ui, Actions actions)
    : QObject(&form), form_(form), ui_(ui), actions_(std::move(actions)), style_(new SteadyPaletteStyle) {
    style_->setParent(this);
    copyConversion_ =
        AddShortcutAction(QStringLiteral("Copier la conversion"), Qt::CTRL | Qt::SHIFT | Qt::Key_C);
    connect(copyConversion_, &QAction::triggered, this,
            [this] { Copy(ConversionText(Snapshot(), Format())); });
    // Plain Ctrl+E moves to the end of the line in a text field on X11.
    openSheetAction_ =
        AddShortcutAction(QStringLiteral("Feuille d'étalonnage…"), Qt::CTRL | Qt::SHIFT | Qt::Key_E);
    connect(openSheetAction_, &QAction::triggered, this, [this] { actions_.openSheet(); });
    openSensorsAction_ =
        AddShortcutAction(QStringLiteral("Capteurs de température…"), Qt::CTRL | Qt::SHIFT | Qt::Key_T);
    connect(openSensorsAction_, &QAction::triggered, this, [this] { actions_.openSensors(); });
    openRegisterAction_ = AddShortcutAction(QStringLiteral("Instruments…"), Qt::CTRL | Qt::SHIFT | Qt::Key_R);
    connect(openRegisterAction_, &QAction::triggered, this, [this] { actions_.openRegister(); });
    openStandardsAction_ = AddShortcutAction(QStringLiteral("Étalons…"), Qt::CTRL | Qt::SHIFT | Qt::Key_L);
    connect(openStandardsAction_, &QAction::triggered, this, [this] { actions_.openStandards(); });
    openLaboratoryAction_ =
        AddShortcutAction(QStringLiteral("Laboratoire…"), Qt::CTRL | Qt::SHIFT | Qt::Key_B);
    connect(openLaboratoryAction_, &QAction::triggered, this, [this] { actions_.openLaboratory(); });
    swapAction_ = AddShortcutAction(QStringLiteral("Inverser les échelles"), Qt::CTRL | Qt::Key_I);
    connect(swapAction_, &QAction::triggered, this, [this] { RunGuarded(actions_.swap); });

    // Shift+F10 opens the menu from any control, text fields included; it is no entry of its own.
    auto* openAction = new QAction(this);
    openAction->setShortcut(Qt::SHIFT | Qt::Key_F10);
    form_.addAction(openAction);
    connect(openAction, &QAction::triggered, this, &WindowMenu::PopupAtFocus);
    form_.installEventFilter(this);
    qApp->installEventFilter(this); // the Menu key, before the focused control takes it
}

// An open menu, or a closed one not yet deleted, holds entries and the style that go with this object.
WindowMenu::~WindowMenu() {
    for (const QPointer<QMenu>& menu : menus_) {
        delete menu.data();
    }
}

// Built at each opening and deleted once closed, as the text fields' own menus are: a menu window
// kept for the program's life holds a little more memory after each opening.
QMenu* WindowMenu::Popup(const QPoint& globalPosition) {
    auto* menu = new QMenu(&form_);
    menu->setObjectName(QStringLiteral("WindowMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menus_.removeAll(nullptr);
    menus_.append(menu);
    menu->addAction(copyConversion_);
    AddCopyEntries(*menu);
    menu->addAction(openSheetAction_);
    menu->addAction(openSensorsAction_);
    menu->addAction(openRegisterAction_);
    menu->addAction(openStandardsAction_);
    menu->addAction(openLaboratoryAction_);
    menu->addSeparator();
    AddPresetMenu(*menu, QStringLiteral("Échelle d'entrée"), *ui_.A, *ui_.B);
    AddPresetMenu(*menu, QStringLiteral("Échelle de sortie"), *ui_.X, *ui_.Y);
    AddRecentScales(*menu);
    menu->addSeparator();
    menu->addAction(swapAction_);
    connect(menu->addAction(QStringLiteral("À propos de Mirelon")), &QAction::triggered, this,
            [this] { ShowAboutBox(&form_); });
    // Set before the menus are first polished, when the skin's style sheet wraps their style.
    menu->setStyle(style_);
    for (QMenu* submenu : menu->findChildren<QMenu*>()) {
        submenu->setStyle(style_);
    }
    menu->popup(globalPosition);
    return menu;
}

// A right click that no control kept for its own menu (the text fields keep theirs) reaches the form.
// The Menu key is turned into the keyboard request for a context menu to the focused control, which
// answers it first, as a desktop that sends such requests itself does: the menu opens once either way.
bool WindowMenu::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ContextMenu:
        if (watched != &form_) {
            return false;
        }
        Popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    case QEvent::KeyPress: {
        auto* receiver = qobject_cast<QWidget*>(watched);
        const bool inForm = receiver == &form_ || (receiver != nullptr && form_.isAncestorOf(receiver));
        if (!inForm || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Menu) {
            return false;
        }
        const QPoint centre = receiver->rect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, centre, receiver->mapToGlobal(centre));
        QApplication::sendEvent(receiver, &request);
        return true;
    }
    case QEvent::MouseButtonPress:
        if (watched == QApplication::activePopupWidget() && IsOwnMenu(watched)) {
            ActivateWindowAt(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        }
        return false;
    case QEvent::Close:
        if (watched == &form_) {
            RecordRecentScales(ShownScales());
        }
        return false;
    default:
        return false;
    }
}

bool WindowMenu::IsOwnMenu(const QObject* object) const {
    for (; object != nullptr; object = object->parent()) {
        if (std::find(menus_.begin(), menus_.end(), object) != menus_.end()) {
            return true;
        }
    }
    return false;
}

// While the menu is open it takes every press; one outside it closes it, and one on another window
// of the program also makes that window the active one, as the user meant by clicking it. Left to
// itself the form stayed active, so that a close request meant for the window clicked (Alt+F4)
// closed the form and ended the program. The request waits until the menu has closed.
void WindowMenu::ActivateWindowAt(const QPoint& globalPosition) {
    QWidget* clicked = QApplication::widgetAt(globalPosition);
    if (clicked == nullptr || clicked->window()->windowType() == Qt::Popup || clicked->isActiveWindow()) {
        return;
    }
    QWidget* window = clicked->window();
    QTimer::singleShot(0, window, [window] {
        window->raise();
        window->activateWindow();
    });
}

// The entries with a shortcut exist from the start, so their shortcuts work before the menu is built.
QAction* WindowMenu::AddShortcutAction(const QString& text, const QKeySequence& shortcut) {
    auto* action = new QAction(text, this);
    action->setShortcut(shortcut);
    // From every window of the program, not the main one alone; a modal dialog still holds them back.
    action->setShortcutContext(Qt::ApplicationShortcut);
    action->setShortcutVisibleInContextMenu(true);
    form_.addAction(action); // the shortcut works while the menu is closed
    return action;
}

void WindowMenu::AddCopyEntries(QMenu& menu) {
    const auto addTable = [this, &menu](const QString& text, CheckPoints points) {
        connect(menu.addAction(text), &QAction::triggered, this,
                [this, points] { Copy(ConversionTable(Snapshot(), points, Format())); });
    };
    addTable(QStringLiteral("Copier la table d'étalonnage (5 points)"), CheckPoints::Five);
    addTable(QStringLiteral("Copier la table d'étalonnage (11 points)"), CheckPoints::Eleven);
    connect(menu.addAction(QStringLiteral("Copier la formule (texte structuré)")), &QAction::triggered, this,
            [this] {
                const std::string formula = StructuredTextFormula(Snapshot());
                Copy(std::u16string(formula.begin(), formula.end()));
            });
}

void WindowMenu::AddPresetMenu(QMenu& menu, const QString& title, TAbNumEdit& minimumField,
                               TAbNumEdit& maximumField) {
    QMenu* presets = menu.addMenu(title);
    for (const ScalePreset& preset : ScalePresets()) {
        QAction* action = presets->addAction(
            QString::fromUtf16(preset.caption.data(), static_cast<qsizetype>(preset.caption.size())));
        connect(action, &QAction::triggered, this, [&minimumField, &maximumField, preset] {
            RunGuarded([&] { TypeScale(minimumField, maximumField, preset.minimum, preset.maximum); });
        });
    }
}

// Read each time the menu opens, so the start of the program never waits for the settings.
void WindowMenu::AddRecentScales(QMenu& menu) {
    QMenu* recent = menu.addMenu(QStringLiteral("Récentes"));
    const SnapshotFormat format = Format();
    for (const Scales& pair : LoadRecentScales()) {
        QAction* action =
            recent->addAction(QString::fromStdU16String(PairCaption(pair, format.field, format.separators)));
        connect(action, &QAction::triggered, this, [this, pair] { ApplyPair(pair); });
    }
    recent->menuAction()->setEnabled(!recent->isEmpty());
}

void WindowMenu::PopupAtFocus() {
    QWidget* focus = QApplication::focusWidget();
    const QWidget* anchor = focus != nullptr && form_.isAncestorOf(focus) ? focus : &form_;
    Popup(anchor->mapToGlobal(anchor->rect().center()));
}

// The committed values: an edit the user has not finished does not count.
ScaleSnapshot WindowMenu::Snapshot() const {
    return {.scales = {ui_.A->Model().Value(), ui_.B->Model().Value(), ui_.X->Model().Value(),
                       ui_.Y->Model().Value()},
            .v = ui_.V->Model().Value(),
            .r = ui_.R->Model().Value(),
            .offset = ui_.Ed_Offset->Model().Value(),
            .fin = ui_.Ed_FIN->Model().Value()};
}

SnapshotFormat WindowMenu::Format() const {
    const NumericField& field = ui_.A->Model();
    return {.field = ParseDisplayFormat(field.FormatStr()),
            .offsetDecimals = ui_.Ed_Offset->Model().DecimalPlaces(),
            .separators = field.Separators()};
}

Scales WindowMenu::ShownScales() const {
    return ShownPair(Snapshot().scales, Format().field);
}

void WindowMenu::Copy(const std::u16string& text) {
    RecordRecentScales(ShownScales());
    QApplication::clipboard()->setText(QString::fromStdU16String(text));
}

void WindowMenu::ApplyPair(const Scales& pair) {
    RunGuarded([&] {
        TypeScale(*ui_.A, *ui_.B, pair.a, pair.b);
        TypeScale(*ui_.X, *ui_.Y, pair.x, pair.y);
    });
}

} // namespace mirelon
