/*
 * Makes the styled bar, add button and search field as free functions that hold no state. Colours
 * and icons are taken from the current theme at the time of the call, so a widget keeps the look
 * it was built with.
 */
#include "RegistryToolbarParts.h"

#include "core/theme/ThemeNotifier.h"
#include "lib/ui/MaterialIcon.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

namespace RegistryToolbarParts {

void styleBar(QWidget *bar, const QString &name)
{
    const AppColorScheme &c = currentThemeColors();
    bar->setObjectName(name + QStringLiteral("Toolbar"));
    // A plain QWidget subclass needs this attribute to paint the background and border of its
    // style sheet.
    bar->setAttribute(Qt::WA_StyledBackground);
    // QColor::name() gives #rrggbb, so an alpha value in a theme colour is not carried over.
    bar->setStyleSheet(QStringLiteral("#%1 { background: %2; border-bottom: 1px solid %3; }")
                           .arg(bar->objectName(), c.surface.name(), c.outlineVariant.name()));
}

QPushButton *addButton(const QString &name, const QString &text, QWidget *parent)
{
    const AppColorScheme &c = currentThemeColors();
    auto *button = new QPushButton(MaterialIcon::icon(QStringLiteral("add"), c.onPrimary), text, parent);
    // "location" gives "addLocationButton"; an empty name gives "addButton".
    button->setObjectName(QStringLiteral("add") + name.left(1).toUpper() + name.mid(1) +
                          QStringLiteral("Button"));
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; "
                                         "border-radius: 8px; padding: 8px 14px; font-weight: bold; }")
                              .arg(c.primary.name(), c.onPrimary.name()));
    return button;
}

QLineEdit *searchField(const QString &name, const QString &hint, QWidget *parent)
{
    const AppColorScheme &c = currentThemeColors();
    auto *search = new QLineEdit(parent);
    search->setObjectName(name + QStringLiteral("Search"));
    search->setPlaceholderText(hint);
    search->addAction(MaterialIcon::icon(QStringLiteral("search"), c.onSurfaceVariant),
                      QLineEdit::LeadingPosition);
    QAction *clear = search->addAction(MaterialIcon::icon(QStringLiteral("clear"), c.onSurfaceVariant),
                                       QLineEdit::TrailingPosition);
    clear->setObjectName(QStringLiteral("clearSearch"));
    // Hidden by hand at first, because textChanged does not fire for the empty text the field
    // starts with.
    clear->setVisible(false);
    QObject::connect(clear, &QAction::triggered, search, &QLineEdit::clear);
    QObject::connect(search, &QLineEdit::textChanged, clear,
                     [clear](const QString &text) { clear->setVisible(!text.isEmpty()); });
    return search;
}

} // namespace RegistryToolbarParts
