/*
 * Shows removable filter chips in a sideways scrolling row. A chip only reports a click on its
 * close button through the callback it was given; it does not remove itself. The bar changes when
 * setChips is called with a new list, which builds a new row and sets the bar's visibility and
 * height to suit.
 */
#include "ActiveFilterChipsBar.h"

#include "core/theme/ThemeNotifier.h"
#include "lib/ui/MaterialIcon.h"
#include "lib/zone/Zone.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

ActiveFilterChip::ActiveFilterChip(const QString &label, std::function<void()> onRemove, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("activeFilterChip"));
    // A QWidget subclass does not paint a style sheet background without this.
    setAttribute(Qt::WA_StyledBackground);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(10, 2, 4, 2);
    row->setSpacing(2);
    auto *text = new QLabel(label, this);
    QFont font = text->font();
    font.setPixelSize(11);
    font.setWeight(QFont::DemiBold);
    text->setFont(font);

    row->addWidget(text);
    auto *close = new QToolButton(this);
    close->setObjectName(QStringLiteral("removeFilterButton"));
    followTheme(this, [this, text, close](const AppTheme &theme) {
        const AppColorScheme &c = theme.colors;
        // The selector names the chip's own object, so the rounded background is not repeated on
        // the label and the button inside it.
        setStyleSheet(
            QStringLiteral("#activeFilterChip { background: %1; border-radius: 12px; }")
                .arg(AppThemeBuilder::css(AppThemeBuilder::blend(c.secondaryContainer, c.surface))));
        text->setStyleSheet(QStringLiteral("color: %1;").arg(AppThemeBuilder::css(c.onSecondaryContainer)));
        close->setIcon(MaterialIcon::icon(QStringLiteral("close"), c.onSecondaryContainer));
    });
    close->setIconSize(QSize(14, 14));
    close->setAutoRaise(true);
    close->setToolTip(QStringLiteral("Remove ") + label);
    row->addWidget(close);
    // The callback may be empty, in which case a click does nothing.
    connect(close, &QToolButton::clicked, this, Zone::wrap([onRemove](bool) {
                if (onRemove)
                    onRemove();
            }));
}

ActiveFilterChipsBar::ActiveFilterChipsBar(QWidget *parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("activeFilterChipsBar"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setChips({});
}

// The old row is taken out first because setWidget would otherwise delete it on the spot.
void ActiveFilterChipsBar::setChips(const QList<QWidget *> &chips)
{
    // A chip's own remove button may be asking for this: the old row goes once that click has returned.
    if (QWidget *old = takeWidget())
        old->deleteLater();
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(12, 4, 12, 4);
    layout->setSpacing(6);
    // Adding a chip to the layout makes the row its parent, so the chips go when that row is
    // deleted.
    for (QWidget *chip : chips)
        layout->addWidget(chip);
    // Takes up the spare width, so a few chips stay together at the left.
    layout->addStretch();
    setWidget(row);
    setVisible(!chips.isEmpty());
    // Measured after the chips are in: chips 24 high give 4 + 24 + 4 = 32.
    setFixedHeight(chips.isEmpty() ? 0 : row->sizeHint().height());
}

#include "moc_ActiveFilterChipsBar.cpp"
