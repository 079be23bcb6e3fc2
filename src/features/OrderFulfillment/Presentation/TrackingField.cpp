#include "TrackingField.h"

#include "core/theme/ThemeNotifier.h"
#include "lib/ui/ElidedLabel.h"
#include "lib/ui/FocusKeeper.h"
#include "lib/ui/FocusMoves.h"
#include "lib/ui/MaterialIcon.h"
#include "widgets/BrandLook.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int trackingScrimAlpha = 90;
constexpr int trackingBoxHeight = 36;
constexpr int trackingWindowMargin = 24;

QString trackingName(const TrackingFieldLook &look, const char *part)
{
    return look.name + QLatin1String(part);
}

// A hidden, wrapping plain-text message in the theme's `role`.
void setUpTrackingMessage(QLabel *label, const QString &name, int size, QColor AppColorScheme::*role)
{
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(BrandLook::textFont(size));
    BrandLook::setInk(label, BrandLook::ink(role));
    label->hide();
}

// Editors shown or hidden meanwhile reach a container's hints only once every layout beneath it has been
// laid out, the deepest first (a parent comes before its children in the list).
void settleLayouts(QWidget *container)
{
    const QList<QWidget *> inside = container->findChildren<QWidget *>();
    for (auto widget = inside.crbegin(); widget != inside.crend(); ++widget) {
        if (QLayout *layout = (*widget)->layout())
            layout->activate();
    }
    container->layout()->activate();
}

int trackingHeightFor(QWidget *widget, int width)
{
    return widget->hasHeightForWidth() ? widget->heightForWidth(width) : widget->sizeHint().height();
}

} // namespace

TrackingDialog::TrackingDialog(QWidget *field, const TrackingFieldLook &look)
    : DimmedDialog(field), m_look(look), m_scroll(new QScrollArea), m_scrolled(new QWidget),
      m_content(new QWidget), m_failures(new QLabel)
{
    setObjectName(trackingName(look, "Dialog"));
    setScrimAlpha(trackingScrimAlpha);
    setPlacement([this](const QSize &window, const QFrame &) { return placeCard(window); });
    // The dialog lives on the window: it goes with the field it edits.
    connect(field, &QObject::destroyed, this, &DimmedDialog::dismiss);

    auto *column = new QVBoxLayout(card());
    auto *title = new QHBoxLayout;
    auto *icon = new QLabel;
    BrandLook::setGlyph(icon, look.titleIcon, 20, BrandLook::ink(&AppColorScheme::primary));
    title->addWidget(icon);
    QLabel *heading =
        BrandLook::label(look.title, BrandLook::textFont(16, QFont::Bold), &AppColorScheme::onSurface);
    heading->setObjectName(trackingName(look, "Title"));
    title->addWidget(heading, 1);
    auto *close = new QPushButton;
    close->setObjectName(trackingName(look, "Close"));
    FocusKeeper::markLeaving(close);
    close->setToolTip(QStringLiteral("Close"));
    close->setProperty("role", "text");
    BrandLook::setIcon(close, QStringLiteral("close"), BrandLook::ink(&AppColorScheme::onSurfaceVariant));
    connect(close, &QPushButton::clicked, this, &DimmedDialog::dismiss);
    title->addWidget(close);
    column->addLayout(title);
    column->addWidget(BrandLook::divider(card()));

    auto *scrolledColumn = new QVBoxLayout(m_scrolled);
    scrolledColumn->setContentsMargins(0, 4, 0, 4);
    auto *contentColumn = new QVBoxLayout(m_content);
    contentColumn->setContentsMargins(0, 0, 0, 0);
    scrolledColumn->addWidget(m_content);
    setUpTrackingMessage(m_failures, trackingName(look, "Errors"), 12, &AppColorScheme::onErrorContainer);
    followTheme(m_failures, [this](const AppTheme &theme) {
        m_failures->setStyleSheet(
            QStringLiteral("QLabel { background: %1; border-radius: 8px; padding: 8px; }")
                .arg(AppThemeBuilder::css(theme.colors.errorContainer)));
    });
    scrolledColumn->addWidget(m_failures);
    scrolledColumn->addStretch();
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidget(m_scrolled);
    column->addWidget(m_scroll, 1);
    column->addWidget(BrandLook::divider(card()));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *cancel = new QPushButton(QStringLiteral("Cancel"));
    cancel->setObjectName(trackingName(look, "Cancel"));
    FocusKeeper::markLeaving(cancel);
    cancel->setProperty("role", "outlined");
    connect(cancel, &QPushButton::clicked, this, &DimmedDialog::dismiss);
    buttons->addWidget(cancel);
    auto *applyButton = new QPushButton(QStringLiteral("Apply"));
    applyButton->setObjectName(trackingName(look, "Apply"));
    applyButton->setProperty("role", "filled");
    BrandLook::setIcon(applyButton, QStringLiteral("check"), BrandLook::ink(&AppColorScheme::onPrimary));
    connect(applyButton, &QPushButton::clicked, this, &TrackingDialog::apply);
    buttons->addWidget(applyButton);
    column->addLayout(buttons);
}

QVBoxLayout *TrackingDialog::contentLayout() const
{
    return static_cast<QVBoxLayout *>(m_content->layout());
}

void TrackingDialog::setApply(Check check, Store store)
{
    m_check = std::move(check);
    m_store = std::move(store);
}

void TrackingDialog::showEvent(QShowEvent *event)
{
    DimmedDialog::showEvent(event);
    // The footer is made before the editors a field adds: Tab goes as the card is drawn.
    FocusMoves::followDrawnOrder(card());
}

void TrackingDialog::changed()
{
    showFailures({});
    FocusMoves::followDrawnOrder(card());
}

void TrackingDialog::apply()
{
    const QStringList failures = m_check ? m_check() : QStringList();
    if (!failures.isEmpty()) {
        showFailures(failures);
        return;
    }
    if (m_store)
        m_store();
    dismiss();
}

void TrackingDialog::showFailures(const QStringList &failures)
{
    m_failureList = failures;
    m_failures->setText(failures.isEmpty() ? QString()
                                           : m_look.failuresHeading + QStringLiteral("\n• ") +
                                                 failures.join(QStringLiteral("\n• ")));
    m_failures->setVisible(!failures.isEmpty());
    // Shown or hidden editors and failures take their height once laid out: measured again then.
    QTimer::singleShot(0, this, &DimmedDialog::place);
}

QRect TrackingDialog::placeCard(const QSize &window)
{
    const int width = qMin(m_look.dialogWidth, window.width() - trackingWindowMargin);
    const QMargins margins = card()->layout()->contentsMargins();
    const int inner = width - margins.left() - margins.right();
    // The card's own rows plus what the scrolled editors need at this width; the column counts the scroll
    // area at no less than its minimum, so the chrome is what the column adds to the area's item.
    settleLayouts(m_scrolled);
    QLayout *column = card()->layout();
    const int chrome =
        column->sizeHint().height() - column->itemAt(column->indexOf(m_scroll))->sizeHint().height();
    const int wanted = chrome + trackingHeightFor(m_scrolled, inner) + 2;
    const int most = window.height() - trackingWindowMargin;
    QRect placed((window.width() - width) / 2, (window.height() - qMin(wanted, most)) / 2, width,
                 qMin(wanted, most));
    // On show, the card takes the height of what it shows, growing upwards and shrinking downwards: its
    // buttons stay where they were, so a click aimed at "Apply" does not land on the scrim. A new window
    // size places it afresh.
    if (isVisible() && m_placedIn == window && m_placed.isValid()) {
        const int height = qMin(wanted, most);
        const int top = qMax(trackingWindowMargin / 2, m_placed.bottom() + 1 - height);
        placed = QRect(placed.left(), top, width, height);
    }
    m_placed = placed;
    m_placedIn = window;
    return placed;
}

TrackingField::TrackingField(TrackingFieldLook look, QWidget *parent)
    : QWidget(parent), m_look(std::move(look)), m_box(new QPushButton(this)), m_icon(new QLabel),
      m_text(new ElidedLabel), m_message(new QLabel(this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    m_box->setObjectName(trackingName(m_look, "Box"));
    m_box->setMinimumHeight(trackingBoxHeight);
    auto *line = new QHBoxLayout(m_box);
    line->setContentsMargins(8, 4, 8, 4);
    line->setSpacing(6);
    m_icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->addWidget(m_icon);
    m_text->setObjectName(trackingName(m_look, "BoxText"));
    m_text->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->addWidget(m_text, 1);
    connect(m_box, &QPushButton::clicked, this, &TrackingField::openDialog);
    column->addWidget(m_box);
    setUpTrackingMessage(m_message, trackingName(m_look, "Error"), 11, &AppColorScheme::error);
    m_message->setText(m_look.formMessage);
    column->addWidget(m_message);
    followTheme(m_box, [this](const AppTheme &theme) { paintBox(theme); });
}

void TrackingField::showValue()
{
    m_complete = isComplete();
    // The message names a missing value: a complete one takes it away before the next check.
    if (m_complete && m_failed) {
        m_failed = false;
        m_message->hide();
    }
    m_iconName = boxIcon();
    m_text->setText(m_complete ? valueText() : QStringLiteral("Tap to select"));
    paintBox(currentTheme());
}

void TrackingField::paintBox(const AppTheme &theme)
{
    const AppColorScheme &c = theme.colors;
    const QColor ink = m_complete ? c.primary : c.onSurfaceVariant;
    const QColor border = m_failed ? c.error : m_complete ? c.primary : c.outline;
    const QColor fill = m_complete ? BrandLook::withAlpha(c.primary, 0.08) : QColor(Qt::transparent);
    m_box->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; border: 1px solid %2; border-radius: 8px; }")
            .arg(AppThemeBuilder::css(fill), AppThemeBuilder::css(border)));
    m_text->setFont(BrandLook::textFont(13, m_complete ? QFont::DemiBold : QFont::Normal));
    QPalette pal = m_text->palette();
    pal.setColor(QPalette::WindowText, ink);
    m_text->setPalette(pal);
    if (!m_iconName.isEmpty())
        m_icon->setPixmap(MaterialIcon::pixmap(m_iconName, ink, 18, devicePixelRatioF()));
}

bool TrackingField::validate()
{
    m_failed = !isComplete();
    m_message->setVisible(m_failed);
    showValue();
    return !m_failed;
}

void TrackingField::openDialog()
{
    if (!isVisible())
        return;
    auto *dialog = new TrackingDialog(this, m_look);
    fillDialog(*dialog);
    dialog->place();
    dialog->show();
    dialog->raise();
    // Shown, the editors take their style's height: measured again.
    QTimer::singleShot(0, dialog, &DimmedDialog::place);
    // The first editor takes the keys; Esc still reaches the dialog.
    for (QWidget *editor : dialog->content()->findChildren<QWidget *>()) {
        if (editor->isVisibleTo(dialog) && (editor->focusPolicy() & Qt::TabFocus)) {
            editor->setFocus();
            break;
        }
    }
}

#include "moc_TrackingField.cpp"
