/*
 * Runs the room list page. The state of equipmentRoomMainListProvider flows through showState into
 * the row model and the frame, while the toolbar and the frame send back searches, requests for
 * further pages and taps. A tap fetches the room's record first and then shows it in the side
 * panel or on a page of its own. The chosen room is kept as a record and its row looked up by ID,
 * so the highlight can follow it when the rows change.
 */
#include "EmRoomManage.h"

#include "EmRoomDetailPanel.h"
#include "core/CCNotifiers.h"
#include "core/CCommon.h"
#include "core/navigation/Shell.h"
#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"
#include "features/EquipmentMaintenance/Presentation/Shared/PlaceDelegate.h"
#include "features/EquipmentMaintenance/Presentation/Shared/PlaceToolbar.h"
#include "features/EquipmentMaintenance/State/PlaceListModel.h"
#include "features/EquipmentMaintenance/State/RecordEditProviders.h"
#include "lib/zone/Zone.h"
#include "widgets/AppBarSubPage.h"
#include "widgets/RegistryListFrame.h"

#include <QPointer>
#include <QVBoxLayout>

EmRoomManage::EmRoomManage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("emRoomManage"));
    ProviderContainer &run = ProviderContainer::current();
    CCommon::autoHideLoadingModal(this);

    m_model = new PlaceListModel(PlaceListModel::roomColumns(), &run.read(networkImageCacheProvider), this);
    auto *placeholders = new PlaceListModel(PlaceListModel::roomColumns(), nullptr, this);
    placeholders->setRows(PlaceListModel::rowsOf(PlaceListModel::roomPlaceholders()));

    RegistryListFrame::Setup setup;
    setup.viewModeKey = viewModeKey;
    setup.model = m_model;
    setup.placeholders = placeholders;
    setup.listDelegate = new PlaceDelegate(PlaceDelegate::Kind::ListTile);
    setup.gridDelegate = new PlaceDelegate(PlaceDelegate::Kind::GridCard);
    setup.tableDelegate = new PlaceDelegate(PlaceDelegate::Kind::TableCell);
    setup.tableColumns = {{36, 0}, {0, 3}, {0, 2}, {0, 1}};
    setup.emptyIcon = QStringLiteral("meeting_room");
    setup.emptyText = QStringLiteral("No rooms found");
    setup.emptyDetailIcon = QStringLiteral("touch_app");
    setup.emptyDetailText = QStringLiteral("Select a room to view details");
    m_frame = new RegistryListFrame(setup, this);

    // Read once while the page is built, and handed to the toolbar as a plain flag.
    const bool canCreate = CCommon::getUserProfileMenuAccessByMenuCode(QStringLiteral("EQM_EM_ROOMS_MANAGE"),
                                                                       QStringLiteral("EQM"))
                               .canCreate();
    m_toolbar = new PlaceToolbar(canCreate, QStringLiteral("Add Room"), QStringLiteral("Search rooms..."),
                                 QStringLiteral("room"), m_frame);
    m_frame->setToolbar(m_toolbar);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *noLeading = new QWidget(this);
    noLeading->setFixedWidth(8);
    column->addWidget(new AppBarSubPage(QStringLiteral("Equipment Maintenance"),
                                        QStringLiteral("Manage Rooms"), noLeading, {m_frame->viewToggle()},
                                        nullptr, this));
    column->addWidget(m_frame, 1);

    connect(m_toolbar, &PlaceToolbar::searchChanged, this, [this] { _reload(); });
    connect(m_toolbar, &PlaceToolbar::addRequested, this, Zone::wrap([this] { addRoom(); }));
    // The row number is looked up in the provider's items, not in the row model, so a tap past the
    // loaded items is dropped: with 3 items, row 3 does nothing. The room is passed by value
    // because the spawned task outlives this handler and the list may be replaced meanwhile.
    connect(m_frame, &RegistryListFrame::rowTapped, this, Zone::wrap([this](int row, bool inPanel) {
                const QList<EmRoomModel> &items = m_list->state().items;
                if (row < items.size())
                    Zone::spawn(_onTap(items.at(row), inPanel));
            }));
    connect(m_frame, &RegistryListFrame::selectionCleared, this, [this] { m_selected.reset(); });
    // Only the list view pages; the grid and the table show what is loaded.
    connect(m_frame, &RegistryListFrame::nearEnd, this, [this] { Zone::spawn(m_list->loadMore(filter())); });

    // Asked before the watch, which brings the provider into being and would make the answer true
    // in every case. A list that was already there may still hold the rows of an earlier search,
    // which would not match this page's empty search box, so it is loaded again with an empty
    // filter.
    const bool outlived = run.exists(equipmentRoomMainListProvider);
    m_list = run.watch(equipmentRoomMainListProvider, this, [this] { showState(); });
    if (outlived)
        Zone::spawn(m_list->loadInitial(QStringLiteral("{}")));
    // Shows the state as it stands now; the watch callback covers the later changes.
    showState();
}

void EmRoomManage::showState()
{
    const PaginatedState<EmRoomModel> &state = m_list->state();
    // A first load empties the rows, while loading a further page keeps them and only passes the
    // flag for it.
    m_model->setRows(state.isLoading ? QList<PlaceListModel::Row>() : PlaceListModel::rowsOf(state.items),
                     state.isLoadingMore);
    m_frame->setLoadState(state.isLoading, state.error.value_or(QString()));
    // Must follow setRows, because new rows can move the chosen room: one that was row 4 may be
    // row 0 after a search. -1 stands for no selection.
    m_frame->setSelectedRow(m_selected ? m_model->rowOfId(m_selected->id) : -1);
}

QString EmRoomManage::filter() const
{
    // Built through the JSON library so that quotes and backslashes in the typed text are escaped.
    // Typing lab gives {"SearchKey":"lab"}.
    return JsonUtil::dump(Json{{"SearchKey", JsonUtil::toStd(m_toolbar->searchText())}});
}

void EmRoomManage::_reload()
{
    Zone::spawn(m_list->loadInitial(filter()));
}

QCoro::Task<> EmRoomManage::_onTap(EmRoomModel room, bool loadInPanel)
{
    // The page can be deleted while the fetch is awaited, so `this` may be used again only after
    // this pointer has been checked.
    QPointer<EmRoomManage> self(this);
    CCommon::showBusyOverlay(QStringLiteral("Loading"));
    Watch<EquipmentRoomEdit> held = ProviderContainer::current().watch(equipmentRoomEditProvider);
    const EquipmentRoomEdit::Fetched fetched = co_await held->fetchById(room.id);
    // Comes before the check of `self`, so the overlay goes away even when the page is gone.
    CCommon::dismissBusyOverlay();
    if (!self)
        co_return;
    // The error and the record are checked apart: an error is reported, but what decides whether
    // to go on is whether a record came back.
    if (!fetched.error.isEmpty())
        CCNotifiers(this).showErrorMessage(fetched.error);
    if (!fetched.record)
        co_return;
    if (loadInPanel)
        select(*fetched.record);
    else
        AppShell::show(AppPage::of<Pages::EmRoomView>({.room = *fetched.record}));
}

void EmRoomManage::select(std::optional<EmRoomModel> room)
{
    // Stored first, since both the row lookup and the new panel read it.
    m_selected = std::move(room);
    m_frame->setSelectedRow(m_selected ? m_model->rowOfId(m_selected->id) : -1);
    if (!m_selected) {
        m_frame->setDetailPanel(nullptr);
        return;
    }
    // The close callback comes back here with nullopt, which takes the branch above: the highlight
    // goes and the panel is taken out of the frame.
    m_frame->setDetailPanel(new EmRoomDetailPanel(*m_selected, true, [this] { select(std::nullopt); }));
}

void EmRoomManage::addRoom()
{
    CCommon::showBusyOverlay(QStringLiteral("Loading..."));
    // With a return page the form gets a back arrow, and a successful save leads there too.
    AppShell::show(AppPage::of<Pages::EmRoomAddnew>({.returnPage = AppPage::of<Pages::EmRoomManage>()}));
    CCommon::dismissBusyOverlay();
}

#include "moc_EmRoomManage.cpp"
