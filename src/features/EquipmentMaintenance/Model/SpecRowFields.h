#pragma once

#include "EmElectricalSpecsModel.h"
#include "EmMechanicalSpecsModel.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The fields of the specification row dialogs and the lines of the rows' cards, for both kinds of rows.
namespace SpecRowFields {

enum class Kind { Integer, Real, Text };

struct Field {
    QString label;
    QString icon;
    Kind kind;
    QString message; // the check's text ("" for a text field, which has none)
};

struct CardLine {
    QString label;
    QString value;
};

// An integer field holds a whole number within 64 bits, a real field a finite decimal number (sign,
// fraction, exponent); blanks around are ignored, an empty field fails. Text fields always pass.
std::optional<QString> fieldError(const Field &field, const QString &text);

} // namespace SpecRowFields

struct ElectricalSpecRows {
    using Row = EmElectricalSpecsModel;
    static constexpr bool hasSwitch = true;
    static inline const QString addTitle = QStringLiteral("Add Electrical Spec");
    static inline const QString editTitle = QStringLiteral("Edit Electrical Spec");
    static inline const QString deleteMessage = QStringLiteral(
        "Electrical Specifications will be permanently removed once this record is saved. Continue?");

    static const QList<SpecRowFields::Field> &fields();
    // The dialog's texts, in field order; a new row gives 0, 0.0 and "".
    static QStringList texts(const Row &row);
    static bool flag(const Row &row) { return row.vfdInstalled; }
    // The row with the dialog's checked texts and switch; its "id" and "equipment_id" stay.
    static Row withTexts(Row row, const QStringList &texts, bool flag);
    static QList<SpecRowFields::CardLine> cardLines(const Row &row);
};

struct MechanicalSpecRows {
    using Row = EmMechanicalSpecsModel;
    static constexpr bool hasSwitch = false;
    static inline const QString addTitle = QStringLiteral("Add Mechanical Spec");
    static inline const QString editTitle = QStringLiteral("Edit Mechanical Spec");
    static inline const QString deleteMessage = QStringLiteral(
        "Mechanical Specifications will be permanently removed once this record is saved. Continue?");

    static const QList<SpecRowFields::Field> &fields();
    static QStringList texts(const Row &row);
    static bool flag(const Row &) { return false; }
    static Row withTexts(Row row, const QStringList &texts, bool flag);
    static QList<SpecRowFields::CardLine> cardLines(const Row &row);
};

namespace SpecRowFields {

// The failures of the dialog's texts, one per field ("" where it passes); none when all pass.
template <typename Rows> std::optional<QStringList> errors(const QStringList &texts)
{
    QStringList out;
    bool failed = false;
    const QList<Field> &all = Rows::fields();
    for (int i = 0; i < all.size(); ++i) {
        const std::optional<QString> error = fieldError(all[i], texts.value(i));
        failed = failed || error.has_value();
        out << error.value_or(QString());
    }
    return failed ? std::optional(out) : std::nullopt;
}

// Saves the dialog into `rows`: the row at `index` edited, or (index -1) a new row with "id" 0 and the
// editor's equipment ID appended. Gives the failure's text when it cannot.
template <typename Rows>
std::optional<QString> store(QList<typename Rows::Row> &rows, int index, qint64 equipmentId,
                             const QStringList &texts, bool flag)
{
    if (errors<Rows>(texts))
        return QStringLiteral("Some values are not valid.");
    if (index >= rows.size())
        return QStringLiteral("The row is no longer in the list.");
    if (index >= 0) {
        rows[index] = Rows::withTexts(rows[index], texts, flag);
        return std::nullopt;
    }
    typename Rows::Row row;
    row.id = 0;
    row.equipmentId = equipmentId;
    rows.append(Rows::withTexts(row, texts, flag));
    return std::nullopt;
}

} // namespace SpecRowFields
