/*
 * Shows a list of entries and the panel of the selected one, side by side or in turns depending on
 * the width. One index ties everything together: it picks the entry, its button and the panel the
 * factory makes. select() changes the selection and swaps the panel, while relayout() alone
 * decides what is visible, from m_narrow and m_showingContent. Clicks, back() and resizeEvent()
 * update those flags and then call relayout(), so a change to either flag needs that call to take
 * effect.
 */
#include "SettingsFrame.h"

#include "core/navigation/AppNavigator.h"
#include "core/navigation/Navigator.h"
#include "core/theme/ThemeNotifier.h"
#include "lib/ui/MaterialIcon.h"
#include "lib/ui/MessageBarHost.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The entry's icon in a 36 by 36 rounded square tinted with the primary colour.
QIcon entryIcon(const QString &name, const AppColorScheme &colors, qreal dpr)
{
    // The pixmap is sized in device pixels but painted in logical ones: at a ratio of 2 it holds
    // 72 by 72 pixels, and the drawing below still works in 36 by 36.
    QPixmap square(QSize(36, 36) * dpr);
    square.setDevicePixelRatio(dpr);
    square.fill(Qt::transparent);
    QPainter p(&square);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(AppThemeBuilder::withOpacity(colors.primary, 0.1));
    p.drawRoundedRect(QRectF(0, 0, 36, 36), 8, 8);
    // The offset of 8 centres the 20 wide glyph: (36 - 20) / 2.
    p.drawPixmap(QPointF(8, 8), MaterialIcon::pixmap(name, colors.primary, 20, dpr));
    // The painter has to let go of the pixmap before it is copied into the icon.
    p.end();
    return QIcon(square);
}

} // namespace

SettingsFrame::SettingsFrame(const QString &title, const QList<SettingsEntry> &entries,
                             PanelFactory makePanel, QWidget *parent)
    : QWidget(parent), m_makePanel(std::move(makePanel)), m_entries(entries)
{
    setObjectName(QStringLiteral("settingsFrame"));

    auto *appBar = new QWidget(this);
    appBar->setObjectName(QStringLiteral("appBar"));
    appBar->setProperty("role", "appBar");
    appBar->setAttribute(Qt::WA_StyledBackground);
    MessageBarHost::markTopBar(appBar);
    appBar->setAutoFillBackground(true);
    auto *barRow = new QHBoxLayout(appBar);
    barRow->setContentsMargins(4, 4, 12, 4);
    m_back = new QToolButton(appBar);
    m_back->setObjectName(QStringLiteral("backButton"));
    m_back->setIconSize(QSize(24, 24));
    m_back->setToolTip(QStringLiteral("Back"));
    m_back->setFixedSize(48, 48);
    barRow->addWidget(m_back);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(0);
    auto *titleLabel = new QLabel(title, appBar);
    QFont titleFont = titleLabel->font();
    titleFont.setPixelSize(15);
    titleLabel->setFont(titleFont);
    titles->addWidget(titleLabel);
    m_sectionTitle = new QLabel(appBar);
    m_sectionTitle->setObjectName(QStringLiteral("sectionTitle"));
    QFont sectionFont = m_sectionTitle->font();
    sectionFont.setPixelSize(19);
    sectionFont.setWeight(QFont::DemiBold);
    m_sectionTitle->setFont(sectionFont);
    titles->addWidget(m_sectionTitle);
    barRow->addLayout(titles, 1);

    m_list = new QWidget(this);
    m_list->setObjectName(QStringLiteral("sectionList"));
    m_listLayout = new QVBoxLayout(m_list);
    m_listLayout->setContentsMargins(8, 8, 8, 8);
    m_listLayout->setSpacing(2);
    for (int i = 0; i < entries.size(); ++i) {
        auto *entry = new QPushButton(entries[i].name, m_list);
        entry->setObjectName(entries[i].objectName);
        entry->setIconSize(QSize(36, 36));
        entry->setCheckable(true);
        entry->setFlat(true);
        // Lets Enter click the focused entry outside a dialog too; without it only Space would.
        entry->setAutoDefault(true);
        entry->setMinimumHeight(48);
        entry->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding-left: 8px; }"));
        connect(entry, &QPushButton::clicked, this, [this, i] {
            select(i);
            // Set only in the narrow form. A click in the wide form leaves the flag alone, so
            // narrowing the window later shows whichever of list and panel the flag last stood
            // for.
            if (m_narrow)
                m_showingContent = true;
            relayout();
        });
        m_listLayout->addWidget(entry);
        m_entryButtons.append(entry);
    }
    m_listLayout->addStretch();
    // The back arrow and the entry icons carry theme colours and are set nowhere else, so this has
    // to come after the buttons are created.
    followTheme(this, [this](const AppTheme &theme) {
        m_back->setIcon(MaterialIcon::icon(QStringLiteral("arrow_back"), theme.appBarForeground));
        for (int i = 0; i < m_entryButtons.size(); ++i)
            m_entryButtons[i]->setIcon(entryIcon(m_entries[i].icon, theme.colors, devicePixelRatioF()));
    });

    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    line->setProperty("role", "divider");
    line->setFixedWidth(1);
    m_divider = line;
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("sectionContent"));
    auto *contentLayout = new QVBoxLayout(m_content);
    contentLayout->setContentsMargins(0, 0, 0, 0);

    auto *body = new QHBoxLayout;
    body->setSpacing(0);
    body->addWidget(m_list);
    body->addWidget(m_divider);
    body->addWidget(m_content, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(appBar);
    layout->addLayout(body, 1);

    connect(m_back, &QToolButton::clicked, this, &SettingsFrame::back);
    // Needs the content layout, the section title and the entry buttons in place, and at least one
    // entry in the list.
    select(0);
    relayout();
}

// The last layout item is the stretch, so inserting at count() - 1 lands just above it: with three
// entries and the stretch, count() is 4 and the widget goes to index 3. Repeated calls keep their
// order.
void SettingsFrame::addBelowEntries(QWidget *widget)
{
    m_listLayout->insertWidget(m_listLayout->count() - 1, widget);
}

void SettingsFrame::select(int index)
{
    // m_selected starts at -1, so the first call always builds a panel. Selecting the current
    // entry again keeps its panel and whatever was typed there. The old panel is deleted at once,
    // before its successor is made, so a panel must not trigger a switch from its own running
    // code.
    if (index != m_selected) {
        m_selected = index;
        delete m_panel;
        m_panel = m_makePanel(index);
        m_content->layout()->addWidget(m_panel);
    }
    // Runs even when the index is unchanged: clicking a checked button unchecks it, and this
    // checks it again.
    for (int i = 0; i < m_entryButtons.size(); ++i) {
        m_entryButtons[i]->setChecked(i == index);
        QFont font = m_entryButtons[i]->font();
        font.setWeight(i == index ? QFont::DemiBold : QFont::Normal);
        m_entryButtons[i]->setFont(font);
    }
    m_sectionTitle->setText(m_entries[index].name);
}

void SettingsFrame::back()
{
    if (m_narrow && m_showingContent) {
        m_showingContent = false;
        relayout();
        // Comes after relayout(), when the list is visible again, so keyboard use continues at the
        // entry that was open.
        m_entryButtons[m_selected]->setFocus();
        return;
    }
    if (auto *navigator = AppNavigator::navigatorKey())
        navigator->pop();
}

// Receives an Esc that the focused child left unhandled. Returning without the base call keeps the
// event accepted, so it does not travel on to the parent and go back a second time.
void SettingsFrame::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        back();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SettingsFrame::watchEscapeOn(QWidget *page)
{
    page->installEventFilter(this);
}

// Sees the keys of the page given to watchEscapeOn() before the page does; returning true keeps
// Esc from the page itself.
bool SettingsFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        back();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void SettingsFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // 699 is narrow and 700 is wide. Only crossing that limit needs a new arrangement; other
    // resizes are left to the layouts.
    const bool narrow = width() < narrowBelow;
    if (narrow != m_narrow) {
        m_narrow = narrow;
        relayout();
    }
}

QSize SettingsFrame::minimumSizeHint() const
{
    // The side-by-side form needs more than a phone's width but gives way to the narrow one as soon as it
    // is narrower than narrowBelow, so the frame never holds the window wider than the narrow form needs.
    const QSize shown = QWidget::minimumSizeHint();
    // Example: a panel needing 500 makes the wide form 260 + 1 + 500 = 761, which would stop the
    // window from ever shrinking below 700 and turning narrow. A width of 0 lifts that limit.
    return m_narrow ? shown : QSize(0, shown.height());
}

void SettingsFrame::relayout()
{
    m_list->setVisible(!m_narrow || !m_showingContent);
    // setFixedWidth() sets both the minimum and the maximum, so the narrow form has to undo both
    // or the list would stay 260 wide.
    if (m_narrow) {
        m_list->setMinimumWidth(0);
        m_list->setMaximumWidth(QWIDGETSIZE_MAX);
    } else {
        m_list->setFixedWidth(listWidth);
    }
    m_divider->setVisible(!m_narrow);
    m_content->setVisible(!m_narrow || m_showingContent);
}

#include "moc_SettingsFrame.cpp"
