// SPDX-License-Identifier: MIT
// The numeric edit field: a line edit that shows a NumericField and forwards the user's typing,
// keys and focus changes to it; its background follows the field's editing state.
#pragma once

#include "fieldmodels/NumericField.h"

#include <QColor>
#include <QLineEdit>

#include <functional>
#include <utility>

namespace mirelon {

class TAbNumEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(double Value READ value WRITE setValue)
    Q_PROPERTY(double MinValue READ minValue WRITE setMinValue)
    Q_PROPERTY(double MaxValue READ maxValue WRITE setMaxValue)
    Q_PROPERTY(int Options READ options WRITE setOptions) // eoLimitMax 1, eoLimitMin 2, eoMultiply 4
    Q_PROPERTY(QString FormatStr READ formatStr WRITE setFormatStr)
    Q_PROPERTY(float Increment READ increment WRITE setIncrement)
    Q_PROPERTY(QColor ColorDefault READ colorDefault WRITE setColorDefault)
    Q_PROPERTY(QColor ColorEditing READ colorEditing WRITE setColorEditing)
    Q_PROPERTY(QColor ColorError READ colorError WRITE setColorError)
    Q_PROPERTY(bool ReadOnly READ fieldReadOnly WRITE setReadOnly)
    Q_PROPERTY(bool EditorEnabled READ editorEnabled WRITE setEditorEnabled)
    Q_PROPERTY(bool AutoSelect READ autoSelect WRITE setAutoSelect)

public:
    explicit TAbNumEdit(QWidget* parent = nullptr);

    // The field's notification, held by its model.
    void SetOnValueChanged(std::function<void()> handler) { model_.SetOnValueChanged(std::move(handler)); }

    // The field's rules and numbers. Code reads and writes the value, the limits, the options, the
    // format and the increment here, under the form's names (Model().Value(), Model().SetValue()).
    NumericField& Model() { return model_; }
    const NumericField& Model() const { return model_; }
    void EndLoading() { model_.EndLoading(); }

    // What the widget itself holds: its colours and its selection on keyboard entry.
    QColor colorDefault() const { return colorDefault_; }
    void setColorDefault(const QColor& color);
    QColor colorEditing() const { return colorEditing_; }
    void setColorEditing(const QColor& color);
    QColor colorError() const { return colorError_; }
    void setColorError(const QColor& color);
    bool autoSelect() const { return autoSelect_; }
    void setAutoSelect(bool autoSelect) { autoSelect_ = autoSelect; }

    // The field's own read-only mark; QLineEdit's read-only flag mirrors "not editable" so that
    // nothing (paste, undo, drop) changes the text of a field that takes no typing. Set here, not on
    // the model, so that the two stay in step.
    bool fieldReadOnly() const { return model_.ReadOnly(); }
    void setReadOnly(bool readOnly);
    bool editorEnabled() const { return model_.EditorEnabled(); }
    void setEditorEnabled(bool enabled);

protected:
    // Brings the text, the background and the selection in line with the model.
    virtual void ShowModel();

    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The form description sets the model's numbers through these properties alone.
    double value() const { return model_.Value(); }
    void setValue(double value) { model_.SetValue(value); }
    double minValue() const { return model_.MinValue(); }
    void setMinValue(double limit) { model_.SetMinValue(limit); }
    double maxValue() const { return model_.MaxValue(); }
    void setMaxValue(double limit) { model_.SetMaxValue(limit); }
    int options() const { return static_cast<int>(model_.Options()); }
    void setOptions(int options) { model_.SetOptions(static_cast<unsigned>(options)); }
    QString formatStr() const { return QString::fromStdU16String(model_.FormatStr()); }
    void setFormatStr(const QString& formatStr) { model_.SetFormatStr(formatStr.toStdU16String()); }
    float increment() const { return model_.Increment(); }
    void setIncrement(float increment) { model_.SetIncrement(increment); }

    void KeyOfReadOnlyField(QKeyEvent* event);
    void ApplyStateColor();
    void SelectInvalidRange();

    NumericField model_;
    QColor colorDefault_ = Qt::white;
    QColor shownColor_;
    QColor colorEditing_ = Qt::green;
    QColor colorError_ = Qt::red;
    bool autoSelect_ = true;
    EditState shownState_ = EditState::esNormal;
};

} // namespace mirelon
