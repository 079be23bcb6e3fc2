/*
 * Runs a list page whose data source, records, filters and texts all come from the Kind it is
 * given. Typing, filter changes and retries all lead to reload(), which sends a request built from
 * the current search text; the provider's changes come back through showState(), which updates the
 * frame. A tapped row is resolved to a record id and ends in the frame's detail panel or on a page
 * of its own. The selection is held as an id and a record: the id finds the row again after a
 * reload, the record is what the panel was built from.
 */
#include "RegistryPage.h"

#include "core/CCNotifiers.h"
#include "core/CCommon.h"
#include "core/navigation/Shell.h"
#include "core/utils/Json.h"
#include "lib/zone/Zone.h"
#include "widgets/ActiveFilterChipsBar.h"
#include "widgets/AppBarSubPage.h"
#include "widgets/FilterToolbar.h"
#include "widgets/NoAccessView.h"
#include "widgets/ViewToggleBar.h"

#include <QAbstractItemDelegate>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The floating add button's distance from the page's bottom right corner.
constexpr int floatingAddMargin = 16;

} // namespace

// Builds the request as a JSON object through the library, which escapes quotes and backslashes in
// the typed text. A search for pump gives an object whose SearchKey is "pump".
QString RegistryPage::searchRequest(const QString &search)
{
    return JsonUtil::dump(Json{{"SearchKey", JsonUtil::toStd(search)}});
}

// A selected id in the Kind marks its row from the start. With a `listed` lookup it also opens the
// panel as soon as the provider lists that record.
RegistryPage::RegistryPage(Kind kind, QWidget *parent)
    : QWidget(parent), m_kind(std::move(kind)), m_selectedId(m_kind.selectedId)
{
    setObjectName(m_kind.objectName);
    CCommon::autoHideLoadingModal(this);

    // The page takes the model and the placeholders over before the rights check, so they are
    // deleted with it on the early return too.
    m_kind.list.model->setParent(this);
    m_kind.list.placeholders->setParent(this);
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    const UserProfileAccessModel rights =
        CCommon::getUserProfileMenuAccessByMenuCode(m_kind.rightsMenu, QStringLiteral("EQM"));
    QWidget *leading = m_kind.backButton ? nullptr : AppBarSubPage::withoutBack();
    if (m_kind.needsViewRight && !rights.canView()) {
        // Nothing is asked of the server; the delegates the frame would have taken go with the page.
        for (QAbstractItemDelegate *delegate :
             {m_kind.frame.listDelegate, m_kind.frame.gridDelegate, m_kind.frame.tableDelegate})
            delegate->setParent(this);
        m_column->addWidget(new AppBarSubPage(QStringLiteral("Equipment Maintenance"), m_kind.title, leading,
                                              {}, nullptr, this));
        m_column->addWidget(
            new NoAccessView(QStringLiteral("You don't have permission to view this page."), this), 1);
        return;
    }

    RegistryListFrame::Setup setup = m_kind.frame;
    setup.model = m_kind.list.model;
    setup.placeholders = m_kind.list.placeholders;
    m_frame = new RegistryListFrame(setup, this);

    if (m_kind.sheetFilters) {
        m_frame->setToolbar(sheetFilterBars());
        if (rights.canCreate()) {
            m_floatingAdd = RegistryToolbar::addButton(m_kind.toolbar.name, m_kind.toolbar.addText, this);
            connect(m_floatingAdd, &QPushButton::clicked, this, Zone::wrap([this](bool) { add(); }));
            // Leaves the button's height plus 16 above and 16 below it free, so that the end of
            // the list isn't hidden behind the floating button.
            m_frame->keepBottomClear(m_floatingAdd->sizeHint().height() + 2 * floatingAddMargin);
        }
    } else {
        RegistryToolbar::Setup bar = m_kind.toolbar;
        // The add button depends on the user's rights, so whatever the Kind says about showAdd is
        // overwritten in this copy.
        bar.showAdd = rights.canCreate();
        m_toolbar = new RegistryToolbar(bar, m_frame);
        m_frame->setToolbar(m_toolbar);
        connect(m_toolbar, &RegistryToolbar::searchChanged, this, [this] { reload(); });
        connect(m_toolbar, &RegistryToolbar::addRequested, this, Zone::wrap([this] { add(); }));
    }

    // Built after the frame because the app bar takes the frame's view toggle, but still added to
    // the column above it. With a toggle strip the bar gets no toggle.
    m_column->addWidget(new AppBarSubPage(
        QStringLiteral("Equipment Maintenance"), m_kind.title, leading,
        m_kind.toggleStrip ? QList<QWidget *>() : QList<QWidget *>{m_frame->viewToggle()}, nullptr, this));
    m_column->addWidget(m_frame, 1);

    // A row without an id is ignored.
    connect(m_frame, &RegistryListFrame::rowTapped, this, Zone::wrap([this](int row, bool inPanel) {
                if (const std::optional<qint64> id = m_kind.list.idAt(row))
                    tapped(*id, inPanel);
            }));
    // Drops the page's own memory of the selection, so the next showState() doesn't mark the old
    // row again. The frame isn't touched here.
    connect(m_frame, &RegistryListFrame::selectionCleared, this, [this] {
        m_selected.reset();
        m_selectedId.reset();
    });
    connect(m_frame, &RegistryListFrame::detailCloseRequested, this, [this] { select({}); });
    connect(m_frame, &RegistryListFrame::retryRequested, this, [this] { reload(); });
    // Every view pages: what the list reaches, the grid and the table reach too.
    if (m_kind.list.loadMore)
        connect(m_frame, &RegistryListFrame::nearEnd, this,
                [this] { Zone::spawn(m_kind.list.loadMore(m_kind.request(searchText()))); });
    // The button is in no layout and overlaps the frame, so it has to be on top of its siblings to
    // be seen and clicked.
    if (m_floatingAdd)
        m_floatingAdd->raise();

    // Every page of the list is asked for with the page's own request from the first on: a server may
    // answer a request without a sort in any order, and pages of two orders repeat rows and miss others.
    // This also replaces what a provider that outlived an earlier page still holds.
    m_kind.list.watch(this, [this] { showState(); });
    // The watch is in place before the load starts. showState() then shows what the provider holds
    // at once instead of waiting for its next change.
    reload();
    showState();
}

QWidget *RegistryPage::sheetFilterBars()
{
    const SheetFilters &filters = *m_kind.sheetFilters;
    auto *bars = new QWidget(m_frame);
    auto *column = new QVBoxLayout(bars);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The three callbacks are, in order, a changed search text, the wish to edit the filters and
    // the wish to clear them. The last two end in filtersChanged(), as chips and count have to
    // follow.
    m_filterBar = new FilterToolbar(
        filters.searchHint, [this](const QString &) { reload(); }, [this] { Zone::spawn(editFilters()); },
        [this] {
            m_kind.sheetFilters->clearAll();
            filtersChanged();
        },
        bars);
    column->addWidget(m_filterBar);
    m_chips = new ActiveFilterChipsBar(bars);
    column->addWidget(m_chips);
    if (m_kind.toggleStrip) {
        m_strip = new ViewToggleBar(m_kind.objectName, bars);
        // The strip starts in the frame's mode, and the two connections below carry later changes
        // both ways.
        m_strip->setMode(m_frame->viewMode());
        column->addWidget(m_strip);
        connect(m_strip, &ViewToggleBar::modeChosen, m_frame, &RegistryListFrame::setViewMode);
        connect(m_frame, &RegistryListFrame::viewModeChanged, m_strip, &ViewToggleBar::setMode);
    }
    return bars;
}

// Rebuilds the chips from the filters as they are now, so chips, count and request agree. It has
// to run after every filter change; removing a chip's filter leads back here for that reason.
void RegistryPage::filtersChanged()
{
    QList<QWidget *> chips;
    for (const SheetFilters::Chip &chip : m_kind.sheetFilters->chips())
        chips << new ActiveFilterChip(chip.label, [this, remove = chip.remove] {
            remove();
            filtersChanged();
        });
    m_chips->setChips(chips);
    m_filterBar->setActiveFilterCount(int(chips.size()));
    reload();
}

QCoro::Task<> RegistryPage::editFilters()
{
    QPointer<RegistryPage> self(this);
    // A copy: the page may go while the sheet is open.
    const std::function<QCoro::Task<bool>(QWidget *)> edit = m_kind.sheetFilters->edit;
    const bool applied = co_await edit(this);
    // A sheet closed without applying leaves the chips and the list alone, and so does one that
    // outlived the page.
    if (self && applied)
        filtersChanged();
}

QString RegistryPage::searchText() const
{
    // The constructor builds either the toolbar or the filter bar, so without the first the text
    // is in the second.
    return m_toolbar ? m_toolbar->searchText() : m_filterBar->searchField()->text();
}

void RegistryPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_strip)
        m_strip->setVisible(width() >= m_kind.frame.narrowBelow);
    if (m_floatingAdd) {
        const QSize size = m_floatingAdd->sizeHint();
        // The button is placed by hand from the bottom right corner: on a page of 800 by 600, a
        // button of 140 by 44 goes to x = 644 and y = 540.
        m_floatingAdd->setGeometry(width() - size.width() - floatingAddMargin,
                                   height() - size.height() - floatingAddMargin, size.width(), size.height());
    }
}

void RegistryPage::addBelow(QWidget *bar)
{
    m_column->addWidget(bar);
}

void RegistryPage::reload()
{
    Zone::spawn(m_kind.list.loadInitial(m_kind.request(searchText())));
}

// Runs on every change of the provider. The selected row is looked up by id each time, since a
// reload can move the record; -1 marks no row when nothing is selected.
void RegistryPage::showState()
{
    const LoadState state = m_kind.list.show();
    m_frame->setLoadState(state.loading, state.error);
    if (m_kind.records.listed)
        showListed();
    m_frame->setSelectedRow(m_selectedId ? m_kind.list.rowOf(*m_selectedId) : -1);
}

void RegistryPage::tapped(qint64 id, bool inPanel)
{
    // Without a `listed` lookup the full record has to be fetched first; with one it is taken from
    // what the provider holds, without a request.
    if (!m_kind.records.listed) {
        Zone::spawn(open(id, inPanel));
        return;
    }
    // Setting the id alone is enough: showListed() sees that the panel's record has another id and
    // builds the new panel.
    if (inPanel) {
        m_selectedId = id;
        showListed();
        return;
    }
    // A record that is no longer listed opens nothing.
    if (const std::optional<std::any> record = m_kind.records.listed(id))
        AppShell::show(m_kind.records.viewPage(*record));
}

QCoro::Task<> RegistryPage::open(qint64 id, bool inPanel)
{
    QPointer<RegistryPage> self(this);
    // A copy: the page may go while the record is read.
    const std::function<QCoro::Task<Fetched>(qint64)> fetch = m_kind.records.fetch;
    CCommon::showBusyOverlay(m_kind.opening);
    const Fetched fetched = co_await fetch(id);
    // Dismissed before the check on `self`, or the overlay would stay up when the page went away
    // during the fetch.
    CCommon::dismissBusyOverlay();
    if (!self)
        co_return;
    // The error and the record are handled independently: a reply with both shows the message and
    // still opens the record.
    if (!fetched.error.isEmpty())
        CCNotifiers(this).showErrorMessage(fetched.error);
    if (!fetched.record.has_value())
        co_return;
    if (inPanel)
        select(fetched.record);
    else
        AppShell::show(m_kind.records.viewPage(fetched.record));
}

// The one place that changes record, id, marked row and panel together. An empty `record` clears
// all four, which is how the panel's close callback and the frame's close request use it.
void RegistryPage::select(std::any record)
{
    m_selected = std::move(record);
    m_selectedId = m_selected.has_value() ? std::optional(m_kind.records.idOf(m_selected)) : std::nullopt;
    m_frame->setSelectedRow(m_selectedId ? m_kind.list.rowOf(*m_selectedId) : -1);
    if (!m_selectedId) {
        m_frame->setDetailPanel(nullptr);
        return;
    }
    m_frame->setDetailPanel(m_kind.records.panel(m_selected, [this] { select({}); }));
}

void RegistryPage::showListed()
{
    const std::optional<std::any> record = m_selectedId ? m_kind.records.listed(*m_selectedId) : std::nullopt;
    // With record 7 in the panel and 7 still selected, a reload changes nothing here. After a tap
    // on 9 the ids differ, and select() replaces the panel.
    if (record) {
        // The panel is the record's: another record builds a fresh one, the same keeps it.
        if (!m_selected.has_value() || m_kind.records.idOf(m_selected) != *m_selectedId)
            select(*record);
        return;
    }
    // The selected record is no longer listed: the panel goes but m_selectedId stays, so the panel
    // is built again if a later load brings the record back.
    if (m_selected.has_value()) {
        m_selected.reset();
        m_frame->setDetailPanel(nullptr);
    }
}

void RegistryPage::add()
{
    CCommon::showBusyOverlay(QStringLiteral("Loading..."));
    // Nothing after this call uses a member, so it doesn't matter here whether the shell keeps
    // this page.
    AppShell::show(m_kind.addPage);
    CCommon::dismissBusyOverlay();
}

#include "moc_RegistryPage.cpp"
