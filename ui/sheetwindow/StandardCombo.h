// SPDX-License-Identifier: MIT
// The choice of a reference standard: "identifier designation (échéance 31/12/2026)" for each
// standard of the register, ", échu" after the date once it has passed, after an empty entry for none. The
// list is asked for afresh each time the choice takes the focus or opens, so that a standard just added in
// the register is there, for the arrow keys as for the mouse; the standard shown stays chosen. A long
// text is elided, whole in its tooltip.
#pragma once

#include "standards/ReferenceStandard.h"

#include <QComboBox>

#include <functional>
#include <optional>
#include <vector>

namespace mirelon {

class StandardCombo : public QComboBox {
    Q_OBJECT

public:
    using Source = std::function<std::vector<ReferenceStandard>()>;

    explicit StandardCombo(QWidget* parent = nullptr);

    void SetSource(Source source) { source_ = std::move(source); }
    // Shows `standard` (none for the empty entry) without a signal; a standard the list lacks, as a
    // closed record keeps it, is added to it.
    void ShowStandard(const std::optional<ReferenceStandard>& standard);
    std::optional<ReferenceStandard> Chosen() const;
    void showPopup() override;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    // The register's list, the chosen standard kept.
    void Reload();
    void Refill();
    void Fill(const std::vector<ReferenceStandard>& standards);

    Source source_;
    std::vector<ReferenceStandard> standards_;
};

} // namespace mirelon
