/*
 * Lays out one schedule as a scrolling column of three cards built once in the constructor, which
 * reads the schedule and keeps no copy of it. The header card shows title, priority, equipment and
 * summary; the information card lists labelled values and drops the empty ones; the last card
 * renders the procedure sections in their stored order. Colours are set in theme callbacks, so
 * they can change after building, and each resize works out the content width again from the
 * viewport.
 */
#include "EmPMScheduleDetailBody.h"

#include "PmSectionRender.h"
#include "core/theme/ThemeNotifier.h"
#include "features/EquipmentMaintenance/Model/PmScheduleFormats.h"
#include "features/EquipmentMaintenance/Presentation/Shared/EmSectionCard.h"
#include "widgets/BrandLook.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace {

// One width for all the labels, so the values beside them start at the same place in each row.
constexpr int infoLabelWidth = 130;

// The C locale gives English day and month names whatever the user's locale is. The time of day is
// dropped.
QString scheduleDate(const QDateTime &date)
{
    return QLocale::c().toString(date.date(), QStringLiteral("ddd, MMM d, yyyy"));
}

// Server text, shown as written.
QLabel *plainLabel(const QString &text, const QFont &font, QColor AppColorScheme::*role)
{
    auto *label = BrandLook::label(text, font, role);
    // QLabel guesses the format by default and would render text that looks like HTML. Plain text
    // shows such characters literally.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

// An empty value means the row is left out of the information card.
struct InfoRow {
    QString icon;
    QString label;
    QString value;
};

} // namespace

EmPMScheduleDetailBody::EmPMScheduleDetailBody(const EmPMScheduleModel &schedule, QWidget *parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("pmScheduleDetailBody"));
    setFrameShape(QFrame::NoFrame);
    // The page widget follows the viewport's width, and with the horizontal bar off there is no
    // sideways scrolling. Content therefore has to wrap or be cut to fit, which is why resizeEvent
    // fixes its width.
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto *page = new QWidget;
    auto *row = new QHBoxLayout(page);
    row->setContentsMargins(0, 0, 0, 0);
    m_content = new QWidget(page);
    m_content->setObjectName(QStringLiteral("pmScheduleDetailContent"));
    auto *column = new QVBoxLayout(m_content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    column->addWidget(headerCard(schedule));
    column->addWidget(infoCard(schedule));
    column->addWidget(sectionsCard(schedule));
    column->addStretch();
    // Equal stretches on both sides centre the content once it is narrower than the page. When it
    // takes the whole width they shrink to nothing.
    row->addStretch();
    row->addWidget(m_content);
    row->addStretch();
    setWidget(page);
}

void EmPMScheduleDetailBody::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    // The viewport is measured rather than the widget, so a vertical scroll bar that takes up room
    // is already subtracted. The limit itself counts as narrow: 900 available gives a content
    // width of 900, while 901 gives 880 and leaves 21 to share between the two sides.
    const int available = viewport()->width();
    m_content->setFixedWidth(available > wideAbove ? wideContentWidth : available);
}

QWidget *EmPMScheduleDetailBody::headerCard(const EmPMScheduleModel &schedule)
{
    auto *card = new QFrame;
    card->setObjectName(QStringLiteral("pmHeaderCard"));
    auto *row = new QHBoxLayout(card);
    // No margin on the left, top or bottom lets the coloured strip run the full height along the
    // card's edge. The text column brings its own vertical margins instead.
    row->setContentsMargins(0, 0, 16, 0);
    row->setSpacing(14);
    auto *strip = new QWidget(card);
    strip->setFixedWidth(6);
    row->addWidget(strip);

    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 16, 0, 16);
    column->setSpacing(8);
    auto *titleRow = new QHBoxLayout;
    auto *title = plainLabel(schedule.title.isEmpty() ? QStringLiteral("(Untitled)") : schedule.title,
                             BrandLook::textFont(20, QFont::Bold), &AppColorScheme::onSurface);
    title->setObjectName(QStringLiteral("pmScheduleTitle"));
    // The card's width holds the title: a word longer than the card is cut at its edge, not let past it.
    title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    titleRow->addWidget(title, 1);
    auto *badge = new QLabel(schedule.priority.isEmpty() ? QStringLiteral("Medium") : schedule.priority);
    badge->setObjectName(QStringLiteral("pmPriorityBadge"));
    badge->setTextFormat(Qt::PlainText);
    // The priority is captured by value because the callback can run on a later theme change, when
    // the schedule passed in may no longer exist. The strip and the badge share one priority
    // colour.
    followTheme(card, [card, strip, badge, priority = schedule.priority](const AppTheme &theme) {
        const AppColorScheme &colors = theme.colors;
        const QColor priorityColor = pmPriorityColor(priority, colors);
        // The object name selector keeps the border and background on the card itself; without it
        // the rule would cascade to every child widget.
        card->setStyleSheet(
            QStringLiteral("#pmHeaderCard { border: 1px solid %1; border-radius: 12px; background: %2; }")
                .arg(AppThemeBuilder::css(colors.outlineVariant), AppThemeBuilder::css(colors.surface)));
        // The strip rounds its left corners by the same 12px as the card, so it does not stick out
        // past the card's curve.
        strip->setStyleSheet(QStringLiteral("background: %1; border-top-left-radius: 12px;"
                                            " border-bottom-left-radius: 12px;")
                                 .arg(AppThemeBuilder::css(priorityColor)));
        // Text, fill and border are the same colour at full, 0.12 and 0.4 opacity, so the badge
        // needs no colours of its own per priority.
        badge->setStyleSheet(
            QStringLiteral(
                "color: %1; background: %2; border: 1px solid %3; border-radius: 10px; padding: 2px 10px;"
                " font-size: 12px; font-weight: bold;")
                .arg(AppThemeBuilder::css(priorityColor),
                     AppThemeBuilder::css(BrandLook::withAlpha(priorityColor, 0.12)),
                     AppThemeBuilder::css(BrandLook::withAlpha(priorityColor, 0.4))));
    });
    titleRow->addWidget(badge, 0, Qt::AlignTop);
    column->addLayout(titleRow);

    auto *equipmentRow = new QHBoxLayout;
    auto *glyph = new QLabel;
    BrandLook::setGlyph(glyph, QStringLiteral("precision_manufacturing"), 18,
                        BrandLook::ink(&AppColorScheme::onSurfaceVariant));
    equipmentRow->addWidget(glyph);
    auto *equipment =
        plainLabel(schedule.equipmentName.isEmpty() ? QStringLiteral("—") : schedule.equipmentName,
                   BrandLook::textFont(14), &AppColorScheme::onSurfaceVariant);
    equipment->setObjectName(QStringLiteral("pmEquipmentName"));
    equipmentRow->addWidget(equipment, 1);
    column->addLayout(equipmentRow);

    // A summary of nothing but spaces adds no label and so no gap. Otherwise the text is shown
    // untrimmed.
    if (!schedule.summary.trimmed().isEmpty()) {
        auto *summary = plainLabel(schedule.summary, BrandLook::textFont(14), &AppColorScheme::onSurface);
        summary->setObjectName(QStringLiteral("pmSummary"));
        column->addWidget(summary);
    }
    row->addLayout(column, 1);
    return card;
}

QWidget *EmPMScheduleDetailBody::infoCard(const EmPMScheduleModel &schedule)
{
    // Turns blank text into an empty string, which the loop below takes as a reason to skip the
    // row. Text with content keeps its surrounding spaces.
    const auto stored = [](const QString &text) { return text.trimmed().isEmpty() ? QString() : text; };
    // Listed in display order. A missing end date and an estimated duration of zero or less become
    // empty values, so neither gets a row.
    const QList<InfoRow> rows{
        {QStringLiteral("location_on"), QStringLiteral("Location"), stored(schedule.locationName)},
        {QStringLiteral("meeting_room"), QStringLiteral("Room"), stored(schedule.roomName)},
        {QStringLiteral("repeat"), QStringLiteral("Recurrence"), pmRecurrenceSummary(schedule)},
        {QStringLiteral("event"), QStringLiteral("Start date"), scheduleDate(schedule.startDate)},
        {QStringLiteral("event_busy"), QStringLiteral("End date"),
         schedule.endDate ? scheduleDate(*schedule.endDate) : QString()},
        {QStringLiteral("timer"), QStringLiteral("Estimated duration"),
         schedule.estimatedDurationMinutes > 0 ? pmDurationLabel(schedule.estimatedDurationMinutes)
                                               : QString()},
        {QStringLiteral("person"), QStringLiteral("Created by"), stored(schedule.createdBy)},
        {QStringLiteral("history"), QStringLiteral("Created"), scheduleDate(schedule.createdDate)},
    };
    auto *card = new EmSectionCard(QStringLiteral("info"), QStringLiteral("Schedule Information"));
    card->setObjectName(QStringLiteral("pmInfoCard"));
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(10);
    grid->setColumnStretch(2, 1);
    // Counts only the rows that are shown, so a skipped one leaves no gap. With no room stored,
    // Location sits in grid row 0 and Recurrence in row 1.
    int at = 0;
    for (const InfoRow &info : rows) {
        if (info.value.isEmpty())
            continue;
        auto *glyph = new QLabel;
        BrandLook::setGlyph(glyph, info.icon, 18, BrandLook::ink(&AppColorScheme::onSurfaceVariant));
        auto *label = plainLabel(info.label, BrandLook::textFont(13), &AppColorScheme::onSurfaceVariant);
        label->setObjectName(QStringLiteral("pmInfoLabel"));
        label->setFixedWidth(infoLabelWidth);
        auto *value =
            plainLabel(info.value, BrandLook::textFont(13, QFont::DemiBold), &AppColorScheme::onSurface);
        value->setObjectName(QStringLiteral("pmInfoValue"));
        // The value labels all have the same object name; the accessible name ties each one to the
        // caption it belongs to.
        value->setAccessibleName(info.label);
        grid->addWidget(glyph, at, 0, Qt::AlignTop);
        grid->addWidget(label, at, 1, Qt::AlignTop);
        grid->addWidget(value, at, 2);
        ++at;
    }
    card->body()->addLayout(grid);
    return card;
}

QWidget *EmPMScheduleDetailBody::sectionsCard(const EmPMScheduleModel &schedule)
{
    const qsizetype count = schedule.sections.size();
    auto *card = new EmSectionCard(QStringLiteral("checklist"), QStringLiteral("Maintenance Procedure"));
    card->setObjectName(QStringLiteral("pmSectionsCard"));
    // The count is singular only for one: "0 blocks", "1 block", "2 blocks".
    card->setTrailing(QString::number(count) +
                      (count == 1 ? QStringLiteral(" block") : QStringLiteral(" blocks")));
    if (count == 0) {
        auto *none = BrandLook::label(QStringLiteral("No procedure sections defined."),
                                      BrandLook::textFont(14), &AppColorScheme::onSurfaceVariant);
        none->setObjectName(QStringLiteral("pmNoSections"));
        none->setAlignment(Qt::AlignCenter);
        card->body()->addWidget(none);
    }
    // With no sections this adds nothing, and the message above stands alone in the card.
    for (const EmPMSectionModel &section : schedule.sections)
        card->body()->addWidget(new PmSectionRender(section));
    return card;
}

#include "moc_EmPMScheduleDetailBody.cpp"
