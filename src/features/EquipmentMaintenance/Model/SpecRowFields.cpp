/*
 * Describes the dialog fields of electrical and mechanical specification rows, checks typed texts
 * and converts rows to texts and back. Everything hangs on position: the entry at one index in
 * fields(), texts() and withTexts() must mean the same field, so adding or moving one means
 * changing all three. The texts must pass fieldError before withTexts turns them into numbers,
 * which store in the header ensures by checking errors first. The card lines are a separate view
 * with their own labels and units.
 */
#include "SpecRowFields.h"

#include "core/utils/NumberText.h"

#include <QRegularExpression>

#include <cmath>

namespace SpecRowFields {

namespace {

const QString integerMessage = QStringLiteral("Enter a valid integer");
const QString numberMessage = QStringLiteral("Enter a valid number");

qint64 integerOf(const QString &text)
{
    // Text that is not a number, or one out of range, gives 0 without a sign of failure, so this
    // relies on the check having been made.
    return text.trimmed().toLongLong();
}

double realOf(const QString &text)
{
    // Like integerOf, gives 0 for text that does not parse.
    return text.trimmed().toDouble();
}

} // namespace

std::optional<QString> fieldError(const Field &field, const QString &text)
{
    const QString trimmed = text.trimmed();
    // Stays false when the pattern does not match, so an empty integer or real field fails without
    // being parsed.
    bool ok = false;
    if (field.kind == Kind::Integer) {
        // Plain digits with an optional sign: "+12" and "-5" pass, "1.0" and "1e3" do not.
        static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+$"));
        if (whole.match(trimmed).hasMatch())
            trimmed.toLongLong(&ok); // false beyond 64 bits
    } else if (field.kind == Kind::Real) {
        static const QRegularExpression decimal(
            QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
        if (decimal.match(trimmed).hasMatch()) {
            const double value = trimmed.toDouble(&ok);
            // A text such as "1e999" fits the pattern but is too large for a double, and so fails
            // here.
            ok = ok && std::isfinite(value);
        }
    } else {
        ok = true;
    }
    return ok ? std::nullopt : std::optional(field.message);
}

} // namespace SpecRowFields

using namespace SpecRowFields;

const QList<Field> &ElectricalSpecRows::fields()
{
    // Built once, on the first call, and shared afterwards. The entries copy the message constants
    // above, so the call must come after those are initialised.
    static const QList<Field> all{
        {QStringLiteral("Voltage (VAC)"), QStringLiteral("bolt"), Kind::Integer, integerMessage},
        {QStringLiteral("Phase (1 or 3)"), QStringLiteral("electrical_services"), Kind::Integer,
         numberMessage},
        {QStringLiteral("Frequency (Hz)"), QStringLiteral("graphic_eq"), Kind::Integer, numberMessage},
        {QStringLiteral("Full Load Amps (FLA)"), QStringLiteral("speed"), Kind::Real, numberMessage},
        {QStringLiteral("Startup Load Amps"), QStringLiteral("trending_up"), Kind::Real, numberMessage},
        {QStringLiteral("Power (kW)"), QStringLiteral("power"), Kind::Real, numberMessage},
        {QStringLiteral("Power (HP)"), QStringLiteral("settings_power"), Kind::Real, numberMessage},
        {QStringLiteral("Plug Type"), QStringLiteral("power_input"), Kind::Text, QString()},
    };
    return all;
}

QStringList ElectricalSpecRows::texts(const Row &row)
{
    // Same order as fields(); the VFD switch is no text and travels separately through flag().
    return {QString::number(row.voltageVac),
            QString::number(row.phase),
            QString::number(row.frequencyHz),
            NumberText::shortestReal(row.fullLoadAmps),
            NumberText::shortestReal(row.startupLoadAmps),
            NumberText::shortestReal(row.powerKw),
            NumberText::shortestReal(row.powerHp),
            row.plugType};
}

// The row comes in by value and only the edited members are overwritten, so its IDs carry over to
// the result.
EmElectricalSpecsModel ElectricalSpecRows::withTexts(Row row, const QStringList &texts, bool flag)
{
    // value() gives an empty string for a missing index, so a list that is too short yields 0 or
    // "" and does not go out of bounds.
    row.voltageVac = integerOf(texts.value(0));
    row.phase = integerOf(texts.value(1));
    row.frequencyHz = integerOf(texts.value(2));
    row.fullLoadAmps = realOf(texts.value(3));
    row.startupLoadAmps = realOf(texts.value(4));
    row.powerKw = realOf(texts.value(5));
    row.powerHp = realOf(texts.value(6));
    row.plugType = texts.value(7);
    // Comes from the dialog's switch, not from the texts, and so has no index.
    row.vfdInstalled = flag;
    return row;
}

QList<CardLine> ElectricalSpecRows::cardLines(const Row &row)
{
    // Nine lines for eight fields: the switch gets a line of its own as "Yes" or "No". A voltage
    // of 480 shows as "480 VAC".
    return {
        {QStringLiteral("Voltage"), QString::number(row.voltageVac) + QStringLiteral(" VAC")},
        {QStringLiteral("Phase"), QString::number(row.phase) + QStringLiteral("\u03A6")},
        {QStringLiteral("Frequency"), QString::number(row.frequencyHz) + QStringLiteral(" Hz")},
        {QStringLiteral("Full Load Amps"), NumberText::shortestReal(row.fullLoadAmps) + QStringLiteral(" A")},
        {QStringLiteral("Startup Load Amps"),
         NumberText::shortestReal(row.startupLoadAmps) + QStringLiteral(" A")},
        {QStringLiteral("Power (kW)"), NumberText::shortestReal(row.powerKw) + QStringLiteral(" kW")},
        {QStringLiteral("Power (HP)"), NumberText::shortestReal(row.powerHp) + QStringLiteral(" HP")},
        {QStringLiteral("Plug Type"), row.plugType},
        {QStringLiteral("VFD Installed"), row.vfdInstalled ? QStringLiteral("Yes") : QStringLiteral("No")},
    };
}

const QList<Field> &MechanicalSpecRows::fields()
{
    // The order here fixes the indexes used by texts() and withTexts() below; the unit is the last
    // entry, at index 6.
    static const QList<Field> all{
        {QStringLiteral("RPM"), QStringLiteral("rotate_right"), Kind::Integer, integerMessage},
        {QStringLiteral("Max PSI"), QStringLiteral("compress"), Kind::Integer, integerMessage},
        {QStringLiteral("CFM Required"), QStringLiteral("air"), Kind::Real, numberMessage},
        {QStringLiteral("Machine Weight"), QStringLiteral("fitness_center"), Kind::Integer, integerMessage},
        {QStringLiteral("Working Load"), QStringLiteral("line_weight"), Kind::Integer, integerMessage},
        {QStringLiteral("Production Capacity"), QStringLiteral("precision_manufacturing"), Kind::Real,
         numberMessage},
        {QStringLiteral("Capacity Unit"), QStringLiteral("straighten"), Kind::Text, QString()},
    };
    return all;
}

QStringList MechanicalSpecRows::texts(const Row &row)
{
    return {QString::number(row.rpm),
            QString::number(row.maxPsi),
            NumberText::shortestReal(row.cfmRequired),
            QString::number(row.staticWeight),
            QString::number(row.dynamicLoad),
            NumberText::shortestReal(row.capacityThroughput),
            row.unitOfMeasure};
}

// These rows have no switch; the unnamed parameter keeps the signature the same as the electrical
// one, so the store template can call either.
EmMechanicalSpecsModel MechanicalSpecRows::withTexts(Row row, const QStringList &texts, bool)
{
    row.rpm = integerOf(texts.value(0));
    row.maxPsi = integerOf(texts.value(1));
    row.cfmRequired = realOf(texts.value(2));
    row.staticWeight = integerOf(texts.value(3));
    row.dynamicLoad = integerOf(texts.value(4));
    row.capacityThroughput = realOf(texts.value(5));
    row.unitOfMeasure = texts.value(6);
    return row;
}

QList<CardLine> MechanicalSpecRows::cardLines(const Row &row)
{
    // Six lines for seven fields, because the capacity and its unit share the last one: 12 and
    // "t/h" end in "t/h" on a single line.
    return {
        {QStringLiteral("RPM"), QString::number(row.rpm) + QStringLiteral(" rpm")},
        {QStringLiteral("Max PSI"), QString::number(row.maxPsi) + QStringLiteral(" psi")},
        {QStringLiteral("CFM Required"), NumberText::shortestReal(row.cfmRequired)},
        {QStringLiteral("Machine Weight"), QString::number(row.staticWeight)},
        {QStringLiteral("Working Load"), QString::number(row.dynamicLoad)},
        {QStringLiteral("Production Capacity"),
         NumberText::shortestReal(row.capacityThroughput) + QStringLiteral(" ") + row.unitOfMeasure},
    };
}
