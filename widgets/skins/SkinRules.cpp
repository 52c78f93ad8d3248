// SPDX-License-Identifier: MIT
#include "skins/SkinRules.h"

namespace mirelon {

namespace {

QString Fill(const SectionStyle& style) {
    const std::optional<QColor> top = style.gradientTop ? style.gradientTop : style.color;
    const std::optional<QColor> bottom = style.gradientBottom ? style.gradientBottom : style.color;
    if (top && bottom && *top != *bottom) {
        return QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2); ")
            .arg(top->name(), bottom->name());
    }
    const std::optional<QColor> flat = top ? top : bottom;
    return flat ? QStringLiteral("background: %1; ").arg(flat->name()) : QString();
}

QString Border(const SectionStyle& style) {
    QString border;
    if (style.borderColor) {
        const int width = style.borderWidth.value_or(1);
        border = width > 0
                     ? QStringLiteral("border: %1px solid %2; ").arg(width).arg(style.borderColor->name())
                     : QStringLiteral("border: none; ");
    }
    if (style.radius > 0) {
        border += QStringLiteral("border-radius: %1px; ").arg(style.radius);
    }
    return border;
}

QString FontColour(const SectionStyle& style, bool customFont) {
    return style.fontColor && !customFont ? QStringLiteral("color: %1; ").arg(style.fontColor->name())
                                          : QString();
}

QString Declarations(const SectionStyle& style, bool customFont) {
    return Fill(style) + Border(style) + FontColour(style, customFont);
}

QString Rule(const QString& selector, const QString& declarations) {
    return selector + QStringLiteral(" { ") + declarations + QStringLiteral("}\n");
}

QString ItemsSelector(const QString& selector) {
    return QStringLiteral("%1 QRadioButton, %1 QCheckBox").arg(selector);
}

const SectionStyle* Find(const SkinSections& skin, const QString& section) {
    const auto found = skin.find(section);
    return found == skin.end() ? nullptr : &found->second;
}

} // namespace

QString OwnRules(const QString& selector, const QString& declarations) {
    return Rule(selector + QStringLiteral(", ") + ItemsSelector(selector),
                declarations + QStringLiteral(" "));
}

QString SectionRules(const QString& selector, const SectionStyle& style, bool customFont) {
    QString rules = Rule(selector, Declarations(style, customFont));
    const QString textColour = FontColour(style, customFont);
    if (!textColour.isEmpty()) {
        rules += Rule(ItemsSelector(selector) +
                          QStringLiteral(", %1 mirelon--TsLabel[UseSkinColor=\"true\"]").arg(selector),
                      textColour);
    }
    return rules;
}

QString CaptionRules(const QString& selector, const SectionStyle& style, bool customFont) {
    return Rule(selector, QStringLiteral("margin-top: 8px; ")) +
           Rule(selector + QStringLiteral("::title"),
                QStringLiteral("subcontrol-origin: margin; subcontrol-position: top left; left: 8px; "
                               "padding: 0px 4px; ") +
                    Declarations(style, customFont));
}

QString DialogRules(const SkinSections& skin) {
    QString rules;
    if (const SectionStyle* form = Find(skin, QStringLiteral("FORM"))) {
        rules += Rule(QStringLiteral("QMessageBox, QMenu"), Declarations(*form, false));
        rules += Rule(QStringLiteral("QMessageBox QLabel"),
                      QStringLiteral("background: transparent; ") + FontColour(*form, false));
        rules += Rule(QStringLiteral("QMenu::item"),
                      QStringLiteral("padding: 4px 24px; background: transparent; "));
        // The menu's own colour would hide which entries cannot be chosen; they fade instead.
        QColor faded = form->fontColor.value_or(QColor(Qt::black));
        faded.setAlpha(110);
        rules += Rule(QStringLiteral("QMenu::item:disabled"), QStringLiteral("color: rgba(%1, %2, %3, %4); ")
                                                                  .arg(faded.red())
                                                                  .arg(faded.green())
                                                                  .arg(faded.blue())
                                                                  .arg(faded.alpha()));
        if (form->borderColor) {
            rules += Rule(QStringLiteral("QMenu::separator"),
                          QStringLiteral("height: 1px; margin: 3px 8px; background: %1; ")
                              .arg(form->borderColor->name()));
        }
    }
    if (const SectionStyle* title = Find(skin, QStringLiteral("FORMTITLE"))) {
        rules += Rule(QStringLiteral("QMessageBox QPushButton"),
                      QStringLiteral("padding: 4px 16px; min-width: 56px; ") + Declarations(*title, false));
        rules += Rule(QStringLiteral("QMenu::item:selected"), Declarations(*title, false));
    }
    return rules;
}

} // namespace mirelon
