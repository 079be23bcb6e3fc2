#pragma once

#include "RegistryListFrame.h"

#include <QWidget>

class QToolButton;

// The strip above a wide list that switches it between "List" and "Table": two buttons, icon and label,
// the current one tinted and outlined in the primary colour. Its buttons are named after the bar
// (`<name>List`, `<name>Table`) so tests and the gallery find them.
class ViewToggleBar : public QWidget {
    Q_OBJECT
public:
    explicit ViewToggleBar(const QString &name, QWidget *parent = nullptr);

    // Shows `mode` (list or table) as current; reports nothing.
    void setMode(RegistryViewMode mode);

Q_SIGNALS:
    void modeChosen(RegistryViewMode mode);

private:
    QToolButton *m_listButton;
    QToolButton *m_tableButton;
};
