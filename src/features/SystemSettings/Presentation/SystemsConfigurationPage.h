#pragma once

#include <QWidget>

class SettingsFrame;

// The configuration page of a signed-in user, opened above the shell by its "Settings" button: five
// panels in the settings frame, opening on "Advanced". The page stores nothing; each panel reads and
// changes its own settings.
class SystemsConfigurationPage : public QWidget {
    Q_OBJECT
public:
    enum Panel { Advanced = 0, Networking, Notifications, Appearance, GoogleServices };

    explicit SystemsConfigurationPage(QWidget *parent = nullptr);

    SettingsFrame *frame() const { return m_frame; }

private:
    SettingsFrame *m_frame;
};
