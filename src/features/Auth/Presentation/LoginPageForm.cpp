#include "LoginPageForm.h"

#include "LoginFormRules.h"
#include "LoginLook.h"
#include "core/CCommon.h"
#include "core/utils/Zone.h"
#include "lib/ui/MaterialIcon.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <qcorotimer.h>

std::chrono::milliseconds LoginPageForm::wideSubmitDelay{500};

LoginPageForm::LoginPageForm(const QString &employeeId, const QString &ipAddress, Submit submit,
                             Footer footer, QWidget *parent)
    : QWidget(parent), m_submit(submit)
{
    const auto c = LoginLook::colors();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 16);
    layout->setSpacing(6);

    layout->addWidget(
        LoginLook::label(QStringLiteral("Sign In"), LoginLook::condensedFont(30), c.onSurface, this));
    layout->addWidget(LoginLook::label(QStringLiteral("Enter your Employee ID to continue"),
                                       LoginLook::textFont(13), c.onSurfaceVariant, this));
    layout->addSpacing(14);

    auto *fieldLabel = LoginLook::label(QStringLiteral("Employee ID"),
                                        LoginLook::textFont(12, QFont::DemiBold), c.primary, this);
    layout->addWidget(fieldLabel);
    m_field = new QLineEdit(employeeId, this);
    m_field->setObjectName(QStringLiteral("employeeIdField"));
    m_field->setPlaceholderText(QStringLiteral("e.g. 1001"));
    m_field->setInputMethodHints(Qt::ImhDigitsOnly);
    m_field->setMinimumHeight(46);
    m_field->addAction(MaterialIcon::icon(QStringLiteral("badge"), c.primary), QLineEdit::LeadingPosition);
    fieldLabel->setBuddy(m_field);
    layout->addWidget(m_field);
    m_error = LoginLook::label(QString(), LoginLook::textFont(12), c.error, this);
    m_error->setObjectName(QStringLiteral("employeeIdError"));
    m_error->hide();
    layout->addWidget(m_error);
    layout->addSpacing(14);

    auto *next = new QPushButton(QStringLiteral("Next"), this);
    next->setObjectName(QStringLiteral("nextButton"));
    next->setAutoDefault(true);
    next->setMinimumHeight(50);
    next->setProperty("role", "filled");
    layout->addWidget(next);
    layout->addSpacing(8);

    if (footer != Footer::RightAlignedNoDivider)
        layout->addWidget(LoginLook::divider(this));
    auto *settings = new QPushButton(MaterialIcon::icon(QStringLiteral("settings"), c.primary),
                                     QStringLiteral("Settings"), this);
    settings->setObjectName(QStringLiteral("settingsButton"));
    settings->setAutoDefault(true);
    settings->setProperty("role", "text");
    QLabel *address = nullptr;
    if (!ipAddress.isEmpty()) {
        address = LoginLook::label(ipAddress, LoginLook::textFont(11), c.onSurfaceVariant, this);
        address->setObjectName(QStringLiteral("ipAddressLabel"));
    }
    if (footer == Footer::Row) {
        auto *row = new QHBoxLayout;
        row->addWidget(settings);
        row->addStretch();
        if (address)
            row->addWidget(address);
        layout->addLayout(row);
    } else {
        layout->addWidget(settings, 0, Qt::AlignRight);
        if (address)
            layout->addWidget(address, 0, Qt::AlignRight);
    }

    setTabOrder(m_field, next);
    setTabOrder(next, settings);

    connect(m_field, &QLineEdit::textEdited, this, [this](const QString &typed) {
        const QString digits = LoginFormRules::employeeIdFilter(typed);
        if (digits != typed) {
            const int cursor = m_field->cursorPosition() - int(typed.size() - digits.size());
            m_field->setText(digits);
            m_field->setCursorPosition(qMax(0, cursor));
        }
        m_interacted = true;
        showError(LoginFormRules::validateEmployeeId(digits));
    });
    connect(m_field, &QLineEdit::textChanged, this, &LoginPageForm::employeeIdChanged);
    connect(m_field, &QLineEdit::returnPressed, this, &LoginPageForm::submit);
    connect(next, &QPushButton::clicked, this, &LoginPageForm::submit);
    connect(settings, &QPushButton::clicked, this, &LoginPageForm::settingsRequested);
}

QString LoginPageForm::employeeId() const
{
    return m_field->text();
}

bool LoginPageForm::validate()
{
    const auto error = LoginFormRules::validateEmployeeId(m_field->text());
    showError(error);
    return !error;
}

void LoginPageForm::showError(const std::optional<QString> &error)
{
    m_error->setText(error.value_or(QString()));
    m_error->setVisible(error.has_value());
}

void LoginPageForm::submit()
{
    if (m_submit == Submit::AfterOverlay) {
        Zone::spawn(submitAfterOverlay());
        return;
    }
    if (validate())
        Q_EMIT accepted();
}

QCoro::Task<> LoginPageForm::submitAfterOverlay()
{
    QPointer<LoginPageForm> self(this);
    CCommon::showBusyOverlay(QStringLiteral("loading"));
    co_await QCoro::sleepFor(wideSubmitDelay);
    const bool valid = self && validate();
    // Hidden first: the overlay gives the focus back to where it was, and it belongs to the PIN page.
    CCommon::dismissBusyOverlay();
    if (valid)
        Q_EMIT accepted();
}
