/*
 * Builds the product page from a picture, a details column and an action panel, set side by side
 * or stacked according to the width. The detail provider decides what they hold: sample data under
 * a skeleton cover while it loads, then the loaded product, filled in once, or an error text in
 * place of the panels. The chosen option and quantity live in the view session of the order;
 * clicks and typing write there, and showSession brings the selection and totals back to the
 * widgets. The quantity as text stays in m_quantity, which outlives each refill and is what
 * addToCart reads.
 */
#include "ZizirOrderViewProduct.h"

#include "ProductOptionChips.h"
#include "SkeletonCover.h"
#include "core/CCNotifiers.h"
#include "core/CCommon.h"
#include "core/navigation/Shell.h"
#include "core/theme/ThemeNotifier.h"
#include "features/ZizirOrders/Model/CartAvailability.h"
#include "features/ZizirOrders/Presentation/Shared/CartIconAction.h"
#include "lib/ui/MaterialIcon.h"
#include "widgets/AppBarSubPage.h"
#include "widgets/BrandLook.h"
#include "widgets/TNImageFromUrl.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace ProductQuantityRules;
using ProductDetailRows::Tone;

namespace {

constexpr int panelGap = 8;
constexpr int labelColumn = 130;

// The stock figures' colours.
QColor stockInk(Tone tone, const AppTheme &theme)
{
    // There is no default case, so a compiler that checks switches over enums can point out a tone
    // added later. Plain falls to the common return.
    switch (tone) {
    case Tone::Red:
        return theme.danger.color;
    case Tone::Green:
        return theme.success.color;
    case Tone::Plain:
        break;
    }
    return theme.colors.onSurface;
}

QLabel *productIcon(const QString &icon, int size = 18)
{
    auto *label = new QLabel;
    BrandLook::setGlyph(label, icon, size, BrandLook::ink(&AppColorScheme::onSurfaceVariant));
    label->setFixedSize(size, size);
    return label;
}

QWidget *iconLine(const QString &icon, QLabel *text)
{
    auto *line = new QWidget;
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(productIcon(icon));
    row->addWidget(text, 1);
    return line;
}

QWidget *productCard(const QString &objectName)
{
    auto *panel = new QFrame;
    panel->setObjectName(objectName);
    followTheme(panel, [panel, objectName](const AppTheme &theme) {
        // The object name doubles as the style sheet selector, which keeps the border on the panel
        // itself and off the widgets inside it.
        panel->setStyleSheet(
            QStringLiteral("#%1 { background: palette(base); border: 1px solid %2; border-radius: 10px; }")
                .arg(objectName, AppThemeBuilder::css(theme.colors.outlineVariant)));
    });
    return panel;
}

// Empties a layout together with everything nested in it. Widgets go through deleteLater, so one
// that is still handling an event is not destroyed under it. takeAt gives up ownership, so each
// item is deleted by hand; a nested layout is its own item, is emptied first and goes with the
// same delete.
void clear(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        else if (QLayout *inner = item->layout())
            clear(inner);
        delete item;
    }
}

// Fills the name as well as the pack fields, so that a sample chip has both of its lines to turn
// into blocks.
ProductScanOptionModel sampleOption(qint64 id, const QString &name)
{
    ProductScanOptionModel option;
    option.ID = id;
    option.Name = name;
    option.OptionUnitName = QStringLiteral("CASE");
    option.Quantity = 1;
    option.PrePackedQty = 10;
    option.PrePackedUnitSymbol = QStringLiteral("lbs");
    option.PerQTYUnitSymbol = QStringLiteral("cs");
    return option;
}

} // namespace

ZizirOrderViewProduct::ZizirOrderViewProduct(const Pages::ZizirOrderViewProduct &page, QWidget *parent)
    : QWidget(parent), m_page(page)
{
    setObjectName(QStringLiteral("zizirOrderViewProduct"));
    ProviderContainer &run = ProviderContainer::current();

    // The field starts hidden and in no layout; quantitySection places it for the Option form.
    // With a free quantity it stays hidden and just carries the text for addToCart.
    m_quantity = new QLineEdit(QStringLiteral("1"), this);
    m_quantity->setObjectName(QStringLiteral("quantityField"));
    m_quantity->setAlignment(Qt::AlignCenter);
    m_quantity->setFixedHeight(BrandLook::fieldHeight(m_quantity, 1));
    m_quantity->setInputMethodHints(Qt::ImhDigitsOnly);
    // Accepts digits or nothing, so the field can be emptied while typing, which counts as 0
    // below. A validator limits typing only: setText from the free quantity field can still put a
    // decimal number here.
    m_quantity->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral(R"(\d*)")), m_quantity));
    m_quantity->hide();
    connect(m_quantity, &QLineEdit::textEdited, this,
            [this](const QString &text) { setEnteredQuantity(text.isEmpty() ? 0 : readQuantity(text)); });

    auto *back = AppBarSubPage::backButton(QStringLiteral("productViewBack"), [] {
        AppShell::show(
            AppPage::of(Pages::ZizirOrderProductSearch{AppPage::of<Pages::ZizirOrderAddNew>(), false}));
    });
    m_cart = new CartIconAction(QStringLiteral("0"),
                                [] { AppShell::show(AppPage::of<Pages::ZizirOrderAddNew>()); });

    m_imagePanel = productCard(QStringLiteral("productImagePanel"));
    auto *imageBox = new QVBoxLayout(m_imagePanel);
    imageBox->setContentsMargins(8, 8, 8, 8);
    auto *image = new TNImageFromUrl(m_page.product.prodImageThumbURL);
    image->setObjectName(QStringLiteral("productImage"));
    imageBox->addWidget(image);

    m_detailsPanel = new QWidget;
    m_detailsPanel->setObjectName(QStringLiteral("productDetailsPanel"));
    m_details = new QVBoxLayout(m_detailsPanel);
    m_details->setContentsMargins(4, 4, 4, 4);
    m_details->setSpacing(10);

    m_actionPanel = productCard(QStringLiteral("productActionPanel"));
    m_actions = new QVBoxLayout(m_actionPanel);
    m_actions->setContentsMargins(14, 14, 14, 14);
    m_actions->setSpacing(10);

    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("productViewBody"));
    m_grid = new QGridLayout(m_content);
    m_grid->setContentsMargins(12, 12, 12, 12);
    m_grid->setSpacing(panelGap);
    // The width is taken from the content widget rather than the page, so arrange works with the
    // space left beside the scroll bar.
    m_content->installEventFilter(this);

    m_scroll = new QScrollArea;
    m_scroll->setObjectName(QStringLiteral("productViewScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidget(m_content);

    m_error = BrandLook::label(QString(), BrandLook::textFont(15), &AppColorScheme::error);
    m_error->setObjectName(QStringLiteral("productViewError"));
    m_error->setAlignment(Qt::AlignCenter);
    m_error->setWordWrap(true);
    m_error->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(
        new AppBarSubPage(QStringLiteral("Plant Orders"), QStringLiteral("View Product"), back, {m_cart}));
    layout->addWidget(m_scroll, 1);
    layout->addWidget(m_error, 1);

    // Puts the three panels into the grid at once; the first resize of m_content then brings the
    // real width.
    arrange(0);
    // Both watches have to exist before anything is shown, because filling the panels reads the
    // session too. showDetail goes first, as it creates the chips and labels that showSession
    // fills in.
    m_session = run.watch(bhgOrderSessionProvider, this, [this] { showSession(); });
    m_detail = run.watch(bhgOrderViewProductProvider, this, [this] { showDetail(); });
    showDetail();
    showSession();
}

// A made-up product for the time of loading. Its three options put chips under the cover, so the
// skeleton resembles a product with options; the texts themselves are seen only as blocks.
BHGOrderItemDetailModel ZizirOrderViewProduct::sampleDetail()
{
    BHGOrderItemDetailModel detail;
    detail.ScanOptionList =
        QList{sampleOption(1, QStringLiteral("Whole case")), sampleOption(2, QStringLiteral("Half case")),
              sampleOption(3, QStringLiteral("Single pack"))};
    InventoryProductInfo info;
    info.Code = QStringLiteral("P0000");
    info.SupplierName = QStringLiteral("Supplier name");
    info.BHGUnitName = QStringLiteral("CASE");
    detail.inventoryProductInfo = info;
    return detail;
}

QWidget *ZizirOrderViewProduct::_sectionHeader(const QString &icon, const QString &title)
{
    auto *text = BrandLook::label(title, BrandLook::textFont(15, QFont::Bold), &AppColorScheme::onSurface);
    QWidget *header = iconLine(icon, text);
    header->setObjectName(QStringLiteral("section:") + title);
    return header;
}

// Puts a divider before each row but the first, so a single row has no line. The labels share a
// fixed width of 130, which lines up the values, and a long value wraps. Toned values are set
// bolder and coloured by stockInk.
QWidget *ZizirOrderViewProduct::_detailCard(const QList<ProductDetailRows::Row> &rows)
{
    QWidget *panel = productCard(QStringLiteral("detailCard"));
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(12, 6, 12, 6);
    column->setSpacing(0);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const ProductDetailRows::Row &row = rows[i];
        if (i > 0)
            column->addWidget(BrandLook::divider(panel));
        auto *line = new QHBoxLayout;
        line->setContentsMargins(0, 8, 0, 8);
        auto *label = BrandLook::label(row.label, BrandLook::textFont(13), &AppColorScheme::onSurfaceVariant);
        label->setFixedWidth(labelColumn);
        line->addWidget(label);
        auto *value = BrandLook::label(
            row.value, BrandLook::textFont(13, row.tone == Tone::Plain ? QFont::Normal : QFont::DemiBold),
            &AppColorScheme::onSurface);
        BrandLook::setInk(value, [tone = row.tone](const AppTheme &theme) { return stockInk(tone, theme); });
        value->setObjectName(QStringLiteral("detailValue:") + row.label);
        value->setWordWrap(true);
        line->addWidget(value, 1);
        column->addLayout(line);
    }
    return panel;
}

bool ZizirOrderViewProduct::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_content && event->type() == QEvent::Resize)
        arrange(m_content->width());
    return QWidget::eventFilter(watched, event);
}

// Places the panels for a width: picture, details and actions in three columns, or details,
// actions and picture one below the other. It runs on each resize of m_content, so it leaves the
// grid alone when the result would be the same; regridding changes sizes and could bring on
// further resizes.
void ZizirOrderViewProduct::arrange(int width)
{
    const bool sideBySide = width >= sideBySideFrom;
    const Frame frame = width >= largeFrom ? largeFrame : mediumFrame;
    // The count is below 3 only before the first call has placed the panels. Side by side, the
    // picture's fixed width also tells which frame is in force, so crossing largeFrom rebuilds the
    // grid. Stacked, the frame plays no part and is not compared.
    const bool unchanged = m_grid->count() == 3 && sideBySide == m_sideBySide &&
                           (!sideBySide || m_imagePanel->maximumWidth() == frame.imageWidth);
    if (!unchanged) {
        m_sideBySide = sideBySide;
        for (QWidget *panel : {m_imagePanel, m_detailsPanel, m_actionPanel})
            m_grid->removeWidget(panel);
        if (sideBySide) {
            m_grid->addWidget(m_imagePanel, 0, 0, Qt::AlignTop);
            m_grid->addWidget(m_detailsPanel, 0, 1, Qt::AlignTop);
            m_grid->addWidget(m_actionPanel, 0, 2, Qt::AlignTop);
            m_grid->setColumnStretch(1, 1);
            m_imagePanel->setFixedSize(frame.imageWidth, frame.imageWidth);
            m_actionPanel->setFixedWidth(frame.actionWidth);
        } else {
            m_grid->addWidget(m_detailsPanel, 0, 0);
            m_grid->addWidget(m_actionPanel, 1, 0);
            m_grid->addWidget(m_imagePanel, 2, 0, Qt::AlignHCenter);
            // Column 1 is empty when stacked. Left at 1, its stretch would draw the spare width
            // away from the panels in column 0.
            m_grid->setColumnStretch(1, 0);
            m_imagePanel->setFixedSize(300, 300);
            // setFixedWidth had set both the minimum and the maximum, so both are released for the
            // panel to follow the column again.
            m_actionPanel->setMinimumWidth(0);
            m_actionPanel->setMaximumWidth(QWIDGETSIZE_MAX);
        }
        // Row 3 holds no panel in either arrangement; its stretch takes up the spare height and
        // keeps the panels at the top.
        m_grid->setRowStretch(3, 1);
    }
}

// Gives a copy, empty when there is no order or the order has no view session yet, so callers can
// change a field and write the whole back without testing for either.
BHGProductViewSession ZizirOrderViewProduct::viewSession() const
{
    const std::optional<BhgOrderModel> &order = m_session->state().valueOrNone();
    return order ? order->orderViewSession.value_or(BHGProductViewSession::empty())
                 : BHGProductViewSession::empty();
}

// While loading, the sample panels go in once under the cover and further loading notices change
// nothing. The first loaded value fills the panels for good: m_shownLoaded keeps later values from
// rebuilding them, which would throw away a free quantity already typed.
void ZizirOrderViewProduct::showDetail()
{
    const AsyncValue<BHGOrderItemDetailModel> &state = m_detail->state();
    if (state.isLoading()) {
        if (!m_cover) {
            fillPanels(sampleDetail(), false);
            // The cover takes the mouse only; disabling the content keeps the keyboard away from
            // the sample controls as well.
            m_content->setEnabled(false);
            m_cover = new SkeletonCover(m_content);
            m_cover->show();
        }
        return;
    }
    // Needed before both outcomes below. If the detail was there from the start no cover was made,
    // and deleting null does nothing.
    delete m_cover;
    m_content->setEnabled(true);
    if (state.hasError()) {
        m_scroll->hide();
        m_error->setText(QStringLiteral("Error: ") + state.errorText());
        m_error->show();
        return;
    }
    if (!m_shownLoaded) {
        m_shownLoaded = true;
        fillPanels(state.value(), true);
        // The new chips and labels are still blank at this point, so the session is shown on them
        // at once.
        showSession();
    }
}

// Brings the session to the widgets that exist at the moment: the cart count in any case, the
// chips and totals only if the panels hold them. m_quantity is left alone, so a session change
// caused by typing does not disturb the text or the cursor.
void ZizirOrderViewProduct::showSession()
{
    const std::optional<BhgOrderModel> &order = m_session->state().valueOrNone();
    m_cart->setCountText(QString::number(
        order ? CartAvailability::availableProductCount(order->products, order->shipDate) : 0));

    const BHGProductViewSession view = viewSession();
    if (m_chips)
        m_chips->setSelectedId(view.selectedScanOptionID);
    if (m_optionName) {
        const bool held = view.selectedScanOption != nullptr;
        // The parent is the summary frame from quantitySection, so the whole green block
        // disappears while no option is chosen.
        m_optionName->parentWidget()->setVisible(held);
        if (held) {
            const OptionTotals totals = optionTotals(*view.selectedScanOption, view.enteredQuantity);
            m_optionName->setText(QStringLiteral("✓ ") + view.selectedScanOption->Name);
            m_totalUnits->setText(totals.units);
            m_totalPacked->setText(totals.packed);
        }
    }
}

// Rebuilds the details and the action panel from nothing. With loaded false, for the sample
// product, the ship dates and the quantity section are left out and m_form is not touched; the
// buttons are built either way.
void ZizirOrderViewProduct::fillPanels(const BHGOrderItemDetailModel &detail, bool loaded)
{
    // The quantity field outlives the panels: it holds the page's quantity text.
    m_quantity->hide();
    // Has to come before the clearing: a quantity section from an earlier fill would be the
    // field's parent and would take it along when deleted.
    m_quantity->setParent(this);
    clear(m_details);
    clear(m_actions);

    auto *category = BrandLook::label(m_page.product.categoryName, BrandLook::textFont(13),
                                      &AppColorScheme::onSurfaceVariant);
    m_details->addWidget(iconLine(QStringLiteral("category"), category));
    auto *name = BrandLook::label(m_page.product.name.trimmed(), BrandLook::condensedFont(26),
                                  &AppColorScheme::onSurface);
    name->setObjectName(QStringLiteral("productName"));
    name->setWordWrap(true);
    m_details->addWidget(name);
    m_details->addWidget(BrandLook::divider(m_detailsPanel));

    const QList<ProductScanOptionModel> options =
        detail.ScanOptionList.value_or(QList<ProductScanOptionModel>{});
    if (!options.isEmpty()) {
        m_details->addWidget(BrandLook::label(QStringLiteral("Select Option"),
                                              BrandLook::textFont(15, QFont::Bold),
                                              &AppColorScheme::onSurface));
        m_chips = new ProductOptionChips(options);
        connect(m_chips, &ProductOptionChips::chosen, this, &ZizirOrderViewProduct::chooseOption);
        m_details->addWidget(m_chips);
    }
    // Type 1 gets both the details and the shipment card, type 2 the shipment card alone, other
    // types neither.
    if (detail.ProductTypeID == 1) {
        m_details->addWidget(
            _sectionHeader(QStringLiteral("inventory_2"), QStringLiteral("Product Details")));
        m_details->addWidget(
            _detailCard(ProductDetailRows::productRows(detail, m_page.product.inventoryTypeId)));
    }
    if (detail.ProductTypeID == 1 || detail.ProductTypeID == 2) {
        m_details->addWidget(
            _sectionHeader(QStringLiteral("local_shipping"), QStringLiteral("Shipment Availability")));
        m_details->addWidget(_detailCard(ProductDetailRows::shipmentRows(detail)));
    }
    m_details->addStretch();

    if (loaded) {
        auto *nearest = BrandLook::label(QStringLiteral("Nearest ship: ") +
                                             ProductDetailRows::shipDateText(detail.NearestAvailableShipDate),
                                         BrandLook::textFont(13), &AppColorScheme::onSurface);
        nearest->setObjectName(QStringLiteral("nearestShipLine"));
        m_actions->addWidget(iconLine(QStringLiteral("local_shipping"), nearest));
        auto *next = BrandLook::label(QStringLiteral("Next ship: ") +
                                          ProductDetailRows::shipDateText(detail.NextAvailableShipDate),
                                      BrandLook::textFont(13), &AppColorScheme::onSurface);
        next->setObjectName(QStringLiteral("nextShipLine"));
        m_actions->addWidget(iconLine(QStringLiteral("calendar_today"), next));
        m_actions->addWidget(BrandLook::divider(m_actionPanel));
        // The form is settled here, from the detail and the session as they are when the panels
        // are filled. Choosing an option later changes the selection and totals, not the kind of
        // input.
        m_form = formOf(detail, viewSession());
        // The form None gives no section, and the quantity then stays at the text m_quantity
        // already holds, "1" on a new page.
        if (QWidget *section = quantitySection(m_form, detail))
            m_actions->addWidget(section);
    }

    auto *add = new QPushButton(QStringLiteral("Add to Cart"));
    add->setObjectName(QStringLiteral("addToCartButton"));
    add->setProperty("role", "filled");
    add->setFixedHeight(46);
    connect(add, &QPushButton::clicked, this, &ZizirOrderViewProduct::addToCart);
    m_actions->addWidget(add);
    auto *more = new QPushButton(QStringLiteral("Continue Shopping"));
    more->setObjectName(QStringLiteral("continueShoppingButton"));
    more->setProperty("role", "outlined");
    more->setFixedHeight(46);
    connect(more, &QPushButton::clicked, this, [this] {
        // The page this search returns to is passed on, and false keeps the added to cart message
        // from showing.
        AppShell::show(AppPage::of(Pages::ZizirOrderProductSearch{m_page.searchReturnPage, false}));
    });
    m_actions->addWidget(more);
    auto *secure = BrandLook::label(QStringLiteral("Secure Transaction"), BrandLook::textFont(12),
                                    &AppColorScheme::onSurfaceVariant);
    QWidget *secureLine = iconLine(QStringLiteral("lock"), secure);
    m_actions->addWidget(secureLine, 0, Qt::AlignHCenter);
}

// Builds the input for one form, or gives null for None. Option gets the summary of the chosen
// option and m_quantity between a minus and a plus button. The remaining forms get a field of
// their own, whose value is copied into m_quantity, so addToCart has one place to read from.
QWidget *ZizirOrderViewProduct::quantitySection(QuantityForm form, const BHGOrderItemDetailModel &detail)
{
    if (form == QuantityForm::None)
        return nullptr;
    auto *section = new QWidget;
    section->setObjectName(QStringLiteral("quantitySection"));
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    if (form == QuantityForm::Option) {
        auto *summary = new QFrame;
        summary->setObjectName(QStringLiteral("optionSummary"));
        followTheme(summary, [summary](const AppTheme &theme) {
            summary->setStyleSheet(QStringLiteral("#optionSummary { background: %1; border-radius: 8px; }")
                                       .arg(AppThemeBuilder::css(theme.success.container)));
        });
        auto *lines = new QVBoxLayout(summary);
        lines->setContentsMargins(10, 8, 10, 8);
        m_optionName =
            BrandLook::label(QString(), BrandLook::textFont(13, QFont::Bold), &AppColorScheme::onSurface);
        m_totalUnits = BrandLook::label(QString(), BrandLook::textFont(12), &AppColorScheme::onSurface);
        m_totalUnits->setObjectName(QStringLiteral("optionTotalUnits"));
        m_totalPacked = BrandLook::label(QString(), BrandLook::textFont(12), &AppColorScheme::onSurface);
        m_totalPacked->setObjectName(QStringLiteral("optionTotalPacked"));
        // All three labels go straight into the summary's layout, which makes the frame their
        // parent; showSession hides the frame through that parent.
        for (QLabel *line : {m_optionName.data(), m_totalUnits.data(), m_totalPacked.data()}) {
            BrandLook::setInk(line, [](const AppTheme &theme) { return theme.success.onContainer; });
            lines->addWidget(line);
        }
        column->addWidget(summary);
        column->addWidget(BrandLook::label(QStringLiteral("Quantity"),
                                           BrandLook::textFont(13, QFont::DemiBold),
                                           &AppColorScheme::onSurface));
        auto *row = new QHBoxLayout;
        row->setSpacing(6);
        const auto stepButton = [this](const char *name, const QString &text, int delta) {
            auto *button = new QPushButton(text);
            button->setObjectName(QString::fromLatin1(name));
            button->setFixedSize(40, 44);
            connect(button, &QPushButton::clicked, this, [this, delta] { step(delta); });
            return button;
        };
        row->addWidget(stepButton("quantityDecrease", QStringLiteral("−"), -1));
        row->addWidget(m_quantity, 1);
        // A widget that was hidden explicitly stays hidden when its new parent is shown, so the
        // shared field needs its own call.
        m_quantity->show();
        row->addWidget(stepButton("quantityIncrease", QStringLiteral("+"), 1));
        column->addLayout(row);
        return section;
    }

    const QString unit = freeUnitName(form, detail, m_page.product);
    auto *label = BrandLook::label(QStringLiteral("Enter quantity in ") + unit.toLower(),
                                   BrandLook::textFont(13, QFont::DemiBold), &AppColorScheme::onSurface);
    label->setObjectName(QStringLiteral("freeQuantityLabel"));
    column->addWidget(label);
    auto *field = new QLineEdit;
    field->setObjectName(QStringLiteral("freeQuantityField"));
    field->setPlaceholderText(QStringLiteral("0.00"));
    field->setFixedHeight(BrandLook::fieldHeight(field, 1));
    field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(freeInputPattern(unit)), field));
    // The text is parsed and written out again, so m_quantity holds the number that was understood
    // and not the raw typing. setText does not emit textEdited, so m_quantity's own handler stays
    // quiet and the session is told once, by the last call.
    connect(field, &QLineEdit::textEdited, this, [this](const QString &text) {
        const double quantity = freeQuantity(text);
        m_quantity->setText(quantityText(quantity));
        setEnteredQuantity(quantity);
    });
    column->addWidget(field);
    return section;
}

// Changes the quantity in a copy of the view session and writes the whole back, which keeps the
// chosen option. The watch on the session then leads to showSession, where the totals are worked
// out anew.
void ZizirOrderViewProduct::setEnteredQuantity(double quantity)
{
    BHGProductViewSession view = viewSession();
    view.enteredQuantity = quantity;
    m_session->updateProductViewSession(view);
}

void ZizirOrderViewProduct::chooseOption(const ProductScanOptionModel &option)
{
    // The session gets its own copy of the option, since the reference passed in belongs to the
    // chip that was clicked. The quantity starts again at 1.
    m_session->updateProductViewSession(
        BHGProductViewSession{true, option.ID, std::make_shared<const ProductScanOptionModel>(option), 1});
    // Matches the 1 just written to the session; otherwise the field would go on showing the
    // number entered for the option before.
    m_quantity->setText(QStringLiteral("1"));
}

// Takes the new text from stepped and parses that same text for the session, so the field and the
// totals cannot drift apart. The session must be told here because setText does not set off the
// textEdited handler.
void ZizirOrderViewProduct::step(int delta)
{
    const QString text = stepped(m_quantity->text(), delta);
    m_quantity->setText(text);
    setEnteredQuantity(readQuantity(text));
}

// Makes a cart line from the product, the view session, the loaded detail and the text of
// m_quantity, then goes back to the search. Nothing happens before the detail is there or while it
// is loading, even if an earlier value is at hand.
void ZizirOrderViewProduct::addToCart()
{
    const std::optional<BHGOrderItemDetailModel> &detail = m_detail->state().valueOrNone();
    if (!detail || m_detail->state().isLoading())
        return;
    // A refused quantity keeps the user on the page with a message, and nothing goes into the
    // cart.
    if (!acceptsQuantity(readQuantity(m_quantity->text()))) {
        CCNotifiers(this).showErrorMessage(QStringLiteral("Enter a quantity greater than 0."));
        return;
    }
    m_session->addProducttoCart(cartLine(m_page.product, viewSession(), *detail, m_quantity->text()));
    // The true makes the search page show its added to cart banner once it opens.
    AppShell::show(AppPage::of(Pages::ZizirOrderProductSearch{m_page.searchReturnPage, true}));
}

#include "moc_ZizirOrderViewProduct.cpp"
