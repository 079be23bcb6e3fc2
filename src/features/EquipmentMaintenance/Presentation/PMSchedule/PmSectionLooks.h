#pragma once

#include "features/EquipmentMaintenance/Model/PmSectionContent.h"

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QWidget>

#include <functional>

class QLabel;
struct AppTheme;

// The looks that the section renderer and the section editors' previews share.

// A label for a text from the user, as typed (plain text), wrapped; an unbroken word longer than the
// width is cut at the edge instead of widening the page.
QLabel *sectionTextLabel(const QString &text, const QFont &font, QWidget *parent);

// A callout in its level's look: the level's ground with a 3 px accent bar on the left, the level's icon
// and the message. A blank message shows `placeholder` (italic, faded) or, without one, nothing at all.
class PmCalloutBox : public QFrame {
    Q_OBJECT
public:
    struct Look {
        int iconSize, textSize;
        bool trimmed; // the editor's preview shows the message trimmed, the renderer as stored
        QString placeholder;
    };
    PmCalloutBox(const Look &look, QWidget *parent = nullptr);

    void showCallout(const PmSectionContent::Callout &callout);
    QString level() const { return m_level; }
    QLabel *message() const { return m_message; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void restyle();

    Look m_look;
    QString m_level;
    QLabel *m_icon;
    QLabel *m_message;
};

// A text in a small box of fixed size, on one line, cut with "…" when too long: where a reading would
// be written (the renderer's reading box) or what the editor's preview shows in its place.
class PmValueBox : public QWidget {
    Q_OBJECT
public:
    struct Look {
        QSize size;
        int textSize;
        std::function<QColor(const AppTheme &)> border, text;
        bool filled; // on the surface colour
        bool italic;
    };
    PmValueBox(const Look &look, QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Look m_look;
    QString m_text;
};

// A measurement or number field as a box: the icon, the title, the line under it, the note, and a value
// box at the right.
class PmCaptureBox : public QFrame {
    Q_OBJECT
public:
    struct Look {
        int titleSize, lineSize, noteSize;
        bool framed; // the renderer's box has a ground and a border, the preview only its contents
    };
    PmCaptureBox(const QString &icon, const Look &look, PmValueBox *box, QWidget *parent = nullptr);

    void showText(const PmSectionContent::CaptureText &text);
    QLabel *title() const { return m_title; }
    QLabel *line() const { return m_line; }
    PmValueBox *box() const { return m_box; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_framed;
    QLabel *m_title;
    QLabel *m_line;
    QLabel *m_note;
    PmValueBox *m_box;
};

// A horizontal rule across the width in the outline-variant colour, broken in the middle by a label
// (10 px clear on each side) when the trimmed label is not blank.
class PmDividerRule : public QWidget {
    Q_OBJECT
public:
    explicit PmDividerRule(QWidget *parent = nullptr);

    void setLabel(const QString &label);
    QString shownLabel() const { return m_label; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_label;
};
