#pragma once

#include <QString>

class QLineEdit;
class QPushButton;
class QWidget;

// The parts the registry toolbars (equipment, locations, rooms) share; `name` is the registry's, as in
// "equipment" or "location".
namespace RegistryToolbarParts {

// The spacing of a toolbar: its margin, the gap between items and the gap between wrapped rows.
constexpr int Margin = 12;
constexpr int ItemGap = 8;
constexpr int RowGap = 6;

// Names `bar` "<name>Toolbar" and gives it the surface colour with a line below.
void styleBar(QWidget *bar, const QString &name);
// "add<Name>Button": the filled add button.
QPushButton *addButton(const QString &name, const QString &text, QWidget *parent);
// "<name>Search": the search field, its search icon in front and a clear action while it holds text.
QLineEdit *searchField(const QString &name, const QString &hint, QWidget *parent);

} // namespace RegistryToolbarParts
