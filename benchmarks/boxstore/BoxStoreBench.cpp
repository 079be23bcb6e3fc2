// Box store costs: opening a box of 10,000 entries (set beside a plain read of the same file with its
// checksums: opening should cost at most twice that), 10,000 single puts, and one compaction.
#include "data/AppBoxes.h"
#include "data/StoredUserMenuAccessAdapter.h"
#include "lib/boxstore/BoxStore.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

// The benchmark names and the 11,501 frames quoted for compaction spell this number out, so they
// have to change with it.
constexpr int entryCount = 10000;
const QString boxName = QStringLiteral("bench");

// Blocks on a coroutine by turning the event loop until it has a result or an exception. The
// exception is stored inside the wrapper and rethrown here, so a failed task reaches the caller
// like an ordinary throw. A QCoreApplication must already exist.
template <typename T> T run(QCoro::Task<T> task)
{
    std::optional<T> result;
    std::exception_ptr error;
    // The lambda stays a named local because its coroutine reaches `result`, `error` and `task`
    // through the closure, which must outlive it.
    auto wrapper = [&]() -> QCoro::Task<> {
        try {
            result.emplace(co_await task);
        } catch (...) {
            error = std::current_exception();
        }
    };
    auto done = wrapper();
    while (!result && !error)
        QCoreApplication::processEvents();
    if (error)
        std::rethrow_exception(error);
    return std::move(*result);
}

// A task without a value gives the other overload nothing to wait for, so it is wrapped in one
// that returns true.
void run(QCoro::Task<> task)
{
    // The task travels as a parameter, not a capture, so the coroutine's own frame keeps it alive.
    auto wrap = [](QCoro::Task<> t) -> QCoro::Task<bool> {
        co_await t;
        co_return true;
    };
    run(wrap(std::move(task)));
}

std::unique_ptr<BoxStore> makeStore(const QString &dir)
{
    auto store = std::make_unique<BoxStore>(dir);
    AppBoxes::registerAdapters(*store);
    return store;
}

// Rows differ only in the menu name (7 gives MENU_7), so writing row(i) again under its key leaves
// the box's contents the same.
QVariant row(int i)
{
    return QVariant::fromValue(StoredUserMenuAccess{
        QStringLiteral("P_STAFF"), QStringLiteral("MENU_%1").arg(i), QStringLiteral("EQM"), true,
        QVariant::fromValue(qint64(1)), false, QVariant::fromValue(qint64(0)), true, false, false});
}

// A box file of 10,000 menu-rights rows, written once per process.
const QString &preparedDir()
{
    // Static, so the directory lasts until the process exits and every benchmark can read from it.
    static QTemporaryDir dir;
    static bool ready = false;
    if (!ready) {
        auto store = makeStore(dir.path());
        Box *box = run(store->openBox(boxName));
        QVariantList rows;
        for (int i = 0; i < entryCount; ++i)
            rows.append(row(i));
        run(box->addAll(rows));
        // Set only after the rows are written: if a step above throws, the next call tries again.
        ready = true;
    }
    static const QString path = dir.path();
    return path;
}

// What opening cannot avoid: reading the file and checking every frame's checksum.
qint64 plainReadWithChecksums(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the box file");
    const QByteArray bytes = file.readAll();
    qint64 frames = 0;
    for (qint64 at = 0; at + 4 <= bytes.size(); ++frames) {
        // The length counts the whole frame, these four bytes included. A frame of 100 bytes has
        // its first 96 checksummed, and the next one starts 100 bytes further on.
        const quint32 length = qFromLittleEndian<quint32>(bytes.constData() + at);
        const auto *data = reinterpret_cast<const Bytef *>(bytes.constData() + at);
        benchmark::DoNotOptimize(crc32(0L, data, length - 4));
        at += length;
    }
    return frames;
}

// Sorts its own copy and needs at least one sample. With an even count it takes the upper middle:
// of 1, 3, 5 and 9 it picks 5.
double medianMs(std::vector<qint64> ns)
{
    std::sort(ns.begin(), ns.end());
    return ns[ns.size() / 2] / 1e6;
}

// Reports the median opening and, measured as many times, the median plain read with checksums of the same
// file, and their ratio (the goal: at most 1.5).
void BM_OpenBox10k(benchmark::State &state)
{
    // Called before the timed loop, so writing the file does not count as opening it.
    const QString dir = preparedDir();
    std::vector<qint64> openNs;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        // A new store for each pass, its adapter registration included in the measured time.
        auto store = makeStore(dir);
        Box *box = run(store->openBox(boxName));
        benchmark::DoNotOptimize(box->length());
        openNs.push_back(t.nsecsElapsed());
        // The sample is already taken; pausing keeps the store's destruction out of the library's
        // own timing too.
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
    const QString path = BoxFiles::dataPath(dir, boxName);
    std::vector<qint64> plainNs;
    for (size_t i = 0; i < openNs.size(); ++i) {
        QElapsedTimer t;
        t.start();
        benchmark::DoNotOptimize(plainReadWithChecksums(path));
        plainNs.push_back(t.nsecsElapsed());
    }
    const double openMs = medianMs(openNs);
    const double plainMs = medianMs(plainNs);
    state.counters["open_ms"] = openMs;
    state.counters["plain_read_ms"] = plainMs;
    state.counters["ratio"] = openMs / plainMs;
    state.SetLabel(openMs / plainMs <= 1.5 ? "goal (at most 1.5x): met" : "goal (at most 1.5x): MISSED");
    state.counters["file_kb"] = QFileInfo(path).size() / 1024.0;
}
BENCHMARK(BM_OpenBox10k)->Unit(benchmark::kMillisecond);

void BM_PlainReadWithChecksums10k(benchmark::State &state)
{
    const QString path = BoxFiles::dataPath(preparedDir(), boxName);
    for (auto _ : state)
        benchmark::DoNotOptimize(plainReadWithChecksums(path));
}
BENCHMARK(BM_PlainReadWithChecksums10k)->Unit(benchmark::kMillisecond);

void BM_10kSinglePuts(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        auto store = makeStore(dir.path());
        Box *box = run(store->openBox(boxName));
        state.ResumeTiming();
        // Each put is waited for before the next begins, and the keys are all different, so no
        // entry is overwritten.
        for (int i = 0; i < entryCount; ++i)
            run(box->put(QStringLiteral("key%1").arg(i), QStringLiteral("value %1").arg(i)));
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * entryCount);
}
BENCHMARK(BM_10kSinglePuts)->Unit(benchmark::kMillisecond);

// One put that crosses the threshold and compacts 10,000 live frames out of 11,501.
void BM_Compaction10k(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        QFile::copy(BoxFiles::dataPath(preparedDir(), boxName), BoxFiles::dataPath(dir.path(), boxName));
        auto store = makeStore(dir.path());
        Box *box = run(store->openBox(boxName));
        QList<std::pair<BoxKey, QVariant>> rewrites;
        // Multiplied before dividing: 10,000 * 15 / 100 is 1,500. The rewrites leave 1,500 dead
        // frames among 11,500, which must not yet trigger compaction.
        for (int i = 0; i < entryCount * 15 / 100; ++i)
            rewrites.append({i, row(i)});
        run(box->putAll(rewrites));
        if (box->deletedEntries() != entryCount * 15 / 100)
            state.SkipWithError("compaction came too early");
        state.ResumeTiming();
        // Overwriting key 0 once more makes 1,501 dead of 11,501. A dead count of zero afterwards
        // shows that compaction ran inside the timed stretch.
        run(box->put(0, row(0)));
        state.PauseTiming();
        if (box->deletedEntries() != 0)
            state.SkipWithError("no compaction");
        store.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Compaction10k)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Must exist before the benchmarks start, since run() turns its event loop.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
