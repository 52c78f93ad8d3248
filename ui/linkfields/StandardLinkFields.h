// SPDX-License-Identifier: MIT
// « Liaison » in the standard dialog: none, SCPI on TCP (host and port) or on a serial line (device
// and rate), then what the standard is sent and how a point is read.
#pragma once

#include "linkfields/LinkFieldGroup.h"
#include "standards/StandardLink.h"

namespace mirelon {

class StandardLinkFields : public LinkFieldGroup {
    Q_OBJECT

public:
    StandardLinkFields(const StandardLink& shown, QWidget* parent = nullptr);

    // The link as typed; none, with the wrong fields marked, while a shown field does not read. The
    // fields a link does not use keep what `shown` had.
    std::optional<StandardLink> Read();

private:
    StandardLink::Kind Chosen() const;
    void ShowFieldsOfKind();

    StandardLink shown_;
    QComboBox* kind_ = nullptr;
    QLineEdit* host_ = nullptr;
    QLineEdit* port_ = nullptr;
    QLineEdit* device_ = nullptr;
    QLineEdit* baudRate_ = nullptr;
    QLineEdit* measure_ = nullptr;
    QLineEdit* source_ = nullptr;
    QLineEdit* settle_ = nullptr;
    QLineEdit* readings_ = nullptr;
};

} // namespace mirelon
