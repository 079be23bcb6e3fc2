#include "SystemsSettingsPage.h"

#include "SettingsEditDialog.h"
#include "core/CCNotifiers.h"
#include "core/CCommon.h"
#include "core/connectivity/ServerCheck.h"
#include "core/models/BaseResult.h"
#include "core/navigation/AppNavigator.h"
#include "core/navigation/Navigator.h"
#include "core/theme/ThemeNotifier.h"
#include "lib/ui/MaterialIcon.h"
#include "lib/zone/Zone.h"
#include "widgets/AppBarSubPage.h"
#include "widgets/PlaceholderPage.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int narrowBelow = 700;
const QStringList sectionNames{QStringLiteral("Connectivity"), QStringLiteral("Security")};

const AppColorScheme &colors()
{
    return ProviderContainer::current().read(themeProvider).theme().colors;
}

// An icon of the settings lists, in the muted text colour.
QLabel *iconLabel(const QString &name, int size, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QStringLiteral("icon"));
    label->setPixmap(
        MaterialIcon::pixmap(name, colors().onSurfaceVariant, size, parent->devicePixelRatioF()));
    return label;
}

// One line of text cut with an ellipsis where it does not fit; text() keeps the whole text.
class ElidedLabel : public QLabel {
public:
    explicit ElidedLabel(QWidget *parent) : QLabel(parent)
    {
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }

    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QRect area = contentsRect();
        style()->drawItemText(&p, area, int(alignment()), palette(), isEnabled(),
                              fontMetrics().elidedText(text(), Qt::ElideRight, area.width()),
                              foregroundRole());
    }
};

// A settings row: icon, title, the value on one line cut with an ellipsis, and a chevron. Enter, Space or
// a click opens its editor.
class SettingsTile : public QPushButton {
public:
    SettingsTile(const QString &name, const QString &icon, const QString &title, QWidget *parent)
        : QPushButton(parent)
    {
        setObjectName(name);
        setFlat(true);
        setAutoDefault(true);
        setMinimumHeight(60);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(16, 8, 12, 8);
        QLabel *glyph = iconLabel(icon, 22, this);
        glyph->setFixedWidth(28);
        row->addWidget(glyph);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto *titleLabel = new QLabel(title, this);
        QFont bold = titleLabel->font();
        bold.setWeight(QFont::DemiBold);
        titleLabel->setFont(bold);
        texts->addWidget(titleLabel);
        m_value = new ElidedLabel(this);
        m_value->setObjectName(QStringLiteral("value"));
        texts->addWidget(m_value);
        row->addLayout(texts, 1);
        QLabel *chevron = iconLabel(QStringLiteral("chevron_right"), 20, this);
        chevron->setObjectName(QStringLiteral("chevron"));
        row->addWidget(chevron);
        for (auto *child : findChildren<QLabel *>())
            child->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    void setValue(const QString &value)
    {
        m_value->setText(value);
        m_value->setToolTip(value);
    }

private:
    QLabel *m_value;
};

QLabel *header(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text.toUpper(), parent);
    QFont font = label->font();
    font.setPixelSize(11);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    label->setFont(font);
    label->setStyleSheet(
        QStringLiteral("color: %1; padding: 16px 16px 6px 16px;").arg(colors().primary.name()));
    return label;
}

QFrame *card(QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("settingsCard"));
    frame->setProperty("role", "card");
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return frame;
}

QFrame *indentedDivider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setProperty("role", "divider");
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("margin-left: 56px;"));
    return line;
}

// The log viewer stands here once it is built; its bar's back button returns to the settings.
QWidget *appLogPlaceholder()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("appLogPage"));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new AppBarSubPage(QStringLiteral("System Settings"), QStringLiteral("App Log")));
    layout->addWidget(new PlaceholderPage(QStringLiteral("App Log")), 1);
    return page;
}

QScrollArea *scrolling(QWidget *content, QWidget *parent)
{
    auto *scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    return scroll;
}

} // namespace

SystemsSettingsPage::SystemsSettingsPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("systemsSettingsPage"));
    setAutoFillBackground(true);
    m_settings = ProviderContainer::current().watch(generalSettingsProvider, this, [this] { refresh(); });

    auto *appBar = new QWidget(this);
    appBar->setObjectName(QStringLiteral("appBar"));
    appBar->setAutoFillBackground(true);
    const AppTheme &theme = ProviderContainer::current().read(themeProvider).theme();
    appBar->setStyleSheet(QStringLiteral("#appBar { background: %1; } #appBar QLabel, #appBar QToolButton "
                                         "{ color: %2; border: none; }")
                              .arg(theme.appBarBackground.name(), theme.appBarForeground.name()));
    auto *barRow = new QHBoxLayout(appBar);
    barRow->setContentsMargins(4, 4, 12, 4);
    m_back = new QToolButton(appBar);
    m_back->setObjectName(QStringLiteral("backButton"));
    m_back->setIcon(MaterialIcon::icon(QStringLiteral("arrow_back"), theme.appBarForeground));
    m_back->setIconSize(QSize(24, 24));
    m_back->setToolTip(QStringLiteral("Back"));
    m_back->setFixedSize(48, 48);
    barRow->addWidget(m_back);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(0);
    auto *title = new QLabel(QStringLiteral("System Settings"), appBar);
    QFont titleFont = title->font();
    titleFont.setPixelSize(15);
    title->setFont(titleFont);
    titles->addWidget(title);
    m_sectionTitle = new QLabel(appBar);
    m_sectionTitle->setObjectName(QStringLiteral("sectionTitle"));
    QFont sectionFont = m_sectionTitle->font();
    sectionFont.setPixelSize(19);
    sectionFont.setWeight(QFont::DemiBold);
    m_sectionTitle->setFont(sectionFont);
    titles->addWidget(m_sectionTitle);
    barRow->addLayout(titles, 1);

    m_list = buildSectionList();
    m_divider = new QFrame(this);
    static_cast<QFrame *>(m_divider)->setFrameShape(QFrame::VLine);
    m_divider->setProperty("role", "divider");
    m_divider->setFixedWidth(1);
    m_content = new QStackedWidget(this);
    m_content->setObjectName(QStringLiteral("sectionContent"));
    m_content->addWidget(buildConnectivity());
    m_content->addWidget(buildSecurity());

    auto *body = new QHBoxLayout;
    body->setSpacing(0);
    body->addWidget(m_list);
    body->addWidget(m_divider);
    body->addWidget(m_content, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(appBar);
    layout->addLayout(body, 1);

    connect(m_back, &QToolButton::clicked, this, &SystemsSettingsPage::back);
    selectSection(Connectivity);
    refresh();
}

QWidget *SystemsSettingsPage::buildSectionList()
{
    auto *list = new QWidget(this);
    list->setObjectName(QStringLiteral("sectionList"));
    auto *layout = new QVBoxLayout(list);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(2);
    const QStringList icons{QStringLiteral("dns"), QStringLiteral("shield")};
    for (int i = 0; i < sectionNames.size(); ++i) {
        auto *entry =
            new QPushButton(MaterialIcon::icon(icons[i], colors().onSurfaceVariant), sectionNames[i], list);
        entry->setObjectName(QStringLiteral("section") + sectionNames[i]);
        entry->setCheckable(true);
        entry->setFlat(true);
        entry->setAutoDefault(true);
        entry->setMinimumHeight(44);
        entry->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding-left: 12px; }"));
        connect(entry, &QPushButton::clicked, this, [this, i] {
            selectSection(i);
            if (m_narrow)
                m_showingContent = true;
            refresh();
        });
        layout->addWidget(entry);
        m_sectionEntries.append(entry);
    }
    auto *line = new QFrame(list);
    line->setFrameShape(QFrame::HLine);
    line->setProperty("role", "divider");
    line->setFixedHeight(1);
    layout->addWidget(line);
    auto *appLog =
        new QPushButton(MaterialIcon::icon(QStringLiteral("bug_report"), colors().onSurfaceVariant),
                        QStringLiteral("App Log"), list);
    appLog->setObjectName(QStringLiteral("appLogEntry"));
    appLog->setFlat(true);
    appLog->setAutoDefault(true);
    appLog->setMinimumHeight(44);
    appLog->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding-left: 12px; }"));
    connect(appLog, &QPushButton::clicked, this, [] {
        if (auto *navigator = AppNavigator::navigatorKey())
            navigator->push(appLogPlaceholder());
    });
    layout->addWidget(appLog);
    layout->addStretch();
    return list;
}

QWidget *SystemsSettingsPage::buildConnectivity()
{
    auto *panel = new QWidget;
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(16, 8, 16, 16);
    layout->setSpacing(0);
    layout->addWidget(header(QStringLiteral("Server"), panel));
    auto *server = card(panel);
    m_addressTile = new SettingsTile(QStringLiteral("serverAddressTile"), QStringLiteral("computer"),
                                     QStringLiteral("Server Address"), server);
    m_pathTile = new SettingsTile(QStringLiteral("apiPathTile"), QStringLiteral("route"),
                                  QStringLiteral("API Path"), server);
    server->layout()->addWidget(m_addressTile);
    server->layout()->addWidget(indentedDivider(server));
    server->layout()->addWidget(m_pathTile);
    layout->addWidget(server);

    layout->addWidget(header(QStringLiteral("Actions"), panel));
    auto *actions = card(panel);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(16, 12, 16, 12);
    QLabel *wifi = iconLabel(QStringLiteral("wifi_find"), 22, actions);
    wifi->setObjectName(QStringLiteral("testSaveIcon"));
    wifi->setFixedWidth(28);
    row->addWidget(wifi, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    auto *title = new QLabel(QStringLiteral("Test & Save"), actions);
    QFont bold = title->font();
    bold.setWeight(QFont::DemiBold);
    title->setFont(bold);
    texts->addWidget(title);
    m_testUrl = new ElidedLabel(actions);
    m_testUrl->setObjectName(QStringLiteral("testUrlLabel"));
    texts->addWidget(m_testUrl);
    m_unsaved = new QLabel(QStringLiteral("Unsaved changes — test to apply"), actions);
    m_unsaved->setObjectName(QStringLiteral("unsavedLabel"));
    QFont italic = m_unsaved->font();
    italic.setItalic(true);
    italic.setPixelSize(11);
    m_unsaved->setFont(italic);
    texts->addWidget(m_unsaved);
    row->addLayout(texts, 1);
    m_testSave = new QPushButton(QStringLiteral("Test && Save"), actions);
    m_testSave->setObjectName(QStringLiteral("testSaveButton"));
    m_testSave->setAutoDefault(true);
    m_testSave->setProperty("role", "elevated");
    row->addWidget(m_testSave, 0, Qt::AlignVCenter);
    static_cast<QVBoxLayout *>(actions->layout())->addLayout(row);
    layout->addWidget(actions);
    layout->addStretch();

    connect(m_addressTile, &QPushButton::clicked, this, &SystemsSettingsPage::editAddress);
    connect(m_pathTile, &QPushButton::clicked, this, &SystemsSettingsPage::editPath);
    connect(m_testSave, &QPushButton::clicked, this, [this] { Zone::spawn(testAndSave()); });
    setTabOrder(m_addressTile, m_pathTile);
    setTabOrder(m_pathTile, m_testSave);
    return scrolling(panel, this);
}

QWidget *SystemsSettingsPage::buildSecurity()
{
    auto *panel = new QWidget;
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(16, 8, 16, 16);
    layout->setSpacing(0);
    layout->addWidget(header(QStringLiteral("Session"), panel));
    auto *session = card(panel);
    m_autoLogoutTile = new SettingsTile(QStringLiteral("autoLogoutTile"), QStringLiteral("timer"),
                                        QStringLiteral("Auto Logout"), session);
    session->layout()->addWidget(m_autoLogoutTile);
    layout->addWidget(session);
    layout->addStretch();
    connect(m_autoLogoutTile, &QPushButton::clicked, this, &SystemsSettingsPage::editAutoLogout);
    return scrolling(panel, this);
}

const GeneralSettingsModel &SystemsSettingsPage::stored() const
{
    return m_settings->state();
}

void SystemsSettingsPage::selectSection(int section)
{
    m_section = section;
    m_content->setCurrentIndex(section);
    for (int i = 0; i < m_sectionEntries.size(); ++i) {
        m_sectionEntries[i]->setChecked(i == section);
        QFont font = m_sectionEntries[i]->font();
        font.setWeight(i == section ? QFont::DemiBold : QFont::Normal);
        m_sectionEntries[i]->setFont(font);
    }
}

void SystemsSettingsPage::back()
{
    if (m_narrow && m_showingContent) {
        m_showingContent = false;
        refresh();
        return;
    }
    if (auto *navigator = AppNavigator::navigatorKey())
        navigator->pop();
}

void SystemsSettingsPage::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        back();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SystemsSettingsPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const bool narrow = width() < narrowBelow;
    if (narrow != m_narrow) {
        m_narrow = narrow;
        refresh();
    }
}

void SystemsSettingsPage::refresh()
{
    const auto &settings = stored();
    m_sectionTitle->setText(sectionNames[m_section]);
    m_list->setVisible(!m_narrow || !m_showingContent);
    m_list->setFixedWidth(m_narrow ? QWIDGETSIZE_MAX : 260);
    if (m_narrow)
        m_list->setMinimumWidth(0);
    m_divider->setVisible(!m_narrow);
    m_content->setVisible(!m_narrow || m_showingContent);

    const QString address = m_edits.shownAddress(settings.endpointIpAddress);
    const QString path = m_edits.shownPath(settings.endpointPath);
    static_cast<SettingsTile *>(m_addressTile)->setValue(SystemSettingsEdits::tileValue(address));
    static_cast<SettingsTile *>(m_pathTile)->setValue(SystemSettingsEdits::tileValue(path));
    const auto url = m_edits.testUrl(settings.endpointIpAddress, settings.endpointPath);
    m_testUrl->setText(url.value_or(QStringLiteral("Configure server address first")));
    m_testUrl->setToolTip(m_testUrl->text());
    m_unsaved->setVisible(m_edits.hasUnsavedChanges(settings.endpointIpAddress, settings.endpointPath));
    m_testSave->setEnabled(url.has_value());
    static_cast<SettingsTile *>(m_autoLogoutTile)
        ->setValue(QString::number(settings.timeoutInSeconds) + QStringLiteral(" seconds of inactivity"));
}

void SystemsSettingsPage::editAddress()
{
    QPointer<SystemsSettingsPage> self(this);
    SettingsEditDialog::edit(this, QStringLiteral("Server Address"),
                             m_edits.shownAddress(stored().endpointIpAddress),
                             SettingsEditDialog::Keyboard::Url, [self](const QString &text) {
                                 if (!self)
                                     return;
                                 self->m_edits.pendingAddress = text;
                                 self->refresh();
                             });
}

void SystemsSettingsPage::editPath()
{
    QPointer<SystemsSettingsPage> self(this);
    SettingsEditDialog::edit(this, QStringLiteral("API Path"), m_edits.shownPath(stored().endpointPath),
                             SettingsEditDialog::Keyboard::Url, [self](const QString &text) {
                                 if (!self)
                                     return;
                                 self->m_edits.pendingPath = text;
                                 self->refresh();
                             });
}

void SystemsSettingsPage::editAutoLogout()
{
    QPointer<SystemsSettingsPage> self(this);
    SettingsEditDialog::edit(
        this, QStringLiteral("Auto Logout Duration"), QString::number(stored().timeoutInSeconds),
        SettingsEditDialog::Keyboard::Number, [self](const QString &text) {
            if (!self)
                return;
            GeneralSettingsModel model = self->stored();
            model.timeoutInSeconds = SystemSettingsEdits::parseAutoLogout(text, model.timeoutInSeconds);
            self->m_settings->updateSettings(model);
        });
}

QCoro::Task<> SystemsSettingsPage::testAndSave()
{
    QPointer<SystemsSettingsPage> self(this);
    const auto &settings = stored();
    if (!m_edits.testUrl(settings.endpointIpAddress, settings.endpointPath))
        co_return;
    const QString address = m_edits.shownAddress(settings.endpointIpAddress);
    const QString path = m_edits.shownPath(settings.endpointPath);
    CCommon::showBusyOverlay(QStringLiteral("Connecting..."));
    const ServerCheckResult result = co_await ServerCheck::checkAndStore(
        address, path, *m_settings, ServerCheck::StoreWhen::Reachable, this);
    // A check that ends after the page was closed stores and shows nothing.
    if (self) {
        if (result.stored) {
            self->m_edits.clear();
            CCNotifiers(self).alert(QStringLiteral("Success"), result.answer->Message);
        } else {
            CCNotifiers(self).alert(QStringLiteral("Error"), result.failureText());
        }
        self->refresh();
    }
    CCommon::dismissBusyOverlay();
}
