/*
 * Opens a stored work order for editing and sends back a changed copy. The order is first turned
 * into a set of field values, which fill the shared editors, the place card and the widgets made
 * here for actual dates, cost and closure. On save, fields() gathers them again and they are
 * applied to the order as it was opened; the result is kept in m_sent, sent, and shown on the
 * details page after Status 1. Separately, resizing moves the three main parts between one and two
 * columns without rebuilding them, so input survives a change of width.
 */
#include "EmWorkOrderEdit.h"

#include "core/navigation/Shell.h"
#include "features/EquipmentMaintenance/Presentation/EMBottomNavbar.h"
#include "features/EquipmentMaintenance/Presentation/PMSchedule/PmSectionBuilderCard.h"
#include "features/EquipmentMaintenance/Presentation/Shared/FormDateField.h"
#include "features/EquipmentMaintenance/Presentation/Shared/ScheduleContextCard.h"
#include "features/EquipmentMaintenance/Presentation/WorkOrders/WorkOrderEditors.h"
#include "lib/ui/MessageBarHost.h"
#include "lib/zone/Zone.h"
#include "widgets/AppBarSubPage.h"
#include "widgets/BrandLook.h"
#include "widgets/FormSave.h"
#include "widgets/FormTextArea.h"
#include "widgets/FormTextField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

EmWorkOrderEdit::EmWorkOrderEdit(Pages::EmWorkOrderEdit page, QWidget *parent)
    : QWidget(parent), m_page(std::move(page))
{
    setObjectName(QStringLiteral("emWorkOrderEdit"));
    m_update = ProviderContainer::current().watch(workOrderUpdateProvider, this);
    const WorkOrderEditRules::Fields initial = WorkOrderEditRules::opened(m_page.workOrder);
    // m_sections is the working copy of the procedure. It starts with the opened sections, and the
    // builder card's callback below replaces it whole on a change, so fields() can read it without
    // asking the card.
    m_sections = initial.sections;
    const EMWorkOrderModel &order = m_page.workOrder;
    // The choices are worked out from this order, not from a fixed list as on the create form. The
    // editors must exist before the card builders below, which take their widgets.
    m_editors = new WorkOrderEditors({.requestTypes = WorkOrderEditRules::requestTypeChoices(order),
                                      .priorities = WorkOrderEditRules::priorityChoices(order),
                                      .statuses = WorkOrderEditRules::statusChoices(order),
                                      .issueIcon = QStringLiteral("description"),
                                      .scheduledStartIcon = QStringLiteral("event"),
                                      .followUpName = QStringLiteral("followupSwitch")},
                                     initial, this);
    // The request type of a preventive order is shown but cannot be changed here.
    m_editors->requestType()->setEnabled(!WorkOrderEditRules::isPreventive(order));

    m_details = _buildDetailsCard(initial);
    m_procedure = new PmSectionBuilderCard(
        m_sections, [this](const QList<EmPMSectionModel> &sections) { m_sections = sections; });

    m_sideColumn = new QWidget;
    auto *side = new QVBoxLayout(m_sideColumn);
    side->setContentsMargins(0, 0, 0, 0);
    side->setSpacing(16);
    side->addWidget(_buildSchedulingCard(initial));
    side->addWidget(_buildResolutionCard(initial));
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    // Narrow sides, so that the procedure's tiles fit a phone's width.
    column->setContentsMargins(8, 16, 8, 16);
    m_grid = new QGridLayout;
    m_grid->setSpacing(16);
    // Column 0 takes the width that the side column leaves. At 900 wide, 16 go to the outer
    // margins, 16 to the gap and 380 to the side column, so the details get about 488, less any
    // vertical scroll bar.
    m_grid->setColumnStretch(0, 1);
    column->addLayout(m_grid);
    column->addStretch();
    m_scroll = new QScrollArea;
    m_scroll->setObjectName(QStringLiteral("woEditScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidget(content);
    // Puts the parts into the grid for the first time. resizeEvent acts only when the layout has
    // to change, and m_twoColumns starts as false, so on a narrow window the grid would stay empty
    // without this call.
    arrange(false);

    // The back button's callback holds its own copies of the order and return page, so it does not
    // depend on this widget's members and carries none of the edits.
    const EMWorkOrderModel asOpened = m_page.workOrder;
    const std::optional<AppPage> returnPage = m_page.returnPage;
    auto *appBar = new AppBarSubPage(
        QStringLiteral("Equipment Maintenance"), QStringLiteral("Edit Work Order"),
        AppBarSubPage::backButton(QStringLiteral("woEditBackButton"), [asOpened, returnPage] {
            AppShell::show(AppPage::of(Pages::EmWorkOrderView{returnPage, asOpened}));
        }));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(appBar);
    layout->addWidget(m_scroll, 1);
    layout->addWidget(BrandLook::divider(this));
    layout->addWidget(_buildSaveRow());
    layout->addWidget(new EMBottomNavbar);
}

ScheduleContextCard *EmWorkOrderEdit::_buildDetailsCard(const WorkOrderEditRules::Fields &initial)
{
    // The place fields open the card, as the work order's own.
    auto *card = new ScheduleContextCard(initial.place, ScheduleContextCard::Mode::Edit);
    card->setObjectName(QStringLiteral("woEditDetailsCard"));
    card->setTitle(QStringLiteral("Work Order Details"));
    card->setLocationCaption(QStringLiteral("Location"));
    const WorkOrderEditors &e = *m_editors;
    for (QWidget *field :
         std::initializer_list<QWidget *>{e.requestTypeChoice(), e.priorityChoice(), e.statusChoice(),
                                          e.issue(), e.issueError(), e.requestedBy(), e.assignedTo()})
        card->body()->addWidget(field);
    return card;
}

QWidget *EmWorkOrderEdit::_buildSchedulingCard(const WorkOrderEditRules::Fields &initial)
{
    auto *card = new EmSectionCard(QStringLiteral("schedule"), QStringLiteral("Scheduling & Cost"));
    card->setObjectName(QStringLiteral("woEditSchedulingCard"));
    const auto dateField = [](const QString &name, const QString &caption, const QString &icon,
                              const std::optional<QDateTime> &value) {
        auto *field = new FormDateField(name, caption, icon);
        field->setDate(value);
        return field;
    };
    m_actualStart = dateField(QStringLiteral("actualStartField"), QStringLiteral("Actual Start (optional)"),
                              QStringLiteral("play_circle_outline"), initial.actualStart);
    m_actualEnd = dateField(QStringLiteral("actualEndField"), QStringLiteral("Actual End (optional)"),
                            QStringLiteral("stop_circle"), initial.actualEnd);
    m_actualCost =
        new FormTextField(QStringLiteral("actualCostField"), QStringLiteral("payments"),
                          QStringLiteral("Actual Cost (optional)"), WorkOrderEditRules::actualCostError);
    // This is only a hint to on-screen keyboards and does not stop other text from being typed;
    // the check is left to the actualCostError function given to the field.
    m_actualCost->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    m_actualCost->setText(initial.actualCost);
    const WorkOrderEditors &e = *m_editors;
    for (QWidget *field :
         std::initializer_list<QWidget *>{e.scheduledStart(), m_actualStart, m_actualEnd, e.estimatedCost(),
                                          m_actualCost, e.downtime(), e.followUp()})
        card->body()->addWidget(field);
    return card;
}

QWidget *EmWorkOrderEdit::_buildResolutionCard(const WorkOrderEditRules::Fields &initial)
{
    auto *card = new EmSectionCard(QStringLiteral("build"), QStringLiteral("Resolution & Closure"));
    card->setObjectName(QStringLiteral("woEditResolutionCard"));
    m_closedBy = new FormTextField(QStringLiteral("closedByField"), QStringLiteral("person_outline"),
                                   QStringLiteral("Closed By (optional)"));
    m_closedBy->setText(initial.closedBy);
    // Root cause and corrective action come from the shared editors but are shown here with the
    // closing details, whereas the create form puts them in its details card.
    card->body()->addWidget(m_editors->rootCause());
    card->body()->addWidget(m_editors->correctiveAction());
    card->body()->addWidget(m_closedBy);
    return card;
}

QWidget *EmWorkOrderEdit::_buildSaveRow()
{
    auto *number = BrandLook::label(m_page.workOrder.workOrderNumber, BrandLook::textFont(14, QFont::Bold),
                                    &AppColorScheme::onSurface);
    number->setObjectName(QStringLiteral("woEditNumber"));
    // Plain text keeps a number that happens to contain markup characters from being rendered as
    // rich text.
    number->setTextFormat(Qt::PlainText);
    number->setWordWrap(true);
    auto *save = new QPushButton(QStringLiteral("Save Changes"));
    save->setObjectName(QStringLiteral("saveWorkOrderButton"));
    save->setProperty("role", "filled");
    save->setMinimumHeight(44);
    BrandLook::setIcon(save, QStringLiteral("save"), BrandLook::ink(&AppColorScheme::onPrimary));
    auto *flow = new FormSave(this, m_scroll,
                              {.check = [this] { return validate(); },
                               .send =
                                   [this] {
                                       // Each attempt starts from the order as opened, so a retry
                                       // after a refusal does not build on the earlier attempt.
                                       // The result is kept in a member because finish runs later
                                       // and is given only the server's result.
                                       m_sent = WorkOrderEditRules::applied(m_page.workOrder, fields());
                                       return m_update->update(m_sent);
                                   },
                               .finish = [this](const BaseResult &result) -> std::optional<QString> {
                                   if (result.Status != 1)
                                       return result.Message;
                                   AppShell::show(AppPage::of(
                                       Pages::EmWorkOrderView{AppPage::of<Pages::EmWorkOrderMain>(), m_sent}));
                                   return std::nullopt;
                               }});
    connect(save, &QPushButton::clicked, flow, [flow] { Zone::spawn(flow->save()); });
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("woEditSaveRow"));
    row->setMinimumHeight(64);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(16, 8, 16, 8);
    line->addWidget(number, 1);
    line->addWidget(save);
    MessageBarHost::markBottomBar(row);
    return row;
}

void EmWorkOrderEdit::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The parts move only when the width crosses the limit: going from 899 to 900 rearranges them,
    // while going from 900 to 1200 does not.
    const bool wide = event->size().width() >= twoColumnsFrom;
    if (wide != m_twoColumns)
        arrange(wide);
}

void EmWorkOrderEdit::arrange(bool twoColumns)
{
    m_twoColumns = twoColumns;
    // removeWidget only takes a part out of the layout; it neither deletes nor hides it, and does
    // nothing for a part not yet in the grid, as on the first call. The parts can therefore be
    // placed afresh each time.
    for (QWidget *part : {static_cast<QWidget *>(m_details), m_sideColumn, m_procedure})
        m_grid->removeWidget(part);
    if (twoColumns) {
        m_sideColumn->setFixedWidth(sideColumnWidth);
        // Top alignment keeps the shorter of the two from being stretched or centred beside the
        // taller one.
        m_grid->addWidget(m_details, 0, 0, Qt::AlignTop);
        m_grid->addWidget(m_sideColumn, 0, 1, Qt::AlignTop);
    } else {
        // Scheduling and resolution follow the details in the same order, so their column moves whole.
        m_sideColumn->setMinimumWidth(0);
        // setFixedWidth sets both the minimum and the maximum, so both must be released here;
        // otherwise the column would stay 380 wide after the window narrows.
        m_sideColumn->setMaximumWidth(QWIDGETSIZE_MAX);
        m_grid->addWidget(m_details, 0, 0, 1, 2);
        m_grid->addWidget(m_sideColumn, 1, 0, 1, 2);
    }
    // The procedure takes row 2 in both layouts. With two columns row 1 stays empty; with one it
    // holds the side column.
    m_grid->addWidget(m_procedure, 2, 0, 1, 2);
}

WorkOrderEditRules::Fields EmWorkOrderEdit::fields() const
{
    // An empty actual start falls back to the value stored in the opened order, while an empty
    // actual end is passed on as empty.
    return WorkOrderEditRules::Fields{m_editors->read(m_details->chosen()),
                                      m_actualStart->date().value_or(m_page.workOrder.actualStart),
                                      m_actualEnd->date(),
                                      m_actualCost->text(),
                                      m_closedBy->text(),
                                      m_sections};
}

bool EmWorkOrderEdit::validate()
{
    // The shared editors are checked first and the cost stands left of &&, so both checks run and
    // a failure in one does not hide the other. This page calls the check only from the save flow.
    const bool shared = m_editors->validate();
    return m_actualCost->validate() && shared;
}

#include "moc_EmWorkOrderEdit.cpp"
