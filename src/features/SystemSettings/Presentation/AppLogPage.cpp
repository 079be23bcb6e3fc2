/*
 * Shows the run's log as a filterable list whose entries open, copy and export. A change in the
 * log calls refresh, which hands the entries to the model and then sets the chips, count, clear
 * button and empty view from what the model shows; choosing a level ends in the same refresh. The
 * delegate measures and paints an entry from one layout function, so the two agree. Mouse presses
 * pass through an event filter that times a long press, and export runs as a coroutine that can
 * outlast the page.
 */
#include "AppLogPage.h"

#include "SettingsWidgets.h"
#include "core/CCNotifiers.h"
#include "core/logging/AppLogger.h"
#include "core/theme/ThemeNotifier.h"
#include "lib/ui/MaterialIcon.h"
#include "lib/zone/Zone.h"
#include "widgets/AppBarSubPage.h"
#include "widgets/BrandLook.h"
#include "widgets/ListOpening.h"

#include <QClipboard>
#include <QCoroSignal>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr int pad = 12;

// The font comes by value, so the caller's own stays as it was. Measuring and painting must ask
// for the same size and weight, or the text no longer fits its rectangle.
QFont logFont(QFont font, int pixels, QFont::Weight weight = QFont::Normal)
{
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

QFont monospace(const QFont &base)
{
    QFont font = logFont(base, 11);
    font.setFamily(QStringLiteral("monospace"));
    // The hint lets Qt pick another fixed-pitch font where no family is called monospace.
    font.setStyleHint(QFont::Monospace);
    return font;
}

// One delegate for every entry: level badge, tag, time and arrow; the message; the details when open.
class LogEntryDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The height comes from the layout that paint uses, so a message that wraps to three lines
    // gets room for three. The width is the one offered, not that of the text.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {option.rect.width(), layout(option, index).total};
    }

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The cast holds only while the view shows this model directly; a proxy in between would
        // make both the cast and the row number wrong.
        const auto *model = static_cast<const AppLogListModel *>(index.model());
        const AppLogEntry &entry = model->entryAt(index.row());
        const auto &c = currentThemeColors();
        const Layout l = layout(option, index);
        const QRect r = option.rect;
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        // The base class's paint is not called, so the row with keyboard focus gets its tint here.
        if (option.state & QStyle::State_HasFocus)
            p->fillRect(r, AppThemeBuilder::withOpacity(c.primary, 0.06));
        const QFont badgeFont = logFont(option.font, 10, QFont::Bold);
        const QString level = appLogLevelName(entry.level);
        // As wide as its text plus 6 on either side. The tag starts from the badge's right edge,
        // so a longer level name pushes it along.
        const QRect badge(r.left() + 16, r.top() + pad, QFontMetrics(badgeFont).horizontalAdvance(level) + 12,
                          18);
        p->setPen(QPen(c.error, 1));
        p->setBrush(AppThemeBuilder::withOpacity(c.error, 0.1));
        p->drawRoundedRect(badge, 4, 4);
        p->setFont(badgeFont);
        p->drawText(badge, Qt::AlignCenter, level);
        const QFont tagFont = logFont(option.font, 10);
        const QRect tag(badge.right() + 8, badge.top(),
                        QFontMetrics(tagFont).horizontalAdvance(entry.tag) + 12, 18);
        p->setPen(Qt::NoPen);
        p->setBrush(c.surfaceContainerHighest);
        p->drawRoundedRect(tag, 4, 4);
        p->setPen(c.onSurfaceVariant);
        p->setFont(tagFont);
        p->drawText(tag, Qt::AlignCenter, entry.tag);
        // The time ends where the arrow's space begins. In a row whose right edge is 399, right is
        // 383; with details the 18-wide arrow starts at 365 and the time ends at about 359,
        // otherwise it runs to 383.
        int right = r.right() - 16;
        if (AppLogListModel::hasDetails(entry)) {
            const bool open = index.data(AppLogListModel::ExpandedRole).toBool();
            p->drawPixmap(right - 18, badge.top(),
                          MaterialIcon::pixmap(open ? QStringLiteral("keyboard_arrow_up")
                                                    : QStringLiteral("keyboard_arrow_down"),
                                               c.onSurfaceVariant, 18));
            right -= 24;
        }
        p->setFont(logFont(option.font, 11));
        p->drawText(QRect(tag.right() + 8, badge.top(), right - tag.right() - 8, 18),
                    Qt::AlignRight | Qt::AlignVCenter, AppLogListModel::tileTime(entry.time));
        p->setPen(c.onSurface);
        p->setFont(logFont(option.font, 12));
        p->drawText(l.message, Qt::TextWordWrap, entry.message);
        // A default QRect is invalid, so this holds only for an open entry with details, and the
        // optional read below has a value.
        if (l.details.isValid()) {
            p->setPen(Qt::NoPen);
            p->setBrush(c.surfaceContainerHighest);
            p->drawRoundedRect(l.details, 6, 6);
            p->setPen(c.onSurface);
            p->setFont(monospace(option.font));
            // The inset of 8 matches the 16 that layout took off the text's width and added to the
            // box's height.
            p->drawText(l.details.adjusted(8, 8, -8, -8), Qt::TextWrapAnywhere, *entry.details);
        }
        p->setPen(c.outlineVariant);
        p->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        p->restore();
    }

private:
    // Rectangles in the coordinates of option.rect, and the row's height. The details stay invalid
    // while the entry is closed.
    struct Layout {
        QRect message;
        QRect details;
        int total = 0;
    };

    static Layout layout(const QStyleOptionViewItem &option, const QModelIndex &index)
    {
        const auto *model = static_cast<const AppLogListModel *>(index.model());
        const AppLogEntry &entry = model->entryAt(index.row());
        // 16 stays free on both sides, so a row 400 wide gives text 368. The floor of 100 keeps a
        // very narrow row from giving a zero or negative width.
        const int width = std::max(100, option.rect.width() - 32);
        Layout l;
        // The padding, the 18-high badge line and a gap of 6 put the message 36 under the row's
        // top.
        const int top = option.rect.top() + pad + 18 + 6;
        // The 100000 is only room to wrap in; the height that counts is the measured one.
        const QRect message = QFontMetrics(logFont(option.font, 12))
                                  .boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, entry.message);
        l.message = QRect(option.rect.left() + 16, top, width, message.height());
        int bottom = l.message.bottom();
        if (AppLogListModel::hasDetails(entry) && index.data(AppLogListModel::ExpandedRole).toBool()) {
            const QRect text =
                QFontMetrics(monospace(option.font))
                    .boundingRect(QRect(0, 0, width - 16, 100000), Qt::TextWrapAnywhere, *entry.details);
            l.details = QRect(option.rect.left() + 16, bottom + 8, width, text.height() + 16);
            bottom = l.details.bottom();
        }
        // QRect::bottom is top + height - 1. With the row at 0, a message 15 high spans 36 to 50,
        // so the total is 62; details text 26 high makes a box from 58 to 99 and a total of 111.
        l.total = bottom - option.rect.top() + pad;
        return l;
    }
};

QCoro::Task<std::optional<QString>> chooseExportFile(QWidget *parent)
{
    // The dialog is a child of the parent and goes with it, which can happen during the wait; the
    // QPointer then turns null.
    QPointer<QFileDialog> dialog =
        new QFileDialog(parent, QStringLiteral("Export & share"),
                        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                            QStringLiteral("/tarnel_app_log.txt"),
                        QStringLiteral("Text files (*.txt)"));
    dialog->setObjectName(QStringLiteral("exportFileDialog"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // This returns at once, so the coroutine waits for the finished signal while the event loop
    // runs on, instead of blocking in exec.
    dialog->open();
    const int result = co_await qCoro(dialog.data(), &QDialog::finished);
    if (!dialog)
        co_return std::nullopt;
    const QStringList files = dialog->selectedFiles();
    // The coroutine may resume inside the dialog's own signal, so deletion waits for the event
    // loop.
    dialog->deleteLater();
    if (result != QDialog::Accepted || files.isEmpty())
        co_return std::nullopt;
    co_return files.first();
}

} // namespace

// Builds the widgets first and watches the log last, because refresh touches the chips, the count,
// the clear button and the body.
AppLogPage::AppLogPage(QWidget *parent) : QWidget(parent), m_chooseFile(&chooseExportFile)
{
    setObjectName(QStringLiteral("appLogPage"));
    setAutoFillBackground(true);
    m_clear = new QToolButton(this);
    m_clear->setObjectName(QStringLiteral("clearLogButton"));
    BrandLook::setIcon(m_clear, QStringLiteral("delete_sweep"),
                       [](const AppTheme &theme) { return theme.subPageBarForeground; });
    m_clear->setToolTip(QStringLiteral("Clear log"));
    m_clear->setAutoRaise(true);
    auto *share = new QToolButton(this);
    share->setObjectName(QStringLiteral("exportLogButton"));
    BrandLook::setIcon(share, QStringLiteral("share"),
                       [](const AppTheme &theme) { return theme.subPageBarForeground; });
    share->setToolTip(QStringLiteral("Export & share"));
    share->setAutoRaise(true);
    auto *bar = new AppBarSubPage(QStringLiteral("System Settings"), QStringLiteral("App Log"), nullptr,
                                  {m_clear, share});

    auto *chipsHost = new QWidget;
    auto *chipsRow = new QHBoxLayout(chipsHost);
    chipsRow->setContentsMargins(16, 8, 16, 8);
    chipsRow->setSpacing(8);
    const QList<std::pair<std::optional<AppLogLevel>, BrandLook::Ink>> chips{
        {std::nullopt, [](const AppTheme &t) { return t.colors.primary; }},
        {AppLogLevel::debug, [](const AppTheme &t) { return t.colors.onSurfaceVariant; }},
        {AppLogLevel::info, [](const AppTheme &t) { return t.colors.primary; }},
        {AppLogLevel::warning, [](const AppTheme &t) { return t.warning.color; }},
        {AppLogLevel::error, [](const AppTheme &t) { return t.danger.color; }}};
    for (const auto &[level, ink] : chips) {
        const QString label = level ? appLogLevelName(*level) : QStringLiteral("All");
        auto *chip = new QPushButton(label, chipsHost);
        chip->setObjectName(QStringLiteral("filter") + label);
        chip->setCheckable(true);
        // Lets Return press the focused chip, as Space does.
        chip->setAutoDefault(true);
        // The ink here and the level below are copied into the lambdas: the chips list ends with
        // the constructor, while the buttons live on.
        followTheme(chip, [chip, ink = ink](const AppTheme &theme) {
            const AppColorScheme &c = theme.colors;
            const QColor color = ink(theme);
            chip->setStyleSheet(
                QStringLiteral("QPushButton { border: 1px solid %1; border-radius: 14px; padding: 4px 14px;"
                               " font-size: 12px; color: %2; background: %3; }"
                               " QPushButton:checked { border: 1.5px solid %4; color: %4; font-weight: bold;"
                               " background: %5; }")
                    .arg(AppThemeBuilder::css(c.outlineVariant), AppThemeBuilder::css(c.onSurfaceVariant),
                         AppThemeBuilder::css(c.surfaceContainerHighest), AppThemeBuilder::css(color),
                         AppThemeBuilder::css(
                             AppThemeBuilder::blend(AppThemeBuilder::withOpacity(color, 0.12), c.surface))));
        });
        // Wide enough for its label in bold, as it shows when selected.
        QFont bold = chip->font();
        bold.setPixelSize(12);
        bold.setBold(true);
        // 28 covers the padding and 4 leaves room for the border, so a label 30 wide in bold gets
        // at least 62.
        chip->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(label) + 2 * 14 + 2 * 2);
        // Only a click emits this; the setChecked in refresh does not, so the two cannot call each
        // other in a loop.
        connect(chip, &QPushButton::clicked, this, [this, level = level] { setFilter(level); });
        chipsRow->addWidget(chip);
        m_chips.append({level, chip});
    }
    chipsRow->addStretch();
    auto *chipsScroll = new QScrollArea;
    chipsScroll->setFrameShape(QFrame::NoFrame);
    chipsScroll->setWidgetResizable(true);
    chipsScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chipsScroll->setWidget(chipsHost);
    // Measured once the chips are in the row; an empty row would give too small a height.
    chipsScroll->setFixedHeight(chipsHost->sizeHint().height());

    m_count = new QLabel;
    m_count->setObjectName(QStringLiteral("logCountLabel"));
    m_count->setContentsMargins(16, 6, 16, 6);
    m_count->setFont(logFont(m_count->font(), 12));

    auto *empty = new QWidget;
    empty->setObjectName(QStringLiteral("emptyLogView"));
    auto *emptyColumn = new QVBoxLayout(empty);
    emptyColumn->addStretch();
    auto *emptyIcon = new QLabel(empty);
    BrandLook::setGlyph(emptyIcon, QStringLiteral("playlist_remove"), 48,
                        BrandLook::ink(&AppColorScheme::outline));
    emptyIcon->setAlignment(Qt::AlignCenter);
    emptyColumn->addWidget(emptyIcon);
    auto *emptyText = new QLabel(QStringLiteral("No log entries"), empty);
    emptyText->setAlignment(Qt::AlignCenter);
    emptyColumn->addWidget(emptyText);
    emptyColumn->addStretch();

    m_list = new QListView;
    m_list->setObjectName(QStringLiteral("logList"));
    m_list->setModel(&m_model);
    m_list->setItemDelegate(new LogEntryDelegate(m_list));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Messages wrap to the width, so a resize has to lay the rows out again.
    m_list->setResizeMode(QListView::Adjust);
    m_list->setUniformItemSizes(false);
    m_list->setContentsMargins(0, 0, 0, 24);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    // Mouse events reach the viewport and keys the list itself, so the page filters both.
    m_list->viewport()->installEventFilter(this);
    m_list->installEventFilter(this);
    m_body = new QStackedWidget;
    // The order matters: refresh picks the page by index, 0 for the empty view and 1 for the list.
    m_body->addWidget(empty);
    m_body->addWidget(m_list);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(chipsScroll);
    layout->addWidget(SettingsWidgets::divider(this));
    layout->addWidget(m_count);
    layout->addWidget(m_body, 1);

    m_hold.setSingleShot(true);
    m_hold.setInterval(longPressMs);
    connect(&m_hold, &QTimer::timeout, this, [this] {
        copyEntry(m_heldRow);
        m_holdCopied = true;
    });
    // A click, Return or Space opens or closes an entry; a press held long enough copied it instead.
    ListOpening::follow(m_list, [this](const QModelIndex &index) {
        // Read and cleared in one step: the opening that follows a long press is swallowed once,
        // and the next click works again.
        if (!std::exchange(m_holdCopied, false))
            m_model.toggleExpanded(index.row());
    });
    connect(m_list, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        const int row = m_list->indexAt(at).row();
        if (row < 0)
            return;
        auto *menu = new QMenu(this);
        menu->setObjectName(QStringLiteral("logEntryMenu"));
        // The popup call below does not wait for a choice, so the menu frees itself on closing.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addAction(QStringLiteral("Copy"), this, [this, row] { copyEntry(row); });
        menu->popup(m_list->viewport()->mapToGlobal(at));
    });
    connect(m_clear, &QToolButton::clicked, this, [this] { m_log->clearAll(); });
    connect(share, &QToolButton::clicked, this, [this] { Zone::spawn(exportLog()); });

    // The first refresh reads m_log, so it comes after the assignment; later ones come from the
    // watch.
    m_log = ProviderContainer::current().watch(appLogProvider, this, [this] { refresh(); });
    refresh();
}

bool AppLogPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const auto *press = static_cast<QKeyEvent *>(event);
        // Handled here and not passed on: the view's own copy would put only the message on the
        // clipboard, not the whole log line. Without a current entry the row is -1 and copyEntry
        // does nothing.
        if (press->matches(QKeySequence::Copy)) {
            copyEntry(m_list->currentIndex().row());
            return true;
        }
    }
    if (watched == m_list->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto *press = static_cast<QMouseEvent *>(event);
            m_heldRow = m_list->indexAt(press->position().toPoint()).row();
            // A new press starts afresh, so a flag left by an earlier hold that opened nothing
            // cannot swallow this click.
            m_holdCopied = false;
            // The right button is left to the context menu, and a press below the last entry has
            // row -1. The press itself still goes on to the list.
            if (press->button() == Qt::LeftButton && m_heldRow >= 0)
                m_hold.start();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            m_hold.stop();
        } else if (event->type() == QEvent::MouseMove) {
            // Moving the pointer makes the press a drag, so it no longer counts as a hold.
            m_hold.stop();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void AppLogPage::refresh()
{
    // The entries go in first, since the count, the clear button and the page all follow the rows
    // left after filtering: ten entries with two errors read "2 entries" under the error filter.
    m_model.setEntries(m_log->state());
    for (const auto &[level, chip] : m_chips)
        chip->setChecked(level == m_model.filter());
    const int shown = m_model.rowCount();
    m_count->setText(AppLogListModel::countLine(shown));
    m_clear->setEnabled(shown > 0);
    m_body->setCurrentIndex(shown > 0 ? 1 : 0);
}

void AppLogPage::setFilter(std::optional<AppLogLevel> level)
{
    m_model.setFilter(level);
    refresh();
}

void AppLogPage::copyEntry(int row)
{
    // Callers pass rows unchecked, among them -1 when no entry is current or under the pointer.
    if (row < 0 || row >= m_model.rowCount())
        return;
    QGuiApplication::clipboard()->setText(m_model.entryAt(row).toLogLine());
    SettingsWidgets::showBar(this, QStringLiteral("Copied to clipboard"), 2000);
}

QCoro::Task<> AppLogPage::exportLog()
{
    // The page can be closed while the file dialog is open, so members are used after the wait
    // only if this is still set.
    QPointer<AppLogPage> self(this);
    // Taken now: the file is what the log held when the user asked.
    const QString text = AppLogger::buildExportText();
    // A copy in the coroutine's own frame, so the chooser outlives the page if that goes during
    // the wait.
    const SaveFileChooser choose = m_chooseFile;
    const std::optional<QString> file = co_await choose(this);
    if (!self || !file)
        co_return;
    // Done before the file is written, so the text is on the clipboard even when saving fails.
    // Cancelling the dialog leaves the clipboard alone.
    QGuiApplication::clipboard()->setText(text);
    QSaveFile out(*file);
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failure at any of
    // the three steps leaves an existing file of that name as it was.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text) || out.write(text.toUtf8()) < 0 || !out.commit()) {
        CCNotifiers(self).showErrorMessage(QStringLiteral("The log could not be saved: ") +
                                           out.errorString());
        co_return;
    }
    CCNotifiers(self).showSuccessMessage(QStringLiteral("Log saved and copied to clipboard"));
}

#include "moc_AppLogPage.cpp"
