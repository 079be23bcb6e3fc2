#pragma once

#include <QWidget>

// A page whose screen is not built yet: its title and "Not available yet", centred.
class PlaceholderPage : public QWidget {
    Q_OBJECT
public:
    static inline const QString notYet = QStringLiteral("Not available yet");

    explicit PlaceholderPage(const QString &title, QWidget *parent = nullptr);

    QString title() const;

private:
    class QLabel *m_title;
};
