#pragma once

#include <QLabel>
#include <QPushButton>

class QFrame;
class QScrollArea;

// The pieces both settings pages and their panels are made of.
namespace SettingsWidgets {

// An icon of the settings lists, in the muted text colour.
QLabel *iconLabel(const QString &name, int size, QWidget *parent);
// A section header: the label in upper case, small, bold, primary colour, spaced letters.
QLabel *header(const QString &text, QWidget *parent);
// A card whose vertical layout the caller fills.
QFrame *card(QWidget *parent);
QFrame *divider(QWidget *parent, int indent = 0);
QScrollArea *scrolling(QWidget *content, QWidget *parent);
// A floating bar in the theme's bar colour on the context's window.
void showBar(QWidget *context, const QString &text, int durationMs);

} // namespace SettingsWidgets

// A settings row: icon, title, the value on one line cut with an ellipsis, and a chevron. Enter, Space or
// a click opens its editor.
class SettingsTile : public QPushButton {
public:
    SettingsTile(const QString &name, const QString &icon, const QString &title, QWidget *parent);
    void setValue(const QString &value);

private:
    QLabel *m_value;
};
