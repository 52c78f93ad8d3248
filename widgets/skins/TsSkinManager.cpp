// SPDX-License-Identifier: MIT
#include "skins/TsSkinManager.h"

#include "skins/BuiltinSkins.h"
#include "skins/SkinLoader.h"
#include "skins/SkinRules.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QMessageBox>
#include <QStandardPaths>

#include <algorithm>
#include <vector>

namespace mirelon {

namespace {

// Every live manager in creation order: the default manager is the first that is default.
std::vector<TsSkinManager*>& Managers() {
    static std::vector<TsSkinManager*> managers;
    return managers;
}

} // namespace

TsSkinManager::TsSkinManager(QObject* parent)
    : QObject(parent), internalSkins_(BuiltinSkinNames()), skinDirectory_(DefaultSkinDirectory()) {
    Managers().push_back(this);
    // Dialogs and menus are created on demand; they are given the skin when first polished, which
    // keeps every other control free of style sheets.
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->installEventFilter(this);
    }
    Load();
}

TsSkinManager::~TsSkinManager() {
    std::erase(Managers(), this);
}

void TsSkinManager::SetSkinName(const QString& name) {
    skinName_ = name;
    Load();
}

void TsSkinManager::SetInternalSkins(const QStringList& names) {
    internalSkins_.clear();
    std::copy_if(names.begin(), names.end(), std::back_inserter(internalSkins_),
                 [](const QString& name) { return BuiltinSkinNames().contains(name); });
    Load();
}

void TsSkinManager::SetSkinDirectory(const QString& directory) {
    skinDirectory_ = directory;
    Load();
}

void TsSkinManager::SetActive(bool active) {
    active_ = active;
    ApplySkins();
}

void TsSkinManager::SetIsDefault(bool isDefault) {
    isDefault_ = isDefault;
    ApplySkins();
}

const SkinSections* TsSkinManager::Sections() const {
    return Active() ? &*sections_ : nullptr;
}

void TsSkinManager::Skin(QWidget* control, const QString& section, const QString& captionSection,
                         bool customFont) {
    SetSkinData(control, {.SkinManager = this,
                          .SkinSection = section,
                          .CaptionSkin = captionSection,
                          .CustomFont = customFont});
}

void TsSkinManager::ApplyToForm(QWidget* form) {
    // A plain QWidget paints a style sheet background only when asked to.
    form->setAttribute(Qt::WA_StyledBackground, true);
    SetSkinData(form, {.SkinSection = QStringLiteral("FORM")});
}

TsSkinManager* TsSkinManager::DefaultManager() {
    const auto found = std::find_if(Managers().begin(), Managers().end(),
                                    [](const TsSkinManager* manager) { return manager->IsDefault(); });
    return found == Managers().end() ? nullptr : *found;
}

QString TsSkinManager::DefaultSkinDirectory() {
#ifdef Q_OS_WIN
    return QStringLiteral("c:\\Skins");
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Mirelon/Skins");
#endif
}

bool TsSkinManager::eventFilter(QObject* watched, QEvent* event) {
    // Set before the widget's own polish runs, so the box or menu is sized with the skin's rules.
    if (event->type() == QEvent::Polish && DefaultManager() == this && Sections() != nullptr &&
        (qobject_cast<QMessageBox*>(watched) != nullptr || qobject_cast<QMenu*>(watched) != nullptr)) {
        static_cast<QWidget*>(watched)->setStyleSheet(DialogRules(*Sections()));
    }
    return QObject::eventFilter(watched, event);
}

void TsSkinManager::Load() {
    // The constructor's empty name matches no skin directory entry, so nothing is read from disk.
    std::optional<LoadedSkin> loaded = LoadSkin(skinName_, skinDirectory_, internalSkins_);
    if (loaded) {
        skinName_ = loaded->name;
        sections_ = std::move(loaded->sections);
    } else {
        sections_.reset();
    }
    ApplySkins();
}

} // namespace mirelon
