#include "FormDateField.h"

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

QLabel *dateFieldGlyph(const QString &icon, QColor AppColorScheme::*role)
{
    auto *label = new QLabel;
    BrandLook::setGlyph(label, icon, 20, BrandLook::ink(role));
    return label;
}

} // namespace

FormDateField::FormDateField(const QString &objectName, const QString &caption, const QString &icon,
                             const std::optional<QDateTime> &value, QWidget *parent)
    : QWidget(parent)
{
    auto *field = new QPushButton;
    field->setObjectName(objectName);
    field->setProperty("role", "outlined");
    field->setMinimumHeight(46);
    field->setCursor(Qt::PointingHandCursor);
    auto *row = new QHBoxLayout(field);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(10);
    row->addWidget(dateFieldGlyph(icon, &AppColorScheme::onSurfaceVariant));
    m_text = BrandLook::label({}, BrandLook::textFont(15), &AppColorScheme::onSurface);
    m_text->setObjectName(objectName + QStringLiteral("_text"));
    row->addWidget(m_text, 1);
    row->addWidget(dateFieldGlyph(QStringLiteral("calendar_today"), &AppColorScheme::primary));
    connect(field, &QPushButton::clicked, this, [this] { Zone::spawn(pick()); });

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(BrandLook::label(caption, BrandLook::textFont(13, QFont::DemiBold),
                                       &AppColorScheme::onSurfaceVariant));
    column->addWidget(field);
    setValue(value);
}

void FormDateField::setValue(const std::optional<QDateTime> &value)
{
    m_value = value;
    m_text->setText(value ? PmScheduleFormRules::dateText(*value) : QStringLiteral("Not set"));
}

QCoro::Task<> FormDateField::pick()
{
    QPointer<FormDateField> self(this);
    const QDate initial = m_value ? m_value->date() : QDate::currentDate();
    const std::optional<QDate> chosen = co_await CalendarDialog::pick(
        this, initial, PmScheduleFormRules::firstDate, PmScheduleFormRules::lastDate);
    if (!self || !chosen)
        co_return;
    setValue(QDateTime(*chosen, QTime(0, 0)));
    Q_EMIT picked(*m_value);
}

#include "moc_FormDateField.cpp"
