// SPDX-License-Identifier: MIT
// A skin manager: loads one skin (from the skin directory, else built in) and draws the controls
// whose SkinData names it, or names none while it is the default manager. The default manager also
// draws message boxes and pop-up menus, so the error box and context menus share the skin.
//
// The form creates two managers and names the controls each draws:
//     auto* first = new TsSkinManager(form);           // the default manager
//     first->SetSkinName("Steam (internal)");
//     auto* second = new TsSkinManager(form);
//     second->SetIsDefault(false);
//     second->SetSkinName("WMP 2008 (internal)");
//     SetSkinData(panel, {.SkinSection = "PANEL"});    // no manager named: the default one
//     second->Skin(offsetField, "PROGRESSH", {}, true);
//     TsSkinManager::ApplyToForm(form);                // the window background, "FORM"
#pragma once

#include "skinfiles/SkinOptions.h"
#include "skins/SkinData.h"

#include <QObject>
#include <QStringList>

#include <optional>

class QWidget;

namespace mirelon {

class TsSkinManager : public QObject {
    Q_OBJECT

public:
    // Starts on the first built-in skin; nothing is read from the skin directory before a skin
    // name is set.
    explicit TsSkinManager(QObject* parent = nullptr);
    ~TsSkinManager() override;

    // Setting the name loads the skin and redraws every control at once (a screenshot tool may
    // step through InternalSkins() this way). Unknown names fall back to the first built-in skin,
    // which becomes the name.
    QString SkinName() const { return skinName_; }
    void SetSkinName(const QString& name);

    // The built-in skins this manager may use, in order; names that are not built in are dropped.
    QStringList InternalSkins() const { return internalSkins_; }
    void SetInternalSkins(const QStringList& names);

    QString SkinDirectory() const { return skinDirectory_; }
    void SetSkinDirectory(const QString& directory);

    // False when switched off, or when the manager found no skin at all (it switches itself off
    // until a skin is found again); its controls are then drawn unskinned.
    bool Active() const { return active_ && sections_.has_value(); }
    void SetActive(bool active);

    // The first manager created that is default is the default manager (class default: true).
    bool IsDefault() const { return isDefault_; }
    void SetIsDefault(bool isDefault);

    // The sections it draws with; nullptr while it is not Active.
    const SkinSections* Sections() const;

    // Skins any control with this manager, e.g. a group box with a caption section.
    void Skin(QWidget* control, const QString& section, const QString& captionSection = {},
              bool customFont = false);

    // Draws the form's background with the default manager's "FORM" section.
    static void ApplyToForm(QWidget* form);

    static TsSkinManager* DefaultManager();
    static QString DefaultSkinDirectory();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Load();

    QString skinName_;
    QStringList internalSkins_;
    QString skinDirectory_;
    bool active_ = true;
    bool isDefault_ = true;
    std::optional<SkinSections> sections_;
};

} // namespace mirelon
