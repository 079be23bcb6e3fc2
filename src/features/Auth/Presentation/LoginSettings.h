#pragma once

#include <QWidget>

class ResponsiveBuilder;

// Server setup, the first-run page: the server address and API path, stored and checked by "Connect".
// The typed text lives here, so it survives a change of layout.
class LoginSettings : public QWidget {
    Q_OBJECT
public:
    explicit LoginSettings(QWidget *parent = nullptr);

private:
    QWidget *wire(QWidget *layout);

    QString m_address;
    QString m_path;
    ResponsiveBuilder *m_body;
};
