#pragma once

#include <QWidget>

class QLabel;

// Shown in place of a page that the user's profile may not view: a lock and the message, centred.
class NoAccessView : public QWidget {
    Q_OBJECT
public:
    explicit NoAccessView(
        const QString &message = QStringLiteral("You don't have permission to view this page."),
        QWidget *parent = nullptr);

    QString message() const;

private:
    QLabel *m_lock;
    QLabel *m_message;
};
