#pragma once

#include <QWidget>

// The configuration panels that hold no settings yet.

// A centred icon and "No advanced settings configured".
class AdvancedConfigPanel : public QWidget {
    Q_OBJECT
public:
    explicit AdvancedConfigPanel(QWidget *parent = nullptr);
};

// A centred icon and "No notification settings configured".
class NotificationsConfigPanel : public QWidget {
    Q_OBJECT
public:
    explicit NotificationsConfigPanel(QWidget *parent = nullptr);
};

// A note that crash reporting is not available here and a "FORCE CRASH" button that is always disabled:
// nothing is ever sent to a crash-reporting service.
class GoogleServicesConfigPanel : public QWidget {
    Q_OBJECT
public:
    explicit GoogleServicesConfigPanel(QWidget *parent = nullptr);
};
