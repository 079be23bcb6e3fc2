/*
 * Builds a row of search field, filter button and clear button, and turns their signals into calls
 * to the callbacks given at construction, each of which may be empty. Typing and the field's own
 * clear button report the search text, while text set by code does not. Filters are not tracked
 * here: the buttons only call out, and the badge and the clear-all button change when
 * setActiveFilterCount() is called.
 */
#include "FilterToolbar.h"

#include "BrandLook.h"
#include "core/theme/ThemeNotifier.h"
#include "lib/zone/Zone.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

FilterToolbar::FilterToolbar(const QString &hint, std::function<void(const QString &)> onSearchChanged,
                             std::function<void()> onOpenFilters, std::function<void()> onClearAll,
                             QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("filterToolbar"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(8);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("filterSearchField"));
    m_search->setPlaceholderText(hint);
    BrandLook::setIcon(m_search->addAction(QIcon(), QLineEdit::LeadingPosition), QStringLiteral("search"),
                       BrandLook::ink(&AppColorScheme::onSurfaceVariant));
    m_clearSearch = new QToolButton(m_search);
    m_clearSearch->setObjectName(QStringLiteral("filterSearchClear"));
    BrandLook::setIcon(m_clearSearch, QStringLiteral("close"),
                       BrandLook::ink(&AppColorScheme::onSurfaceVariant));
    m_clearSearch->setToolTip(QStringLiteral("Clear"));
    m_clearSearch->setAutoRaise(true);
    // Without this the button would show the text cursor it inherits from the field.
    m_clearSearch->setCursor(Qt::ArrowCursor);
    m_clearSearch->hide();
    auto *fieldRow = new QHBoxLayout(m_search);
    fieldRow->setContentsMargins(0, 0, 4, 0);
    // The button sits inside the field: shown, it must not make the field (and the lines below) taller.
    fieldRow->setSizeConstraint(QLayout::SetNoConstraint);
    fieldRow->addStretch();
    fieldRow->addWidget(m_clearSearch);
    row->addWidget(m_search, 1);

    m_filters = new QPushButton(QStringLiteral("Filters"), this);
    BrandLook::setIcon(m_filters, QStringLiteral("tune"), BrandLook::ink(&AppColorScheme::primary));
    m_filters->setObjectName(QStringLiteral("openFiltersButton"));
    m_filters->setProperty("role", "outlined");
    m_badge = new QLabel(m_filters);
    m_badge->setObjectName(QStringLiteral("filterCountBadge"));
    m_badge->setAlignment(Qt::AlignCenter);
    // The radius of 8 is half the minimum size of 16, so one digit sits on a disc and a longer
    // count on a pill.
    followTheme(m_badge, [badge = m_badge](const AppTheme &theme) {
        badge->setStyleSheet(
            QStringLiteral("background: %1; color: %2; border-radius: 8px; font-size: 10px; "
                           "min-width: 16px; min-height: 16px;")
                .arg(AppThemeBuilder::css(theme.colors.error), AppThemeBuilder::css(theme.colors.onError)));
    });
    m_badge->hide();
    row->addWidget(m_filters);
    m_clearAll = new QToolButton(this);
    m_clearAll->setObjectName(QStringLiteral("clearAllFiltersButton"));
    BrandLook::setIcon(m_clearAll, QStringLiteral("filter_alt_off"),
                       BrandLook::ink(&AppColorScheme::onSurfaceVariant));
    m_clearAll->setToolTip(QStringLiteral("Clear all filters"));
    m_clearAll->setAutoRaise(true);
    m_clearAll->hide();
    row->addWidget(m_clearAll);

    // textEdited comes from the user's edits alone, so a screen that sets the text itself does not
    // get its own change back as a search.
    connect(m_search, &QLineEdit::textEdited, this, Zone::wrap([this, onSearchChanged](const QString &text) {
                m_clearSearch->setVisible(!text.isEmpty());
                if (onSearchChanged)
                    onSearchChanged(text);
            }));
    // textChanged also covers text set by code, so the clear button follows the field there too.
    connect(m_search, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_clearSearch->setVisible(!text.isEmpty()); });
    // clear() emits textChanged but not textEdited, so the callback is called here by hand;
    // without that the screen would not learn that the search is empty.
    connect(m_clearSearch, &QToolButton::clicked, this, Zone::wrap([this, onSearchChanged](bool) {
                m_search->clear();
                if (onSearchChanged)
                    onSearchChanged(QString());
            }));
    connect(m_filters, &QPushButton::clicked, this, Zone::wrap([onOpenFilters](bool) {
                if (onOpenFilters)
                    onOpenFilters();
            }));
    connect(m_clearAll, &QToolButton::clicked, this, Zone::wrap([onClearAll](bool) {
                if (onClearAll)
                    onClearAll();
            }));
}

void FilterToolbar::setActiveFilterCount(int count)
{
    m_badge->setText(QString::number(count));
    m_badge->setVisible(count > 0);
    // The order matters: the badge's width follows its text, and its place follows its width. With
    // a button 100 wide and a badge 16 wide it lands at x = 82.
    m_badge->adjustSize();
    m_badge->move(m_filters->width() - m_badge->width() - 2, 2);
    // This button is in the row's layout, so showing it takes its width from the search field, the
    // one stretching item.
    m_clearAll->setVisible(count > 0);
}

#include "moc_FilterToolbar.cpp"
