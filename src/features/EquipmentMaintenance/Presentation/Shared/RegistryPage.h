#pragma once

#include "RegistryToolbar.h"
#include "core/navigation/AppPage.h"
#include "lib/state/ProviderContainer.h"
#include "widgets/RegistryListFrame.h"

#include <QCoroTask>
#include <QWidget>

#include <any>
#include <functional>
#include <optional>

class ActiveFilterChipsBar;
class FilterToolbar;
class QPushButton;
class QVBoxLayout;
class ViewToggleBar;

// The page of every registry (equipment, locations, rooms, ...): the app bar with the view toggle, the
// toolbar (add button with the create right, search, the kind's filters), the list frame with its modes,
// paging, empty and failed states, the chosen record's panel beside the list in the wide list layout or
// its full page elsewhere. A kind is a `Kind`: its texts, its list provider and model, its delegates and
// columns, the request of its search, how a record is read afresh and shown, the pages it opens. Every
// new page loads its list with its own request (search, filters, sort) and starts from the kind's
// selection (none unless it names one).
//
// A kind may instead keep its filters in a sheet (`SheetFilters`): then the search with "Filters" and
// "Clear all filters" stands above the chips of the active filters, the add button floats at the bottom
// right, and a kind with a `toggleStrip` shows its modes in a strip below them on wide bodies only.
class RegistryPage : public QWidget {
    Q_OBJECT
public:
    struct LoadState {
        bool loading = false;
        QString error;
    };
    // The kind's list provider as the page uses it. `listOf` makes one from a paged list notifier.
    struct List {
        QAbstractItemModel *model = nullptr; // the page takes it and the placeholders over
        QAbstractItemModel *placeholders = nullptr;
        // Watches the provider for the page.
        std::function<void(QWidget *page, std::function<void()> changed)> watch;
        std::function<QCoro::Task<>(QString request)> loadInitial;
        std::function<QCoro::Task<>(QString request)> loadMore; // none for a list of one page
        // Puts the state's rows into the model.
        std::function<LoadState()> show;
        std::function<std::optional<qint64>(int row)> idAt;
        std::function<int(qint64 id)> rowOf;
    };
    struct Fetched {
        Fetched() = default; // not an aggregate: it is built in statements that await
        std::any record;     // none: nothing opens
        QString error;       // shown when set
    };
    // A record of the kind, read afresh when its row is tapped; `recordsOf` makes them typed.
    struct Records {
        std::function<QCoro::Task<Fetched>(qint64 id)> fetch;
        std::function<qint64(const std::any &)> idOf;
        std::function<QWidget *(const std::any &, std::function<void()> onClose)> panel;
        std::function<AppPage(const std::any &)> viewPage;
        // Set: a record is its loaded row, opened without a read, and the panel shows the selected id's
        // row while it is loaded (the empty pane while it is not).
        std::function<std::optional<std::any>(qint64 id)> listed;
    };
    // The filters a kind edits in its sheet; the page keeps the search.
    struct SheetFilters {
        struct Chip {
            QString label;
            std::function<void()> remove;
        };
        QString searchHint;
        // One chip per active filter, in order; the "Filters" badge counts them.
        std::function<QList<Chip>()> chips;
        std::function<void()> clearAll;
        // Opens the sheet over `context`; true when its choice was applied.
        std::function<QCoro::Task<bool>(QWidget *context)> edit;
    };
    struct Kind {
        QString objectName;
        QString title;
        bool backButton = true; // false: no back button in the app bar, even above another page
        QString rightsMenu;     // its create right shows the add button
        // Without the view right of `rightsMenu` the page is its app bar over NoAccessView and loads nothing.
        bool needsViewRight = false;
        RegistryToolbar::Setup toolbar;
        AppPage addPage;
        RegistryListFrame::Setup frame; // the page fills in the models
        List list;
        Records records;
        // The list request of the search text (and the kind's filters).
        std::function<QString(const QString &search)> request = searchRequest;
        QString opening = QStringLiteral("Loading"); // the busy overlay while a tapped record is read
        std::optional<SheetFilters> sheetFilters; // none: the registry toolbar
        bool toggleStrip = false;                 // the modes in a strip, not in the app bar
        std::optional<qint64> selectedId;         // with `listed` records: selected from the start
    };

    static QString searchRequest(const QString &search);

    template <typename Notifier>
    static List listOf(const Provider<Notifier> &provider, QAbstractItemModel *model,
                       QAbstractItemModel *placeholders, std::function<void(const Notifier &)> showRows,
                       std::function<int(qint64 id)> rowOf);
    template <typename Record> struct RecordHooks {
        std::function<QCoro::Task<std::optional<Record>>(qint64 id, QString *error)> fetch;
        std::function<QWidget *(const Record &, std::function<void()> onClose)> panel;
        std::function<AppPage(const Record &)> viewPage;
        std::function<std::optional<Record>(qint64 id)> listed;
    };
    template <typename Record> static Records recordsOf(RecordHooks<Record> hooks);

    explicit RegistryPage(Kind kind, QWidget *parent = nullptr);

    // None without the view right.
    RegistryListFrame *frame() const { return m_frame; }
    QAbstractItemModel *listModel() const { return m_kind.list.model; }
    // None for a kind with sheet filters.
    RegistryToolbar *toolbar() const { return m_toolbar; }
    // Adds a bar below the list (the kind's bottom navigation).
    void addBelow(QWidget *bar);
    // Loads the first page of the search (and filters) afresh.
    void reload();

protected:
    void resizeEvent(QResizeEvent *event) override;

    template <typename Record> std::optional<Record> selectedAs() const
    {
        const Record *record = std::any_cast<Record>(&m_selected);
        return record ? std::optional<Record>(*record) : std::nullopt;
    }

private:
    QWidget *sheetFilterBars();
    void filtersChanged();
    QCoro::Task<> editFilters();
    QString searchText() const;
    void showState();
    void tapped(qint64 id, bool inPanel);
    QCoro::Task<> open(qint64 id, bool inPanel);
    void select(std::any record);
    void showListed();
    void add();

    Kind m_kind;
    std::any m_selected;
    std::optional<qint64> m_selectedId;
    RegistryListFrame *m_frame = nullptr;
    RegistryToolbar *m_toolbar = nullptr;
    FilterToolbar *m_filterBar = nullptr;
    ActiveFilterChipsBar *m_chips = nullptr;
    ViewToggleBar *m_strip = nullptr;
    QPushButton *m_floatingAdd = nullptr;
    QVBoxLayout *m_column;
};

template <typename Notifier>
RegistryPage::List RegistryPage::listOf(const Provider<Notifier> &provider, QAbstractItemModel *model,
                                        QAbstractItemModel *placeholders,
                                        std::function<void(const Notifier &)> showRows,
                                        std::function<int(qint64 id)> rowOf)
{
    auto held = std::make_shared<Watch<Notifier>>();
    List list{.model = model, .placeholders = placeholders, .rowOf = std::move(rowOf)};
    list.watch = [held, &provider](QWidget *page, std::function<void()> changed) {
        *held = ProviderContainer::current().watch(provider, page, std::move(changed));
    };
    list.loadInitial = [held](QString request) { return (*held)->loadInitial(std::move(request)); };
    if constexpr (requires(Notifier & n) { n.loadMore(QString()); })
        list.loadMore = [held](QString request) { return (*held)->loadMore(std::move(request)); };
    list.show = [held, showRows = std::move(showRows)] {
        const Notifier &notifier = **held;
        showRows(notifier);
        return LoadState{notifier.state().isLoading, notifier.state().error.value_or(QString())};
    };
    list.idAt = [held](int row) -> std::optional<qint64> {
        const auto &items = (*held)->state().items;
        if (row < 0 || row >= items.size())
            return std::nullopt;
        return items.at(row).id;
    };
    return list;
}

namespace RegistryPageDetail {

// A coroutine of its own, so nothing of the caller's lambda is touched after it resumes.
template <typename Record>
QCoro::Task<RegistryPage::Fetched>
fetchAny(std::function<QCoro::Task<std::optional<Record>>(qint64, QString *)> fetch, qint64 id)
{
    QString error;
    const std::optional<Record> record = co_await fetch(id, &error);
    RegistryPage::Fetched fetched;
    fetched.error = error;
    if (record)
        fetched.record = *record;
    co_return fetched;
}

} // namespace RegistryPageDetail

template <typename Record> RegistryPage::Records RegistryPage::recordsOf(RecordHooks<Record> hooks)
{
    Records records;
    records.fetch = [fetch = std::move(hooks.fetch)](qint64 id) {
        return RegistryPageDetail::fetchAny<Record>(fetch, id);
    };
    records.idOf = [](const std::any &record) { return std::any_cast<const Record &>(record).id; };
    records.panel = [panel = std::move(hooks.panel)](const std::any &record, std::function<void()> onClose) {
        return panel(std::any_cast<const Record &>(record), std::move(onClose));
    };
    records.viewPage = [viewPage = std::move(hooks.viewPage)](const std::any &record) {
        return viewPage(std::any_cast<const Record &>(record));
    };
    if (hooks.listed)
        records.listed = [listed = std::move(hooks.listed)](qint64 id) -> std::optional<std::any> {
            std::optional<Record> record = listed(id);
            return record ? std::optional<std::any>(std::move(*record)) : std::nullopt;
        };
    return records;
}
