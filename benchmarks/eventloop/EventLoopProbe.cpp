// Event-loop stall probe: drives the client offscreen through scripted flows (start-up to the sign-in
// page, choosing a 24-megapixel background picture, a sign-in against the stand-in, a settings change, a
// build list of 300 rows opened and closed, a theme switch, and each screen that shows a large reply:
// the schedule list's search, the generation page's week preview and the equipment view's schedules, with
// replies of 10,000 and of 100,000 schedules) and prints, for each, the longest gap
// of the event loop and the slowest single event with the processor time it took (on a busy machine the
// wall time also counts waiting for a core). A zero-interval timer ticks on every turn of the loop; the gap
// is the longest time between ticks. The flow's processor time adds up what its events took, the ticks
// left out (the ticker keeps the loop from ever sleeping, so the thread's own time is the flow's length),
// a figure that a busy machine disturbs less. The stand-in is the gateway-sim program, as a real server is
// elsewhere: its work is not the client's; it writes each body whole at once, as a proxy on a LAN does, so a
// large body reaches the client as fast as it can read. The large replies also print the peak memory they
// cost against the reply's size.
//
//   eventloop_probe                        (run by scripts/bench)
//   eventloop_probe --large [10000|100000] only the large-reply flows (after the sign-in), of that size
//   TARNEL_PROBE_TRACE=8 eventloop_probe   also lists each event that took 8 ms or more
#include "GatewaySim.h"
#include "TestDeployment.h"
#include "app/AppStartup.h"
#include "app/GuardedApplication.h"
#include "app/MyApp.h"
#include "core/navigation/Shell.h"
#include "core/navigation/ShellPages.h"
#include "core/settings/DeploymentSettings.h"
#include "core/settings/GeneralSettingsModel.h"
#include "core/theme/BackgroundImageNotifier.h"
#include "core/theme/ThemeNotifier.h"
#include "data/AppBoxes.h"
#include "features/Auth/Presentation/LoginPage.h"
#include "features/Auth/Presentation/LoginPin.h"
#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"
#include "features/EquipmentMaintenance/Presentation/PMSchedule/EmPMScheduleManage.h"
#include "features/EquipmentMaintenance/State/PmScheduleListModel.h"
#include "features/Home/Presentation/WidgetTree.h"
#include "features/OrderFulfillment/Presentation/WidgetOrderCartBuild.h"
#include "features/OrderFulfillment/State/BuildListRules.h"
#include "features/SystemSettings/Presentation/SystemsSettingsPage.h"
#include "lib/boxstore/BoxStore.h"
#include "lib/state/ProviderContainer.h"
#include "lib/zone/Zone.h"
#include "widgets/BackgroundDecorationBox.h"
#include "widgets/DimmedDialog.h"
#include "widgets/RouteStack.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <qcorotimer.h>

#include <cstdio>
#include <ctime>
#include <optional>
#include <string>

namespace {

qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Times every event the window's loop delivers (not the ones sent from inside another) and keeps the
// slowest.
class ProbeApplication : public GuardedApplication {
public:
    using GuardedApplication::GuardedApplication;

    struct Slowest {
        qint64 ns = 0;
        qint64 cpuNs = 0;
        QString what;
    };
    // Events already under way when the flow began are not counted.
    // The processor time of the events delivered since the last take, those to `ticker` left out.
    qint64 takeWorkCpuNs(const QObject *ticker)
    {
        m_ticker = ticker;
        return std::exchange(m_workCpuNs, 0);
    }
    Slowest takeSlowest()
    {
        m_flowStart = m_clock.nsecsElapsed();
        return std::exchange(m_slowest, {});
    }

    bool notify(QObject *receiver, QEvent *event) override
    {
        // Workers' events (the network's, the readers') are theirs: only the loop of the window is timed.
        if (m_depth > 0 || QThread::currentThread() != thread())
            return GuardedApplication::notify(receiver, event);
        const char *className = receiver->metaObject()->className();
        const int eventType = event->type();
        const qint64 start = m_clock.nsecsElapsed();
        const qint64 cpuStart = threadCpuNs();
        ++m_depth;
        const bool handled = GuardedApplication::notify(receiver, event);
        --m_depth;
        const qint64 ns = m_clock.nsecsElapsed() - start;
        if (receiver != m_ticker)
            m_workCpuNs += threadCpuNs() - cpuStart;
        if (start >= m_flowStart && ns > m_slowest.ns)
            m_slowest = {ns, threadCpuNs() - cpuStart,
                         QStringLiteral("event %1 to %2").arg(eventType).arg(QLatin1String(className))};
        if (m_traceNs > 0 && ns >= m_traceNs)
            std::printf("    %7.1f ms, cpu %5.1f ms: event %d to %s, %.1f ms into the flow\n", ns / 1e6,
                        (threadCpuNs() - cpuStart) / 1e6, eventType, className, (start - m_flowStart) / 1e6);
        return handled;
    }

private:
    QElapsedTimer m_clock = [] {
        QElapsedTimer clock;
        clock.start();
        return clock;
    }();
    qint64 m_flowStart = 0;
    // TARNEL_PROBE_TRACE=<ms> lists every event that took at least that long.
    qint64 m_traceNs = qEnvironmentVariableIntValue("TARNEL_PROBE_TRACE") * 1000000LL;
    int m_depth = 0;
    Slowest m_slowest;
    const QObject *m_ticker = nullptr;
    qint64 m_workCpuNs = 0;
};

// The longest time between two turns of the event loop since the last take.
class LoopGaps : public QObject {
public:
    LoopGaps()
    {
        m_ticker.setInterval(0);
        m_ticker.setTimerType(Qt::PreciseTimer);
        connect(&m_ticker, &QTimer::timeout, this, [this] {
            m_longestNs = std::max(m_longestNs, m_sinceTick.nsecsElapsed());
            m_sinceTick.restart();
        });
        m_sinceTick.start();
        m_ticker.start();
    }
    const QObject *ticker() const { return &m_ticker; }
    qint64 peekLongestNs() const { return std::max(m_longestNs, m_sinceTick.nsecsElapsed()); }
    qint64 takeLongestNs()
    {
        m_sinceTick.restart();
        return std::exchange(m_longestNs, 0);
    }

private:
    QTimer m_ticker;
    QElapsedTimer m_sinceTick;
    qint64 m_longestNs = 0;
};

// What a flow must keep to; a goal of 0 is none.
struct FlowGoal {
    qint64 gapMs = 0;
    qint64 flowCpuMs = 0;
};

struct Probe {
    ProbeApplication &app;
    LoopGaps gaps;

    // Starts a flow on a fresh turn of the loop, so its first step counts as an event of its own.
    QCoro::Task<> begin()
    {
        app.takeWorkCpuNs(gaps.ticker());
        gaps.takeLongestNs();
        app.takeSlowest();
        co_await QCoro::sleepFor(std::chrono::milliseconds(1));
    }
    void report(const char *flow, FlowGoal goal = {})
    {
        const qint64 gap = gaps.takeLongestNs();
        const auto slowest = app.takeSlowest();
        const qint64 flowCpu = app.takeWorkCpuNs(gaps.ticker());
        std::printf("%-44s longest gap %7.1f ms   slowest event %7.1f ms, cpu %5.1f ms (%s); "
                    "flow cpu %.0f ms\n",
                    flow, gap / 1e6, slowest.ns / 1e6, slowest.cpuNs / 1e6, qPrintable(slowest.what),
                    flowCpu / 1e6);
        const auto verdict = [](qint64 ns, qint64 goalMs) {
            return ns <= goalMs * 1000000 ? "met" : "MISSED";
        };
        if (goal.gapMs > 0)
            std::printf("    goal (no gap over %lld ms): %s\n", goal.gapMs, verdict(gap, goal.gapMs));
        if (goal.flowCpuMs > 0)
            std::printf("    goal (flow cpu at most %lld ms): %s\n", goal.flowCpuMs,
                        verdict(flowCpu, goal.flowCpuMs));
        std::fflush(stdout);
    }
};

// Lets the loop run until `done` holds; throws after `seconds`. The predicate is taken as it is, not as a
// std::function: GCC 12 destroys a temporary inside an await twice.
template <typename Done> QCoro::Task<> until(Done done, const char *what, int seconds = 30)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > seconds * 1000)
            throw std::runtime_error(std::string("timed out waiting for ") + what);
        co_await QCoro::sleepFor(std::chrono::milliseconds(5));
    }
}

// Types like a person: one key at a time, the loop running in between.
QCoro::Task<> type(QWidget *field, QString text)
{
    for (const QChar c : text) {
        QTest::keyClick(field, c.toLatin1());
        co_await QCoro::sleepFor(std::chrono::milliseconds(30));
    }
}

template <typename W> W *shown(MyApp &app, const char *name)
{
    QWidget *page = app.navigator()->currentPage();
    return page ? page->findChild<W *>(QLatin1String(name)) : nullptr;
}

QString makeBigPicture(const QString &folder)
{
    QImage picture(6000, 4000, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            line[x] = qRgb((x / 24) % 256, (y / 16) % 256, ((x ^ y) / 8) % 256);
    }
    const QString path = folder + QStringLiteral("/big.jpg");
    if (!picture.save(path, "JPEG", 90))
        throw std::runtime_error("cannot write the 24-megapixel picture");
    return path;
}

QCoro::Task<> storeServer(const QString &supportDir, QString address)
{
    BoxStore store(supportDir);
    AppBoxes::registerAdapters(store);
    co_await AppBoxes::openAll(store);
    Box &settings = store.box(AppBoxes::generalSettings);
    const QVariant endpoint(address), path(GatewaySim::DefaultApiPath);
    co_await settings.put(GeneralSettingsKeys::endpointIpAddress, endpoint);
    co_await settings.put(GeneralSettingsKeys::endpointPath, path);
}

// The build list of a weighed product that takes production codes, with 300 rows: opened, scrolled to row
// 150 and a quantity typed there, a row added.
QCoro::Task<> buildList(MyApp &app, ProviderContainer &container)
{
    BHGZizirProductModel line = BHGZizirProductModel::empty();
    line.name = QStringLiteral("Frozen Pork Sausage");
    line.hasScanOption = false;
    line.selectedScanOptionID = 0;
    line.productBHGUnitID = 202307004; // kilograms
    line.productBHGUnitName = QStringLiteral("Kilograms");
    line.enteredQuantity = 300;
    line.isProcessedProduct = 1;
    QList<BHGBuildProductOrder> rows;
    for (int i = 0; i < 300; ++i) {
        BHGBuildProductOrder row = BuildListRules::newRow();
        row.perUnitQty = 1;
        row.weightInLbs = 2.2;
        rows << row;
    }
    container.read(widgetPCartBuildListProvider).loadList(rows);
    WidgetOrderCartBuild *dialog = WidgetOrderCartBuild::open(&app, line);
    // Row 150 scrolled into view gets its editor.
    auto *rowsView = dialog->findChild<QListView *>(QStringLiteral("buildRows"));
    const QModelIndex middle = rowsView->model()->index(149, 0);
    co_await until([rowsView] { return rowsView->model()->rowCount() == 300; }, "the rows");
    co_await QCoro::sleepFor(std::chrono::milliseconds(200));
    rowsView->scrollTo(middle, QAbstractItemView::PositionAtCenter);
    co_await until([rowsView, middle] { return rowsView->indexWidget(middle) != nullptr; },
                   "row 150's editor");
    auto *field = rowsView->indexWidget(middle)->findChild<QLineEdit *>(QStringLiteral("rowQuantity"));
    field->setFocus();
    field->selectAll();
    const QString typed = QStringLiteral("2.5");
    co_await type(field, typed);
    QTest::mouseClick(dialog->findChild<QAbstractButton *>(QStringLiteral("addRowButton")), Qt::LeftButton);
    co_await QCoro::sleepFor(std::chrono::milliseconds(300));
}

// The same dialog closed.
QCoro::Task<> closeBuildList(MyApp &app)
{
    QPointer<DimmedDialog> dialog = app.findChild<DimmedDialog *>(QStringLiteral("buildListDialog"));
    dialog->dismiss();
    co_await until([&dialog] { return dialog.isNull(); }, "the dialog's end");
    co_await QCoro::sleepFor(std::chrono::milliseconds(100));
}

// The stand-in as a program of its own, as a real server is elsewhere: its work is not the client's. Each
// call of the schedule list is answered with the reply file while there is one, every body in one burst.
class StandIn {
public:
    static inline const QString scheduleList = QStringLiteral("dbo.sp_mb_em_pm_schedule_list_select");

    explicit StandIn(const QString &scratch) : m_replyFile(scratch + QStringLiteral("/schedules.json"))
    {
        // It reads the deployment's AES key from its own configuration folder, as the client from its own.
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/gateway-sim");
        const QString deployment = DeploymentSettings::filePath();
        QDir().mkpath(config);
        if (!QFile::copy(deployment, config + QLatin1Char('/') + QFileInfo(deployment).fileName()))
            throw std::runtime_error("cannot give the stand-in the deployment's key");
        m_process.setProgram(QStringLiteral(GATEWAY_SIM_PROGRAM));
        m_process.setArguments({QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--state-dir"),
                                scratch + QStringLiteral("/stand-in"), QStringLiteral("--reply"),
                                scheduleList + QLatin1Char('=') + m_replyFile, QStringLiteral("--burst")});
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        // Its first line: "gateway-sim listening on https://127.0.0.1:<port><path>, CA: <PEM file>".
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(30000))
                throw std::runtime_error("the stand-in did not start");
        }
        const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral(R"(https://(127\.0\.0\.1:\d+)\S*, CA: (.+)$)")).match(line);
        if (!match.hasMatch())
            throw std::runtime_error("the stand-in said: " + line.toStdString());
        m_address = match.captured(1);
        m_caFile = match.captured(2);
    }
    ~StandIn()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
    QString address() const { return m_address; }
    QString caFile() const { return m_caFile; }
    void answerSchedulesWith(const QByteArray &body)
    {
        QFile file(m_replyFile);
        if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size())
            throw std::runtime_error("cannot write the stand-in's reply file");
    }
    void answerSchedulesItself() { QFile::remove(m_replyFile); }

private:
    QString m_replyFile;
    QProcess m_process;
    QString m_address;
    QString m_caFile;
};

// The process's resident memory now and at its peak since the last reset, in bytes.
qint64 memoryField(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}
void resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// A schedule list reply of `count` rows, about 900 bytes each, as the gateway writes it.
QByteArray scheduleReply(int count)
{
    static const char *const rooms[] = {"Kill Floor", "Cutting Room", "Cooler 2", "Packing", "Smokehouse"};
    Json rows = Json::array();
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i + 1);
        Json sections = Json::array();
        sections.push_back(
            {{"type", "header"}, {"sequence", 1}, {"content", "Pre-inspection safety check " + n}});
        sections.push_back(
            {{"type", "checklist"},
             {"sequence", 2},
             {"content", R"(["Lock out power","Inspect the blade and the guard","Sign off"])"}});
        sections.push_back(
            {{"type", "text"},
             {"sequence", 3},
             {"content", "Open the guard and look along the blade.\nReplace it when a tooth is "
                         "chipped or the edge is dull."}});
        rows.push_back(Json{{"id", i + 1},
                            {"equipment_id", 1 + i % 400},
                            {"equipment_name", "Meat Grinder " + std::to_string(1 + i % 400)},
                            {"title", "Grinder blade inspection " + n},
                            {"summary", "Routine: grinder blade inspection and belt tension, round " + n},
                            {"location_id", 1 + i % 4},
                            {"location_name", "Main Plant"},
                            {"room_id", 1 + i % 5},
                            {"room_name", rooms[i % 5]},
                            {"priority", i % 3 == 0 ? "High" : "Medium"},
                            {"estimated_duration_minutes", 45},
                            {"recurrence_type", "Weekly"},
                            {"start_date", "2026-01-05T07:00:00.000"},
                            {"end_date", nullptr},
                            {"interval_value", 1},
                            {"week_days", "[1, 4]"},
                            {"month_day", 5},
                            {"year_month", 3},
                            {"year_day", 15},
                            {"run_on_weekdays", false},
                            {"sections_json", JsonUtil::toStd(JsonUtil::dump(sections))},
                            {"created_date", "2025-12-01T09:00:00.000"},
                            {"created_by_id", 1},
                            {"created_by", "Marta Kovac"}});
    }
    Json envelope = Json::object();
    envelope["BHGResposneBase"] = {{"Status", 1}, {"Code", "OK"}, {"Message", "OK"}};
    envelope["apiResponse"] = JsonUtil::toStd(JsonUtil::dump(rows));
    envelope["apiresponseHeader"] = "";
    envelope["apiScalarresponse"] = 0.0;
    envelope["IsAPIResponseEncrypted"] = false;
    envelope["httpStatusCode"] = 200;
    return JsonUtil::dumpUtf8(envelope);
}

// The rows the page on show lists in its view named `view` (inside `within`, when given); -1 before it shows
// one.
int shownRows(MyApp &app, const char *within, const char *view = nullptr)
{
    QWidget *part = shown<QWidget>(app, within);
    auto *list = !part  ? nullptr
                 : view ? part->findChild<QListView *>(QLatin1String(view))
                        : qobject_cast<QListView *>(part);
    return list && list->isVisible() && list->model() ? list->model()->rowCount() : -1;
}

// The rows of the schedule list on show, in whichever of its views it shows them; -1 while it loads.
int scheduleListRows(MyApp &app)
{
    const auto *page = app.findChild<EmPMScheduleManage *>();
    if (!page || !page->isVisible() || !page->frame() || page->frame()->isLoading() || !page->model())
        return -1;
    return page->model()->rowCount();
}

// Each screen that shows a large reply, as a user opens it: the step that asks for the reply, and the rows
// the page lists.
struct LargeReplyScreen {
    const char *what;
    std::function<QCoro::Task<>(MyApp &)> ask;
    std::function<int(MyApp &)> rows;
    bool fromTheList = false; // asked on the schedule list, opened beforehand with its own short page
};

QCoro::Task<> showPage(AppPage page)
{
    co_await AppShell::shell()->moveToWidget(std::move(page));
}

// The schedule list's search (a key typed in its search field), the generation page's week preview, the
// equipment view's schedules.
QList<LargeReplyScreen> largeReplyScreens()
{
    EmEquipmentModel equipment = EmEquipmentModel::empty();
    equipment.id = 1;
    equipment.name = QStringLiteral("Meat Grinder 1");
    return {
        {"the schedule list's search",
         [](MyApp &app) -> QCoro::Task<> {
             auto *field = app.findChild<QLineEdit *>(QStringLiteral("filterSearchField"));
             if (!field || !field->isVisible())
                 throw std::runtime_error("no search field on show");
             field->setFocus();
             QTest::keyClick(field, 'g');
             co_return;
         },
         scheduleListRows, true},
        {"the generation page's week preview",
         [](MyApp &) { return showPage(AppPage::of<Pages::EmWorkOrderBatch>({})); },
         [](MyApp &app) { return shownRows(app, "batchPlanList"); }},
        {"the equipment view's schedules",
         [equipment](MyApp &app) -> QCoro::Task<> {
             co_await showPage(AppPage::of<Pages::EmEquipmentView>({.equipment = equipment}));
             auto *tabs = shown<QTabWidget>(app, "equipmentTabs");
             if (!tabs)
                 throw std::runtime_error("no tabs on the equipment view");
             for (int tab = 0; tab < tabs->count(); ++tab)
                 if (tabs->tabText(tab) == QStringLiteral("Schedule"))
                     tabs->setCurrentIndex(tab);
         },
         [](MyApp &app) { return shownRows(app, "scheduleTab", "tabRows"); }},
    };
}

// A large-reply screen asked for a reply of `count` schedules and left to show them: the longest gap, and the
// peak memory against the reply's size; then the gap of going back.
QCoro::Task<> largeReply(Probe &probe, StandIn &standIn, MyApp &app, const LargeReplyScreen &screen,
                         const QByteArray &reply, int count, qint64 goalGapMs)
{
    // From the home page, so the last flow's page and records are gone; the schedule list opens with its
    // own short page and searches with the large one.
    co_await showPage(AppPage::of<Pages::HomePage>({}));
    standIn.answerSchedulesItself();
    if (screen.fromTheList) {
        co_await showPage(AppPage::of<Pages::EmPMScheduleManage>({}));
        co_await until([&app] { return scheduleListRows(app) >= 0; }, "the schedule list", 60);
    }
    standIn.answerSchedulesWith(reply);
    co_await QCoro::sleepFor(std::chrono::milliseconds(300));
    co_await probe.begin();
    const qint64 before = memoryField("VmRSS:");
    resetPeakMemory();
    co_await screen.ask(app);
    co_await until([&] { return screen.rows(app) == count; }, screen.what, 120);
    co_await QCoro::sleepFor(std::chrono::milliseconds(100));
    const qint64 peak = memoryField("VmHWM:") - before;
    const qint64 gap = probe.gaps.peekLongestNs();
    const QByteArray flow = QByteArray(screen.what) + ", " + QByteArray::number(count) + " rows";
    probe.report(flow.constData());
    const double ratio = double(peak) / double(reply.size());
    std::printf(
        "    reply %.1f MB, peak memory +%.1f MB: %.2fx   goal (no gap over %lld ms, memory at most 3x): "
        "gap %s, memory %s\n",
        reply.size() / 1e6, peak / 1e6, ratio, goalGapMs, gap <= goalGapMs * 1000000 ? "met" : "MISSED",
        ratio <= 3 ? "met" : "MISSED");
    std::fflush(stdout);

    // Going back lets the page's records go.
    co_await probe.begin();
    co_await showPage(AppPage::of<Pages::HomePage>({}));
    co_await QCoro::sleepFor(std::chrono::milliseconds(300));
    probe.report(QByteArray("leaving " + flow).constData(), {.gapMs = goalGapMs});
}

// A 24-megapixel picture chosen as the background.
QCoro::Task<> backgroundPicture(Probe &probe, MyApp &app, ProviderContainer &container, QString bigPicture)
{
    co_await probe.begin();
    auto &background = container.read(backgroundImageProvider);
    BackgroundImageNotifier::ImagePicker picker = [bigPicture]() -> QCoro::Task<std::optional<QString>> {
        co_return bigPicture;
    };
    co_await background.pickAndSave(std::move(picker));
    co_await until(
        [&] {
            auto *box = shown<BackgroundDecorationBox>(app, "backgroundDecorationBox");
            return box && box->shownPicture() == BackgroundImageNotifier::customImagePath();
        },
        "the picked background");
    co_await QCoro::sleepFor(std::chrono::milliseconds(300));
    probe.report("choosing a 24-megapixel background picture");
}

// A settings change, a build list of 300 rows opened and closed, a theme switch.
QCoro::Task<> pageFlows(Probe &probe, MyApp &app, ProviderContainer &container)
{
    co_await probe.begin();
    app.navigator()->push(new SystemsSettingsPage);
    co_await until([&] { return shown<QAbstractButton>(app, "sectionSecurity") != nullptr; }, "settings");
    // A user's next click comes on a later turn of the loop, not inside the one that opened the page.
    co_await QCoro::sleepFor(std::chrono::milliseconds(100));
    QTest::mouseClick(shown<QAbstractButton>(app, "sectionSecurity"), Qt::LeftButton);
    co_await QCoro::sleepFor(std::chrono::milliseconds(100));
    QTest::mouseClick(shown<QAbstractButton>(app, "autoLogoutTile"), Qt::LeftButton);
    QDialog *dialog = nullptr;
    co_await until(
        [&] {
            dialog = app.findChild<QDialog *>(QStringLiteral("settingsEditDialog"));
            return dialog && dialog->isVisible();
        },
        "the edit dialog");
    auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("editField"));
    field->selectAll();
    const QString seconds = QStringLiteral("60");
    co_await type(field, seconds);
    QTest::keyClick(field, Qt::Key_Return);
    const QPointer<QDialog> editDialog(dialog);
    co_await until([&editDialog] { return !editDialog || !editDialog->isVisible(); }, "saving");
    co_await QCoro::sleepFor(std::chrono::milliseconds(300));
    probe.report("a settings change (auto sign-out after 60 s)");
    // Back from the settings, as a user goes: pages the shell shows later lie beneath them otherwise.
    app.navigator()->pop();
    co_await QCoro::sleepFor(std::chrono::milliseconds(300));

    co_await probe.begin();
    co_await buildList(app, container);
    probe.report("a build list of 300 rows (open, type, add)", {.gapMs = 16});

    co_await probe.begin();
    co_await closeBuildList(app);
    probe.report("closing the build list of 300 rows", {.gapMs = 16});

    co_await probe.begin();
    const bool stored = co_await container.read(themeProvider).setDarkMode(true);
    if (!stored)
        throw std::runtime_error("the theme switch could not be stored");
    co_await QCoro::sleepFor(std::chrono::milliseconds(600));
    probe.report("a theme switch (to dark)", {.gapMs = 12});
}

// What to run: every flow, or (`--large [ROWS]`) only the large-reply ones after the sign-in they need,
// with replies of ROWS schedules when given.
struct Options {
    bool largeOnly = false;
    int rows = 0;
};

QCoro::Task<> runFlows(Probe &probe, ProviderContainer &container, const QString &scratch, Options options)
{
    TestDeployment::install();
    StandIn standIn(scratch);
    qputenv("SSL_CERT_FILE", standIn.caFile().toLocal8Bit());
    const QString supportDir = scratch + QStringLiteral("/support");
    const QString address = standIn.address();
    co_await storeServer(supportDir, address);

    co_await probe.begin();
    AppStartup startup(container, {supportDir});
    co_await startup.run();
    MyApp &app = *startup.window();
    co_await until([&] { return qobject_cast<LoginPage *>(app.navigator()->currentPage()); },
                   "the sign-in page");
    co_await QCoro::sleepFor(std::chrono::milliseconds(500));
    // SSL_CERT_FILE is set, as scripts/run sets it: the system's CAs are parsed beside the start-up.
    probe.report("start-up to the sign-in page", {.gapMs = 16, .flowCpuMs = 1200});

    if (!options.largeOnly)
        co_await backgroundPicture(probe, app, container, makeBigPicture(scratch));

    co_await probe.begin();
    co_await until([&] { return shown<QLineEdit>(app, "employeeIdField") != nullptr; }, "the ID field");
    QWidget *idField = shown<QWidget>(app, "employeeIdField");
    idField->setFocus();
    const QString employeeId = QStringLiteral("7");
    co_await type(idField, employeeId);
    QTest::keyClick(idField, Qt::Key_Return);
    co_await until([&] { return qobject_cast<LoginPin *>(app.navigator()->currentPage()); }, "the PIN page");
    co_await until(
        [&] {
            auto *pin = shown<QWidget>(app, "pinField");
            return pin && pin->hasFocus();
        },
        "the PIN field's focus");
    const QString pin = QStringLiteral("1234");
    co_await type(QApplication::focusWidget(), pin);
    co_await until([&] { return qobject_cast<WidgetTree *>(app.navigator()->currentPage()); }, "home");
    co_await QCoro::sleepFor(std::chrono::milliseconds(500));
    probe.report("sign-in against the stand-in");

    if (!options.largeOnly)
        co_await pageFlows(probe, app, container);

    const QList<LargeReplyScreen> screens = largeReplyScreens();
    const std::pair<int, qint64> sizes[] = {{10000, 16}, {100000, 50}};
    for (const auto &[count, goalGapMs] : sizes) {
        if (options.rows > 0 && options.rows != count)
            continue;
        const QByteArray reply = scheduleReply(count);
        for (const LargeReplyScreen &screen : screens) {
            // A flow that fails is told, and the others still measured.
            std::optional<std::string> failure;
            try {
                co_await largeReply(probe, standIn, app, screen, reply, count, goalGapMs);
            } catch (const std::exception &e) {
                failure = e.what();
            }
            if (failure)
                std::printf("%s, %d rows: not measured: %s (%d rows shown)\n", screen.what, count,
                            failure->c_str(), screen.rows(app));
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    // A scratch home, so nothing of a real installation is read or written.
    QTemporaryDir scratch;
    for (const char *sub : {"config", "data", "cache", "Documents", "runtime"})
        QDir().mkpath(scratch.path() + QLatin1Char('/') + QLatin1String(sub));
    QFile::setPermissions(scratch.path() + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", scratch.path().toLocal8Bit());
    for (const auto &[variable, sub] : {std::pair{"XDG_CONFIG_HOME", "config"},
                                        {"XDG_DATA_HOME", "data"},
                                        {"XDG_CACHE_HOME", "cache"},
                                        {"XDG_RUNTIME_DIR", "runtime"}})
        qputenv(variable, (scratch.path() + QLatin1Char('/') + QLatin1String(sub)).toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    ProbeApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tarnel"));
    QApplication::setApplicationName(QStringLiteral("tarnel"));
    ProviderContainer container;
    Probe probe{app, {}};
    int rc = 0;
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype large = arguments.indexOf(QStringLiteral("--large"));
    const Options options{.largeOnly = large > 0, .rows = large > 0 ? arguments.value(large + 1).toInt() : 0};
    Zone::spawn([](Probe &p, ProviderContainer &c, QString home, Options o, int &code) -> QCoro::Task<> {
        try {
            co_await runFlows(p, c, home, o);
        } catch (const std::exception &e) {
            std::fprintf(stderr, "eventloop_probe: %s\n", e.what());
            code = 1;
        }
        QCoreApplication::exit(code);
    }(probe, container, scratch.path(), options, rc));
    QApplication::exec();
    return rc;
}
