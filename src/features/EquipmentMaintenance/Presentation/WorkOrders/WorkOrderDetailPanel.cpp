/*
 * Builds a narrow, read-only view of one work order under a strip whose close action is supplied
 * by the caller. All the work happens in the constructor: the strip stays fixed on top, while the
 * heading, the label and value rows and any procedure sections go into one scrolling column. The
 * values are copied into labels, so a different or changed order needs a new panel. It keeps a
 * single column at every width.
 */
#include "WorkOrderDetailPanel.h"

#include "WoStatusBadge.h"
#include "features/EquipmentMaintenance/Presentation/PMSchedule/PmSectionRender.h"
#include "features/EquipmentMaintenance/Presentation/Shared/PanelActionButton.h"
#include "widgets/BrandLook.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int panelLabelWidth = 120;

// Stored values are shown literally, without interpreting markup, and wrap because sideways
// scrolling is off.
QLabel *panelText(const QString &text, const QFont &font, QColor AppColorScheme::*role)
{
    auto *label = BrandLook::label(text, font, role);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

WorkOrderDetailPanel::WorkOrderDetailPanel(const EMWorkOrderModel &order, std::function<void()> onClose,
                                           QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("workOrderDetailPanel"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Only the close action is set, so the other actions keep their defaults. The callback is
    // moved in and must not be used here afterwards.
    column->addWidget(
        panelActionStrip(QStringLiteral("workOrderPanelActions"), {.close = std::move(onClose)}));

    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the content follow the viewport's width, so the labels wrap to the panel and only the
    // height scrolls.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *content = new QWidget;
    auto *body = new QVBoxLayout(content);
    body->setContentsMargins(16, 16, 16, 16);
    body->setSpacing(12);

    auto *heading = new QHBoxLayout;
    heading->setSpacing(10);
    auto *number =
        panelText(order.workOrderNumber, BrandLook::textFont(22, QFont::Bold), &AppColorScheme::onSurface);
    number->setObjectName(QStringLiteral("woPanelNumber"));
    heading->addWidget(number, 1);
    heading->addWidget(new WoStatusBadge(order.status, 10), 0, Qt::AlignTop);
    body->addLayout(heading);

    // The detail rows; the values as stored, the place only when named.
    QList<std::pair<QString, QString>> rows{{QStringLiteral("Priority"), order.priorityName},
                                            {QStringLiteral("Request Type"), order.requestTypeName}};
    if (!order.locationName.isEmpty())
        rows.append({QStringLiteral("Location"), order.locationName});
    if (!order.roomName.isEmpty())
        rows.append({QStringLiteral("Room"), order.roomName});
    // Added after the optional place rows to keep the reading order. Only an empty issue becomes a
    // dash; the other values stay blank when empty.
    rows.append({{QStringLiteral("Assigned To"), order.assignedTo},
                 {QStringLiteral("Requested By"), order.requestedBy},
                 {QStringLiteral("Scheduled Start"),
                  QLocale::c().toString(order.scheduledStart.date(), QStringLiteral("yyyy-MM-dd"))},
                 {QStringLiteral("Issue"),
                  order.issueDescription.isEmpty() ? QStringLiteral("—") : order.issueDescription}});
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(10);
    // The value column takes all the spare width, next to labels fixed at 120.
    grid->setColumnStretch(1, 1);
    for (const auto &[label, value] : rows) {
        auto *name = panelText(label, BrandLook::textFont(13), &AppColorScheme::onSurfaceVariant);
        name->setFixedWidth(panelLabelWidth);
        auto *shown = panelText(value, BrandLook::textFont(14, QFont::DemiBold), &AppColorScheme::onSurface);
        shown->setObjectName(QStringLiteral("woPanelValue"));
        shown->setAccessibleName(label);
        // The count is already 1 for an empty grid, so the rows begin at 1; each pair then goes
        // under the one before, however many place rows there are.
        const int row = grid->rowCount();
        grid->addWidget(name, row, 0, Qt::AlignTop);
        grid->addWidget(shown, row, 1);
    }
    body->addLayout(grid);

    // Without sections the title is left out too, so no heading stands over an empty space.
    if (!order.sections.isEmpty()) {
        auto *procedure = new QHBoxLayout;
        auto *glyph = new QLabel;
        BrandLook::setGlyph(glyph, QStringLiteral("checklist"), 20, BrandLook::ink(&AppColorScheme::primary));
        auto *title = BrandLook::label(QStringLiteral("Maintenance Procedure"),
                                       BrandLook::textFont(16, QFont::Bold), &AppColorScheme::onSurface);
        title->setObjectName(QStringLiteral("woPanelProcedure"));
        procedure->addWidget(glyph);
        procedure->addWidget(title, 1);
        body->addSpacing(8);
        body->addLayout(procedure);
        // A layout of its own gives the sections a spacing of 10, apart from the 12 between the
        // blocks of the body.
        auto *sections = new QVBoxLayout;
        sections->setSpacing(10);
        for (const EmPMSectionModel &section : order.sections)
            sections->addWidget(new PmSectionRender(section));
        body->addLayout(sections);
    }
    // Takes up the spare height, so a short order stays at the top instead of spreading its rows.
    body->addStretch();
    scroll->setWidget(content);
    // The stretch gives the scroll area all the height that the strip leaves.
    column->addWidget(scroll, 1);
}

#include "moc_WorkOrderDetailPanel.cpp"
