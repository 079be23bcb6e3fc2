#include "PlaceToolbar.h"

#include "core/theme/ThemeNotifier.h"
#include "lib/ui/MaterialIcon.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int margin = 12;
constexpr int itemGap = 8;
constexpr int rowGap = 6;

} // namespace

PlaceToolbar::PlaceToolbar(bool showAdd, const QString &addText, const QString &searchHint,
                           const QString &name, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(name + QStringLiteral("Toolbar"));
    setAttribute(Qt::WA_StyledBackground);
    const AppColorScheme &c = ProviderContainer::current().read(themeProvider).theme().colors;
    setStyleSheet(QStringLiteral("#%1 { background: %2; border-bottom: 1px solid %3; }")
                      .arg(objectName(), c.surface.name(), c.outlineVariant.name()));
    if (showAdd) {
        m_add = new QPushButton(MaterialIcon::icon(QStringLiteral("add"), c.onPrimary), addText, this);
        const QString capital = name.left(1).toUpper() + name.mid(1);
        m_add->setObjectName(QStringLiteral("add") + capital + QStringLiteral("Button"));
        m_add->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; "
                                            "border-radius: 8px; padding: 8px 14px; font-weight: bold; }")
                                 .arg(c.primary.name(), c.onPrimary.name()));
        connect(m_add, &QPushButton::clicked, this, [this] { Q_EMIT addRequested(); });
    }
    m_search = new QLineEdit(this);
    m_search->setObjectName(name + QStringLiteral("Search"));
    m_search->setPlaceholderText(searchHint);
    m_search->addAction(MaterialIcon::icon(QStringLiteral("search"), c.onSurfaceVariant),
                        QLineEdit::LeadingPosition);
    auto *clear = m_search->addAction(MaterialIcon::icon(QStringLiteral("clear"), c.onSurfaceVariant),
                                      QLineEdit::TrailingPosition);
    clear->setObjectName(QStringLiteral("clearSearch"));
    clear->setVisible(false);
    connect(clear, &QAction::triggered, m_search, &QLineEdit::clear);
    connect(m_search, &QLineEdit::textChanged, this, [this, clear](const QString &text) {
        clear->setVisible(!text.isEmpty());
        Q_EMIT searchChanged();
    });
    arrange();
}

QString PlaceToolbar::searchText() const
{
    return m_search->text();
}

void PlaceToolbar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void PlaceToolbar::arrange()
{
    QList<std::pair<QWidget *, int>> items;
    if (m_add)
        items.append({m_add, m_add->sizeHint().width()});
    items.append({m_search, searchWidth});
    const int h = std::max({36, m_search->sizeHint().height(), m_add ? m_add->sizeHint().height() : 0});
    const int available = width() - 2 * margin;
    int x = margin, y = margin;
    for (const auto &[widget, w] : items) {
        if (x > margin && x + w > margin + available) {
            x = margin;
            y += h + rowGap;
        }
        widget->setGeometry(x, y, w, h);
        x += w + itemGap;
    }
    const int height = y + h + margin;
    if (height != this->height())
        setFixedHeight(height);
}
