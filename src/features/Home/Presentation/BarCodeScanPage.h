#pragma once

#include <QWidget>

class QVBoxLayout;

// The built-in scanner's page: the trigger button and the listener on a device whose scanner answers
// "SUPPORTED", otherwise a notice that the camera is not supported. The check runs once per page.
class BarCodeScanPage : public QWidget {
    Q_OBJECT
public:
    explicit BarCodeScanPage(QWidget *parent = nullptr);

    const QString &status() const { return m_status; }

private:
    void build();

    QString m_status = QStringLiteral("Unknown");
    QWidget *m_content = nullptr;
    QVBoxLayout *m_column;
};
