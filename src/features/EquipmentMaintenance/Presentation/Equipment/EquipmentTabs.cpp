/*
 * Builds the work order and schedule tabs of one equipment record from a shared template. ListTab
 * watches a provider keyed by the equipment id, and its refresh() turns the provider's state into
 * one of four stacked pages. Loaded records go into TabRowsModel, which has each one described as
 * a TabRow when the view asks, and TabRowDelegate paints that description from the model's roles.
 * workOrders() and schedules() supply the texts, the widget for the empty page and two callbacks:
 * one describes a record, the other opens its page.
 */
#include "EquipmentTabs.h"

#include "EquipmentDelegate.h"

#include "core/navigation/Shell.h"
#include "core/theme/ThemeNotifier.h"
#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"
#include "features/EquipmentMaintenance/Model/EquipmentPanelRules.h"
#include "features/EquipmentMaintenance/State/ScheduleWorkOrderProviders.h"
#include "lib/ui/MaterialIcon.h"
#include "lib/ui/ProgressRing.h"
#include "lib/zone/Zone.h"
#include "widgets/BrandLook.h"
#include "widgets/ListOpening.h"

#include <QAbstractListModel>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QStackedLayout>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace EquipmentTabs {

namespace {

// The title travels under Qt::DisplayRole; these two carry the rest of a TabRow. Model and
// delegate must agree on them.
enum TabRowRole { SubtitleRole = Qt::UserRole + 1, BarColorRole };

// A tab's row: a bordered row with a 5 x 34 bar in the row's colour, the title, the subtitle and a chevron.
class TabRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The fixed height is what allows setUniformItemSizes() in ListTab. It must hold the offsets
    // used in paint(): the title takes 7 to 27 and the subtitle 28 to 46 of the 54 px.
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return {200, 54}; }
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QPalette &pal = option.palette;
        // Pulled in by half a pixel so that the thin border stays inside the row's own area: a row
        // from 0 to 54 is outlined from 0.5 to 53.5.
        const QRectF r = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5);
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(pal.color(QPalette::Mid), 0.5));
        p->setBrush(pal.color(QPalette::Base));
        p->drawRoundedRect(r, 8, 8);
        p->setPen(Qt::NoPen);
        p->setBrush(index.data(BarColorRole).value<QColor>());
        // Half of the bar's 34 px is 17, which centres it: in a row from 0 to 54 the centre is 27
        // and the bar runs from 10 to 44.
        p->drawRoundedRect(QRectF(r.left() + 10, r.center().y() - 17, 5, 34), 2, 2);
        // The text starts 11 px after the bar (10 + 5 + 11 = 26), and 36 px stay free on the right
        // for the chevron. With r 300 px wide the text gets 238 px and ends at 264, and the 20 px
        // chevron runs from 270 to 290.
        const qreal left = r.left() + 26, width = r.width() - 26 - 36;
        QFont title = option.font;
        title.setBold(true);
        const QFont small = EquipmentDelegate::scaled(option.font, 0.88);
        p->setFont(title);
        p->setPen(pal.color(QPalette::Text));
        // Elided with the metrics of the bold font it is drawn in; metrics of the plain font would
        // measure it too narrow and the end could be cut off.
        p->drawText(QRectF(left, r.top() + 7, width, 20), Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetrics(title).elidedText(index.data().toString(), Qt::ElideRight, int(width)));
        p->setFont(small);
        p->setPen(pal.color(QPalette::PlaceholderText));
        p->drawText(
            QRectF(left, r.top() + 28, width, 18), Qt::AlignLeft | Qt::AlignVCenter,
            QFontMetrics(small).elidedText(index.data(SubtitleRole).toString(), Qt::ElideRight, int(width)));
        p->drawPixmap(QPointF(r.right() - 30, r.center().y() - 10),
                      MaterialIcon::pixmap(QStringLiteral("chevron_right"), pal.color(QPalette::Text), 20));
        p->restore();
    }
};

// The colour is passed as a member of the scheme and not as a value, so the caller names a role
// and the theme supplies the colour. The label has no parent; the layout it is added to gives it
// one.
QLabel *centredMessage(const QString &name, const QString &message, QColor AppColorScheme::*role)
{
    auto *label = new QLabel(message);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    BrandLook::setInk(label, BrandLook::ink(role));
    return label;
}

// What a tab's row shows of its record.
struct TabRow {
    QString title;
    QString subtitle;
    QColor bar;
};

// The tab's records as rows, each described when it is drawn: an equipment's list may hold 100,000
// records, and an item made for each held the event loop for seconds.
template <typename Record> class TabRowsModel : public QAbstractListModel {
public:
    TabRowsModel(std::function<TabRow(const Record &)> describe, QObject *parent)
        : QAbstractListModel(parent), m_describe(std::move(describe))
    {
    }
    const PagedRows<Record> &records() const { return m_records; }
    void setRecords(PagedRows<Record> records)
    {
        // The swap has to happen between the two reset calls: the view then forgets its old
        // indexes and asks for the row count again.
        beginResetModel();
        m_records = std::move(records);
        endResetModel();
    }
    int rowCount(const QModelIndex &parent) const override
    {
        // A flat list: a valid parent is a row, and rows have no children.
        return parent.isValid() ? 0 : int(m_records.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_records.size())
            return {};
        // Views also ask for fonts, icons, alignment and more. Turning those roles away first
        // avoids describing a record for nothing.
        if (role != Qt::DisplayRole && role != SubtitleRole && role != BarColorRole)
            return {};
        // Nothing is cached: painting one row asks for three roles and so describes its record
        // three times. The describe callbacks should therefore stay cheap.
        const TabRow row = m_describe(m_records[index.row()]);
        if (role == Qt::DisplayRole)
            return row.title;
        return role == SubtitleRole ? QVariant(row.subtitle) : QVariant::fromValue(row.bar);
    }

private:
    std::function<TabRow(const Record &)> m_describe;
    PagedRows<Record> m_records;
};

// One list tab over a per-equipment provider of records: loading, error, empty and the rows.
template <typename Notifier, typename Record> class ListTab : public QWidget {
public:
    // `empty` must be set, as it is added to the pages without a test, while `below` may stay
    // null. Both become children of the tab through its layouts.
    struct Setup {
        QString name;
        QString failedText;
        QWidget *empty = nullptr;
        QWidget *below = nullptr; // under the rows
        std::function<TabRow(const Record &)> describe;
        std::function<void(const Record &)> open;
    };

    template <typename Provider>
    ListTab(const Provider &provider, qint64 equipmentId, Setup setup) : m_setup(std::move(setup))
    {
        setObjectName(m_setup.name);
        // refresh() selects pages by number, so they must be added in this order: 0 loading, 1
        // error, 2 empty, 3 rows.
        m_pages = new QStackedLayout(this);
        auto *loading = new QWidget(this);
        auto *ring = new ProgressRing(28, 3, QColor(), loading); // the palette's, the theme's primary
        (new QVBoxLayout(loading))->addWidget(ring, 0, Qt::AlignCenter);
        m_pages->addWidget(loading);
        m_pages->addWidget(
            centredMessage(QStringLiteral("tabError"), m_setup.failedText, &AppColorScheme::error));
        m_pages->addWidget(m_setup.empty);

        auto *rows = new QWidget(this);
        auto *column = new QVBoxLayout(rows);
        column->setContentsMargins(0, 6, 0, 0);
        m_list = new QListView(rows);
        m_list->setObjectName(QStringLiteral("tabRows"));
        m_list->setFrameShape(QFrame::NoFrame);
        m_list->setSpacing(3);
        m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_list->setSelectionMode(QAbstractItemView::NoSelection);
        m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        // The view does not take ownership of a delegate, so the list is made its parent.
        m_list->setItemDelegate(new TabRowDelegate(m_list));
        // Every row is as high: the view need not ask each of them its size.
        m_list->setUniformItemSizes(true);
        m_model = new TabRowsModel<Record>(m_setup.describe, this);
        m_list->setModel(m_model);
        column->addWidget(m_list, 1);
        if (m_setup.below)
            column->addWidget(m_setup.below, 0, Qt::AlignLeft);
        m_pages->addWidget(rows);
        ListOpening::follow(m_list, Zone::wrap([this](const QModelIndex &index) {
                                // The row is checked against the records held at the time of the
                                // call, so an index beyond them opens nothing.
                                if (index.row() < m_model->records().size())
                                    m_setup.open(m_model->records()[index.row()]);
                            }));

        // Comes last because refresh() needs the pages and the model. The direct call after it
        // shows the state the provider already has, without waiting for a change.
        m_watch = ProviderContainer::current().watch(provider, equipmentId, this, [this] { refresh(); });
        refresh();
    }

private:
    void refresh()
    {
        // The order matters: value() is read once loading and error are ruled out. A tab whose
        // provider loads again therefore goes back to the ring, even if it showed rows before.
        const auto &state = m_watch->state();
        if (state.isLoading()) {
            m_pages->setCurrentIndex(0);
        } else if (state.hasError()) {
            m_pages->setCurrentIndex(1);
        } else if (state.value().isEmpty()) {
            m_pages->setCurrentIndex(2);
        } else {
            // The rows are set before their page is shown, so old ones do not flash up. The other
            // states leave the model alone, and it keeps its last records behind the page on show.
            m_model->setRecords(state.value());
            m_pages->setCurrentIndex(3);
        }
    }

    Setup m_setup;
    QStackedLayout *m_pages;
    QListView *m_list;
    TabRowsModel<Record> *m_model;
    Watch<Notifier> m_watch;
};

// Makes both forms of the button: filled for the empty tab, plain text for the place under the
// rows. The icon takes the same colour role as the text, onPrimary on the filled button and
// primary on the other.
QPushButton *createScheduleButton(const char *name, bool filled, const std::function<void()> &onClick)
{
    auto *button = new QPushButton(QStringLiteral("Create PM Schedule"));
    button->setObjectName(QLatin1String(name));
    BrandLook::setIcon(button, QStringLiteral("add_task"),
                       BrandLook::ink(filled ? &AppColorScheme::onPrimary : &AppColorScheme::primary));
    followTheme(button, [button, filled](const AppTheme &theme) {
        const AppColorScheme &c = theme.colors;
        button->setStyleSheet(
            filled ? QStringLiteral("QPushButton { background: %1; color: %2; border: none; "
                                    "border-radius: 8px; padding: 7px 12px; }")
                         .arg(AppThemeBuilder::css(c.primary), AppThemeBuilder::css(c.onPrimary))
                   : QStringLiteral("QPushButton { background: transparent; color: %1; border: none; "
                                    "padding: 6px 4px; }")
                         .arg(AppThemeBuilder::css(c.primary)));
    });
    // The wrapped callback takes a bool because clicked carries the checked state, which is of no
    // use here. onClick is copied into it, so the caller's function may go away.
    QObject::connect(button, &QPushButton::clicked, button, Zone::wrap([onClick](bool) { onClick(); }));
    return button;
}

} // namespace

QWidget *emptyTab(const QString &message)
{
    return centredMessage(QStringLiteral("tabEmpty"), message, &AppColorScheme::onSurfaceVariant);
}

AppPage scheduleAddPage(const EmEquipmentModel &e, const AppPage &returnTo)
{
    return AppPage::of<Pages::EmPMScheduleAdd>({.place = e.place(), .returnPage = returnTo});
}

QWidget *workOrders(qint64 equipmentId, const AppPage &returnTo)
{
    using Tab = ListTab<WorkOrderByEquipment, EMWorkOrderModel>;
    // returnTo is captured by value because the open callback runs long after this function has
    // returned.
    return new Tab(workOrderByEquipmentProvider, equipmentId,
                   {.name = QStringLiteral("workOrdersTab"),
                    .failedText = QStringLiteral("Failed to load work orders"),
                    .empty = emptyTab(QStringLiteral("No work orders")),
                    .describe =
                        [](const EMWorkOrderModel &w) {
                            // Priority "High" assigned to "Team A" gives the subtitle "High · Team
                            // A". The theme is read at each description, so the bar takes the new
                            // colour when the row is next drawn after a theme change.
                            return TabRow{w.workOrderNumber,
                                          w.priorityName + QStringLiteral(" · ") + w.assignedTo,
                                          EquipmentPanelRules::woStatusColor(w.status, currentTheme())};
                        },
                    .open =
                        [returnTo](const EMWorkOrderModel &w) {
                            AppShell::show(AppPage::of<Pages::EmWorkOrderView>(
                                {.returnPage = returnTo, .workOrder = w}));
                        }});
}

QWidget *schedules(const EmEquipmentModel &equipment, const AppPage &returnTo)
{
    // Built once and copied into openAdd, so the button of the empty tab and the one under the
    // rows open the same page.
    const AppPage add = scheduleAddPage(equipment, returnTo);
    const auto openAdd = [add] { AppShell::show(add); };

    auto *empty = new QWidget;
    empty->setObjectName(QStringLiteral("scheduleEmpty"));
    auto *column = new QVBoxLayout(empty);
    // This stretch and the one at the end share the spare height and keep icon, message and button
    // together in the middle.
    column->addStretch();
    auto *icon = new QLabel(empty);
    BrandLook::setGlyph(icon, QStringLiteral("event_repeat"), 36,
                        BrandLook::ink(&AppColorScheme::onSurfaceVariant));
    icon->setAlignment(Qt::AlignCenter);
    column->addWidget(icon);
    column->addWidget(emptyTab(QStringLiteral("No schedule entries")));
    // Sits on the empty page, while the plain button given as `below` sits on the rows page, so
    // one of the two at most is on show.
    column->addWidget(createScheduleButton("createScheduleButton", true, openAdd), 0, Qt::AlignHCenter);
    column->addStretch();

    using Tab = ListTab<PmScheduleByEquipment, EmPMScheduleModel>;
    return new Tab(pmScheduleByEquipmentProvider, equipment.id,
                   {.name = QStringLiteral("scheduleTab"),
                    .failedText = QStringLiteral("Failed to load schedules"),
                    .empty = empty,
                    .below = createScheduleButton("addScheduleButton", false, openAdd),
                    .describe =
                        [](const EmPMScheduleModel &s) {
                            // A schedule without a title is listed as "PM Schedule" so that its
                            // row is not blank. The bar has the primary colour for each schedule,
                            // as it shows no status here.
                            return TabRow{s.title.isEmpty() ? QStringLiteral("PM Schedule") : s.title,
                                          s.recurrenceType + QStringLiteral(" · ") + s.priority,
                                          currentThemeColors().primary};
                        },
                    .open =
                        [returnTo](const EmPMScheduleModel &s) {
                            // The whole record goes along with the page, together with the page to
                            // return to.
                            AppShell::show(AppPage::of<Pages::EmPMScheduleView>(
                                {.schedule = s, .returnPage = returnTo}));
                        }});
}

} // namespace EquipmentTabs
