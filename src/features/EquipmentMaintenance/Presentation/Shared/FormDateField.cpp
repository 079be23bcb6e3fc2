/*
 * Builds a captioned button that holds an optional date and lets the user replace it through a
 * calendar dialog. A date set by the owner and a date picked by the user both go through
 * setDate(), so the stored value and the shown text change together. Only pick() emits picked(),
 * so a handler of that signal may call setDate() without causing a loop.
 */
#include "FormDateField.h"

#include "core/utils/RunClock.h"
#include "features/EquipmentMaintenance/Model/PmScheduleFormRules.h"
#include "lib/ui/CalendarDialog.h"
#include "lib/zone/Zone.h"
#include "widgets/BrandLook.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel *dateFieldIcon(const QString &icon, QColor AppColorScheme::*role)
{
    auto *label = new QLabel;
    BrandLook::setGlyph(label, icon, 20, BrandLook::ink(role));
    return label;
}

} // namespace

FormDateField::FormDateField(const QString &objectName, const QString &label, const QString &icon,
                             QWidget *parent)
    : FormDateField(objectName, label, Look{.icon = icon}, parent)
{
}

FormDateField::FormDateField(const QString &objectName, const QString &label, const Look &look,
                             QWidget *parent)
    : QWidget(parent), m_dateText(look.dateText)
{
    auto *field = new QPushButton;
    field->setObjectName(objectName);
    field->setProperty("role", "outlined");
    field->setMinimumHeight(46);
    field->setCursor(Qt::PointingHandCursor);
    auto *row = new QHBoxLayout(field);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(10);
    row->addWidget(dateFieldIcon(look.icon, &AppColorScheme::onSurfaceVariant));
    m_text = BrandLook::label(QStringLiteral("Not set"), BrandLook::textFont(15), &AppColorScheme::onSurface);
    // With no textName in the Look, an object name of "dueDate" gives the text label
    // "dueDate_text".
    m_text->setObjectName(look.textName.isEmpty() ? objectName + QStringLiteral("_text") : look.textName);
    row->addWidget(m_text, 1);
    row->addWidget(dateFieldIcon(look.pickIcon, &AppColorScheme::primary));
    connect(field, &QPushButton::clicked, this, [this] { Zone::spawn(pick()); });

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(BrandLook::label(label, BrandLook::textFont(look.captionSize, QFont::DemiBold),
                                       &AppColorScheme::onSurfaceVariant));
    column->addWidget(field);
}

void FormDateField::setDate(const std::optional<QDateTime> &date)
{
    m_date = date;
    // A formatter from the Look gets only the day, while the default one gets the whole QDateTime.
    if (!date)
        m_text->setText(QStringLiteral("Not set"));
    else
        m_text->setText(m_dateText ? m_dateText(date->date()) : PmScheduleFormRules::dateText(*date));
}

QCoro::Task<> FormDateField::pick()
{
    // The field may be destroyed while the dialog is open. This guard is a local of the coroutine,
    // so it can be tested afterwards without touching a member.
    QPointer<FormDateField> self(this);
    const QDate initial =
        m_date ? m_date->date() : ProviderContainer::current().read(runClockProvider).today();
    const std::optional<QDate> chosen = co_await CalendarDialog::pick(
        this, initial, PmScheduleFormRules::firstDate, PmScheduleFormRules::lastDate);
    if (!self || !chosen)
        co_return;
    // The old time of day is lost: 2024-05-03 14:30, picked again as the same day, becomes 00:00
    // and is still reported. setDate() runs first so that m_date has a value for the signal and
    // date() already agrees with it.
    setDate(QDateTime(*chosen, QTime(0, 0)));
    Q_EMIT picked(*m_date);
}

#include "moc_FormDateField.cpp"
