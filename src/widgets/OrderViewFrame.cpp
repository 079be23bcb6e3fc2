#include "OrderViewFrame.h"

#include "AppBarSubPage.h"
#include "BrandLook.h"
#include "core/navigation/AppNavigator.h"
#include "core/navigation/Navigator.h"
#include "lib/ui/ProgressRing.h"

#include <QLabel>
#include <QScrollArea>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

OrderViewFrame::OrderViewFrame(const QString &objectName, Layout layout, QWidget *parent)
    : QWidget(parent), m_layout(layout)
{
    setObjectName(objectName);
    auto *close = new QToolButton;
    close->setObjectName(QStringLiteral("orderViewClose"));
    close->setToolTip(QStringLiteral("Close"));
    BrandLook::setIcon(close, QStringLiteral("close"),
                       [](const AppTheme &theme) { return theme.subPageBarForeground; });
    close->setAutoRaise(true);
    connect(close, &QToolButton::clicked, this, [] {
        if (Navigator *navigator = AppNavigator::navigatorKey())
            navigator->pop();
    });
    m_chipHolder = new QWidget;
    m_chipSlot = new QHBoxLayout(m_chipHolder);
    m_chipSlot->setContentsMargins(0, 0, 8, 0);
    m_chipHolder->hide();
    m_bar =
        new AppBarSubPage(QStringLiteral("Plant Orders"), QString(), close, {m_chipHolder}, nullptr, this);

    m_page = new QVBoxLayout(this);
    m_page->setContentsMargins(0, 0, 0, 0);
    m_page->setSpacing(0);
    m_page->addWidget(m_bar);
    auto *body = new QWidget(this);
    m_states = new QStackedLayout(body);
    m_loading = new QWidget(body);
    auto *ringBox = new QVBoxLayout(m_loading);
    ringBox->addWidget(new ProgressRing(36, 3), 0, Qt::AlignCenter);
    auto *notFound = new QLabel(QStringLiteral("Order not found."), body);
    notFound->setObjectName(QStringLiteral("orderNotFound"));
    notFound->setAlignment(Qt::AlignCenter);
    m_notFound = notFound;
    m_scroll = new QScrollArea(body);
    m_scroll->setObjectName(QStringLiteral("orderViewContent"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_states->addWidget(m_loading);
    m_states->addWidget(m_notFound);
    m_states->addWidget(m_scroll);
    m_page->addWidget(body, 1);
}

QString OrderViewFrame::title() const
{
    return m_bar->title();
}

void OrderViewFrame::setTitle(const QString &title)
{
    m_bar->setTitle(title);
}

void OrderViewFrame::setBarChip(QWidget *chip)
{
    while (QLayoutItem *item = m_chipSlot->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (chip)
        m_chipSlot->addWidget(chip, 0, Qt::AlignVCenter);
    m_chipHolder->setVisible(chip);
}

void OrderViewFrame::addBottomBar(QWidget *bar)
{
    m_page->addWidget(bar);
}

bool OrderViewFrame::showsContent() const
{
    return m_states->currentWidget() == m_scroll;
}

bool OrderViewFrame::isSideBySide() const
{
    return m_columns && m_columns->direction() == QBoxLayout::LeftToRight;
}

int OrderViewFrame::leftColumnWidth() const
{
    return isSideBySide() ? m_left->width() : 0;
}

QWidget *OrderViewFrame::summaryFigure(const QString &icon, const QString &label, const QString &value)
{
    auto *pair = new QWidget;
    auto *row = new QHBoxLayout(pair);
    row->setContentsMargins(0, 0, 0, 0);
    auto *glyph = new QLabel;
    BrandLook::setGlyph(glyph, icon, 16, BrandLook::ink(&AppColorScheme::onSurfaceVariant));
    row->addWidget(glyph);
    auto *text = new QLabel;
    text->setObjectName(QStringLiteral("figure_") + label);
    text->setTextFormat(Qt::RichText); // our own markup around escaped texts
    followTheme(text, [text, label, value](const AppTheme &theme) {
        text->setText(
            QStringLiteral("<span style='color:%1'>%2: </span><b>%3</b>")
                .arg(theme.colors.onSurfaceVariant.name(), label.toHtmlEscaped(), value.toHtmlEscaped()));
    });
    text->setMinimumWidth(1);
    text->setToolTip(value);
    row->addWidget(text);
    return pair;
}

void OrderViewFrame::showLoading()
{
    m_states->setCurrentWidget(m_loading);
}

void OrderViewFrame::showNotFound()
{
    m_states->setCurrentWidget(m_notFound);
}

void OrderViewFrame::showContent(QWidget *summary, const QList<QWidget *> &cards, QWidget *main)
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(bodyMargin, bodyMargin, bodyMargin, bodyMargin);
    column->setSpacing(12);
    column->addWidget(summary);

    m_left = new QWidget;
    m_left->setObjectName(QStringLiteral("orderViewLeftColumn"));
    auto *cardColumn = new QVBoxLayout(m_left);
    cardColumn->setContentsMargins(0, 0, 0, 0);
    cardColumn->setSpacing(12);
    for (QWidget *card : cards)
        cardColumn->addWidget(card);
    cardColumn->addStretch();

    // The first widget stands on top when stacked: the direction decides which that is.
    m_columns =
        new QBoxLayout(m_layout.mainFirstWhenStacked ? QBoxLayout::BottomToTop : QBoxLayout::TopToBottom);
    m_columns->addWidget(m_left, 0, Qt::AlignTop);
    m_columns->addWidget(main, 1);
    main->show();
    column->addLayout(m_columns);
    column->addStretch();
    m_scroll->setWidget(content); // deletes the previous content
    m_states->setCurrentWidget(m_scroll);
    arrange();
}

void OrderViewFrame::arrange()
{
    if (!m_columns)
        return;
    const int width = m_layout.measuresBody ? this->width() - 2 * bodyMargin : this->width();
    if (width >= sideBySideFrom) {
        m_columns->setDirection(QBoxLayout::LeftToRight);
        m_columns->setSpacing(16);
        m_left->setFixedWidth(width >= wideColumnFrom ? 360 : 300);
    } else {
        m_columns->setDirection(m_layout.mainFirstWhenStacked ? QBoxLayout::BottomToTop
                                                              : QBoxLayout::TopToBottom);
        m_columns->setSpacing(12);
        m_left->setMinimumWidth(0);
        m_left->setMaximumWidth(QWIDGETSIZE_MAX);
    }
}

void OrderViewFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
}

#include "moc_OrderViewFrame.cpp"
