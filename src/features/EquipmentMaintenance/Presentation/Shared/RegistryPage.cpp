#include "RegistryPage.h"

#include "core/CCNotifiers.h"
#include "core/CCommon.h"
#include "core/navigation/Shell.h"
#include "core/utils/Json.h"
#include "lib/zone/Zone.h"
#include "widgets/AppBarSubPage.h"
#include "widgets/NoAccessView.h"

#include <QAbstractItemModel>
#include <QPointer>
#include <QVBoxLayout>

QString RegistryPage::searchRequest(const QString &search)
{
    return JsonUtil::dump(Json{{"SearchKey", JsonUtil::toStd(search)}});
}

RegistryPage::RegistryPage(Kind kind, QWidget *parent) : QWidget(parent), m_kind(std::move(kind))
{
    setObjectName(m_kind.objectName);
    CCommon::autoHideLoadingModal(this);

    m_kind.list.model->setParent(this);
    m_kind.list.placeholders->setParent(this);
    RegistryListFrame::Setup setup = m_kind.frame;
    setup.model = m_kind.list.model;
    setup.placeholders = m_kind.list.placeholders;
    m_frame = new RegistryListFrame(setup, this);

    const UserProfileAccessModel rights =
        CCommon::getUserProfileMenuAccessByMenuCode(m_kind.rightsMenu, QStringLiteral("EQM"));
    RegistryToolbar::Setup bar = m_kind.toolbar;
    bar.showAdd = rights.canCreate();
    m_toolbar = new RegistryToolbar(bar, m_frame);
    m_frame->setToolbar(m_toolbar);

    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    QWidget *leading = m_kind.backButton ? nullptr : AppBarSubPage::withoutBack();
    if (m_kind.needsViewRight && !rights.canView()) {
        m_frame->hide();
        m_column->addWidget(
            new AppBarSubPage(QStringLiteral("Equipment Maintenance"), m_kind.title, leading));
        m_column->addWidget(new NoAccessView(QStringLiteral("You don't have permission to view this page.")),
                            1);
        return;
    }
    m_column->addWidget(new AppBarSubPage(QStringLiteral("Equipment Maintenance"), m_kind.title, leading,
                                          {m_frame->viewToggle()}, nullptr, this));
    m_column->addWidget(m_frame, 1);

    connect(m_toolbar, &RegistryToolbar::searchChanged, this, [this] { reload(); });
    connect(m_toolbar, &RegistryToolbar::addRequested, this, Zone::wrap([this] { add(); }));
    connect(m_frame, &RegistryListFrame::rowTapped, this, Zone::wrap([this](int row, bool inPanel) {
                if (const std::optional<qint64> id = m_kind.list.idAt(row))
                    Zone::spawn(open(*id, inPanel));
            }));
    connect(m_frame, &RegistryListFrame::selectionCleared, this, [this] {
        m_selected.reset();
        m_selectedId.reset();
    });
    connect(m_frame, &RegistryListFrame::detailCloseRequested, this, [this] { select({}); });
    connect(m_frame, &RegistryListFrame::retryRequested, this, [this] { reload(); });
    // Only the list view pages; the grid and the table show what is loaded.
    if (m_kind.list.loadMore)
        connect(m_frame, &RegistryListFrame::nearEnd, this,
                [this] { Zone::spawn(m_kind.list.loadMore(m_kind.request(m_toolbar->searchText()))); });

    // A list provider that outlived an earlier page still holds that page's rows (or the loading state a
    // save left): a new page starts from the whole list.
    if (m_kind.list.watch(this, [this] { showState(); }))
        Zone::spawn(m_kind.list.loadInitial(QStringLiteral("{}")));
    showState();
}

void RegistryPage::addBelow(QWidget *bar)
{
    m_column->addWidget(bar);
}

void RegistryPage::reload()
{
    Zone::spawn(m_kind.list.loadInitial(m_kind.request(m_toolbar->searchText())));
}

void RegistryPage::showState()
{
    const LoadState state = m_kind.list.show();
    m_frame->setLoadState(state.loading, state.error);
    m_frame->setSelectedRow(m_selectedId ? m_kind.list.rowOf(*m_selectedId) : -1);
}

QCoro::Task<> RegistryPage::open(qint64 id, bool inPanel)
{
    QPointer<RegistryPage> self(this);
    // A copy: the page may go while the record is read.
    const std::function<QCoro::Task<Fetched>(qint64)> fetch = m_kind.records.fetch;
    CCommon::showBusyOverlay(m_kind.opening);
    const Fetched fetched = co_await fetch(id);
    CCommon::dismissBusyOverlay();
    if (!self)
        co_return;
    if (!fetched.error.isEmpty())
        CCNotifiers(this).showErrorMessage(fetched.error);
    if (!fetched.record.has_value())
        co_return;
    if (inPanel)
        select(fetched.record);
    else
        AppShell::show(m_kind.records.viewPage(fetched.record));
}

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

void RegistryPage::add()
{
    CCommon::showBusyOverlay(QStringLiteral("Loading..."));
    AppShell::show(m_kind.addPage);
    CCommon::dismissBusyOverlay();
}

#include "moc_RegistryPage.cpp"
