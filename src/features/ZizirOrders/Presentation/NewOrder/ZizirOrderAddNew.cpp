/*
 * Builds the page on which an order is put together and submitted. The order itself lives in the
 * session: the controls write their changes there, the session's watch calls refresh(), and
 * refresh() copies the order into m_order and redraws the page from it. Field errors are always
 * worked out but stay hidden until the field was touched or a whole-form check has run. Submitting
 * goes from submit() through a confirmation to placeOrder(), which ends on the orders page or
 * stays here with the lines that remain.
 */
#include "ZizirOrderAddNew.h"

#include "ClientPickerSheet.h"
#include "OrderInfoForms.h"
#include "ZizirOrderAddCartList.h"
#include "core/CCNotifiers.h"
#include "core/CCommon.h"
#include "core/navigation/Shell.h"
#include "core/theme/ThemeNotifier.h"
#include "core/utils/DateTimeText.h"
#include "features/ZizirOrders/Model/CartAvailability.h"
#include "features/ZizirOrders/Model/NewOrderRules.h"
#include "features/ZizirOrders/Model/ZizirOrdersPages.h"
#include "features/ZizirOrders/State/NewOrderSubmission.h"
#include "lib/ui/CalendarDialog.h"
#include "lib/ui/ElidedLabel.h"
#include "lib/ui/MaterialIcon.h"
#include "lib/ui/MessageBarHost.h"
#include "lib/ui/MessageDialog.h"
#include "lib/ui/WrappingCheckBox.h"
#include "lib/zone/Zone.h"
#include "widgets/AppBarSubPage.h"
#include "widgets/BrandLook.h"
#include "widgets/DisplayField.h"
#include "widgets/SectionHeader.h"
#include "widgets/SegmentedSelector.h"
#include "widgets/ToggleSwitch.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

using namespace NewOrderRules;

namespace {

const QString customerName = QStringLiteral("Customer");
const QString storeName = QStringLiteral("Oakline Market Zizir");

// Starts hidden and without text; showChoices() and showInfoBox() fill it and decide when it is
// seen.
QLabel *errorLabel(const QString &objectName)
{
    auto *label = BrandLook::label({}, BrandLook::textFont(12), &AppColorScheme::error);
    label->setObjectName(objectName);
    label->hide();
    return label;
}

// Stacks the widgets in a holder without margins. Adding them to the layout makes the holder their
// parent, so they can be shown, hidden and freed with it.
QWidget *column(std::initializer_list<QWidget *> widgets, int spacing = 4)
{
    auto *holder = new QWidget;
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget *widget : widgets)
        layout->addWidget(widget);
    return holder;
}

} // namespace

ZizirOrderAddNew::ZizirOrderAddNew(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("zizirOrderAddNew"));

    auto *back = AppBarSubPage::backButton(QStringLiteral("addOrderBackButton"),
                                           [] { AppShell::show(AppPage::of<Pages::ZizirOrderMain>()); });

    auto *search = new QPushButton(QStringLiteral("Search Products"));
    BrandLook::setIcon(search, QStringLiteral("search"), BrandLook::ink(&AppColorScheme::onPrimary));
    search->setObjectName(QStringLiteral("searchProductsButton"));
    search->setProperty("role", "filled");
    search->setFixedHeight(44);
    connect(search, &QPushButton::clicked, this, &ZizirOrderAddNew::searchProducts);
    m_cartList = new ZizirOrderAddCartList;
    auto *products = column({search, m_cartList}, 12);

    auto *content = new QWidget;
    auto *sections = new QVBoxLayout(content);
    sections->setContentsMargins(16, 16, 16, 16);
    sections->setSpacing(16);
    sections->addWidget(_buildSectionCard(QStringLiteral("Order Details"), QStringLiteral("receipt_long"),
                                          _buildOrderDetailsFields()));
    // Built before its card, because the card takes the finished widget as its body.
    QWidget *info = _buildInfoFields();
    auto *infoCard =
        _buildSectionCard(QStringLiteral("Zizir Information"), QStringLiteral("store"), info, &m_zizirHeader);
    m_customerHeader = new SectionHeader(QStringLiteral("Customer Information"), QStringLiteral("person"));
    // The card starts with the store header at position 0, so the customer header lands right
    // below it and above the fields. refresh() shows one of the two. The cast relies on
    // _buildSectionCard() giving its card a QVBoxLayout.
    static_cast<QVBoxLayout *>(infoCard->layout())->insertWidget(1, m_customerHeader);
    sections->addWidget(infoCard);
    sections->addWidget(
        _buildSectionCard(QStringLiteral("Products"), QStringLiteral("inventory_2"), products));
    sections->addStretch();

    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("addOrderScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);

    auto *bottom = new QFrame;
    bottom->setObjectName(QStringLiteral("addOrderBottomBar"));
    MessageBarHost::markBottomBar(bottom);
    bottom->setFixedHeight(60);
    bottom->setProperty("role", "card");
    auto *cartIcon = new QLabel;
    BrandLook::setGlyph(cartIcon, QStringLiteral("shopping_cart"), 24,
                        BrandLook::ink(&AppColorScheme::primary));
    m_count = BrandLook::label({}, BrandLook::textFont(15, QFont::DemiBold), &AppColorScheme::onSurface);
    m_count->setObjectName(QStringLiteral("cartCountText"));
    m_submit = new QPushButton(QStringLiteral("Submit Order"));
    m_submit->setObjectName(QStringLiteral("submitOrderButton"));
    m_submit->setMinimumSize(160, 44);
    // The colours are written into the style sheet as text, so it has to be built anew for each
    // theme. The disabled look uses the normal text colour at 12% for the background and 38% for
    // the label.
    followTheme(m_submit, [submit = m_submit](const AppTheme &theme) {
        const QColor faint = theme.colors.onSurface;
        submit->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border-radius: 8px; "
                                             "padding: 0 16px; font-weight: 600; }"
                                             "QPushButton:disabled { background: %3; color: %4; }")
                                  .arg(AppThemeBuilder::css(theme.success.color),
                                       AppThemeBuilder::css(theme.success.onColor),
                                       AppThemeBuilder::css(AppThemeBuilder::withOpacity(faint, 0.12)),
                                       AppThemeBuilder::css(AppThemeBuilder::withOpacity(faint, 0.38))));
    });
    connect(m_submit, &QPushButton::clicked, this, &ZizirOrderAddNew::submit);
    auto *bottomRow = new QHBoxLayout(bottom);
    bottomRow->setContentsMargins(16, 8, 16, 8);
    bottomRow->addWidget(cartIcon);
    bottomRow->addWidget(m_count);
    bottomRow->addStretch();
    bottomRow->addWidget(m_submit);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(
        new AppBarSubPage(QStringLiteral("Zizir Orders"), QStringLiteral("Add New Orders"), back));
    layout->addWidget(scroll, 1);
    layout->addWidget(bottom);

    // The first read in a run loads the holidays; the list then lives for the run.
    m_holidays = ProviderContainer::current().watch(emHolidayListProvider, this, [this] { refresh(); });
    // The watches come after all the widgets are built, because refresh() writes to them.
    m_session = ProviderContainer::current().watch(bhgOrderSessionProvider, this, [this] { refresh(); });
    // What the customer-type choice shows selected is the order's type.
    Zone::spawn(m_session->fitToNewOrderPage());
    // Fills the page from the state at hand; later changes come in through the two watches.
    refresh();
}

// Puts a header strip and the padded body into a card. A caller that has to hide the strip later
// passes `header` and gets the pointer back; the others leave it out.
QWidget *ZizirOrderAddNew::_buildSectionCard(const QString &title, const QString &icon, QWidget *body,
                                             SectionHeader **header)
{
    auto *card = new QFrame;
    card->setProperty("role", "card");
    card->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(0, 0, 0, 12);
    layout->setSpacing(12);
    auto *strip = new SectionHeader(title, icon);
    if (header)
        *header = strip;
    layout->addWidget(strip);
    auto *inner = new QVBoxLayout;
    inner->setContentsMargins(12, 0, 12, 0);
    inner->addWidget(body);
    layout->addLayout(inner);
    return card;
}

QWidget *ZizirOrderAddNew::_buildOrderDetailsFields()
{
    QWidget *ship = _buildShipViaDropdown();
    m_shipDateColumn = _buildShipDateField();
    auto *row = new QWidget;
    // Starts stacked; resizeEvent() turns the row sideways when the page is wide enough.
    m_shipRow = new QBoxLayout(QBoxLayout::TopToBottom, row);
    m_shipRow->setContentsMargins(0, 0, 0, 0);
    m_shipRow->setSpacing(12);
    m_shipRow->addWidget(ship, 1);
    m_shipRow->addWidget(m_shipDateColumn);
    return column({_buildCustomerTypeSelector(), row}, 12);
}

// Makes both forms of the field, a plain text and a two-way choice. refresh() shows one of them
// according to the user's rights, so a change of rights needs no rebuilding.
QWidget *ZizirOrderAddNew::_buildCustomerTypeSelector()
{
    m_typeFixed = new DisplayField(QStringLiteral("Customer Type"), QString());
    m_typeFixed->valueLabel()->setObjectName(QStringLiteral("customerTypeText"));
    // The numbers are the customer type ids handed to _handleValueChange(): 2 for a customer, 1
    // for a store.
    m_typeChoice = new SegmentedSelector(
        {{QStringLiteral("customerTypeCustomer"), QStringLiteral("person"), customerName, 2},
         {QStringLiteral("customerTypeStore"), QStringLiteral("store"), storeName, 1}});
    // The selector moves before the user has confirmed anything. If the change is refused,
    // refresh() sets it back to the order's type.
    connect(m_typeChoice, &SegmentedSelector::chosen, this,
            [this](int type) { Zone::spawn(_handleValueChange(type)); });
    m_typeChoiceBox = new DisplayField(QStringLiteral("Customer Type"), std::nullopt, m_typeChoice);
    return column({m_typeFixed, m_typeChoiceBox}, 0);
}

// Returns the labelled field, its combo box and its error text as one set. The error's object name
// is derived from the combo's, so "shipViaField" gets "shipViaField_error".
ZizirOrderAddNew::ChoiceField ZizirOrderAddNew::choiceField(const QString &objectName, const QString &label)
{
    auto *combo = new QComboBox;
    combo->setObjectName(objectName);
    return {new DisplayField(label, std::nullopt, combo), combo,
            errorLabel(objectName + QStringLiteral("_error"))};
}

QWidget *ZizirOrderAddNew::_buildShipViaDropdown()
{
    m_shipVia = choiceField(QStringLiteral("shipViaField"), QStringLiteral("Ship Via"));
    // activated comes from the user's choice only. The setCurrentIndex() done by refresh() does
    // not raise it, so redrawing never writes back to the session.
    connect(m_shipVia.combo, &QComboBox::activated, this, [this](int row) {
        touch(QStringLiteral("shipVia"));
        // The row's id was stored as item data by showChoices(); the row number itself means
        // nothing to the order.
        currentOrderSession().updateShipMethodId(m_shipVia.combo->itemData(row).toLongLong());
    });
    return column({m_shipVia.field, m_shipVia.error});
}

QWidget *ZizirOrderAddNew::_buildShipDateField()
{
    // The date is shown as the button's text, which refresh() sets; a click opens the calendar.
    m_shipDate = new QPushButton(QString());
    BrandLook::setIcon(m_shipDate, QStringLiteral("calendar_today"),
                       BrandLook::ink(&AppColorScheme::primary));
    m_shipDate->setObjectName(QStringLiteral("shipDateField"));
    m_shipDate->setFlat(true);
    m_shipDate->setStyleSheet(QStringLiteral("text-align: left; padding: 4px;"));
    connect(m_shipDate, &QPushButton::clicked, this, [this] { Zone::spawn(_selectDate()); });
    m_shipDateHelp = BrandLook::label(QStringLiteral("Weekends & holidays are unavailable"),
                                      BrandLook::textFont(12), &AppColorScheme::onSurfaceVariant);
    m_shipDateHelp->setObjectName(QStringLiteral("shipDateHelpText"));
    return column({new DisplayField(QStringLiteral("Ship Date"), std::nullopt, m_shipDate), m_shipDateHelp});
}

QPushButton *ZizirOrderAddNew::_buildAddButton(const QString &objectName, const QString &text)
{
    auto *button = new QPushButton(text);
    button->setObjectName(objectName);
    button->setProperty("role", "outlined");
    button->setFixedHeight(44);
    return button;
}

// Holds two buttons in one field: an outlined one for "nothing entered yet" and a flat one showing
// the entered text. showInfoBox() keeps exactly one of them visible. The object names come from
// `name`, as in "addressInfoAddButton" and "addressInfoFilledButton".
ZizirOrderAddNew::InfoBox ZizirOrderAddNew::infoBox(const QString &name, const QString &label,
                                                    const QString &addText, const QString &icon)
{
    QPushButton *add = _buildAddButton(name + QStringLiteral("AddButton"), addText);
    auto *filled = new QPushButton(QString());
    BrandLook::setIcon(filled, icon, BrandLook::ink(&AppColorScheme::primary));
    filled->setObjectName(name + QStringLiteral("FilledButton"));
    filled->setFlat(true);
    filled->setLayoutDirection(Qt::LeftToRight);
    filled->setStyleSheet(QStringLiteral("text-align: left; padding: 6px;"));
    // A long address is cut at the page's edge rather than widening the page; the tooltip has it whole.
    filled->setMinimumWidth(1);
    // The pencil is a child laid over the button's right end. A plain label passes mouse presses
    // on to its parent, so clicking the pencil presses the button.
    auto *edit = new QLabel(filled);
    BrandLook::setGlyph(edit, QStringLiteral("edit"), 18, BrandLook::ink(&AppColorScheme::onSurfaceVariant));
    auto *editRow = new QHBoxLayout(filled);
    editRow->setContentsMargins(0, 0, 8, 0);
    editRow->addStretch();
    editRow->addWidget(edit);
    auto *field = new DisplayField(label, std::nullopt, column({add, filled}, 0));
    return {field, add, filled, errorLabel(name + QStringLiteral("_error"))};
}

QWidget *ZizirOrderAddNew::_buildInfoFields()
{
    // The store part.
    m_zizir = choiceField(QStringLiteral("zizirField"), QStringLiteral("Select a Zizir"));
    connect(m_zizir.combo, &QComboBox::activated, this, [this](int row) {
        touch(QStringLiteral("zizir"));
        // The store id is a parameter, not a capture. A coroutine copies its parameters into its
        // own frame, whereas captures stay in the lambda object, which is a temporary here and
        // gone after this statement.
        Zone::spawn([](qint64 store) -> QCoro::Task<> {
            co_await currentOrderSession().updateSelectedOaklineMarketID(store);
        }(m_zizir.combo->itemData(row).toLongLong()));
    });
    m_storeName = new DisplayField(QStringLiteral("Zizir Information"), QString());
    m_storeName->valueLabel()->setObjectName(QStringLiteral("storeNameText"));
    m_storeAddress = new DisplayField(QStringLiteral("Address Information"), QString());
    m_storeAddress->valueLabel()->setObjectName(QStringLiteral("storeAddressText"));
    m_storeEmail = new ElidedLabel;
    m_storeEmail->setObjectName(QStringLiteral("storeEmailText"));
    m_storePhone = new ElidedLabel;
    m_storePhone->setObjectName(QStringLiteral("storePhoneText"));
    auto *contactRow = new QWidget;
    auto *contactLayout = new QHBoxLayout(contactRow);
    contactLayout->setContentsMargins(0, 0, 0, 0);
    for (auto [icon, label] :
         {std::pair{QStringLiteral("mail"), m_storeEmail}, {QStringLiteral("phone"), m_storePhone}}) {
        auto *glyph = new QLabel;
        BrandLook::setGlyph(glyph, icon, 18, BrandLook::ink(&AppColorScheme::primary));
        contactLayout->addWidget(glyph);
        contactLayout->addWidget(label, 1);
    }
    m_storeContact = new DisplayField(QStringLiteral("Contact Information"), std::nullopt, contactRow);
    // The store part and the customer part are both built once; refresh() shows the one that fits
    // the order and hides the other.
    m_storePart = column({m_zizir.field, m_zizir.error, m_storeName, m_storeAddress, m_storeContact}, 12);

    // The customer part.
    m_clientType = choiceField(QStringLiteral("clientTypeField"), QStringLiteral("Client Type"));
    connect(m_clientType.combo, &QComboBox::activated, this, [this](int row) {
        touch(QStringLiteral("clientType"));
        Zone::spawn(_handleOrderTypeChange(int(m_clientType.combo->itemData(row).toLongLong())));
    });
    m_customer = infoBox(QStringLiteral("customerInfo"), QStringLiteral("Customer Information"),
                         QStringLiteral("Search or Add Customer"), QStringLiteral("person"));
    m_address = infoBox(QStringLiteral("addressInfo"), QStringLiteral("Address Information"),
                        QStringLiteral("Add Address Information"), QStringLiteral("location_on"));
    m_contact = infoBox(QStringLiteral("contactInfo"), QStringLiteral("Contact Information"),
                        QStringLiteral("Add Contact Information"), QStringLiteral("contact_phone"));
    // Wires both buttons of a box to the same sheet, so adding and editing take one path. The key
    // is marked as touched before the sheet opens: if the user closes it without entering
    // anything, the box's error can show at the next refresh.
    const auto opens = [this](const InfoBox &box, const QString &key, auto open) {
        for (QPushButton *button : {box.add, box.filled})
            connect(button, &QPushButton::clicked, this, [this, key, open] {
                touch(key);
                Zone::spawn(open(this));
            });
    };
    // The customer is first looked for among the saved clients, and the picker leads on to manual
    // entry. Address and contact go straight to their forms.
    opens(m_customer, QStringLiteral("customer"), &ClientPickerSheet::show);
    opens(m_address, QStringLiteral("address"), &OrderInfoForms::showAddressInfo);
    opens(m_contact, QStringLiteral("contact"), &OrderInfoForms::showContactInfo);

    auto *saveClientLine = new WrappingCheckBox(QStringLiteral("Save as new client when order is created"),
                                                new ToggleSwitch(QString()));
    m_saveClientSwitch = saveClientLine->box();
    m_saveClientSwitch->setObjectName(QStringLiteral("saveClientSwitch"));
    // clicked is raised by the user and not by setChecked(), so refresh() can set the switch
    // without writing to the order.
    connect(m_saveClientSwitch, &QCheckBox::clicked, this,
            [](bool on) { currentOrderSession().updateSaveClientOnOrderCreate(on); });
    QLabel *saveClientNote =
        BrandLook::label(QStringLiteral("The entered details will be saved to Manage Clients"),
                         BrandLook::textFont(12), &AppColorScheme::onSurfaceVariant);
    saveClientNote->setWordWrap(true);
    m_saveClient = column({saveClientLine, saveClientNote});
    // These boxes form a holder of their own because they stay hidden until a client type is
    // chosen, while the type field above them remains.
    m_customerBoxes = column({m_customer.field, m_customer.error, m_address.field, m_address.error,
                              m_contact.field, m_contact.error, m_saveClient},
                             8);
    m_customerPart = column({m_clientType.field, m_clientType.error, m_customerBoxes}, 12);
    return column({m_storePart, m_customerPart}, 0);
}

// From sideBySideWidth on, the ship date stands beside the shipping method in a column fixed at
// 260 pixels. Below that they are stacked, and both width limits have to be lifted again or the
// date would stay at 260 in the narrow layout.
void ZizirOrderAddNew::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const bool side = width() >= sideBySideWidth;
    m_shipRow->setDirection(side ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    m_shipDateColumn->setMinimumWidth(side ? 260 : 0);
    m_shipDateColumn->setMaximumWidth(side ? 260 : QWIDGETSIZE_MAX);
}

// A field's error is shown once the user has been at that field, or for all fields after
// validateForm() has run.
bool ZizirOrderAddNew::showsError(const QString &key) const
{
    return m_checkAll || m_touched.contains(key);
}

// Only records the key. The error appears with the next refresh(), usually the one set off by the
// change that follows.
void ZizirOrderAddNew::touch(const QString &key)
{
    m_touched.insert(key);
}

// Brings a combo box in line with the order: its rows, its selected row and its error. It only
// writes to the widgets, so an id missing from the choices changes what is displayed but not the
// order.
void ZizirOrderAddNew::showChoices(const ChoiceField &field, const QList<std::pair<qint64, QString>> &choices,
                                   qint64 value, const std::optional<QString> &error, const QString &key)
{
    QList<std::pair<qint64, QString>> shown;
    for (int row = 0; row < field.combo->count(); ++row)
        shown.append({field.combo->itemData(row).toLongLong(), field.combo->itemText(row)});
    // Rows are replaced only if an id, a text or their order differs, so the frequent refreshes
    // leave an unchanged box alone.
    if (shown != choices) {
        // Clearing and filling would otherwise send out index changes for rows the user never
        // chose.
        const QSignalBlocker quiet(field.combo);
        field.combo->clear();
        for (const auto &[id, text] : choices)
            field.combo->addItem(text, id);
    }
    // findData() gives -1 for an unknown id, and the first row is then selected. With ids 0, 3 and
    // 5, the value 5 selects row 2, while 9 falls back to row 0.
    field.combo->setCurrentIndex(std::max(0, field.combo->findData(value)));
    const bool failing = error && showsError(key);
    // The text is set even while the error is held back; only its visibility depends on
    // showsError().
    field.error->setText(error.value_or(QString()));
    field.error->setVisible(failing);
}

// No text means nothing has been entered, and then the add button is shown instead of the filled
// one. A failing box also turns its add button red, whereas the filled button keeps its look and
// relies on the error text below.
void ZizirOrderAddNew::showInfoBox(const InfoBox &box, const std::optional<QString> &text,
                                   const std::optional<QString> &error, const QString &key)
{
    box.add->setVisible(!text);
    box.filled->setVisible(text.has_value());
    // Shown as typed: a lone '&' in a button's text would mark a shortcut key.
    box.filled->setText(text.value_or(QString()).replace(QLatin1Char('&'), QStringLiteral("&&")));
    box.filled->setToolTip(text.value_or(QString()));
    const bool failing = error && showsError(key);
    const AppColorScheme colors = currentThemeColors();
    const QColor color = failing ? colors.error : colors.primary;
    box.add->setIcon(MaterialIcon::icon(QStringLiteral("add"), color));
    box.add->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: 1px solid %1; text-align: left; "
                                          "padding-left: 12px; }")
                               .arg(AppThemeBuilder::css(color)));
    box.error->setText(error.value_or(QString()));
    box.error->setVisible(failing);
}

// Redraws the whole page from the session's order, the user's rights and the holiday list. It may
// be called at any time and as often as needed, since it writes to widgets in ways that do not
// raise the signals that lead back to the session.
void ZizirOrderAddNew::refresh()
{
    // m_order stays empty while the session has no value, which submit() uses to refuse. The
    // drawing code goes on with an empty order instead, so it needs no special case.
    m_order = m_session->state().valueOrNone();
    const BhgOrderModel order = m_order.value_or(BhgOrderModel::empty());
    const OrderRights rights = OrderRights::current();
    const qint64 pageType = pageCustomerType(m_order);
    const bool store = pageType == 1;

    const CustomerTypeMode mode = customerTypeMode(rights);
    // Only the choice mode offers the selector. In the other modes the type is plain text: the
    // store's name for StoreOnly, "Customer" otherwise.
    m_typeFixed->setVisible(mode != CustomerTypeMode::Choice);
    m_typeFixed->valueLabel()->setText(mode == CustomerTypeMode::StoreOnly ? storeName : customerName);
    m_typeChoiceBox->setVisible(mode == CustomerTypeMode::Choice);
    m_typeChoice->setValue(pageType);

    showChoices(m_shipVia, shipViaChoices(order, rights), order.shipMethodId, shipViaError(order),
                QStringLiteral("shipVia"));
    const QDateTime shipDate = order.shipDate.value_or(QDateTime::currentDateTime());
    m_shipDate->setText(DateTimeText::format(shipDate, QStringLiteral("EEE, d MMM yyyy")));
    m_shipDateHelp->setVisible(!m_holidays->state().isEmpty());

    m_zizirHeader->setVisible(store);
    m_customerHeader->setVisible(!store);
    m_storePart->setVisible(store);
    m_customerPart->setVisible(!store);
    // Only the visible part is brought up to date. The hidden one may hold old texts, which does
    // no harm because a change of type runs through here again.
    if (store) {
        showChoices(m_zizir, zizirChoices(rights), order.oaklineMarketZizirId, zizirError(order),
                    QStringLiteral("zizir"));
        // A store id of 0 means none is chosen yet, and the name, address and contact fields stay
        // hidden until one is.
        const bool chosen = order.oaklineMarketZizirId > 0;
        m_storeName->setVisible(chosen);
        m_storeAddress->setVisible(chosen);
        m_storeContact->setVisible(chosen && !order.contactPersonsList.isEmpty());
        m_storeName->valueLabel()->setText(storeNameText(order));
        m_storeAddress->valueLabel()->setText(storeAddressLine(order));
        // front() must not be called on an empty list. The labels then keep their earlier texts,
        // but the contact field around them was hidden just above.
        if (!order.contactPersonsList.isEmpty()) {
            m_storeEmail->setText(order.contactPersonsList.front().emailAddress);
            m_storePhone->setText(order.contactPersonsList.front().mobileNumber);
        }
    } else {
        showChoices(m_clientType, clientTypeChoices(), order.orderTypeId, clientTypeError(order),
                    QStringLiteral("clientType"));
        m_customerBoxes->setVisible(order.orderTypeId > 0);
        showInfoBox(m_customer, customerText(order), customerError(order), QStringLiteral("customer"));
        showInfoBox(m_address, addressText(order), addressError(order), QStringLiteral("address"));
        showInfoBox(m_contact, contactText(order), contactError(order), QStringLiteral("contact"));
        m_saveClient->setVisible(showsSaveClientSwitch(order));
        m_saveClientSwitch->setChecked(order.saveClientOnOrderCreate);
    }

    m_cartList->setCart(order.products, order.shipDate);
    // Counts what can ship on the chosen date, so the number can be lower than what the cart lists
    // with its unavailable cards.
    m_count->setText(itemCountText(CartAvailability::availableProductCount(order.products, order.shipDate)));
}

// Turns on the errors of all fields and tells whether the form has none. The flag is not cleared
// again on this page, so from the first check on, each refresh shows errors at once.
bool ZizirOrderAddNew::validateForm()
{
    m_checkAll = true;
    refresh();
    return formErrors(m_order.value_or(BhgOrderModel::empty())).isEmpty();
}

// Switches between store and customer after a confirmation, since the change empties the cart. On
// success nothing is redrawn here; the session's change reaches the page through the watch.
QCoro::Task<> ZizirOrderAddNew::_handleValueChange(int customerTypeId)
{
    QPointer<ZizirOrderAddNew> self(this);
    // Choosing the type already in force asks nothing and changes nothing.
    if (customerTypeId == pageCustomerType(m_order))
        co_return;
    const QString name = customerTypeId == 1 ? QStringLiteral("zizir") : QStringLiteral("customer");
    const QList<MessageDialog::Button> buttons{
        {QStringLiteral("Cancel"), QStringLiteral("changeSelectionCancelButton"),
         MessageDialog::Role::Reject},
        {QStringLiteral("Confirm"), QStringLiteral("changeSelectionConfirmButton"),
         MessageDialog::Role::Destructive}};
    const QString question = QStringLiteral("Are you sure you want to switch to ") + name +
                             QStringLiteral("?\n All products added to cart will be removed.\n Continue?");
    const int answer =
        co_await MessageDialog::ask(this, QStringLiteral("Change Selection?"), question, buttons);
    // The page may have been closed while the question was open, so no member may be touched
    // before this check.
    if (!self)
        co_return;
    // The selector already shows the type that was refused; refresh() puts the order's own type
    // back. Closing the question in another way counts as a refusal too.
    if (answer != 1) {
        refresh();
        co_return;
    }
    // The task is named first and then moved, so the co_await operand holds no temporary task.
    // OrderInfoForms.cpp notes what GCC 12 does with such temporaries.
    QCoro::Task<std::optional<BhgOrderModel>> changing =
        currentOrderSession().updateCustomerType(customerTypeId);
    co_await std::move(changing);
}

// Changes the client type, asking first only if customer, address or contact details would be
// lost. With nothing entered the new type goes to the session straight away.
QCoro::Task<> ZizirOrderAddNew::_handleOrderTypeChange(int clientTypeId)
{
    QPointer<ZizirOrderAddNew> self(this);
    const BhgOrderModel order = m_order.value_or(BhgOrderModel::empty());
    if (_hasCustomerData(order)) {
        const QList<MessageDialog::Button> buttons{
            {QStringLiteral("Cancel"), QStringLiteral("changeClientTypeCancelButton"),
             MessageDialog::Role::Reject},
            {QStringLiteral("Continue"), QStringLiteral("changeClientTypeContinueButton"),
             MessageDialog::Role::Destructive}};
        const int answer = co_await MessageDialog::ask(
            this, QStringLiteral("Change Client Type?"),
            QStringLiteral("Changing the client type will remove all entered customer, address, and contact "
                           "information. Continue?"),
            buttons);
        if (!self)
            co_return;
        if (answer != 1) {
            // The field shows the order's unchanged type again.
            refresh();
            co_return;
        }
    }
    currentOrderSession().updateOrderType(clientTypeId);
}

// Builds the dates from the year, month and day numbers of the loaded holidays. The list is empty
// until they are loaded.
QList<QDate> ZizirOrderAddNew::holidays() const
{
    QList<QDate> days;
    for (const EmHolidayModel &holiday : m_holidays->state())
        days.append(QDate(int(holiday.year), int(holiday.month), int(holiday.day)));
    return days;
}

QCoro::Task<> ZizirOrderAddNew::_selectDate()
{
    QPointer<ZizirOrderAddNew> self(this);
    const BhgOrderModel order = m_order.value_or(BhgOrderModel::empty());
    const QList<DateModel> allowed = order.cartAllowedShipDates;
    // Allowed days and holidays are copied into the calendar's test, so the selectable days stay
    // the same while it is open, even if the order or the holiday list changes.
    const QList<QDate> closed = holidays();
    CalendarDialog::Options options{
        .selectable = [allowed, closed](QDate day) { return isPickableShipDay(day, allowed, closed); },
        .helpText = closed.isEmpty() ? QString() : QStringLiteral("Weekends & holidays unavailable")};
    const QDate today = QDate::currentDate();
    // The calendar opens on the order's date, or on today if there is none. Days before today are
    // outside its range.
    const QDate current = order.shipDate ? order.shipDate->date() : today;
    const std::optional<QDate> picked =
        co_await CalendarDialog::pick(this, current, today, QDate(2100, 1, 1), std::move(options));
    if (!self || !picked)
        co_return;
    // The picked day is passed on as its midnight in local time, written as ISO text.
    currentOrderSession().updateShipDate(DateTimeText::toIso(QDateTime(*picked, QTime(0, 0))));
}

// The product search opens only when the form has no errors. A failed check leaves the user here
// with the errors in view.
void ZizirOrderAddNew::searchProducts()
{
    if (!validateForm())
        return;
    AppShell::show(
        AppPage::of(Pages::ZizirOrderProductSearch{.returnPage = AppPage::of<Pages::ZizirOrderAddNew>()}));
}

// Checks the order, asks for confirmation and hands a copy to placeOrder(). It does nothing while
// a placement is running or before an order is loaded.
void ZizirOrderAddNew::submit()
{
    if (m_submitting || !m_order)
        return;
    // A copy, because validateForm() refreshes the page and assigns m_order anew. This same copy
    // is what gets confirmed and placed.
    const BhgOrderModel order = *m_order;
    const QStringList errors = submissionErrors(order);
    for (const QString &error : errors)
        CCNotifiers(this).showErrorMessage(error);
    // Runs even if the list above already has errors, so the user gets the messages and the marked
    // fields in one go.
    const bool formValid = validateForm();
    if (!errors.isEmpty() || !formValid)
        return;
    // Lines left behind by the ship date change the wording of the question; they do not prevent
    // the order.
    const bool remain =
        !CartAvailability::splitCartForSubmission(order.products, order.shipDate).remaining.isEmpty();
    QPointer<ZizirOrderAddNew> self(this);
    // The answer comes later, when the page may be gone or another placement may have begun, so
    // both are checked again before starting.
    CCommon::confirm(this, QStringLiteral("Submit Order"), submitQuestion(remain), [self, order] {
        if (self && !self->m_submitting)
            Zone::spawn(self->placeOrder(order));
    });
}

// The flag and the button change together: the button stops further clicks, and the flag stops a
// confirmation that was already open.
void ZizirOrderAddNew::setSubmitting(bool submitting)
{
    m_submitting = submitting;
    m_submit->setEnabled(!submitting);
}

// Places the order and deals with three endings: refused, fully placed, and placed with lines
// remaining. The page can disappear during the wait, so its members are used afterwards only
// through `self`.
QCoro::Task<> ZizirOrderAddNew::placeOrder(BhgOrderModel order)
{
    QPointer<ZizirOrderAddNew> self(this);
    // Set before the first co_await, so no second placement can slip in while this one waits.
    setSubmitting(true);
    // Fetched up front as a local reference, since it is used after the wait without going through
    // the page.
    ProviderContainer &container = ProviderContainer::current();
    const NewOrderSubmission::Outcome outcome =
        co_await NewOrderSubmission::place(currentOrderSession(), std::move(order));
    // Any status but 1 means the order was not placed. The page is unlocked for another try and
    // shows the message it got; if the page is gone, nothing is reported.
    if (outcome.order.BHGResposneBase.Status != 1) {
        if (self) {
            self->setSubmitting(false);
            CCNotifiers(self).showErrorMessage(outcome.order.BHGResposneBase.Message);
        }
        co_return;
    }
    // The bars are the window's: after a complete placement this page is gone.
    if (outcome.client && outcome.client->BHGResposneBase.Status != 1)
        CCNotifiers().showErrorMessage(outcome.client->BHGResposneBase.Message);
    // With no lines left, the page is left first and the session dropped after that, so the order
    // is not reset beneath a page still showing it. With two lines left, for instance, the session
    // is kept and the button is enabled again for the rest.
    if (outcome.remainingLines == 0) {
        if (Shell *shell = container.read(shellKeyProvider).get())
            co_await shell->moveToWidget(AppPage::of<Pages::ZizirOrderMain>());
        container.invalidate(bhgOrderSessionProvider);
    } else if (self) {
        self->setSubmitting(false);
    }
    // Reached after a partial placement as well, and also when saving the client failed; the count
    // lets the message tell how much is still in the cart.
    CCNotifiers().showSuccessMessage(placedMessage(outcome.remainingLines));
}

#include "moc_ZizirOrderAddNew.cpp"
