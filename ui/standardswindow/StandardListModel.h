// SPDX-License-Identifier: MIT
// The register of reference standards as the standards window lists it: identifier, designation,
// certificate number and due date in French, an expired certificate said in words ("(échu)") and in
// the overdue colours. Each cell's whole text is its tooltip, for a column too narrow to show it.
#pragma once

#include "standards/ReferenceStandard.h"

#include <QAbstractTableModel>

#include <vector>

namespace mirelon {

class StandardListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Identifier, Designation, Certificate, DueDate, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    // Expired as of `today`.
    void SetStandards(std::vector<ReferenceStandard> standards, QDate today);
    const std::vector<ReferenceStandard>& Standards() const { return standards_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString Text(const ReferenceStandard& standard, int column) const;

    std::vector<ReferenceStandard> standards_;
    QDate today_;
};

} // namespace mirelon
