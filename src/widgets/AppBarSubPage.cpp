#include "AppBarSubPage.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

AppBarSubPage::AppBarSubPage(const QString &caption, const QString &title, QWidget *leading,
                             const QList<QWidget *> &actions, QWidget *bottom, QWidget *parent)
    : QWidget(parent), m_caption(new QLabel(caption)), m_title(new QLabel(title)), m_bottom(bottom)
{
    setObjectName(QStringLiteral("appBarSubPage"));
    m_caption->setObjectName(QStringLiteral("appBarCaption"));
    m_title->setObjectName(QStringLiteral("appBarTitle"));
    QFont captionFont = m_caption->font();
    captionFont.setPixelSize(12);
    m_caption->setFont(captionFont);
    m_caption->setStyleSheet(QStringLiteral("color: rgba(255, 255, 255, 204); background: transparent;"));
    QFont titleFont = m_title->font();
    titleFont.setPixelSize(18);
    titleFont.setWeight(QFont::DemiBold);
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.3);
    m_title->setFont(titleFont);
    m_title->setStyleSheet(QStringLiteral("color: white; background: transparent;"));

    auto *titles = new QVBoxLayout;
    titles->setSpacing(0);
    titles->setContentsMargins(0, 0, 0, 0);
    titles->addStretch();
    titles->addWidget(m_caption);
    titles->addWidget(m_title);
    titles->addStretch();

    auto *row = new QHBoxLayout;
    row->setContentsMargins(leading ? 4 : 16, 0, 8, 0);
    row->setSpacing(8);
    if (leading)
        row->addWidget(leading);
    row->addLayout(titles, 1);
    for (QWidget *action : actions)
        row->addWidget(action);

    auto *toolbar = new QWidget;
    toolbar->setFixedHeight(ToolbarHeight);
    toolbar->setLayout(row);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(toolbar);
    if (bottom)
        column->addWidget(bottom);

    setFixedHeight(preferredHeight());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_theme = ProviderContainer::current().watch(themeProvider, this, [this] { update(); });
}

int AppBarSubPage::preferredHeight() const
{
    if (!m_bottom)
        return ToolbarHeight;
    const int strip = m_bottom->minimumHeight() == m_bottom->maximumHeight() ? m_bottom->maximumHeight()
                                                                             : m_bottom->sizeHint().height();
    return ToolbarHeight + strip;
}

QSize AppBarSubPage::sizeHint() const
{
    return {QWidget::sizeHint().width(), preferredHeight()};
}

QString AppBarSubPage::caption() const
{
    return m_caption->text();
}

QString AppBarSubPage::title() const
{
    return m_title->text();
}

QColor AppBarSubPage::backgroundColor() const
{
    const AppTheme &theme = m_theme->theme();
    const QColor base = theme.appBarBackground.isValid() ? theme.appBarBackground : theme.colors.primary;
    return AppThemeBuilder::blend(AppThemeBuilder::withOpacity(Qt::white, 0.13), base);
}

void AppBarSubPage::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), backgroundColor());
}
