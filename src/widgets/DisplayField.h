#pragma once

#include "core/theme/ThemeNotifier.h"

#include <QWidget>

#include <optional>

class QLabel;

// A read-only labelled field: an outlined box with its label floating on the top border, showing `child`
// when given, otherwise the value as text ("" when none).
class DisplayField : public QWidget {
    Q_OBJECT
public:
    DisplayField(const QString &label, std::optional<QString> value = std::nullopt, QWidget *child = nullptr,
                 QWidget *parent = nullptr);

    QString label() const { return m_label; }
    // The value's text label; null when a child is shown instead.
    QLabel *valueLabel() const { return m_value; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont labelFont() const;

    QString m_label;
    QLabel *m_value = nullptr;
};
