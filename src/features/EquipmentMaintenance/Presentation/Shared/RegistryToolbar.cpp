/*
 * Builds a toolbar whose children are placed by hand, without a QLayout, and fits its own height
 * to the rows they need. The constructor, addFilter and resizeEvent all end in arrange, which
 * measures the items, wraps or stacks them and fixes the height. Edits and clicks on the add
 * button leave as signals, and colours are set in followTheme callbacks.
 */
#include "RegistryToolbar.h"

#include "core/theme/ThemeNotifier.h"
#include "widgets/BrandLook.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The spacing of a toolbar: its margin, the gap between items and the gap between wrapped rows.
constexpr int toolbarMargin = 12;
constexpr int toolbarItemGap = 8;
constexpr int toolbarRowGap = 6;

// Names `bar` "<name>Toolbar" and gives it the surface colour with a line below.
void styleRegistryBar(QWidget *bar, const QString &name)
{
    // Set before the style sheet is built, because its #name selector reads the object name; that
    // selector also keeps the border off the child widgets.
    bar->setObjectName(name + QStringLiteral("Toolbar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    followTheme(bar, [bar](const AppTheme &theme) {
        const AppColorScheme &c = theme.colors;
        bar->setStyleSheet(QStringLiteral("#%1 { background: %2; border-bottom: 1px solid %3; }")
                               .arg(bar->objectName(), AppThemeBuilder::css(c.surface),
                                    AppThemeBuilder::css(c.outlineVariant)));
    });
}

// "<name>Search": the search field, its search icon in front and a clear action while it holds text.
QLineEdit *registrySearchField(const QString &name, const QString &hint, QWidget *parent)
{
    auto *search = new QLineEdit(parent);
    search->setObjectName(name + QStringLiteral("Search"));
    search->setPlaceholderText(hint);
    BrandLook::setIcon(search->addAction(QIcon(), QLineEdit::LeadingPosition), QStringLiteral("search"),
                       BrandLook::ink(&AppColorScheme::onSurfaceVariant));
    QAction *clear = search->addAction(QIcon(), QLineEdit::TrailingPosition);
    BrandLook::setIcon(clear, QStringLiteral("clear"), BrandLook::ink(&AppColorScheme::onSurfaceVariant));
    clear->setObjectName(QStringLiteral("clearSearch"));
    // The field starts empty and textChanged reports later edits, so the first state is set by
    // hand.
    clear->setVisible(false);
    QObject::connect(clear, &QAction::triggered, search, &QLineEdit::clear);
    QObject::connect(search, &QLineEdit::textChanged, clear,
                     [clear](const QString &text) { clear->setVisible(!text.isEmpty()); });
    return search;
}

} // namespace

RegistryToolbar::RegistryToolbar(const Setup &setup, QWidget *parent)
    : QWidget(parent), m_stackWhenNarrow(setup.stackWhenNarrow)
{
    styleRegistryBar(this, setup.name);
    if (setup.showAdd) {
        m_add = addButton(setup.name, setup.addText, this);
        connect(m_add, &QPushButton::clicked, this, [this] { Q_EMIT addRequested(); });
    }
    m_search = registrySearchField(setup.name, setup.searchHint, this);
    connect(m_search, &QLineEdit::textChanged, this, [this] { Q_EMIT searchChanged(); });
    arrange();
}

QPushButton *RegistryToolbar::addButton(const QString &name, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    // Raises the first letter and keeps the rest, so "workOrder" gives "addWorkOrderButton".
    button->setObjectName(QStringLiteral("add") + name.left(1).toUpper() + name.mid(1) +
                          QStringLiteral("Button"));
    BrandLook::setIcon(button, QStringLiteral("add"), BrandLook::ink(&AppColorScheme::onPrimary));
    followTheme(button, [button](const AppTheme &theme) {
        const AppColorScheme &c = theme.colors;
        button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; "
                                             "border-radius: 8px; padding: 8px 14px; font-weight: bold; }")
                                  .arg(AppThemeBuilder::css(c.primary), AppThemeBuilder::css(c.onPrimary)));
    });
    return button;
}

QString RegistryToolbar::searchText() const
{
    return m_search->text();
}

void RegistryToolbar::addFilter(QWidget *filter, int wideWidth)
{
    filter->setParent(this);
    m_filters.append({filter, wideWidth});
    arrange();
}

void RegistryToolbar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void RegistryToolbar::arrange()
{
    QList<Item> items;
    if (m_add)
        items.append({m_add, m_add->sizeHint().width()});
    items.append({m_search, searchWidth});
    items += m_filters;

    // One height for every item, whatever a filter shows.
    int h = 36;
    // The tallest size hint wins, with 36 as the least.
    for (const Item &item : items)
        h = std::max(h, item.widget->sizeHint().height());
    const int margin = toolbarMargin;
    const int available = width() - 2 * margin;
    const bool stacked = m_stackWhenNarrow && width() < narrowBelow;
    int x = margin, y = margin;
    for (const Item &item : items) {
        if (stacked) {
            item.widget->setGeometry(margin, y, available, h);
            y += h + toolbarRowGap;
            continue;
        }
        // With a width of 700 the right edge is 688: an item 200 wide at x 428 ends at 628 and
        // stays, the next at 636 would end at 836 and wraps. The test on x leaves an item wider
        // than the row where it is, since a new row would not help it.
        if (x > margin && x + item.wideWidth > margin + available) {
            x = margin;
            y += h + toolbarRowGap;
        }
        item.widget->setGeometry(x, y, item.wideWidth, h);
        x += item.wideWidth + toolbarItemGap;
    }
    // Stacked, y is already past the last item and its gap: three items 36 high end at 138, giving
    // 138 - 6 + 12 = 144. In rows, y is the top of the last row, so a single row gives 12 + 36 +
    // 12 = 60.
    const int height = stacked ? y - toolbarRowGap + margin : y + h + margin;
    // Fixing the height resizes the widget and so runs arrange again; this test ends that, as the
    // same width gives the same height.
    if (height != this->height())
        setFixedHeight(height);
}

#include "moc_RegistryToolbar.cpp"
