/*
 * Makes the strip of action buttons for a detail panel. The strip goes through the actions in a
 * fixed order and turns each one that is set into a styled button in a wrapping layout. A click
 * queues its action instead of running it, with the strip as the receiver, so an action still
 * waiting when the strip is destroyed is dropped.
 */
#include "PanelActionButton.h"

#include "core/theme/ThemeNotifier.h"
#include "lib/ui/FlowLayout.h"
#include "lib/zone/Zone.h"
#include "widgets/BrandLook.h"

#include <QPushButton>

namespace {

// The detail panels' action: a compact filled button, a small icon and a bold label, in the theme's
// primary colours (or its error colours for a destructive one), by the window's style sheet.
QPushButton *panelActionButton(const char *name, const QString &icon, const QString &label, bool danger)
{
    auto *button = new QPushButton(label);
    button->setObjectName(QLatin1String(name));
    // The style sheet picks the button's colours by this property, while the icon is inked
    // separately below. Both follow `danger`, so icon and label stay in matching colours.
    button->setProperty("role", danger ? "panelActionDanger" : "panelAction");
    button->setIconSize(QSize(16, 16));
    button->setCursor(Qt::PointingHandCursor);
    BrandLook::setIcon(button, icon,
                       BrandLook::ink(danger ? &AppColorScheme::onError : &AppColorScheme::onPrimary));
    return button;
}

} // namespace

QWidget *panelActionStrip(const QString &objectName, const PanelActions &actions)
{
    auto *strip = new QWidget;
    strip->setObjectName(objectName);
    strip->setAttribute(Qt::WA_StyledBackground);
    followTheme(strip, [strip](const AppTheme &theme) {
        // The rule is bound to the strip's own ID, so the buttons inside do not take the fill and
        // the line. The object name is read on each theme call and must be set before the first
        // one.
        strip->setStyleSheet(
            QStringLiteral("#%1 { background: %2; border-bottom: 1px solid %3; }")
                .arg(strip->objectName(),
                     AppThemeBuilder::css(AppThemeBuilder::withOpacity(theme.colors.primaryContainer, 0.35)),
                     AppThemeBuilder::css(theme.colors.outlineVariant)));
    });
    auto *row = new FlowLayout(strip, 8);
    row->setContentsMargins(12, 8, 12, 8);
    const auto add = [&](const std::function<void()> &action, const char *name, const QString &icon,
                         const QString &label, bool danger = false) {
        if (!action)
            return;
        QPushButton *button = panelActionButton(name, icon, label, danger);
        QObject::connect(button, &QPushButton::clicked, strip, [strip, action] {
            // An action may delete the strip and with it the button whose clicked signal is still
            // being delivered. Queuing lets that delivery finish first.
            QMetaObject::invokeMethod(strip, Zone::wrap(action), Qt::QueuedConnection);
        });
        row->addWidget(button);
    };
    add(actions.close, "closeButton", QStringLiteral("close"), QStringLiteral("Close"));
    add(actions.back, "backButton", QStringLiteral("arrow_back"), QStringLiteral("Back"));
    add(actions.edit, "editButton", QStringLiteral("edit"), QStringLiteral("Edit"));
    add(actions.workOrder, "workOrderButton", QStringLiteral("build"), QStringLiteral("Work Order"));
    add(actions.schedule, "pmScheduleButton", QStringLiteral("event_repeat"), QStringLiteral("PM Schedule"));
    add(actions.remove, "deleteButton", QStringLiteral("delete"), QStringLiteral("Delete"), true);
    return strip;
}
