/*
 * Builds and paints the top bar of a page: a toolbar row with leading control, titles and actions,
 * over an optional strip. The constructor lays everything out and fixes the height once. Whether
 * the bar's own back button appears is settled in showEvent, since that depends on where the page
 * sits on the navigator. The background is read from the current theme at each paint, so a theme
 * change only needs a repaint.
 */
#include "AppBarSubPage.h"

#include "BrandLook.h"
#include "core/navigation/AppNavigator.h"
#include "core/navigation/Navigator.h"
#include "lib/ui/ElidedLabel.h"
#include "lib/ui/FocusKeeper.h"
#include "lib/ui/MessageBarHost.h"
#include "lib/zone/Zone.h"

#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

AppBarSubPage::AppBarSubPage(const QString &caption, const QString &title, QWidget *leading,
                             const QList<QWidget *> &actions, QWidget *bottom, QWidget *parent)
    : QWidget(parent), m_caption(new QLabel(caption)), m_title(new ElidedLabel(title)), m_bottom(bottom)
{
    setObjectName(QStringLiteral("appBarSubPage"));
    MessageBarHost::markTopBar(this);
    m_caption->setObjectName(QStringLiteral("appBarCaption"));
    m_title->setObjectName(QStringLiteral("appBarTitle"));
    QFont captionFont = m_caption->font();
    captionFont.setPixelSize(12);
    m_caption->setFont(captionFont);
    // A page of its own module's name has the title alone. Only hidden: showing the label before it has a
    // parent would open it as a window of its own and take the activation from the app window.
    if (caption.isEmpty())
        m_caption->hide();
    QFont titleFont = m_title->font();
    titleFont.setPixelSize(18);
    titleFont.setWeight(QFont::DemiBold);
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.3);
    m_title->setFont(titleFont);

    auto *titles = new QVBoxLayout;
    titles->setSpacing(0);
    titles->setContentsMargins(0, 0, 0, 0);
    titles->addStretch();
    titles->addWidget(m_caption);
    titles->addWidget(m_title);
    titles->addStretch();

    auto *row = m_row = new QHBoxLayout;
    row->setContentsMargins(4, 0, 8, 0);
    row->setSpacing(8);
    // Only a missing leading control brings in the bar's own back button. It starts hidden, and
    // showEvent decides on it once the page has its place on the navigator.
    if (!leading) {
        m_back = backButton(QStringLiteral("appBarBack"), [] {
            if (Navigator *navigator = AppNavigator::navigatorKey())
                navigator->pop();
        });
        m_back->hide();
        leading = m_back;
    }
    row->addWidget(leading);
    // The stretch gives the titles the spare width and pushes the actions to the end.
    row->addLayout(titles, 1);
    for (QWidget *action : actions)
        row->addWidget(action);

    m_toolbar = new QWidget;
    // Its tool buttons take the colour of the bar's texts, by the window's style sheet.
    m_toolbar->setProperty("role", "subPageTools");
    m_toolbar->setFixedHeight(toolbarHeight);
    m_toolbar->setLayout(row);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_toolbar);
    if (bottom)
        column->addWidget(bottom);

    // Worked out once, so the strip must have its height limits or its content before it is passed
    // in.
    setFixedHeight(preferredHeight());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    BrandLook::setInk(m_caption, [](const AppTheme &theme) { return theme.subPageBarCaption; });
    BrandLook::setInk(m_title, [](const AppTheme &theme) { return theme.subPageBarForeground; });
    followTheme(this, [this](const AppTheme &) { update(); });
}

// Counts as a leading control, so no back button is built and showEvent leaves the margins alone.
// The title then starts at 4 + 8 + 8 = 20 pixels.
QWidget *AppBarSubPage::withoutBack()
{
    auto *gap = new QWidget;
    gap->setFixedWidth(8);
    return gap;
}

// The button has no parent yet, so the caller must put it in a layout or otherwise own it. onBack
// is called without a check and must not be empty.
QToolButton *AppBarSubPage::backButton(const QString &objectName, std::function<void()> onBack)
{
    auto *back = new QToolButton;
    back->setObjectName(objectName);
    back->setToolTip(QStringLiteral("Back"));
    FocusKeeper::markLeaving(back);
    back->setAutoRaise(true);
    back->setFixedSize(40, 40);
    back->setIconSize(QSize(24, 24));
    BrandLook::setIcon(back, QStringLiteral("arrow_back"),
                       [](const AppTheme &theme) { return theme.subPageBarForeground; });
    // The button is also the connection's context, so the handler goes with it. The generic
    // parameters swallow the checked flag of clicked.
    QObject::connect(back, &QToolButton::clicked, back,
                     Zone::wrap([onBack = std::move(onBack)](auto &&...) { onBack(); }));
    return back;
}

int AppBarSubPage::preferredHeight() const
{
    if (!m_bottom)
        return toolbarHeight;
    // Equal limits mean a fixed height, which is then exact; otherwise the size hint has to do. A
    // strip fixed at 48 makes the bar 56 + 48 = 104.
    const int strip = m_bottom->minimumHeight() == m_bottom->maximumHeight() ? m_bottom->maximumHeight()
                                                                             : m_bottom->sizeHint().height();
    return toolbarHeight + strip;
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

void AppBarSubPage::setTitle(const QString &title)
{
    m_title->setText(title);
}

QColor AppBarSubPage::backgroundColor() const
{
    return currentTheme().subPageBarBackground;
}

// Runs at each show rather than once, because the page may have got its place on the navigator
// only after the bar was built.
void AppBarSubPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_back)
        return;
    // Back is offered on a page that was pushed above another one, as the navigator tells.
    bool above = false;
    if (Navigator *navigator = AppNavigator::navigatorKey()) {
        const QList<QWidget *> pages = navigator->pages();
        // Starts at 1, as page 0 has nothing below it. With pages [A, B], a bar inside B is found
        // at index 1 and gets its back button, while a bar inside A gets none.
        for (int i = 1; i < pages.size() && !above; ++i)
            above = pages.at(i)->isAncestorOf(this);
    }
    m_back->setVisible(above);
    // A hidden button takes no room in the row, so the wider left margin of 16 keeps the title off
    // the edge.
    m_row->setContentsMargins(above ? 4 : 16, 0, 8, 0);
}

void AppBarSubPage::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), backgroundColor());
}

#include "moc_AppBarSubPage.cpp"
