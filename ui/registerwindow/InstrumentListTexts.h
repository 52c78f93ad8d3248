// SPDX-License-Identifier: MIT
// The register's list as the register window shows it: the records' values written as the program
// writes numbers (the locale's separators) and dates (in French, whatever the locale), each cell's
// whole text also its tooltip, for a column too narrow to show it. Every other role is the records'.
#pragma once

#include <QIdentityProxyModel>

namespace mirelon {

class InstrumentListTexts : public QIdentityProxyModel {
    Q_OBJECT

public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override;

private:
    QString Text(const QModelIndex& index) const;
};

} // namespace mirelon
