/*
 * Supplies the building blocks of the settings panels: icons, headers, cards, dividers, scroll
 * areas, a message bar and a clickable tile. The helpers create a widget under the given parent
 * and return it for the caller to place in a layout. Icons and headers take their colours in a
 * followTheme() callback tied to the label, whereas dividers and cards only carry a "role"
 * property for styling. SettingsTile puts such icons and two lines of text inside a button, and
 * its value stays empty until setValue() is called.
 */
#include "SettingsWidgets.h"

#include "core/theme/ThemeNotifier.h"
#include "lib/ui/ElidedLabel.h"
#include "lib/ui/MaterialIcon.h"
#include "lib/ui/MessageBarHost.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace SettingsWidgets {

QLabel *iconLabel(const QString &name, int size, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QStringLiteral("icon"));
    followTheme(label, [label, name, size](const AppTheme &theme) {
        label->setPixmap(
            MaterialIcon::pixmap(name, theme.colors.onSurfaceVariant, size, label->devicePixelRatioF()));
    });
    return label;
}

QLabel *header(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text.toUpper(), parent);
    QFont font = label->font();
    font.setPixelSize(11);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    label->setFont(font);
    followTheme(label, [label](const AppTheme &theme) {
        // The padding sits in the same string as the colour because setStyleSheet() replaces the
        // whole sheet on each call.
        label->setStyleSheet(QStringLiteral("color: %1; padding: 16px 16px 6px 16px;")
                                 .arg(AppThemeBuilder::css(theme.colors.primary)));
    });
    return label;
}

QFrame *card(QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("settingsCard"));
    frame->setProperty("role", "card");
    // Without margins or spacing, rows and dividers reach the card's edges, so each row brings its
    // own margins. Callers add to this layout and may rely on it being a QVBoxLayout.
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return frame;
}

QFrame *divider(QWidget *parent, int indent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setProperty("role", "divider");
    line->setFixedHeight(1);
    // With an indent of 0 or less the line spans the full width.
    if (indent > 0)
        line->setStyleSheet(QStringLiteral("margin-left: %1px;").arg(indent));
    return line;
}

QScrollArea *scrolling(QWidget *content, QWidget *parent)
{
    auto *scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    // Makes the content follow the viewport's width, which wrapped text needs; otherwise it would
    // keep its own size.
    scroll->setWidgetResizable(true);
    // The scroll area takes ownership of the content, which may come without a parent.
    scroll->setWidget(content);
    return scroll;
}

void showBar(QWidget *context, const QString &text, int durationMs)
{
    // Without a host for the window the message is dropped silently. The colours are those of the
    // theme at the time of the call.
    if (MessageBarHost *host = MessageBarHost::of(context ? context->window() : nullptr))
        host->show({.text = text,
                    .background = currentTheme().messageBarBackground,
                    .foreground = currentTheme().messageBarForeground,
                    .durationMs = durationMs});
}

} // namespace SettingsWidgets

SettingsTile::SettingsTile(const QString &name, const QString &icon, const QString &title, QWidget *parent)
    : QPushButton(parent)
{
    setObjectName(name);
    setFlat(true);
    setAutoDefault(true);
    // A button works out its size from its own text and icon, not from a layout inside it. With
    // the fixed vertical policy, this minimum is what makes room for the two lines.
    setMinimumHeight(60);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 8, 12, 8);
    QLabel *glyph = SettingsWidgets::iconLabel(icon, 22, this);
    glyph->setFixedWidth(28);
    row->addWidget(glyph);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *titleLabel = new QLabel(title, this);
    QFont bold = titleLabel->font();
    bold.setWeight(QFont::DemiBold);
    titleLabel->setFont(bold);
    texts->addWidget(titleLabel);
    m_value = new ElidedLabel({}, this);
    m_value->setObjectName(QStringLiteral("value"));
    texts->addWidget(m_value);
    row->addLayout(texts, 1);
    QLabel *chevron = SettingsWidgets::iconLabel(QStringLiteral("chevron_right"), 20, this);
    chevron->setObjectName(QStringLiteral("chevron"));
    row->addWidget(chevron);
    // Lets clicks on the labels reach the button beneath. It has to run after the labels are
    // created, as findChildren() sees only those that exist by then.
    for (auto *child : findChildren<QLabel *>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SettingsTile::setValue(const QString &value)
{
    m_value->setText(value);
    m_value->setToolTip(value);
}
