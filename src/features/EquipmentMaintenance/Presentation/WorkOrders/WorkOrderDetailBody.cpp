/*
 * Lays out a work order as up to four cards in a scroll area and regroups them when the width
 * crosses a limit. The constructor builds each card once from the order, which is not kept; from
 * then on only the positions change. resizeEvent watches the width and calls arrange, which takes
 * the cards out of the shared grid and puts them back in one or two columns. The resolution and
 * procedure cards may be null, and arrange has to allow for that. DetailRows gives the cards their
 * common label and value rows.
 */
#include "WorkOrderDetailBody.h"

#include "WoStatusBadge.h"
#include "features/EquipmentMaintenance/Presentation/PMSchedule/PmSectionRender.h"
#include "features/EquipmentMaintenance/Presentation/Shared/EmSectionCard.h"
#include "widgets/BrandLook.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {

constexpr int detailLabelWidth = 150;
const QString noValue = QStringLiteral("—");

// `_detailText`: an empty text shows as "—".
QString _detailText(const QString &text)
{
    return text.isEmpty() ? noValue : text;
}

// An invalid date gives an empty text, not the dash; callers choose the dash themselves for a date
// that may be absent.
QString orderDate(const QDateTime &date)
{
    return QLocale::c().toString(date.date(), QStringLiteral("yyyy-MM-dd"));
}

// Plain text keeps any markup in a stored value visible as typed instead of letting the label
// interpret it. Word wrap matters because the body never scrolls sideways.
QLabel *serverText(const QString &text, const QFont &font, QColor AppColorScheme::*role)
{
    auto *label = BrandLook::label(text, font, role);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

// The rows of a card: the label in its column, the value (a text or a widget) beside it.
class DetailRows {
public:
    // The card's layout takes over the grid, so this helper only borrows the pointer and can go
    // out of scope once the rows are added.
    explicit DetailRows(EmSectionCard *card) : m_grid(new QGridLayout)
    {
        m_grid->setHorizontalSpacing(8);
        m_grid->setVerticalSpacing(10);
        m_grid->setColumnStretch(1, 1);
        card->body()->addLayout(m_grid);
    }
    // One labelled value.
    void add(const QString &label, const QString &value)
    {
        auto *shown = serverText(value, BrandLook::textFont(14, QFont::DemiBold), &AppColorScheme::onSurface);
        shown->setObjectName(QStringLiteral("woDetailValue"));
        // Ties the value to its label for assistive tools, which otherwise see two unrelated
        // texts.
        shown->setAccessibleName(label);
        add(label, shown);
    }
    // Takes a finished widget as the value. It sets no accessible name, so the caller does that,
    // as the follow-up row does.
    void add(const QString &label, QWidget *value)
    {
        auto *name = serverText(label, BrandLook::textFont(13), &AppColorScheme::onSurfaceVariant);
        name->setObjectName(QStringLiteral("woDetailLabel"));
        name->setFixedWidth(detailLabelWidth);
        // An empty QGridLayout already counts one row, so the first pair lands in row 1 and row 0
        // stays empty. Each later call goes below the last.
        const int row = m_grid->rowCount();
        // Top alignment holds the label beside the first line when the value wraps.
        m_grid->addWidget(name, row, 0, Qt::AlignTop);
        m_grid->addWidget(value, row, 1);
    }

private:
    QGridLayout *m_grid;
};

} // namespace

WorkOrderDetailBody::WorkOrderDetailBody(const EMWorkOrderModel &order, QWidget *parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("woDetailBody"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    m_grid = new QGridLayout;
    m_grid->setSpacing(16);
    m_grid->setColumnStretch(0, 1); // the scheduling card keeps its 360 beside
    column->addLayout(m_grid);
    column->addStretch();
    // The cards are created without a parent; adding them to the grid makes them children of
    // `content`. All four pointers must be set before arrange runs, since it reads every one of
    // them.
    m_details = _detailsCard(order);
    m_scheduling = _schedulingCard(order);
    m_resolution = _resolutionCard(order);
    m_procedure = _procedureCard(order);
    // Starts in one column, matching m_twoColumns; the first resize to a wide enough view switches
    // over.
    arrange(false);
    // Comes last, when `content` already has its layout and cards, and passes its ownership to the
    // scroll area.
    setWidget(content);
}

// In a scroll area this event reports the viewport's size, so the limit applies to the width
// without the vertical scroll bar: 899 keeps one column, 900 takes two.
void WorkOrderDetailBody::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    // The cards follow the width; only the height scrolls.
    widget()->setFixedWidth(viewport()->width());
    const bool wide = event->size().width() >= twoColumnsFrom;
    // Rearranges only when the limit is crossed, so ordinary resizing leaves the grid alone.
    if (wide != m_twoColumns)
        arrange(wide);
}

// Moves the existing cards and never creates or deletes one. Removing a widget from a layout
// leaves it alive with its parent, so it can be added again at once.
void WorkOrderDetailBody::arrange(bool twoColumns)
{
    m_twoColumns = twoColumns;
    const QList<QWidget *> cards{m_details, m_resolution, m_scheduling, m_procedure};
    for (QWidget *card : cards)
        if (card)
            m_grid->removeWidget(card);
    if (twoColumns) {
        // Column 1 has no stretch, so this fixed width decides how wide it is and the details take
        // the rest.
        m_scheduling->setFixedWidth(sideCardWidth);
        m_grid->addWidget(m_details, 0, 0);
        if (m_resolution)
            m_grid->addWidget(m_resolution, 1, 0);
        // Spans the rows of the details and the resolution, so a tall scheduling card does not
        // push the resolution down. Top alignment stops it from stretching over both rows.
        m_grid->addWidget(m_scheduling, 0, 1, 2, 1, Qt::AlignTop);
        if (m_procedure)
            m_grid->addWidget(m_procedure, 2, 0, 1, 2);
    } else {
        // setFixedWidth set both the minimum and the maximum, so both have to be released, or the
        // card would stay 360 wide in the single column.
        m_scheduling->setMinimumWidth(0);
        m_scheduling->setMaximumWidth(QWIDGETSIZE_MAX);
        int row = 0;
        // The row advances only for a card that exists: without a resolution, the details,
        // scheduling and procedure stand in rows 0, 1 and 2. Each spans both columns to fill the
        // width.
        for (QWidget *card : {m_details, m_scheduling, m_resolution, m_procedure})
            if (card)
                m_grid->addWidget(card, row++, 0, 1, 2);
    }
}

QWidget *WorkOrderDetailBody::_detailsCard(const EMWorkOrderModel &order)
{
    auto *card = new EmSectionCard(QStringLiteral("assignment"), QStringLiteral("Work Order Details"));
    card->setObjectName(QStringLiteral("woDetailsCard"));
    auto *heading = new QHBoxLayout;
    heading->setSpacing(10);
    auto *number =
        serverText(order.workOrderNumber, BrandLook::textFont(20, QFont::Bold), &AppColorScheme::onSurface);
    number->setObjectName(QStringLiteral("woNumber"));
    heading->addWidget(number, 1);
    heading->addWidget(new WoStatusBadge(order.status, 11), 0, Qt::AlignTop);
    card->body()->addLayout(heading);
    card->body()->addWidget(BrandLook::divider(card));

    DetailRows rows(card);
    rows.add(QStringLiteral("Equipment ID"), QString::number(order.equipmentId));
    // The place rows disappear when empty, whereas the rows below stay and show a dash.
    if (!order.locationName.isEmpty())
        rows.add(QStringLiteral("Location"), order.locationName);
    if (!order.roomName.isEmpty())
        rows.add(QStringLiteral("Room"), order.roomName);
    rows.add(QStringLiteral("Request Type"), _detailText(order.requestTypeName));
    rows.add(QStringLiteral("Priority"), _detailText(order.priorityName));
    rows.add(QStringLiteral("Requested By"), _detailText(order.requestedBy));
    rows.add(QStringLiteral("Assigned To"), _detailText(order.assignedTo));
    if (!order.issueDescription.isEmpty()) {
        card->body()->addWidget(BrandLook::divider(card));
        card->body()->addWidget(serverText(QStringLiteral("Issue Description"),
                                           BrandLook::textFont(13, QFont::DemiBold),
                                           &AppColorScheme::onSurfaceVariant));
        auto *issue = serverText(order.issueDescription, BrandLook::textFont(14), &AppColorScheme::onSurface);
        issue->setObjectName(QStringLiteral("woIssue"));
        card->body()->addWidget(issue);
    }
    return card;
}

QWidget *WorkOrderDetailBody::_schedulingCard(const EMWorkOrderModel &order)
{
    auto *card = new EmSectionCard(QStringLiteral("schedule"), QStringLiteral("Scheduling & Cost"));
    card->setObjectName(QStringLiteral("woSchedulingCard"));
    DetailRows rows(card);
    rows.add(QStringLiteral("Scheduled Start"), orderDate(order.scheduledStart));
    rows.add(QStringLiteral("Actual Start"), orderDate(order.actualStart));
    // The end is optional, as the order may still be open; the two starts above are plain dates.
    rows.add(QStringLiteral("Actual End"), order.actualEnd ? orderDate(*order.actualEnd) : noValue);
    rows.add(QStringLiteral("Estimated Cost"), QStringLiteral("$") + QString::number(order.estimatedCost));
    rows.add(QStringLiteral("Actual Cost"),
             order.actualCost ? QStringLiteral("$") + JsonUtil::anyAsText(*order.actualCost) : noValue);
    rows.add(QStringLiteral("Downtime"), QString::number(order.downtimeMinutes) + QStringLiteral(" min"));

    // The answer is an icon and a word, so it goes in as one widget. Its label repeats the object
    // name and accessible name that text values get from DetailRows.
    auto *followup = new QWidget;
    auto *line = new QHBoxLayout(followup);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    auto *glyph = new QLabel;
    BrandLook::setGlyph(
        glyph, order.requiresFollowup ? QStringLiteral("check_circle") : QStringLiteral("cancel"), 18,
        BrandLook::ink(order.requiresFollowup ? &AppColorScheme::primary : &AppColorScheme::outline));
    auto *answer = serverText(order.requiresFollowup ? QStringLiteral("Yes") : QStringLiteral("No"),
                              BrandLook::textFont(14, QFont::DemiBold), &AppColorScheme::onSurface);
    answer->setObjectName(QStringLiteral("woDetailValue"));
    answer->setAccessibleName(QStringLiteral("Requires Follow-up"));
    line->addWidget(glyph);
    line->addWidget(answer, 1);
    rows.add(QStringLiteral("Requires Follow-up"), followup);
    return card;
}

// Returns null when both the root cause and the corrective action are absent; a closing name or
// date alone does not bring the card up.
QWidget *WorkOrderDetailBody::_resolutionCard(const EMWorkOrderModel &order)
{
    if (!order.rootCause && !order.correctiveAction)
        return nullptr;
    auto *card = new EmSectionCard(QStringLiteral("build"), QStringLiteral("Resolution & Closure"));
    card->setObjectName(QStringLiteral("woResolutionCard"));
    DetailRows rows(card);
    // A field that is present but converts to an empty text still gets its row, with a dash; an
    // absent one gets no row.
    if (order.rootCause)
        rows.add(QStringLiteral("Root Cause"), _detailText(JsonUtil::anyAsText(*order.rootCause)));
    if (order.correctiveAction)
        rows.add(QStringLiteral("Corrective Action"), _detailText(JsonUtil::anyAsText(*order.correctiveAction)));
    // Once the card exists, the closing rows are always there, with a dash for what is not set.
    rows.add(QStringLiteral("Closed By"),
             order.closedBy ? _detailText(JsonUtil::anyAsText(*order.closedBy)) : noValue);
    rows.add(QStringLiteral("Closed Date"),
             order.closedDate ? _detailText(JsonUtil::anyAsText(*order.closedDate)) : noValue);
    return card;
}

// Returns null for an order without sections; otherwise renders them in their stored order.
QWidget *WorkOrderDetailBody::_procedureCard(const EMWorkOrderModel &order)
{
    if (order.sections.isEmpty())
        return nullptr;
    auto *card = new EmSectionCard(QStringLiteral("checklist"), QStringLiteral("Maintenance Procedure"));
    card->setObjectName(QStringLiteral("woProcedureCard"));
    for (const EmPMSectionModel &section : order.sections)
        card->body()->addWidget(new PmSectionRender(section));
    return card;
}

#include "moc_WorkOrderDetailBody.cpp"
