#pragma once

#include <QObject>

class QPlainTextEdit;

// A plain-text field sized for a number of lines shows whole lines only: the room under the last whole line
// (the document's bottom margin, the border's spare pixels) is masked, so the top of the next line never
// peeks out under them. Kept for the field's life: its scrolls, edits and sizes.
class WholeLines : public QObject {
    Q_OBJECT
public:
    static void keep(QPlainTextEdit *field);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit WholeLines(QPlainTextEdit *field);
    void mask();

    QPlainTextEdit *m_field;
};
