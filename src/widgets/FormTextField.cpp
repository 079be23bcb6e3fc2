/*
 * Combines a caption, a line edit and an error label, and runs an optional check on the text.
 * Typing emits edited() first and then goes to validate() or revalidate(), depending on
 * m_checkWhileTyping. validate() runs the check and hands its result to the error label, from
 * which errorText() reads it back.
 */
#include "FormTextField.h"

#include "BrandLook.h"
#include "core/theme/ThemeNotifier.h"
#include "lib/ui/MaterialIcon.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

FormTextField::FormTextField(const QString &objectName, const QString &icon, const QString &label,
                             Check check, QWidget *parent)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_error(new QLabel(this)), m_check(std::move(check))
{
    auto *caption = BrandLook::label(label, BrandLook::textFont(12, QFont::DemiBold),
                                     &AppColorScheme::onSurfaceVariant, this);
    m_edit->setPlaceholderText(label);
    m_edit->setMinimumHeight(46);
    QAction *leading = m_edit->addAction(QIcon(), QLineEdit::LeadingPosition);
    m_error->setFont(BrandLook::textFont(12));
    // The action starts with an empty icon. Both the icon and the error colour are built from the
    // theme's colours, so they are made anew in this callback.
    followTheme(this, [this, leading, icon](const AppTheme &theme) {
        leading->setIcon(MaterialIcon::icon(icon, theme.colors.onSurfaceVariant));
        m_error->setStyleSheet(QStringLiteral("color: %1;").arg(AppThemeBuilder::css(theme.colors.error)));
    });
    m_error->setWordWrap(true);
    m_error->hide();
    setObjectNames(objectName);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(caption);
    column->addWidget(m_edit);
    column->addWidget(m_error);

    // textEdited fires for the user's edits only, so a setText() from code neither emits edited()
    // nor runs the check.
    connect(m_edit, &QLineEdit::textEdited, this, [this](const QString &text) {
        // The form takes the text first: a check may read the form's record.
        Q_EMIT edited(text);
        if (m_checkWhileTyping)
            validate();
        else
            revalidate();
    });
}

FormTextField::Check FormTextField::requiredCheck(const QString &label)
{
    // The message is built once and held by the lambda, so the check doesn't depend on `label`
    // staying alive. With the label "Name", a text of two spaces trims to nothing and gives "Name
    // is required".
    return [message = label + QStringLiteral(" is required")](const QString &text) -> std::optional<QString> {
        if (text.trimmed().isEmpty())
            return message;
        return std::nullopt;
    };
}

QString FormTextField::text() const
{
    return m_edit->text();
}

void FormTextField::setText(const QString &text)
{
    if (m_edit->text() != text)
        m_edit->setText(text);
}

void FormTextField::setObjectNames(const QString &objectName)
{
    m_edit->setObjectName(objectName);
    m_error->setObjectName(objectName + QStringLiteral("_error"));
}

bool FormTextField::validate()
{
    // Nothing sets this back to false: after the first validate(), each revalidate() runs the
    // check. A field without a check passes.
    m_checking = true;
    const std::optional<QString> error = m_check ? m_check(m_edit->text()) : std::nullopt;
    BrandLook::showFieldError(m_edit, m_error, error);
    return !error;
}

void FormTextField::revalidate()
{
    if (m_checking)
        validate();
}

QString FormTextField::errorText() const
{
    // isHidden() looks at the label's own state. isVisible() would also be false while a parent is
    // hidden, and the error of a form not on screen would be lost.
    return m_error->isHidden() ? QString() : m_error->text();
}

#include "moc_FormTextField.cpp"
