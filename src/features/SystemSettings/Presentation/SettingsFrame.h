#pragma once

#include <QList>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;

// One entry of a settings list: its name, icon and object name.
struct SettingsEntry {
    QString name;
    QString icon;
    QString objectName;
};

// The frame of both settings pages: a two-line bar (the page's title over the selected entry's name), the
// entry list and the selected entry's panel. Below 700 wide the list and the panel take turns (the bar's
// back button returns to the list); from 700 the list stands 260 wide beside the panel. A panel is created
// when its entry is selected and destroyed when another one is.
class SettingsFrame : public QWidget {
    Q_OBJECT
public:
    using PanelFactory = std::function<QWidget *(int index)>;

    static constexpr int narrowBelow = 700;
    static constexpr int listWidth = 260;

    SettingsFrame(const QString &title, const QList<SettingsEntry> &entries, PanelFactory makePanel,
                  QWidget *parent = nullptr);

    // Adds a widget below the entries (the settings page's divider and "App Log").
    void addBelowEntries(QWidget *widget);
    int selected() const { return m_selected; }
    QWidget *panel() const { return m_panel; }
    void select(int index);
    // On a narrow window with a panel shown: back to the list; otherwise the page closes.
    void back();
    // Esc goes back from the page that holds the frame as well.
    void watchEscapeOn(QWidget *page);
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void relayout();

    PanelFactory m_makePanel;
    QList<SettingsEntry> m_entries;
    int m_selected = -1;
    bool m_narrow = false;
    bool m_showingContent = false;

    QToolButton *m_back;
    QLabel *m_sectionTitle;
    QWidget *m_list;
    QVBoxLayout *m_listLayout;
    QWidget *m_divider;
    QWidget *m_content;
    QWidget *m_panel = nullptr;
    QList<QPushButton *> m_entryButtons;
};
