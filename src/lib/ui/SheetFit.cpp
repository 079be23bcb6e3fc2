#include "SheetFit.h"

#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QRect>

namespace {

constexpr int windowMargin = 16;

class SheetFitter : public QObject {
public:
    SheetFitter(QDialog *sheet, int width, QWidget *scrolled)
        : QObject(sheet), m_sheet(sheet), m_scrolled(scrolled), m_width(width)
    {
        m_window = sheet->parentWidget() ? sheet->parentWidget()->window() : nullptr;
        sheet->installEventFilter(this);
        if (scrolled)
            scrolled->installEventFilter(this);
        if (m_window)
            m_window->installEventFilter(this);
        fit();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool contentChanged =
            (watched == m_sheet || watched == m_scrolled) && event->type() == QEvent::LayoutRequest;
        const bool windowResized = watched == m_window && event->type() == QEvent::Resize;
        if (contentChanged || windowResized)
            fit(contentChanged && m_sheet->isVisible());
        return QObject::eventFilter(watched, event);
    }

private:
    // `keepTop`: the content changed under the user's eyes (a message shown or cleared), so the sheet keeps
    // its top edge and changes at its foot, moving up only as far as the window's foot asks; re-centred,
    // the next field would jump away from the pointer.
    void fit(bool keepTop = false)
    {
        QSize room(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (m_window)
            room = m_window->size() - QSize(2 * windowMargin, 2 * windowMargin);
        const int width = qMin(m_width, room.width());
        m_sheet->setMinimumWidth(width);
        m_sheet->setMaximumSize(room);
        // A scroll area's frame adds a few pixels around what it scrolls.
        const int wanted = m_scrolled                     ? m_scrolled->sizeHint().height() + 4
                           : m_sheet->hasHeightForWidth() ? m_sheet->heightForWidth(width)
                                                          : m_sheet->sizeHint().height();
        QRect place(QPoint(), QSize(width, qMin(wanted, room.height())));
        // Centred over the window when it opens and when the window changes, so that it does not run past
        // the window's foot.
        if (m_window) {
            place.moveCenter(m_window->geometry().center());
            if (keepTop) {
                const int foot = m_window->geometry().bottom() - windowMargin;
                place.moveTop(qMin(m_sheet->geometry().top(), foot - place.height() + 1));
            }
        }
        m_sheet->setGeometry(place);
    }

    QDialog *m_sheet;
    QPointer<QWidget> m_scrolled;
    QPointer<QWidget> m_window;
    int m_width;
};

} // namespace

void SheetFit::keepWithinWindow(QDialog *sheet, int width, QWidget *scrolled)
{
    new SheetFitter(sheet, width, scrolled);
}
