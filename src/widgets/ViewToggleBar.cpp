/*
 * Builds two checkable buttons in a row and turns clicks on them into a RegistryViewMode signal.
 * The owner sets the current mode from outside through setMode, which raises no signal. The mode
 * is held nowhere but in the buttons' checked state, with the list checked at first.
 */
#include "ViewToggleBar.h"

#include "BrandLook.h"
#include "core/theme/ThemeNotifier.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace {

QToolButton *viewToggleButton(const QString &objectName, const QString &icon, const QString &label,
                              QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setText(label);
    BrandLook::setIcon(button, icon, BrandLook::ink(&AppColorScheme::primary));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setCheckable(true);
    // Exclusive among the buttons of one parent, so both must be made with the bar as parent. A
    // click on the checked button leaves it checked.
    button->setAutoExclusive(true);
    button->setCursor(Qt::PointingHandCursor);
    followTheme(button, [button](const AppTheme &theme) {
        const AppColorScheme &c = theme.colors;
        // The colours are baked into the string, so a change of theme needs the whole sheet built
        // again.
        button->setStyleSheet(
            QStringLiteral(
                "QToolButton { border: 1px solid %1; border-radius: 8px; padding: 6px 12px; color: %2; }"
                " QToolButton:checked { background: %3; border-color: %4; color: %4; }")
                .arg(AppThemeBuilder::css(c.outlineVariant), AppThemeBuilder::css(c.onSurfaceVariant),
                     AppThemeBuilder::css(AppThemeBuilder::withOpacity(c.primary, 0.1)),
                     AppThemeBuilder::css(c.primary)));
    });
    return button;
}

} // namespace

ViewToggleBar::ViewToggleBar(const QString &name, QWidget *parent) : QWidget(parent)
{
    setObjectName(name + QStringLiteral("Toggle"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(8);
    m_listButton = viewToggleButton(name + QStringLiteral("List"), QStringLiteral("view_list"),
                                    QStringLiteral("List"), this);
    m_tableButton = viewToggleButton(name + QStringLiteral("Table"), QStringLiteral("table_rows"),
                                     QStringLiteral("Table"), this);
    m_listButton->setChecked(true);
    row->addWidget(m_listButton);
    row->addWidget(m_tableButton);
    row->addStretch();
    // `clicked` comes from a click and not from setChecked, which keeps setMode silent. A click on
    // the button that is already current is reported too.
    connect(m_listButton, &QToolButton::clicked, this, [this] { Q_EMIT modeChosen(RegistryViewMode::list); });
    connect(m_tableButton, &QToolButton::clicked, this,
            [this] { Q_EMIT modeChosen(RegistryViewMode::table); });
}

void ViewToggleBar::setMode(RegistryViewMode mode)
{
    // Qt refuses to uncheck the checked button of an exclusive group. Going from list to table,
    // this call does nothing and the next one, by checking the table button, unchecks the list.
    m_listButton->setChecked(mode == RegistryViewMode::list);
    m_tableButton->setChecked(mode == RegistryViewMode::table);
}
