// The equipment, order, work-order and schedule lists (RegistryListFrame with each screen's model and
// delegates) beside a bare QListView over the same texts: 10,000 rows arriving in pages of 20 and of 500.
// For each it prints the time from handing over the first page to its first paint, the time to show each
// appended page (mean and slowest), and the longest gap of the event loop while the list scrolls from top
// to bottom: the medians of three rounds.
//
//   registrylist_bench   (run by scripts/bench, offscreen)
#include "core/models/PaginatedState.h"
#include "core/settings/SharedPreferences.h"
#include "features/EquipmentMaintenance/Presentation/Equipment/EquipmentDelegate.h"
#include "features/EquipmentMaintenance/Presentation/PMSchedule/ScheduleDelegate.h"
#include "features/EquipmentMaintenance/Presentation/WorkOrders/WorkOrderDelegate.h"
#include "features/EquipmentMaintenance/State/EquipmentListModel.h"
#include "features/EquipmentMaintenance/State/PmScheduleListModel.h"
#include "features/EquipmentMaintenance/State/WorkOrderListModel.h"
#include "features/ZizirOrders/Presentation/Orders/OrderDelegate.h"
#include "features/ZizirOrders/State/OrderListModel.h"
#include "lib/state/ProviderContainer.h"
#include "widgets/RegistryListFrame.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>
#include <vector>

namespace {

constexpr int total = 10000;
constexpr double goalRatio = 1.5;
constexpr double goalStallMs = 16;
constexpr int rounds = 3;

QList<EmEquipmentModel> sampleRows()
{
    static const char *const kinds[] = {"Meat Grinder", "Band Saw", "Slicer", "Vacuum Packer", "Scald Tank"};
    QList<EmEquipmentModel> rows;
    rows.reserve(total);
    for (int i = 0; i < total; ++i)
        rows.append({.id = i + 1,
                     .locationName = QStringLiteral("Plant %1").arg(1 + i % 4),
                     .roomName = QStringLiteral("Room %1").arg(1 + i % 12),
                     .name = QStringLiteral("%1 %2").arg(QLatin1String(kinds[i % 5])).arg(i + 1),
                     .brand = QStringLiteral("Hobart"),
                     .serial = QStringLiteral("SN-%1").arg(240000 + i),
                     .model = QStringLiteral("HS-%1").arg(i % 300)});
    return rows;
}

// The bare view's rows: the same two texts per record, appended the same way.
class TextRows : public QAbstractListModel {
public:
    void append(const QStringList &texts)
    {
        beginInsertRows({}, int(m_texts.size()), int(m_texts.size() + texts.size() - 1));
        m_texts += texts;
        endInsertRows();
    }
    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_texts.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(m_texts.at(index.row())) : QVariant();
    }

private:
    QStringList m_texts;
};

// Counts the paints of a viewport and notes when the window that drew the first after a change is drawn
// whole: what the loop does after that (rows measured once the first paint is out) is not part of it.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget *viewport)
    {
        viewport->installEventFilter(this);
        viewport->window()->installEventFilter(this);
    }
    int paints = 0;
    QElapsedTimer clock;
    qint64 endedAt = 0;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            return false;
        }
        if (event->type() != QEvent::UpdateRequest || !static_cast<QWidget *>(watched)->isWindow() ||
            m_drawing)
            return false;
        // The window's drawing, handed on from here so that its end can be noted.
        m_drawing = true;
        QCoreApplication::sendEvent(watched, event);
        m_drawing = false;
        if (paints > m_paintsBefore && endedAt == 0)
            endedAt = clock.nsecsElapsed();
        return true;
    }
    void startChange()
    {
        m_paintsBefore = paints;
        endedAt = 0;
        clock.start();
    }

private:
    bool m_drawing = false;
    int m_paintsBefore = 0;
};

// Runs `change` and the loop until the viewport has painted; milliseconds to the end of the window's drawing.
double untilPainted(PaintCounter &counter, const std::function<void()> &change)
{
    counter.startChange();
    const int before = counter.paints;
    change();
    while (counter.paints == before || counter.endedAt == 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return counter.endedAt / 1e6;
}

// The longest gap of the loop while the view scrolls to its end, a viewport height per turn.
double scrollStallMs(QAbstractItemView *view)
{
    QScrollBar *bar = view->verticalScrollBar();
    bar->setValue(0);
    QCoreApplication::processEvents();
    QElapsedTimer sinceTick, total;
    qint64 longest = 0;
    QTimer ticker;
    ticker.setInterval(0);
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longest = std::max(longest, sinceTick.nsecsElapsed());
        sinceTick.restart();
        bar->setValue(bar->value() + view->viewport()->height());
    });
    sinceTick.start();
    total.start();
    ticker.start();
    while (bar->value() < bar->maximum() && total.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ticker.stop();
    return longest / 1e6;
}

struct Result {
    double firstPaint = 0;
    double meanAppend = 0;
    double slowestAppend = 0;
    double stall = 0;
};

// The frame over `model`, its rows shown a page of `pageSize` at a time by `showNextPage()`.
Result measureFrame(RegistryListFrame::Setup setup, const std::function<void()> &showNextPage, int pageSize)
{
    RegistryListFrame frame(setup);
    frame.resize(600, 800); // narrow: the plain list
    frame.setLoadState(true);
    frame.show();
    QCoreApplication::processEvents();
    PaintCounter counter(frame.listView()->viewport());

    Result r;
    r.firstPaint = untilPainted(counter, [&] {
        showNextPage();
        frame.setLoadState(false);
    });
    double sum = 0;
    int pages = 0;
    for (int shown = pageSize; shown < total; shown += pageSize) {
        const double ms = untilPainted(counter, [&] {
            showNextPage();
            frame.listView()->scrollToBottom();
        });
        sum += ms;
        r.slowestAppend = std::max(r.slowestAppend, ms);
        ++pages;
    }
    r.meanAppend = pages ? sum / pages : 0;
    r.stall = scrollStallMs(frame.listView());
    return r;
}

// The rows handed over as the paged list notifiers do: each page read beforehand and moved onto the
// provider's list, which the model then shows.
template <typename Model, typename Record>
Result measurePaged(const RegistryListFrame::Setup &setup, Model &model, const QList<Record> &rows,
                    int pageSize)
{
    QList<QList<Record>> pages;
    for (qsizetype at = 0; at < rows.size(); at += pageSize)
        pages.append(rows.sliced(at, std::min<qsizetype>(pageSize, rows.size() - at)));
    PaginatedState<Record> provided;
    qsizetype next = 0;
    return measureFrame(
        setup,
        [&] {
            provided.appendPage(std::move(pages[next++]));
            model.setItems(provided.items, provided.revision);
        },
        pageSize);
}

Result measureEquipment(const QList<EmEquipmentModel> &rows, int pageSize)
{
    EquipmentListModel model;
    EquipmentListModel placeholders;
    placeholders.setItems(EquipmentListModel::placeholders());
    // Every member named: GCC 12 takes the default modes' copy for uninitialised in this inlined setup.
    const RegistryListFrame::Setup setup{
        .viewModeKey = QStringLiteral("bench_view_mode"),
        .model = &model,
        .placeholders = &placeholders,
        .listDelegate = new EquipmentDelegate(EquipmentDelegate::Kind::ListTile),
        .gridDelegate = new EquipmentDelegate(EquipmentDelegate::Kind::GridCard),
        .tableDelegate = new EquipmentDelegate(EquipmentDelegate::Kind::TableCell),
        .tableColumns = {{36, 0}, {0, 3}, {0, 2}, {0, 2}, {0, 2}},
        .modes = {RegistryViewMode::grid, RegistryViewMode::list, RegistryViewMode::table}};
    return measurePaged(setup, model, rows, pageSize);
}

QList<BhgOrderModel> sampleOrders()
{
    static const char *const customers[] = {"Oakline Market RV", "Oakline Market MHB", "Summit Deli"};
    QList<BhgOrderModel> orders;
    orders.reserve(total);
    BhgOrderModel order = BhgOrderModel::empty();
    order.customerInfo = BhgOrderCustomerInformation{};
    for (int i = 0; i < total; ++i) {
        order.id = i + 1;
        order.referenceNumber = QStringLiteral("HMB-20261102-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
        order.customerInfo->companyName = QString::fromLatin1(customers[i % 3]);
        order.orderStatus = 1 + i % 8;
        order.itemCount = 1 + i % 9;
        orders.append(order);
    }
    return orders;
}

Result measureOrders(const QList<BhgOrderModel> &orders, int pageSize)
{
    OrderListModel model;
    OrderListModel placeholders;
    placeholders.setItems(OrderListModel::placeholders(2));
    const RegistryListFrame::Setup setup{
        .model = &model,
        .placeholders = &placeholders,
        .listDelegate = new OrderDelegate(OrderDelegate::Kind::ListTile),
        .gridDelegate = new OrderDelegate(OrderDelegate::Kind::ListTile),
        .tableDelegate = new OrderDelegate(OrderDelegate::Kind::TableCell),
        .tableColumns = {{0, 2}, {0, 2}, {0, 2}, {0, 1}, {0, 2}, {0, 2}, {0, 2}},
        .modes = {RegistryViewMode::list, RegistryViewMode::table}};
    return measurePaged(setup, model, orders, pageSize);
}

QList<EMWorkOrderModel> sampleWorkOrders()
{
    static const char *const statuses[] = {"Open", "In Progress", "Completed", "On Hold", "OPEN"};
    static const char *const priorities[] = {"High", "Medium", "Low", "Critical"};
    QList<EMWorkOrderModel> orders;
    orders.reserve(total);
    EMWorkOrderModel order = EMWorkOrderModel::empty(QDateTime(QDate(2026, 2, 2), QTime(9, 0)));
    for (int i = 0; i < total; ++i) {
        order.id = i + 1;
        order.workOrderNumber = QStringLiteral("WO-2026-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
        order.status = QString::fromLatin1(statuses[i % 5]);
        order.priorityName = QString::fromLatin1(priorities[i % 4]);
        order.assignedTo = i % 2 ? QStringLiteral("Tomas Lindqvist") : QStringLiteral("Lena Hart");
        order.scheduledStart = order.scheduledStart.addDays(i % 3);
        orders.append(order);
    }
    return orders;
}

Result measureWorkOrders(const QList<EMWorkOrderModel> &orders, int pageSize)
{
    WorkOrderListModel model;
    WorkOrderListModel placeholders;
    placeholders.setItems(WorkOrderListModel::placeholders());
    const RegistryListFrame::Setup setup{
        .model = &model,
        .placeholders = &placeholders,
        .listDelegate = new WorkOrderDelegate(WorkOrderDelegate::Kind::ListTile),
        .gridDelegate = new WorkOrderDelegate(WorkOrderDelegate::Kind::ListTile),
        .tableDelegate = new WorkOrderDelegate(WorkOrderDelegate::Kind::TableCell),
        .tableColumns = {{0, 3}, {0, 2}, {0, 2}, {0, 3}, {0, 2}},
        .modes = {RegistryViewMode::list, RegistryViewMode::table}};
    return measurePaged(setup, model, orders, pageSize);
}

QList<EmPMScheduleModel> sampleSchedules(int count = total)
{
    static const char *const priorities[] = {"Low", "Medium", "High", "Critical"};
    static const char *const recurrences[] = {"Daily", "Weekly", "Monthly", "Yearly"};
    const QDateTime start(QDate(2026, 1, 5), QTime(7, 0));
    QList<EmPMScheduleModel> schedules;
    schedules.reserve(count);
    EmPMScheduleModel schedule = EmPMScheduleModel::empty(start);
    for (int i = 0; i < count; ++i) {
        schedule.id = i + 1;
        schedule.title = QStringLiteral("Blade inspection %1").arg(i + 1);
        schedule.equipmentName = QStringLiteral("Meat Grinder %1").arg(1 + i % 40);
        schedule.priority = QString::fromLatin1(priorities[i % 4]);
        schedule.recurrenceType = QString::fromLatin1(recurrences[i % 4]);
        schedule.weekDays = {1 + i % 7};
        schedule.estimatedDurationMinutes = 15 * (i % 9);
        schedule.startDate = start.addDays(i % 365);
        schedules.append(schedule);
    }
    return schedules;
}

RegistryListFrame::Setup scheduleSetup(PmScheduleListModel &model, PmScheduleListModel &placeholders)
{
    placeholders.setItems(PmScheduleListModel::placeholders(QDateTime(QDate(2026, 1, 5), QTime(7, 0))));
    return {.model = &model,
            .placeholders = &placeholders,
            .listDelegate = new ScheduleDelegate(ScheduleDelegate::Kind::ListTile),
            .gridDelegate = new ScheduleDelegate(ScheduleDelegate::Kind::ListTile),
            .tableDelegate = new ScheduleDelegate(ScheduleDelegate::Kind::TableCell),
            .tableColumns = {{0, 3}, {0, 3}, {0, 2}, {0, 3}, {0, 2}, {0, 2}},
            .modes = {RegistryViewMode::list, RegistryViewMode::table}};
}

Result measureSchedules(const QList<EmPMScheduleModel> &schedules, int pageSize)
{
    PmScheduleListModel model;
    PmScheduleListModel placeholders;
    return measurePaged(scheduleSetup(model, placeholders), model, schedules, pageSize);
}

// A whole reply's records handed to the schedule list in one step, as a list read in one request gets
// them (the reading itself is on a worker): the time from the hand-over to the first paint, an upper bound
// of the loop's longest gap meanwhile.
double oneStepFirstPaint(QList<EmPMScheduleModel> schedules)
{
    PmScheduleListModel model;
    PmScheduleListModel placeholders;
    RegistryListFrame frame(scheduleSetup(model, placeholders));
    frame.resize(600, 800);
    frame.setLoadState(true);
    frame.show();
    QCoreApplication::processEvents();
    PaintCounter counter(frame.listView()->viewport());
    PaginatedState<EmPMScheduleModel> provided;
    return untilPainted(counter, [&] {
        provided.appendPage(std::move(schedules));
        model.setItems(provided.items, provided.revision);
        frame.setLoadState(false);
    });
}

Result measureBare(const QList<EmEquipmentModel> &rows, int pageSize)
{
    QStringList texts;
    for (const EmEquipmentModel &row : rows)
        texts << row.name + QLatin1Char('\n') + EquipmentListModel::placeText(row);
    TextRows model;
    QListView view;
    view.setModel(&model);
    view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Rows of one height, as the equipment tiles are, so the baseline does not measure every text.
    view.setUniformItemSizes(true);
    // A scroll bar from the first page on, as the lists' taller tiles have: 20 of these rows fit unscrolled.
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view.resize(600, 800);
    view.show();
    QCoreApplication::processEvents();
    PaintCounter counter(view.viewport());

    Result r;
    r.firstPaint = untilPainted(counter, [&] { model.append(texts.mid(0, pageSize)); });
    double sum = 0;
    int pages = 0;
    for (int shown = pageSize; shown < texts.size(); shown += pageSize) {
        const double ms = untilPainted(counter, [&] {
            model.append(texts.mid(shown, pageSize));
            view.scrollToBottom();
        });
        sum += ms;
        r.slowestAppend = std::max(r.slowestAppend, ms);
        ++pages;
    }
    r.meanAppend = pages ? sum / pages : 0;
    r.stall = scrollStallMs(&view);
    return r;
}

// Each figure the median of its rounds'.
Result median(std::vector<Result> results)
{
    const auto middle = [&](double Result::*field) {
        std::vector<double> values;
        for (const Result &r : results)
            values.push_back(r.*field);
        std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
        return values[values.size() / 2];
    };
    return {middle(&Result::firstPaint), middle(&Result::meanAppend), middle(&Result::slowestAppend),
            middle(&Result::stall)};
}

const char *verdict(bool met)
{
    return met ? "met" : "MISSED";
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    ProviderContainer run;
    run.overrideProvider(sharedPrefsProvider, [&home](ProviderContainer &) {
        return std::make_unique<SharedPreferences>(home.filePath(QStringLiteral("prefs.ini")));
    });
    const QList<EmEquipmentModel> rows = sampleRows();
    const QList<BhgOrderModel> orders = sampleOrders();
    const QList<EMWorkOrderModel> workOrders = sampleWorkOrders();
    const QList<EmPMScheduleModel> schedules = sampleSchedules();

    // Each list is measured in every round, the bare view first, so what else the machine does falls on
    // all of them alike; each figure is the median of the rounds.
    const std::pair<const char *, std::function<Result(int)>> lists[] = {
        {"bare QListView", [&](int pageSize) { return measureBare(rows, pageSize); }},
        {"equipment list", [&](int pageSize) { return measureEquipment(rows, pageSize); }},
        {"order list", [&](int pageSize) { return measureOrders(orders, pageSize); }},
        {"work-order list", [&](int pageSize) { return measureWorkOrders(workOrders, pageSize); }},
        {"schedule list", [&](int pageSize) { return measureSchedules(schedules, pageSize); }},
    };
    std::printf("%-22s %12s %14s %14s %12s   (medians of %d rounds)\n", "10,000 rows", "first paint",
                "append mean", "append worst", "scroll stall", rounds);
    for (int pageSize : {20, 500}) {
        std::vector<std::vector<Result>> measured(std::size(lists));
        for (int round = 0; round < rounds; ++round)
            for (std::size_t i = 0; i < std::size(lists); ++i)
                measured[i].push_back(lists[i].second(pageSize));
        const Result bare = median(measured[0]);
        for (std::size_t i = 0; i < std::size(lists); ++i) {
            const Result r = median(measured[i]);
            std::printf("%-15s p%-5d %9.2f ms %11.2f ms %11.2f ms %9.2f ms\n", lists[i].first, pageSize,
                        r.firstPaint, r.meanAppend, r.slowestAppend, r.stall);
            if (i == 0)
                continue;
            std::printf(
                "  goal (within %.1fx of the bare view, no stall over %.0f ms): first paint %s, appends "
                "%s, scrolling %s\n",
                goalRatio, goalStallMs, verdict(r.firstPaint <= goalRatio * std::max(bare.firstPaint, 1.0)),
                verdict(r.meanAppend <= goalRatio * std::max(bare.meanAppend, 1.0)),
                verdict(r.stall <= goalStallMs));
        }
    }

    for (const auto &[count, goalMs] : {std::pair{10000, 16.0}, std::pair{100000, 50.0}}) {
        std::vector<double> paints;
        for (int round = 0; round < rounds; ++round)
            paints.push_back(oneStepFirstPaint(sampleSchedules(count)));
        std::nth_element(paints.begin(), paints.begin() + paints.size() / 2, paints.end());
        const double paint = paints[paints.size() / 2];
        std::printf(
            "schedule list, %d rows in one step: first paint %.2f ms   goal (no gap over %.0f ms): %s\n",
            count, paint, goalMs, verdict(paint <= goalMs));
    }
    return 0;
}
