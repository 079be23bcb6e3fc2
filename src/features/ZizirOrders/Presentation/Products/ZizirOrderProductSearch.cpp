/*
 * Builds the product search page and keeps it in step with two watched providers: the order
 * session, which holds the keyword and the chosen areas, and the product search, which holds the
 * results. Input is written to the session first and then a new search is started, whose outcome
 * comes back through showResults. The view swaps between a placeholder model while loading and the
 * real one afterwards. Its current index only knows rows, so the card within a row is kept apart
 * in m_currentColumn, which mouse, arrow keys and openProduct share.
 */
#include "ZizirOrderProductSearch.h"

#include "ProductCardDelegate.h"
#include "core/CCNotifiers.h"
#include "core/CCommon.h"
#include "core/imagehelper/NetworkImageCache.h"
#include "core/navigation/Shell.h"
#include "core/theme/ThemeNotifier.h"
#include "core/utils/ScreenSize.h"
#include "features/ZizirOrders/Model/CartAvailability.h"
#include "features/ZizirOrders/Presentation/Shared/CartIconAction.h"
#include "features/ZizirOrders/State/ProductPageTimings.h"
#include "features/ZizirOrders/State/ProductSearchListModel.h"
#include "lib/ui/SkeletonDelegate.h"
#include "lib/zone/Zone.h"
#include "widgets/AppBarSubPage.h"
#include "widgets/BrandLook.h"
#include "widgets/ListOpening.h"

#include <QAction>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString CartMessage = QStringLiteral("✅ Product added to cart successfully!");
constexpr int fadeMs = 300;

struct InventorySegment {
    const char *text;
    const char *value;
};
constexpr InventorySegment inventorySegments[] = {
    {"Dry Storage", "4"}, {"Frozen Products", "3"}, {"Cooler Products", "2"}, {"Fresh Meat", "1"}};

QWidget *cartBanner()
{
    auto *banner = new QWidget;
    banner->setObjectName(QStringLiteral("addedToCartBanner"));
    banner->setAttribute(Qt::WA_StyledBackground);
    followTheme(banner, [banner](const AppTheme &theme) {
        banner->setStyleSheet(QStringLiteral("#addedToCartBanner { background: %1; border: 1px solid %2;"
                                             " border-radius: 8px; }")
                                  .arg(AppThemeBuilder::css(theme.success.container),
                                       AppThemeBuilder::css(theme.success.color)));
    });
    auto *row = new QHBoxLayout(banner);
    row->setContentsMargins(12, 10, 12, 10);
    auto *text = new QLabel(CartMessage);
    text->setFont(BrandLook::textFont(14, QFont::Bold));
    BrandLook::setInk(text, [](const AppTheme &theme) { return theme.success.onContainer; });
    text->setObjectName(QStringLiteral("addedToCartText"));
    row->addWidget(text);
    auto *opacity = new QGraphicsOpacityEffect(banner);
    opacity->setOpacity(0);
    banner->setGraphicsEffect(opacity);
    banner->hide();
    return banner;
}

// Runs the opacity to 1 or 0 over 300 ms. No start value is set, so a fade begins from wherever
// the effect stands. The widget must carry a QGraphicsOpacityEffect, as cartBanner gives it,
// because the cast is unchecked. Fading in shows the widget at once; fading out hides it only at
// the end, so it keeps its place in the layout until then.
void fade(QWidget *widget, bool in)
{
    auto *effect = static_cast<QGraphicsOpacityEffect *>(widget->graphicsEffect());
    auto *animation = new QPropertyAnimation(effect, "opacity", widget);
    animation->setDuration(fadeMs);
    animation->setEndValue(in ? 1.0 : 0.0);
    if (in)
        widget->show();
    else
        QObject::connect(animation, &QPropertyAnimation::finished, widget, &QWidget::hide);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace

ZizirOrderProductSearch::ZizirOrderProductSearch(const Pages::ZizirOrderProductSearch &page, QWidget *parent)
    : QWidget(parent), m_page(page)
{
    setObjectName(QStringLiteral("zizirOrderProductSearch"));
    ProviderContainer &run = ProviderContainer::current();
    CCommon::autoHideLoadingModal(this);

    // Without a page to return to there is no back arrow, not even the bar's own.
    QWidget *leading = nullptr;
    if (!m_page.returnPage) {
        leading = AppBarSubPage::withoutBack();
    } else {
        leading =
            AppBarSubPage::backButton(QStringLiteral("productSearchBack"),
                                      [returnPage = *m_page.returnPage] { AppShell::show(returnPage); });
    }
    m_cart = new CartIconAction(QStringLiteral("0"),
                                [] { AppShell::show(AppPage::of<Pages::ZizirOrderAddNew>()); });

    m_banner = cartBanner();

    m_field = new QLineEdit;
    m_field->setObjectName(QStringLiteral("productSearchField"));
    m_field->setPlaceholderText(QStringLiteral("Search..."));
    m_field->setFixedHeight(BrandLook::fieldHeight(m_field, 1));
    BrandLook::setIcon(m_field->addAction(QIcon(), QLineEdit::LeadingPosition), QStringLiteral("search"),
                       BrandLook::ink(&AppColorScheme::onSurfaceVariant));
    QAction *clear = m_field->addAction(QIcon(), QLineEdit::TrailingPosition);
    BrandLook::setIcon(clear, QStringLiteral("clear"), BrandLook::ink(&AppColorScheme::onSurfaceVariant));
    clear->setVisible(false);
    clear->setToolTip(QStringLiteral("Clear"));
    // QLineEdit makes its own tool button for an action and has no accessor for it, so the button
    // is found by its default action.
    for (auto *button : m_field->findChildren<QToolButton *>())
        if (button->defaultAction() == clear)
            button->setObjectName(QStringLiteral("productSearchClear"));
    connect(clear, &QAction::triggered, this, [this] { clearSearch(); });
    connect(m_field, &QLineEdit::textChanged, clear,
            [clear](const QString &text) { clear->setVisible(!text.isEmpty()); });

    m_searchWait.setSingleShot(true);
    m_searchWait.setInterval(run.read(productPageTimingsProvider).searchWait);
    // textEdited comes from typing but not from setText, so filling in the saved keyword in
    // showSession starts no search. Each keystroke restarts the wait.
    connect(m_field, &QLineEdit::textEdited, &m_searchWait, qOverload<>(&QTimer::start));
    connect(&m_searchWait, &QTimer::timeout, this, [this] { applySearchText(); });

    m_filter = new QWidget;
    m_filter->setObjectName(QStringLiteral("inventoryFilter"));
    auto *filterRow = new QHBoxLayout(m_filter);
    filterRow->setContentsMargins(0, 0, 0, 0);
    filterRow->setSpacing(0);
    for (const InventorySegment &segment : inventorySegments) {
        auto *button = new QPushButton(QString::fromUtf8(segment.text));
        button->setObjectName(QStringLiteral("inventoryFilter") + QString::fromLatin1(segment.value));
        button->setProperty("role", "chip");
        button->setProperty("inventory", QString::fromLatin1(segment.value));
        button->setCheckable(true);
        connect(button, &QPushButton::clicked, this, [this, button] { filterChanged(button); });
        filterRow->addWidget(button, 1);
        m_segments << button;
    }
    m_filter->hide();

    m_model = new ProductSearchListModel(&run.read(networkImageCacheProvider), this);
    // Filled once here; afterwards this model only gets a new column count. showResults puts it in
    // the view while a search loads.
    m_placeholders = new ProductSearchListModel(nullptr, this);
    m_placeholders->setItems(ProductSearchListModel::placeholderProducts(), false);

    m_view = new QListView;
    m_view->setObjectName(QStringLiteral("productSearchResults"));
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_view->setSelectionMode(QAbstractItemView::NoSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setResizeMode(QListView::Adjust);
    m_view->setModel(m_model);
    m_skeleton = new SkeletonDelegate(new ProductCardDelegate(m_view, this), this);
    m_skeleton->attach(m_view);
    m_view->setItemDelegate(m_skeleton);
    // Mouse releases and the resize that sets the columns arrive at the viewport, key presses at
    // the view itself, so the filter is installed on both.
    m_view->viewport()->installEventFilter(this);
    ListOpening::follow(m_view, [this](const QModelIndex &index) { openProduct(index); },
                        {.currentArea = [this](const QModelIndex &index) {
                            // A heading row gives -1, and the whole row is then the current area.
                            const int column = currentColumnIn(index.row());
                            return column < 0 ? m_view->visualRect(index)
                                              : ProductCardDelegate::cardRect(m_view->visualRect(index),
                                                                              m_model->columns(), column);
                        }});
    m_view->installEventFilter(this);
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &ZizirOrderProductSearch::askNextPageNearEnd);

    m_noResults = BrandLook::label(QStringLiteral("No Results Found"), BrandLook::textFont(16),
                                   &AppColorScheme::onSurfaceVariant);
    m_noResults->setObjectName(QStringLiteral("productSearchNoResults"));
    m_noResults->setAlignment(Qt::AlignCenter);
    m_noResults->hide();

    auto *top = new QWidget;
    auto *topColumn = new QVBoxLayout(top);
    topColumn->setContentsMargins(12, 8, 12, 4);
    topColumn->setSpacing(8);
    topColumn->addWidget(m_banner);
    topColumn->addWidget(m_field);
    topColumn->addWidget(m_filter);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new AppBarSubPage(QStringLiteral("Plant Orders"), QStringLiteral("Search Products"),
                                        leading, {m_cart}));
    layout->addWidget(top);
    // The list and the label have the same stretch and showResults shows one of them at a time, so
    // whichever is visible fills the page.
    layout->addWidget(m_view, 1);
    layout->addWidget(m_noResults, 1);

    m_session = run.watch(bhgOrderSessionProvider, this, [this] { showSession(); });
    m_search = run.watch(bhgOrderProductsSearchProvider, this, [this] { showResults(); });
    // Shows the state that is already there. Both watches must be set by now, since these
    // functions read them.
    showSession();
    showResults();

    if (m_page.showAddedToCart)
        QTimer::singleShot(run.read(productPageTimingsProvider).cartMessageDelay, this,
                           [this] { _showCartMessage(); });
}

// Fades the banner in, holds it for cartMessageShown and fades it out. A call while it is held is
// ignored, so a second timer cannot cut the message short.
void ZizirOrderProductSearch::_showCartMessage()
{
    if (m_cartMessageVisible)
        return;
    m_cartMessageVisible = true;
    fade(m_banner, true);
    // With the page as context, the callback is dropped if the page is destroyed first.
    QTimer::singleShot(ProviderContainer::current().read(productPageTimingsProvider).cartMessageShown, this,
                       [this] {
                           m_cartMessageVisible = false;
                           fade(m_banner, false);
                       });
}

// Mirrors the order into the cart count, the search text and the area filter. Without an order the
// count is 0, the keyword empty and the filter hidden.
void ZizirOrderProductSearch::showSession()
{
    const std::optional<BhgOrderModel> &order = m_session->state().valueOrNone();
    m_cart->setCountText(QString::number(
        order ? CartAvailability::availableProductCount(order->products, order->shipDate) : 0));

    // The saved keyword is what is searched; a text still waiting to be applied is left alone.
    const QString keyword = order ? order->searchKey : QString();
    // Comparing first also keeps the cursor where it is when the session reports a change that
    // left the keyword alone.
    if (!m_searchWait.isActive() && m_field->text() != keyword) {
        m_field->setText(keyword);
        m_field->setCursorPosition(int(keyword.size()));
    }

    const bool storeOrder = order && order->customerTypeId == 1;
    m_filter->setVisible(storeOrder);
    // setChecked does not emit clicked, so this does not lead back into filterChanged.
    for (QPushButton *segment : m_segments)
        segment->setChecked(order &&
                            order->selectedInventories.contains(segment->property("inventory").toString()));
}

// Maps the search state to placeholders, cards or the "No Results Found" label. The real model is
// left untouched during loading and is refilled when the state is no longer loading.
void ZizirOrderProductSearch::showResults()
{
    const PaginatedState<BHGZizirProductModel> &state = m_search->state();
    m_skeleton->setActive(state.isLoading);
    ProductSearchListModel *shown = state.isLoading ? m_placeholders : m_model;
    if (m_view->model() != shown)
        m_view->setModel(shown);
    if (!state.isLoading)
        m_model->setItems(state.items, state.isLoadingMore);

    const QString error = state.error.value_or(QString());
    // An empty result arrives as an error whose text contains NoResults, so only that text tells
    // it from a real failure.
    const bool noResults = error.contains(BhgOrderProductsSearch::NoResults);
    m_view->setVisible(!noResults);
    m_noResults->setVisible(noResults);
    if (state.isLoading) {
        // A new search may report its failure again, while repeated notices of the same failed
        // state show a single message.
        m_errorShown = false;
    } else if (!error.isEmpty() && !noResults && !m_errorShown) {
        m_errorShown = true;
        // showResults also runs inside the constructor, before the page can be on screen, so the
        // message waits a turn.
        QTimer::singleShot(0, this, [this, error] { CCNotifiers(this).showErrorMessage(error); });
    }
}

void ZizirOrderProductSearch::research()
{
    Zone::spawn(m_search->loadInitial());
}

// loadInitial takes no keyword, so the session has to hold the new one before the search starts.
void ZizirOrderProductSearch::applySearchText()
{
    m_session->updateSearchKeyword(m_field->text());
    research();
}

void ZizirOrderProductSearch::clearSearch()
{
    // A wait left running would time out later and start a second search for the emptied field.
    m_searchWait.stop();
    m_field->clear();
    m_session->updateSearchKeyword(QString());
    research();
}

// Runs after the button has toggled and collects the checked areas in button order: Dry Storage
// and Fresh Meat give "4", "1". If only Frozen Products was on and is tapped, nothing is left
// checked, so it is checked again and no search starts.
void ZizirOrderProductSearch::filterChanged(QPushButton *tapped)
{
    QStringList selected;
    for (QPushButton *segment : m_segments)
        if (segment->isChecked())
            selected << segment->property("inventory").toString();
    if (selected.isEmpty()) {
        // The last chosen area stays chosen.
        tapped->setChecked(true);
        return;
    }
    m_session->updateSearchSelectedInventories(selected);
    research();
}

int ZizirOrderProductSearch::currentColumnIn(int row) const
{
    int column = m_currentColumn;
    // With m_currentColumn 3 in a row of two cards, 3 and 2 find no product and 1 is returned.
    // m_currentColumn itself stays 3, so a longer row gets its fourth card back.
    while (column >= 0 && !m_model->productAt(row, column))
        --column;
    return column;
}

bool ZizirOrderProductSearch::moveAlongRow(int step)
{
    const QModelIndex current = m_view->currentIndex();
    // The step counts from the card that is really current: with m_currentColumn 3 in a row of two
    // cards, Left goes from 1 to 0.
    const int column = currentColumnIn(current.row()) + step;
    if (!current.isValid() || column < 0 || !m_model->productAt(current.row(), column))
        return false;
    m_currentColumn = column;
    // The current index stays the same when only the column changes, so the view would not repaint
    // by itself.
    m_view->viewport()->update();
    return true;
}

void ZizirOrderProductSearch::openProduct(const QModelIndex &index)
{
    // While the placeholders are in the view the index belongs to them, and its row must not be
    // looked up in m_model.
    if (m_view->model() != m_model)
        return;
    const BHGZizirProductModel *product = m_model->productAt(index.row(), currentColumnIn(index.row()));
    if (!product)
        return;
    const std::optional<BhgOrderModel> &order = m_session->state().valueOrNone();
    m_session->updateViewSelectedProduct(product->id, order ? order->customerTypeId : 0);
    // The search's own return page travels along, so the product view can hand it back when it
    // reopens the search.
    AppShell::show(AppPage::of(Pages::ZizirOrderViewProduct{*product, m_page.returnPage}));
}

void ZizirOrderProductSearch::askNextPageNearEnd()
{
    const QScrollBar *bar = m_view->verticalScrollBar();
    // With a maximum of 1000 this asks from 800 on. It runs for each scroll step there, so
    // loadMore is called repeatedly near the end.
    if (bar->value() >= bar->maximum() - 200)
        Zone::spawn(m_search->loadMore());
}

bool ZizirOrderProductSearch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        // The filter runs before the view handles the release, so the column is already set when
        // the view reports a click.
        m_currentColumn =
            ProductCardDelegate::columnAt(m_view->visualRect(m_view->indexAt(at)), m_model->columns(), at);
    }
    if (watched == m_view && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // The key is consumed only if a card moved; at the end of a row it goes on to the list.
        if ((key == Qt::Key_Left && moveAlongRow(-1)) || (key == Qt::Key_Right && moveAlongRow(1)))
            return true;
    }
    if (watched == m_view->viewport() && event->type() == QEvent::Resize) {
        const int columns = emCrossAxisCount(m_view->width());
        // Both models get the same count, so the grid keeps its shape when the results replace the
        // placeholders.
        m_model->setColumns(columns);
        m_placeholders->setColumns(columns);
    }
    return QWidget::eventFilter(watched, event);
}

#include "moc_ZizirOrderProductSearch.cpp"
