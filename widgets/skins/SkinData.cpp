// SPDX-License-Identifier: MIT
#include "skins/SkinData.h"

#include "skins/SkinRules.h"
#include "skins/TsSkinManager.h"

#include <QPointer>
#include <QWidget>

#include <vector>

namespace mirelon {

namespace {

struct SkinnedControl {
    QPointer<QWidget> control;
    SkinData data;
    QPointer<TsSkinManager> manager; // once destroyed, the next redraw leaves its controls unskinned
    QString ownStyleSheet;
    QString selector;
};

std::vector<SkinnedControl>& Controls() {
    static std::vector<SkinnedControl> controls;
    return controls;
}

void ForgetDestroyed() {
    std::erase_if(Controls(), [](const SkinnedControl& skinned) { return skinned.control.isNull(); });
}

SkinnedControl* Find(const QWidget* control) {
    for (SkinnedControl& skinned : Controls()) {
        if (skinned.control.data() == control) {
            return &skinned;
        }
    }
    return nullptr;
}

// A dynamic property gives each control a selector of its own that no child or sibling matches.
QString MakeSelector(QWidget* control) {
    static int lastId = 0;
    const QString id = QString::number(++lastId);
    control->setProperty("mirelonSkin", id);
    return QStringLiteral("*[mirelonSkin=\"%1\"]").arg(id);
}

QString SkinRules(const SkinnedControl& skinned) {
    TsSkinManager* manager =
        skinned.data.SkinManager ? skinned.manager.data() : TsSkinManager::DefaultManager();
    const SkinSections* sections = manager ? manager->Sections() : nullptr;
    if (sections == nullptr) {
        return {};
    }
    QString rules;
    if (const auto section = sections->find(skinned.data.SkinSection); section != sections->end()) {
        rules += SectionRules(skinned.selector, section->second, skinned.data.CustomFont);
    }
    if (const auto caption = sections->find(skinned.data.CaptionSkin); caption != sections->end()) {
        rules += CaptionRules(skinned.selector, caption->second, skinned.data.CustomFont);
    }
    return rules;
}

void Apply(const SkinnedControl& skinned) {
    const QString sheet = skinned.ownStyleSheet + SkinRules(skinned);
    if (skinned.control->styleSheet() != sheet) {
        skinned.control->setStyleSheet(sheet);
    }
}

} // namespace

void SetSkinData(QWidget* control, const SkinData& data) {
    ForgetDestroyed();
    SkinnedControl* skinned = Find(control);
    if (skinned == nullptr) {
        const QString selector = MakeSelector(control);
        // A sheet of bare declarations is given the control's selector so that rules can follow it.
        const QString own = control->styleSheet();
        const QString ownSheet = own.isEmpty() || own.contains(u'{') ? own : OwnRules(selector, own);
        skinned = &Controls().emplace_back(SkinnedControl{control, {}, {}, ownSheet, selector});
    }
    skinned->data = data;
    skinned->manager = data.SkinManager;
    Apply(*skinned);
}

SkinData GetSkinData(const QWidget* control) {
    const SkinnedControl* skinned = Find(control);
    if (skinned == nullptr) {
        return {};
    }
    SkinData data = skinned->data;
    data.SkinManager = skinned->manager.data();
    return data;
}

void ApplySkins() {
    ForgetDestroyed();
    for (const SkinnedControl& skinned : Controls()) {
        Apply(skinned);
    }
}

} // namespace mirelon
