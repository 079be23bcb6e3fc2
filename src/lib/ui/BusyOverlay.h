#pragma once

#include <QPalette>
#include <QPointer>
#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>

// A busy overlay that covers its window and blocks all input to it while shown. The root window owns
// two: the global one (a box in the tool tip colours with the indicator and an optional status text) and
// the per-screen one (the palette's mid colour at 40 % over the whole window, fading in). Its colours are
// roles of its palette, which the theme sets, so a theme change reaches a shown overlay. Reach them through
// CCommon; `of` finds or creates the overlay of a window, so screens tested without the root window still get
// one.
class BusyOverlay : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Global, Screen };

    struct Style {
        QPalette::ColorRole mask = QPalette::Shadow; // over the whole window, at `maskOpacity`
        qreal maskOpacity = 0.54;
        // A box in the tool tip colours behind the indicator and text; without it the indicator is in the
        // highlight colour and the text in the window's.
        bool box = true;
        int fadeInMs = 0; // how long the overlay takes to fade in
    };

    // The style of the run's global overlays; start-up sets the dark one (configBusyOverlay), with which
    // each run starts.
    static void setGlobalStyle(const Style &style);
    static Style globalStyle();
    // The shadow colour over the window and the box with the indicator and text.
    static Style darkStyle();
    static Style screenStyle();

    // The overlay of the given kind on `window`'s top-level window (created on first use).
    static BusyOverlay *of(QWidget *window, Kind kind);

    BusyOverlay(QWidget *window, Kind kind);
    ~BusyOverlay() override;

    void showBusy(const QString &status = {});
    void hideBusy();
    bool isShowing() const { return m_showing; }
    QString status() const { return m_status; }
    Kind kind() const { return m_kind; }
    // 0..1, how far the fade-in has come (1 when shown without fade).
    qreal opacity() const { return m_opacity; }

Q_SIGNALS:
    void showingChanged(bool showing);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool belongsToWindow(QObject *receiver) const;
    // The indicator with its status text, centred; the ring at its top.
    QRect contentRect() const;
    QRectF ringRect() const;
    void followWindow();

    Kind m_kind;
    Style m_style;
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_focusBefore;
    QString m_status;
    bool m_showing = false;
    qreal m_opacity = 1.0;
    int m_angle = 0;
    QTimer m_spin;
    QVariantAnimation m_fade;
};
