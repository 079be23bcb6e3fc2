#include "PanelActionButton.h"

#include "core/theme/ThemeNotifier.h"
#include "widgets/BrandLook.h"

#include "lib/zone/Zone.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// As tall as the buttons, plus the scroll bar while one is needed.
class ActionScroll : public QScrollArea {
public:
    explicit ActionScroll(QWidget *parent) : QScrollArea(parent)
    {
        setObjectName(QStringLiteral("actionStrip"));
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setStyleSheet(
            QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QScrollArea::resizeEvent(event);
        if (!widget())
            return;
        const QSize needed = widget()->sizeHint();
        const int bar = needed.width() > width() ? horizontalScrollBar()->sizeHint().height() : 0;
        setFixedHeight(needed.height() + bar);
    }
};

} // namespace

QPushButton *panelActionButton(const char *name, const QString &icon, const QString &label,
                               QColor AppColorScheme::*background, QColor AppColorScheme::*foreground)
{
    auto *button = new QPushButton(label);
    button->setObjectName(QLatin1String(name));
    button->setIconSize(QSize(16, 16));
    button->setCursor(Qt::PointingHandCursor);
    BrandLook::setIcon(button, icon, BrandLook::ink(foreground));
    followTheme(button, [button, background, foreground](const AppTheme &theme) {
        button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; "
                                             "border-radius: 8px; padding: 7px 12px; font-weight: bold; }")
                                  .arg((theme.colors.*background).name(), (theme.colors.*foreground).name()));
    });
    return button;
}

void styleActionStrip(QWidget *strip)
{
    strip->setAttribute(Qt::WA_StyledBackground);
    followTheme(strip, [strip](const AppTheme &theme) {
        strip->setStyleSheet(
            QStringLiteral("#%1 { background: %2; border-bottom: 1px solid %3; }")
                .arg(strip->objectName(),
                     AppThemeBuilder::withOpacity(theme.colors.primaryContainer, 0.35).name(QColor::HexArgb),
                     theme.colors.outlineVariant.name()));
    });
}

QWidget *panelActionStrip(const QString &objectName, const PanelActions &actions)
{
    auto *strip = new QWidget;
    strip->setObjectName(objectName);
    styleActionStrip(strip);
    auto *scroll = new ActionScroll(strip);
    auto *outer = new QHBoxLayout(strip);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    auto *buttons = new QWidget;
    auto *row = new QHBoxLayout(buttons);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(8);
    const auto add = [&](const std::function<void()> &action, const char *name, const QString &icon,
                         const QString &label, bool danger = false) {
        if (!action)
            return;
        QPushButton *button =
            panelActionButton(name, icon, label, danger ? &AppColorScheme::error : &AppColorScheme::primary,
                              danger ? &AppColorScheme::onError : &AppColorScheme::onPrimary);
        QObject::connect(button, &QPushButton::clicked, strip, [strip, action] {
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
    row->addStretch();
    scroll->setWidget(buttons);
    return strip;
}
