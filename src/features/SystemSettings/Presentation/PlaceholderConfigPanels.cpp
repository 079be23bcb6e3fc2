/*
 * Builds three panels that offer nothing to change. Two of them pass an icon and a sentence to one
 * shared helper, which centres both in the panel. The third puts a note and a disabled button on a
 * card inside a scroll area, using the parts from SettingsWidgets. Everything happens in the
 * constructors; no signal is connected and no state is kept.
 */
#include "PlaceholderConfigPanels.h"

#include "SettingsWidgets.h"
#include "core/theme/ThemeNotifier.h"
#include "widgets/BrandLook.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Installs the panel's layout, so the panel must not have one yet: Qt refuses a second layout on
// the same widget. The equal stretches above and below share the spare height and keep the icon
// and text in the middle.
void fillEmpty(QWidget *panel, const QString &icon, const QString &text)
{
    auto *layout = new QVBoxLayout(panel);
    layout->addStretch();
    auto *glyph = new QLabel(panel);
    BrandLook::setGlyph(glyph, icon, 48, BrandLook::ink(&AppColorScheme::outline));
    glyph->setAlignment(Qt::AlignCenter);
    layout->addWidget(glyph);
    auto *label = new QLabel(text, panel);
    label->setObjectName(QStringLiteral("emptyText"));
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    layout->addStretch();
}

} // namespace

AdvancedConfigPanel::AdvancedConfigPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("advancedConfigPanel"));
    fillEmpty(this, QStringLiteral("build"), QStringLiteral("No advanced settings configured"));
}

NotificationsConfigPanel::NotificationsConfigPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("notificationsConfigPanel"));
    fillEmpty(this, QStringLiteral("notifications"), QStringLiteral("No notification settings configured"));
}

GoogleServicesConfigPanel::GoogleServicesConfigPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("googleServicesConfigPanel"));
    // Has no parent yet; the scroll area takes ownership when scrolling() receives it in the last
    // step.
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 8, 16, 16);
    column->setSpacing(0);
    column->addWidget(SettingsWidgets::header(QStringLiteral("Google Crashlytics"), content));
    QFrame *card = SettingsWidgets::card(content);
    auto *note = new QLabel(QStringLiteral("Crashlytics is only available on Android, iOS, and macOS. Force "
                                           "Crash is disabled on this platform."),
                            card);
    note->setWordWrap(true);
    QFont small = note->font();
    small.setPixelSize(13);
    note->setFont(small);
    note->setContentsMargins(16, 12, 16, 12);
    card->layout()->addWidget(note);
    card->layout()->addWidget(SettingsWidgets::divider(card));
    auto *crash = new QPushButton(QStringLiteral("FORCE CRASH"), card);
    BrandLook::setIcon(crash, QStringLiteral("bug_report"), BrandLook::ink(&AppColorScheme::error));
    crash->setObjectName(QStringLiteral("forceCrashButton"));
    crash->setProperty("role", "outlined");
    crash->setEnabled(false);
    auto *buttonRow = new QVBoxLayout;
    buttonRow->setContentsMargins(16, 12, 16, 12);
    buttonRow->addWidget(crash);
    // QLayout itself has no addLayout(), so the cast relies on SettingsWidgets::card() installing
    // a QVBoxLayout. Change both together.
    static_cast<QVBoxLayout *>(card->layout())->addLayout(buttonRow);
    column->addWidget(card);
    // Takes the spare height, so the card stays at the top at its natural height.
    column->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(SettingsWidgets::scrolling(content, this));
}

#include "moc_PlaceholderConfigPanels.cpp"
