/*
 * Stacks a caption label and a plain text edit in one column to make a multi-line form input. The
 * constructor does all the set-up; text() and setText() then go straight to the edit, which holds
 * the only copy of the text.
 */
#include "FormTextArea.h"

#include "BrandLook.h"
#include "core/theme/ThemeNotifier.h"
#include "lib/ui/WholeLines.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

constexpr int iconSize = 20;
constexpr int iconRoom = 36;

// Keeps room at the left for the field's icon, where FormTextField has its leading icon.
class IconTextEdit : public QPlainTextEdit {
public:
    explicit IconTextEdit(const QString &icon, QWidget *parent) : QPlainTextEdit(parent)
    {
        setViewportMargins(iconRoom, 0, 0, 0);
        // The label is a child of the edit, not of its viewport, so it stays put while the text
        // scrolls. It spans x 12 to 32, which leaves 4 pixels before the margin ends at 36.
        auto *glyph = new QLabel(this);
        BrandLook::setGlyph(glyph, icon, iconSize, BrandLook::ink(&AppColorScheme::onSurfaceVariant));
        glyph->setGeometry(12, 12, iconSize, iconSize);
    }
};

} // namespace

FormTextArea::FormTextArea(const QString &objectName, const QString &icon, const QString &label, int lines,
                           QWidget *parent)
    : QWidget(parent)
{
    auto *caption = BrandLook::label(label, BrandLook::textFont(12, QFont::DemiBold),
                                     &AppColorScheme::onSurfaceVariant, this);
    m_edit = new IconTextEdit(icon, this);
    m_edit->setObjectName(objectName);
    m_edit->setPlaceholderText(label);
    m_edit->setTabChangesFocus(true);
    m_edit->setFixedHeight(BrandLook::fieldHeight(m_edit, lines));
    WholeLines::keep(m_edit);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(caption);
    column->addWidget(m_edit);
}

QString FormTextArea::text() const
{
    return m_edit->toPlainText();
}

void FormTextArea::setText(const QString &text)
{
    // setPlainText() resets the cursor and the undo history, so a text that is already there is
    // not set again.
    if (m_edit->toPlainText() != text)
        m_edit->setPlainText(text);
}

#include "moc_FormTextArea.cpp"
