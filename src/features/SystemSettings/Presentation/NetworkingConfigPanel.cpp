/*
 * Edits the connection settings and shows facts about the current network. The widgets are built
 * once in the constructor; after that refresh() copies the settings into them on each change. User
 * actions go to the settings notifier and come back through that watch, so the handlers do not
 * update the setting widgets themselves. The information section runs apart from this:
 * refreshNetworkInformation() fetches a snapshot, and showInformation() displays it along with the
 * busy state. Both coroutines may outlast the panel and check for that after waiting.
 */
#include "NetworkingConfigPanel.h"

#include "SettingsEditDialog.h"
#include "SettingsWidgets.h"
#include "core/theme/ThemeNotifier.h"
#include "lib/ui/ProgressRing.h"
#include "lib/ui/ReorderableList.h"
#include "lib/zone/Zone.h"
#include "widgets/BrandLook.h"
#include "widgets/ToggleSwitch.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace SettingsWidgets;

namespace {

// The margins belong to the label itself, so the text lines up with the padded rows of the card
// without a wrapper.
QLabel *note(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setContentsMargins(16, 12, 16, 12);
    return label;
}

QPushButton *outlinedButton(const QString &name, const QString &icon, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    // The colour is named by its role in the colour scheme instead of being passed as a fixed
    // value.
    BrandLook::setIcon(button, icon, BrandLook::ink(&AppColorScheme::primary));
    button->setObjectName(name);
    button->setProperty("role", "outlined");
    button->setAutoDefault(true);
    return button;
}

// Adding the child to the inner layout gives it the box as its parent, whatever parent it was
// created with.
QWidget *padded(QWidget *child, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addWidget(child);
    return box;
}

// For display alone: the edit dialogs start from the raw setting, so this placeholder does not end
// up as text to edit.
QString shown(const QString &value)
{
    return value.isEmpty() ? NetworkSnapshot::unknown : value;
}

} // namespace

// The network facts are read without a watch, since they are fetched on request; the settings are
// watched. The first refresh() has to follow the building of all the cards, because it writes to
// their widgets.
NetworkingConfigPanel::NetworkingConfigPanel(QWidget *parent)
    : QWidget(parent), m_facts(ProviderContainer::current().read(networkFactsProvider))
{
    setObjectName(QStringLiteral("networkingConfigPanel"));
    m_settings = ProviderContainer::current().watch(generalSettingsProvider, this, [this] { refresh(); });
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 8, 16, 16);
    column->setSpacing(0);
    column->addWidget(header(QStringLiteral("General"), content));
    column->addWidget(buildGeneral(content));
    column->addWidget(header(QStringLiteral("Local Network"), content));
    column->addWidget(buildLocal(content));
    column->addWidget(header(QStringLiteral("External Network"), content));
    column->addWidget(buildExternal(content));
    column->addWidget(buildInformation(content));
    column->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrolling(content, this));
    // The card starts where the settings put it; later changes fade.
    const bool switching = m_settings->state().autoUrlSwitching();
    // refresh() starts a fade when the card's enabled state differs from the setting. Making them
    // equal here lets the first refresh() pass without an animation.
    m_localCard->setEnabled(switching);
    // The cast depends on buildLocal() having given the card this kind of effect.
    static_cast<QGraphicsOpacityEffect *>(m_localCard->graphicsEffect())->setOpacity(switching ? 1.0 : 0.4);
    refresh();
    // Starts the first snapshot without being asked, so the section fills in while the panel is
    // already on screen.
    Zone::spawn(refreshNetworkInformation());
}

// The switch starts unset; refresh() gives it its value once all the cards exist.
QWidget *NetworkingConfigPanel::buildGeneral(QWidget *parent)
{
    QFrame *general = card(parent);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(16, 12, 16, 12);
    auto *texts = new QVBoxLayout;
    auto *title = new QLabel(QStringLiteral("Automatic URL Switching"), general);
    QFont bold = title->font();
    bold.setWeight(QFont::DemiBold);
    title->setFont(bold);
    texts->addWidget(title);
    auto *subtitle = new QLabel(
        QStringLiteral("Connect locally over Wi-Fi when available, use alternative connection elsewhere"),
        general);
    subtitle->setWordWrap(true);
    texts->addWidget(subtitle);
    row->addLayout(texts, 1);
    m_autoSwitch = new ToggleSwitch(QString(), general);
    m_autoSwitch->setObjectName(QStringLiteral("autoUrlSwitch"));
    m_autoSwitch->setAccessibleName(title->text());
    row->addWidget(m_autoSwitch);
    // addLayout() is not part of QLayout, so card() must have given the frame a QVBoxLayout.
    static_cast<QVBoxLayout *>(general->layout())->addLayout(row);
    // Toggled by the user only: the watch sets the box from the stored flag without a signal.
    connect(m_autoSwitch, &QCheckBox::clicked, this, [this] { m_settings->toggleAutoUrlSwitching(); });
    return general;
}

// Everything in this card is disabled and dimmed together while automatic switching is off,
// because the state and the effect are set on the card itself.
QWidget *NetworkingConfigPanel::buildLocal(QWidget *parent)
{
    QFrame *local = card(parent);
    local->setObjectName(QStringLiteral("localNetworkCard"));
    m_localCard = local;
    // The card takes ownership of the effect. One effect covers the frame and its children, so a
    // single opacity value fades them all.
    local->setGraphicsEffect(new QGraphicsOpacityEffect(local));
    local->layout()->addWidget(
        note(QStringLiteral("The app will connect through this URL when using the specified Wi-Fi network."),
             local));
    m_wifiTile = new SettingsTile(QStringLiteral("wifiNameTile"), QStringLiteral("wifi"),
                                  QStringLiteral("Wi-Fi Name"), local);
    m_endpointTile = new SettingsTile(QStringLiteral("serverEndpointTile"), QStringLiteral("lan"),
                                      QStringLiteral("Server Endpoint"), local);
    local->layout()->addWidget(m_wifiTile);
    local->layout()->addWidget(divider(local, 56));
    local->layout()->addWidget(m_endpointTile);
    QPushButton *useCurrent =
        outlinedButton(QStringLiteral("useCurrentConnectionButton"), QStringLiteral("link"),
                       QStringLiteral("USE CURRENT CONNECTION"), local);
    local->layout()->addWidget(padded(useCurrent, local));

    // The dialog keeps a callback that may run after the panel is gone, so it holds this guarded
    // pointer. The click handlers need no such check: their connections end with the panel.
    QPointer<NetworkingConfigPanel> self(this);
    connect(m_wifiTile, &QPushButton::clicked, this, [this, self] {
        // The dialog opens with the stored name. The callback passes on an empty text too, so the
        // name can be cleared.
        SettingsEditDialog::edit(this, QStringLiteral("Wi-Fi Name"), m_settings->state().localWifiSsid(),
                                 SettingsEditDialog::Keyboard::Text, [self](const QString &text) {
                                     if (self)
                                         self->m_settings->updateLocalWifiSsid(text);
                                 });
    });
    connect(m_endpointTile, &QPushButton::clicked, this, [this, self] {
        // An empty endpoint is passed on as well, and its tile then shows the placeholder.
        SettingsEditDialog::edit(this, QStringLiteral("Server Endpoint"), m_settings->state().localEndpoint(),
                                 SettingsEditDialog::Keyboard::Url, [self](const QString &text) {
                                     if (self)
                                         self->m_settings->updateLocalEndpoint(text);
                                 });
    });
    connect(useCurrent, &QPushButton::clicked, this, [this] { Zone::spawn(useCurrentConnection()); });
    return local;
}

QWidget *NetworkingConfigPanel::buildExternal(QWidget *parent)
{
    QFrame *external = card(parent);
    external->layout()->addWidget(
        note(QStringLiteral("When not on the preferred Wi-Fi, the app connects through "
                            "the first reachable URL below (top to bottom)."),
             external));
    // Kept as a member because refresh() hides it together with an empty list.
    m_listDivider = divider(external);
    external->layout()->addWidget(m_listDivider);
    // Captions count from 1 while rows count from 0, so row 0 reads "Priority 1". They follow the
    // position and not the address, which matches the order in which the addresses are tried.
    m_endpoints = new ReorderableList(
        QStringLiteral("dns"), [](int row) { return QStringLiteral("Priority ") + QString::number(row + 1); },
        external);
    m_endpoints->setObjectName(QStringLiteral("externalEndpointsList"));
    external->layout()->addWidget(m_endpoints);
    external->layout()->addWidget(divider(external));
    QPushButton *add = outlinedButton(QStringLiteral("addEndpointButton"), QStringLiteral("add"),
                                      QStringLiteral("ADD ENDPOINT"), external);
    external->layout()->addWidget(padded(add, external));

    // The row is used directly as an index into the stored endpoints. This holds because refresh()
    // gives the list the same texts in the same order.
    connect(m_endpoints, &ReorderableList::removeRequested, this,
            [this](int row) { m_settings->removeExternalEndpoint(row); });
    connect(m_endpoints, &ReorderableList::moveRequested, this,
            [this](int row, int drop) { m_settings->reorderExternalEndpoints(row, drop); });
    QPointer<NetworkingConfigPanel> self(this);
    connect(add, &QPushButton::clicked, this, [this, self] {
        SettingsEditDialog::edit(this, QStringLiteral("External Endpoint"), QString(),
                                 SettingsEditDialog::Keyboard::Url, [self](const QString &text) {
                                     // Unlike the two local fields, an empty text is ignored here,
                                     // so confirming an empty dialog adds no blank row.
                                     if (self && !text.isEmpty())
                                         self->m_settings->addExternalEndpoint(text);
                                 });
    });
    return external;
}

// Builds the rows with placeholders and collects their value labels and copy buttons in row order,
// which showInformation() relies on.
QWidget *NetworkingConfigPanel::buildInformation(QWidget *parent)
{
    auto *section = new QWidget(parent);
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *headerRow = new QHBoxLayout;
    headerRow->addWidget(header(QStringLiteral("Network Information"), section), 1);
    m_refresh = new QToolButton(section);
    m_refresh->setObjectName(QStringLiteral("refreshNetworkButton"));
    BrandLook::setIcon(m_refresh, QStringLiteral("refresh"), BrandLook::ink(&AppColorScheme::primary));
    m_refresh->setToolTip(QStringLiteral("Refresh"));
    m_refresh->setAutoRaise(true);
    headerRow->addWidget(m_refresh, 0, Qt::AlignBottom);
    m_spinner = new ProgressRing(18, 2, {}, section);
    m_spinner->setObjectName(QStringLiteral("networkSpinner"));
    headerRow->addWidget(m_spinner, 0, Qt::AlignBottom);
    column->addLayout(headerRow);
    QFrame *info = card(section);
    // The order here, in the names below and in the values of showInformation() must match, since
    // all are joined by index. A new row needs an entry in each of them.
    const QList<std::pair<QString, QString>> rows{
        {QStringLiteral("Connection Type"), QStringLiteral("cell_tower")},
        {QStringLiteral("Wi-Fi Name"), QStringLiteral("wifi")},
        {QStringLiteral("IP Address"), QStringLiteral("computer")},
        {QStringLiteral("Gateway"), QStringLiteral("router")}};
    // Stems of the object names: row 1 yields "wifiNameValue" for the label and "wifiNameCopy" for
    // its button.
    const QStringList names{QStringLiteral("connectionType"), QStringLiteral("wifiName"),
                            QStringLiteral("ipAddress"), QStringLiteral("gateway")};
    for (int i = 0; i < rows.size(); ++i) {
        if (i > 0)
            info->layout()->addWidget(divider(info, 56));
        auto *row = new QHBoxLayout;
        row->setContentsMargins(16, 8, 12, 8);
        QLabel *glyph = iconLabel(rows[i].second, 22, info);
        glyph->setFixedWidth(28);
        row->addWidget(glyph);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto *title = new QLabel(rows[i].first, info);
        QFont bold = title->font();
        bold.setWeight(QFont::DemiBold);
        title->setFont(bold);
        texts->addWidget(title);
        auto *value = new QLabel(NetworkSnapshot::unknown, info);
        value->setObjectName(names[i] + QStringLiteral("Value"));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        texts->addWidget(value);
        row->addLayout(texts, 1);
        auto *copy = new QToolButton(info);
        copy->setObjectName(names[i] + QStringLiteral("Copy"));
        BrandLook::setIcon(copy, QStringLiteral("content_copy"),
                           BrandLook::ink(&AppColorScheme::onSurfaceVariant));
        copy->setToolTip(QStringLiteral("Copy"));
        copy->setAutoRaise(true);
        row->addWidget(copy);
        static_cast<QVBoxLayout *>(info->layout())->addLayout(row);
        m_infoValues.append(value);
        m_copyButtons.append(copy);
        // Reads the label at the moment of the click, so it copies the latest snapshot's value and
        // not the one from when the row was built. The label and the button live in the same card.
        connect(copy, &QToolButton::clicked, this, [this, value] {
            QGuiApplication::clipboard()->setText(value->text());
            showBar(this, QStringLiteral("Copied: ") + value->text(), 2000);
        });
    }
    column->addWidget(info);
    connect(m_refresh, &QToolButton::clicked, this, [this] { Zone::spawn(refreshNetworkInformation()); });
    return section;
}

// Runs after every settings change, whichever setting it was, so the costly or visible steps first
// test whether their own value differs.
void NetworkingConfigPanel::refresh()
{
    const GeneralSettingsModel &settings = m_settings->state();
    const bool switching = settings.autoUrlSwitching();
    // Emits no clicked signal, so copying the setting into the switch does not toggle the setting
    // again.
    m_autoSwitch->setChecked(switching);
    if (m_localCard->isEnabled() != switching) {
        m_localCard->setEnabled(switching);
        // No start value is given, so the fade begins at the current opacity, for example from 1.0
        // down to 0.4 when switching is turned off. The card is its parent, so closing the panel
        // in mid-fade deletes it too.
        auto *fade = new QPropertyAnimation(m_localCard->graphicsEffect(), "opacity", m_localCard);
        fade->setDuration(200);
        fade->setEndValue(switching ? 1.0 : 0.4);
        fade->start(QAbstractAnimation::DeleteWhenStopped);
    }
    m_wifiTile->setValue(shown(settings.localWifiSsid()));
    m_endpointTile->setValue(shown(settings.localEndpoint()));
    const QStringList endpoints = settings.externalEndpoints();
    // Other settings also lead here; comparing first leaves the rows alone when the endpoints are
    // unchanged.
    if (m_endpoints->texts() != endpoints)
        m_endpoints->setTexts(endpoints);
    m_endpoints->setVisible(!endpoints.isEmpty());
    m_listDivider->setVisible(!endpoints.isEmpty());
}

// Can be called at any time after the build: it displays m_info and m_refreshing as they are and
// changes neither.
void NetworkingConfigPanel::showInformation()
{
    const QStringList values{m_info.connectionType, m_info.wifiName, m_info.ipAddress, m_info.gateway};
    for (int i = 0; i < values.size(); ++i) {
        m_infoValues[i]->setText(values[i]);
        // An unknown value is a placeholder, so its copy button is hidden to keep that text off
        // the clipboard.
        m_copyButtons[i]->setVisible(values[i] != NetworkSnapshot::unknown);
    }
    // The button and the spinner exclude each other, so a second refresh cannot be clicked while
    // one is running.
    m_refresh->setVisible(!m_refreshing);
    m_spinner->setVisible(m_refreshing);
}

QCoro::Task<> NetworkingConfigPanel::refreshNetworkInformation()
{
    // Set before the first wait and tested here, so overlapping calls end at once instead of
    // starting a second snapshot.
    if (m_refreshing)
        co_return;
    QPointer<NetworkingConfigPanel> self(this);
    m_refreshing = true;
    // Shows the spinner while the earlier values stay in place, because m_info is replaced just
    // when the new snapshot arrives.
    showInformation();
    // The facts live for the run, so they outlive this panel.
    NetworkFacts &facts = m_facts;
    const NetworkSnapshot snapshot = co_await NetworkFacts::snapshot(facts);
    // Results that arrive after the panel has gone are dropped.
    if (!self)
        co_return;
    m_info = snapshot;
    m_refreshing = false;
    showInformation();
}

// Asks for the Wi-Fi name now and falls back to the last snapshot. If neither has a name, the
// stored setting stays as it was.
QCoro::Task<> NetworkingConfigPanel::useCurrentConnection()
{
    QPointer<NetworkingConfigPanel> self(this);
    NetworkFacts &facts = m_facts;
    QString name;
    try {
        // The name may come wrapped in double quotes, which must not be stored. All of them are
        // removed, so a quoted "Home" becomes Home. No name at all becomes an empty string.
        name = (co_await facts.currentWifiName()).value_or(QString()).remove(QLatin1Char('"'));
    } catch (...) {
        // A failed query counts as no name, so the fallback below still gets its turn.
        name.clear();
    }
    // Checked after both outcomes of the query, since everything below uses members of the panel.
    if (!self)
        co_return;
    // The placeholder must be ruled out here, or it would be saved as if it were a network's name.
    if (name.isEmpty() && m_info.wifiName != NetworkSnapshot::unknown)
        name = m_info.wifiName;
    if (!name.isEmpty())
        m_settings->updateLocalWifiSsid(name);
}

#include "moc_NetworkingConfigPanel.cpp"
