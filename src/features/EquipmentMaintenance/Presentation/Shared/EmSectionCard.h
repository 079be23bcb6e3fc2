#pragma once

#include <QFrame>

class QLabel;
class QVBoxLayout;

// A section of a registry form: a tinted header band with an icon and the bold title, over the section's
// fields in a column.
class EmSectionCard : public QFrame {
    Q_OBJECT
public:
    EmSectionCard(const QString &icon, const QString &title, QWidget *parent = nullptr);

    QVBoxLayout *body() const { return m_body; }
    void setTitle(const QString &title);
    // A text at the header's right end.
    void setTrailing(const QString &text);

private:
    QLabel *m_title;
    QLabel *m_trailing;
    QVBoxLayout *m_body;
};
