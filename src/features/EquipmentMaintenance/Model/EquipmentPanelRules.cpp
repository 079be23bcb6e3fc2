/*
 * Turns equipment and spec records into labelled text rows for display, and maps a work order's
 * status to a colour. The row builders start from an empty list and add to it in display order,
 * mostly through one helper that drops a row whose condition fails, so the rows left keep their
 * order. No state is held between calls.
 */
#include "EquipmentPanelRules.h"

#include "core/theme/AppThemeBuilder.h"
#include "core/utils/NumberText.h"

namespace EquipmentPanelRules {

namespace {

// The caller has already built `value` when the test runs, so a text like "0 VAC" is made and then
// dropped.
void addIf(QList<DetailRow> &rows, bool shown, const QString &label, const QString &value)
{
    if (shown)
        rows.append({label, value});
}

} // namespace

QList<DetailRow> details(const EmEquipmentModel &r)
{
    // A date that is not valid formats as an empty text, so its row drops out like those of the
    // empty strings.
    const QList<DetailRow> all{
        {QStringLiteral("Name"), r.name},
        {QStringLiteral("Description"), r.description},
        {QStringLiteral("Brand"), r.brand},
        {QStringLiteral("Manufacturer"), r.manufacturer},
        {QStringLiteral("Model"), r.model},
        {QStringLiteral("Serial"), r.serial},
        {QStringLiteral("Location"), r.locationName},
        {QStringLiteral("Room"), r.roomName},
        {QStringLiteral("Created By"), r.createdBy},
        {QStringLiteral("Date Created"), r.createdDate.toString(QStringLiteral("yyyy-MM-dd"))},
    };
    QList<DetailRow> rows;
    for (const DetailRow &row : all)
        addIf(rows, !row.value.isEmpty(), row.label, row.value);
    return rows;
}

QList<DetailRow> electrical(const EmElectricalSpecsModel &s)
{
    using NumberText::shortestReal;
    QList<DetailRow> rows;
    // Zero and negative numbers give no row: 230 shows "230 VAC", 0 shows nothing.
    addIf(rows, s.voltageVac > 0, QStringLiteral("Voltage"),
          QString::number(s.voltageVac) + QStringLiteral(" VAC"));
    addIf(rows, s.phase > 0, QStringLiteral("Phase"), QString::number(s.phase));
    addIf(rows, s.frequencyHz > 0, QStringLiteral("Frequency"),
          QString::number(s.frequencyHz) + QStringLiteral(" Hz"));
    addIf(rows, s.fullLoadAmps > 0, QStringLiteral("Full Load Amps"),
          shortestReal(s.fullLoadAmps) + QStringLiteral(" A"));
    addIf(rows, s.powerKw > 0, QStringLiteral("Power"), shortestReal(s.powerKw) + QStringLiteral(" kW"));
    // Tested apart from the kilowatts: a record with both above 0 gets two "Power" rows, told
    // apart only by their unit.
    addIf(rows, s.powerHp > 0, QStringLiteral("Power"), shortestReal(s.powerHp) + QStringLiteral(" hp"));
    addIf(rows, !s.plugType.isEmpty(), QStringLiteral("Plug Type"), s.plugType);
    // Added without a condition, so that "No" shows too; the result therefore has at least one
    // row.
    rows.append({QStringLiteral("VFD"), s.vfdInstalled ? QStringLiteral("Yes") : QStringLiteral("No")});
    return rows;
}

QList<DetailRow> mechanical(const EmMechanicalSpecsModel &s)
{
    using NumberText::shortestReal;
    // No row here is unconditional, so a record without positive numbers gives an empty list.
    QList<DetailRow> rows;
    addIf(rows, s.rpm > 0, QStringLiteral("RPM"), QString::number(s.rpm) + QStringLiteral(" rpm"));
    addIf(rows, s.maxPsi > 0, QStringLiteral("Max PSI"), QString::number(s.maxPsi) + QStringLiteral(" psi"));
    addIf(rows, s.cfmRequired > 0, QStringLiteral("CFM Required"), shortestReal(s.cfmRequired));
    addIf(rows, s.staticWeight > 0, QStringLiteral("Machine Weight"), QString::number(s.staticWeight));
    addIf(rows, s.dynamicLoad > 0, QStringLiteral("Working Load"), QString::number(s.dynamicLoad));
    addIf(rows, s.capacityThroughput > 0, QStringLiteral("Capacity"),
          shortestReal(s.capacityThroughput) + QLatin1Char(' ') + s.unitOfMeasure);
    return rows;
}

QColor woStatusColor(const QString &status, const AppTheme &theme)
{
    const AppColorScheme &colors = theme.colors;
    // Only the case is evened out: "In Progress" matches below, but a text with extra blanks falls
    // through to the outline colour.
    const QString s = status.toLower();
    if (s == QLatin1String("open"))
        return colors.error;
    if (s == QLatin1String("in progress"))
        return colors.primary;
    if (s == QLatin1String("closed") || s == QLatin1String("completed"))
        return theme.success.color;
    return colors.outline;
}

} // namespace EquipmentPanelRules
