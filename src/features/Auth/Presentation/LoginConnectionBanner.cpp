/*
 * Shows the state of the server connection as a strip with two prepared panels, one for a running
 * check and one for a failure. The constructor builds both once, and setStatus then only switches
 * visibility, hiding the whole banner when the connection is fine. paintEvent picks the background
 * from the same stored status. The banner makes no check itself: its owner reports the status and
 * handles settingsRequested.
 */
#include "LoginConnectionBanner.h"

#include "core/theme/ThemeNotifier.h"
#include "lib/ui/ProgressRing.h"
#include "widgets/BrandLook.h"
#include "widgets/FocusRing.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

LoginConnectionBanner::LoginConnectionBanner(QWidget *parent) : QWidget(parent)
{
    const auto c = currentThemeColors();
    setObjectName(QStringLiteral("connectionBanner"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_checking = new QWidget(this);
    auto *checking = new QVBoxLayout(m_checking);
    checking->setContentsMargins(0, 0, 0, 0);
    checking->setSpacing(0);
    auto *progress = new QProgressBar(m_checking);
    // An empty range turns the bar into Qt's busy indicator, as a check has no measurable
    // progress.
    progress->setRange(0, 0);
    progress->setTextVisible(false);
    progress->setFixedHeight(2);
    // The colour is written into the style sheet text, so the sheet has to be built anew for each
    // theme.
    followTheme(progress, [progress](const AppTheme &theme) {
        progress->setStyleSheet(QStringLiteral("QProgressBar { border: none; background: transparent; }"
                                               "QProgressBar::chunk { background: %1; }")
                                    .arg(AppThemeBuilder::css(theme.colors.secondary)));
    });
    checking->addWidget(progress);
    auto *checkingRow = new QHBoxLayout;
    checkingRow->setContentsMargins(12, 6, 12, 6);
    auto *spinner = new ProgressRing(12, 2, c.primary, m_checking);
    spinner->setObjectName(QStringLiteral("bannerSpinner"));
    checkingRow->addStretch();
    checkingRow->addWidget(spinner);
    auto *checkingText = BrandLook::label(QStringLiteral("Verifying server connection…"),
                                          BrandLook::textFont(12), &AppColorScheme::onSurface, m_checking);
    checkingText->setObjectName(QStringLiteral("bannerText"));
    checkingRow->addWidget(checkingText);
    checkingRow->addStretch();
    checking->addLayout(checkingRow);
    layout->addWidget(m_checking);

    m_error = new QWidget(this);
    auto *errorRow = new QHBoxLayout(m_error);
    errorRow->setContentsMargins(12, 4, 8, 4);
    auto *icon = new QLabel(m_error);
    icon->setObjectName(QStringLiteral("bannerErrorIcon"));
    BrandLook::setGlyph(icon, QStringLiteral("wifi_off"), 18,
                        BrandLook::ink(&AppColorScheme::onErrorContainer));
    errorRow->addWidget(icon);
    auto *errorText = BrandLook::label(QStringLiteral("Unable to reach server."), BrandLook::textFont(13),
                                       &AppColorScheme::onErrorContainer, m_error);
    errorText->setObjectName(QStringLiteral("bannerErrorText"));
    // The stretch gives the text the spare width and keeps the button at the right end.
    errorRow->addWidget(errorText, 1);
    auto *settings = new QPushButton(QStringLiteral("Settings"), m_error);
    settings->setObjectName(QStringLiteral("bannerSettingsButton"));
    // Outside a dialog a push button reacts to Space but not to Enter unless autoDefault is on.
    settings->setAutoDefault(true);
    settings->setProperty("role", "text");
    // On the error strip the action takes the strip's text colour: the primary colour does not read there.
    followTheme(settings, [settings](const AppTheme &theme) {
        settings->setStyleSheet(
            QStringLiteral("color: %1;").arg(AppThemeBuilder::css(theme.colors.onErrorContainer)));
    });
    errorRow->addWidget(settings);
    FocusRing::setInkWithin(m_error, [](const AppTheme &theme) { return theme.colors.onErrorContainer; });
    layout->addWidget(m_error);

    connect(settings, &QPushButton::clicked, this, &LoginConnectionBanner::settingsRequested);
    // Has to come after both panels exist, since setStatus uses them; until the owner reports
    // otherwise, the banner shows a check in progress.
    setStatus(ConnStatus::checking);
}

void LoginConnectionBanner::setStatus(ConnStatus status)
{
    m_status = status;
    // At most one panel is visible: checking shows the first, error the second, and ok neither.
    m_checking->setVisible(status == ConnStatus::checking);
    m_error->setVisible(status == ConnStatus::error);
    // Without a parent this would open the banner as a window of its own, already during
    // construction.
    setVisible(status != ConnStatus::ok);
    // A hidden panel no longer counts in the layout, so the banner is fitted to the one that
    // remains.
    adjustSize();
    // The background depends on the status, so it must be repainted even when the size stays the
    // same.
    update();
}

void LoginConnectionBanner::paintEvent(QPaintEvent *)
{
    const auto c = currentThemeColors();
    QPainter p(this);
    // A theme may leave errorContainer unset; the plain error colour then fills the strip instead
    // of an invalid one.
    if (m_status == ConnStatus::error)
        p.fillRect(rect(), c.errorContainer.isValid() ? c.errorContainer : c.error);
    else
        p.fillRect(rect(), BrandLook::withAlpha(c.surface, 0.92));
}

#include "moc_LoginConnectionBanner.cpp"
