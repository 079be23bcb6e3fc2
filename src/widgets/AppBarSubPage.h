#pragma once

#include "core/theme/ThemeNotifier.h"

#include <QList>
#include <QWidget>

#include <functional>

class QHBoxLayout;
class QLabel;
class QToolButton;

// The two-line bar of a module page: the module's name small over the page's title (the title alone when
// the name is empty), a leading control
// (without one, a back button while the page sits above another on the navigator), actions at the end and
// an optional fixed-height strip below; a title longer than the bar gives way with "…". Its colours are
// the theme's module page bar colours: the app-bar colour under white at 13 % (black where white would not
// read), white texts in the light form.
class AppBarSubPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int toolbarHeight = 56;

    AppBarSubPage(const QString &caption, const QString &title, QWidget *leading = nullptr,
                  const QList<QWidget *> &actions = {}, QWidget *bottom = nullptr, QWidget *parent = nullptr);

    // The leading control of a page whose own content leads back: a gap, so the bar shows no back button.
    static QWidget *withoutBack();
    // A leading back control that does `onBack` (a page that returns to a page of its choosing, not the one
    // below it on the navigator), drawn as the bar's own back button.
    static QToolButton *backButton(const QString &objectName, std::function<void()> onBack);

    // 56, plus the bottom strip's height when there is one.
    int preferredHeight() const;
    QSize sizeHint() const override;

    QString caption() const;
    QString title() const;
    void setTitle(const QString &title);
    QColor backgroundColor() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_caption;
    QLabel *m_title;
    QHBoxLayout *m_row = nullptr;
    QWidget *m_toolbar = nullptr;
    QToolButton *m_back = nullptr; // only when no leading control is given
    QWidget *m_bottom;
};
