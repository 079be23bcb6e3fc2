/*
 * Builds the employee-ID form, keeps its field to digits and emits `accepted` once a submitted ID
 * passes the rules. The widgets are created once; arrange() can run again to change the submit
 * mode and move the footer's widgets when another frame takes the form. Each edit is filtered and
 * validated through LoginFormRules. Enter in the field and "Next" both lead to submit(), which
 * either validates at once or goes through submitAfterOverlay().
 */
#include "LoginPageForm.h"

#include "core/CCommon.h"
#include "core/theme/ThemeNotifier.h"
#include "features/Auth/Model/LoginFormRules.h"
#include "lib/zone/Zone.h"
#include "widgets/BrandLook.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <qcorotimer.h>

// One value shared by all forms and changeable at run time; it is read at each delayed submit.
std::chrono::milliseconds LoginPageForm::wideSubmitDelay{500};

LoginPageForm::LoginPageForm(const QString &ipAddress, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 16);
    layout->setSpacing(6);

    layout->addWidget(BrandLook::label(QStringLiteral("Sign In"), BrandLook::condensedFont(30),
                                       &AppColorScheme::onSurface, this));
    layout->addWidget(BrandLook::label(QStringLiteral("Enter your Employee ID to continue"),
                                       BrandLook::textFont(13), &AppColorScheme::onSurfaceVariant, this));
    layout->addSpacing(14);

    auto *fieldLabel =
        BrandLook::label(QStringLiteral("Employee ID"), BrandLook::textFont(12, QFont::DemiBold),
                         &AppColorScheme::primary, this);
    layout->addWidget(fieldLabel);
    m_field = new QLineEdit(this);
    m_field->setObjectName(QStringLiteral("employeeIdField"));
    m_field->setPlaceholderText(QStringLiteral("e.g. 1001"));
    // Only a hint to on-screen keyboards; the textEdited handler below is what removes other
    // characters.
    m_field->setInputMethodHints(Qt::ImhDigitsOnly);
    m_field->setMinimumHeight(46);
    BrandLook::setIcon(m_field->addAction(QIcon(), QLineEdit::LeadingPosition), QStringLiteral("badge"),
                       BrandLook::ink(&AppColorScheme::primary));
    fieldLabel->setBuddy(m_field);
    layout->addWidget(m_field);
    m_error = BrandLook::label(QString(), BrandLook::textFont(12), &AppColorScheme::error, this);
    m_error->setObjectName(QStringLiteral("employeeIdError"));
    m_error->hide();
    layout->addWidget(m_error);
    layout->addSpacing(14);

    auto *next = new QPushButton(QStringLiteral("Next"), this);
    next->setObjectName(QStringLiteral("nextButton"));
    // Outside a dialog a push button has autoDefault off and by default ignores Enter. Turning it
    // on lets the focused button be pressed with that key.
    next->setAutoDefault(true);
    next->setMinimumHeight(50);
    next->setProperty("role", "filled");
    layout->addWidget(next);
    layout->addSpacing(8);

    m_divider = BrandLook::divider(this);
    layout->addWidget(m_divider);
    m_settings = new QPushButton(QStringLiteral("Settings"), this);
    BrandLook::setIcon(m_settings, QStringLiteral("settings"), BrandLook::ink(&AppColorScheme::primary));
    m_settings->setObjectName(QStringLiteral("settingsButton"));
    m_settings->setAutoDefault(true);
    m_settings->setProperty("role", "text");
    // With no address the label is never created and m_address stays null, which arrange() tests
    // before it uses it.
    if (!ipAddress.isEmpty()) {
        m_address =
            BrandLook::label(ipAddress, BrandLook::textFont(11), &AppColorScheme::onSurfaceVariant, this);
        m_address->setObjectName(QStringLiteral("ipAddressLabel"));
    }
    m_footer = new QGridLayout;
    m_footer->setContentsMargins(0, 0, 0, 0);
    // Column 0 takes the spare width, which pushes column 1 to the right edge in each footer
    // arrangement.
    m_footer->setColumnStretch(0, 1);
    layout->addLayout(m_footer);
    // Gives the form a complete footer before a frame chooses its own. It must follow the creation
    // of the divider, the button, the address and the grid, since it uses them all.
    arrange(Submit::AtOnce, Footer::Row);

    setTabOrder(m_field, next);
    setTabOrder(next, m_settings);

    // textEdited reports the user's edits only, so the setText() inside does not call this handler
    // again.
    connect(m_field, &QLineEdit::textEdited, this, [this](const QString &typed) {
        const QString digits = LoginFormRules::employeeIdFilter(typed);
        if (digits != typed) {
            // Worked out before setText(), which moves the cursor to the end. If "12a3" was typed
            // with the cursor at 3, one character is dropped and the cursor goes to 2, still just
            // after "12".
            const int cursor = m_field->cursorPosition() - int(typed.size() - digits.size());
            m_field->setText(digits);
            m_field->setCursorPosition(qMax(0, cursor));
        }
        m_interacted = true;
        showError(LoginFormRules::validateEmployeeId(digits));
    });
    connect(m_field, &QLineEdit::returnPressed, this, &LoginPageForm::submit);
    connect(next, &QPushButton::clicked, this, &LoginPageForm::submit);
    connect(m_settings, &QPushButton::clicked, this, &LoginPageForm::settingsRequested);
}

void LoginPageForm::arrange(Submit submit, Footer footer)
{
    m_submit = submit;
    m_divider->setVisible(footer != Footer::RightAlignedNoDivider);
    // Both widgets leave the grid before they are added again, so a repeated call does not leave
    // them in two cells. removeWidget() does not delete them; they remain children of the form.
    m_footer->removeWidget(m_settings);
    if (m_address)
        m_footer->removeWidget(m_address);
    if (footer == Footer::Row) {
        // "Settings" on the left, the address on the right of one row.
        m_footer->addWidget(m_settings, 0, 0, Qt::AlignLeft);
        if (m_address)
            m_footer->addWidget(m_address, 0, 1, Qt::AlignRight);
    } else {
        // Both go in column 1, the address one row below "Settings".
        m_footer->addWidget(m_settings, 0, 1, Qt::AlignRight);
        if (m_address)
            m_footer->addWidget(m_address, 1, 1, Qt::AlignRight);
    }
}

QString LoginPageForm::employeeId() const
{
    return m_field->text();
}

void LoginPageForm::setFocusToField()
{
    m_field->setFocus(Qt::OtherFocusReason);
}

bool LoginPageForm::validate()
{
    // An empty optional means the ID is valid. It is passed to showError() as well, so the field
    // is updated for either outcome.
    const auto error = LoginFormRules::validateEmployeeId(m_field->text());
    showError(error);
    return !error;
}

void LoginPageForm::showError(const std::optional<QString> &error)
{
    BrandLook::showFieldError(m_field, m_error, error);
}

void LoginPageForm::submit()
{
    // The spawned task outlives this call: submit() returns straight away and `accepted` may
    // follow after the delay.
    if (m_submit == Submit::AfterOverlay) {
        Zone::spawn(submitAfterOverlay());
        return;
    }
    if (validate())
        Q_EMIT accepted();
}

QCoro::Task<> LoginPageForm::submitAfterOverlay()
{
    // The form can be destroyed during the delay. In that case validate() is skipped and nothing
    // is emitted, but the overlay is still dismissed. The ID is checked as it stands after the
    // wait, not as it was when submitted.
    QPointer<LoginPageForm> self(this);
    CCommon::showBusyOverlay(QStringLiteral("loading"));
    co_await QCoro::sleepFor(wideSubmitDelay);
    const bool valid = self && validate();
    // Hidden first: the overlay gives the focus back to where it was, and it belongs to the PIN page.
    CCommon::dismissBusyOverlay();
    if (valid)
        Q_EMIT accepted();
}

#include "moc_LoginPageForm.cpp"
