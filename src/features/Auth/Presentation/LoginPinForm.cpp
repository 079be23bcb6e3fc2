/*
 * Takes a PIN, has it checked against the employee ID and reports success through signedIn. Each
 * change of the cells goes to onPinChanged, which validates short input at once, while a full PIN
 * goes to verify, a coroutine that awaits the sign-in and then validates with its answer. The two
 * paths share m_verified, the result of the last check, from which validate chooses the message.
 * The form can be destroyed while a check is running, so verify watches itself through a QPointer.
 */
#include "LoginPinForm.h"

#include "core/CCNotifiers.h"
#include "core/CCommon.h"
#include "core/models/ApiResult.h"
#include "core/theme/ThemeNotifier.h"
#include "features/Auth/Data/LoginAuthFacade.h"
#include "features/Auth/Model/LoginFormRules.h"
#include "lib/ui/MaterialIcon.h"
#include "lib/ui/PinCodeField.h"
#include "lib/zone/Zone.h"
#include "widgets/BrandLook.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The round badge with a person icon above the employee number.
class Badge : public QWidget {
public:
    explicit Badge(QWidget *parent) : QWidget(parent)
    {
        setFixedSize(68, 68);
        m_person = MaterialIcon::icon(QStringLiteral("person"), currentThemeColors().primary);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(BrandLook::withAlpha(currentThemeColors().primary, 0.1));
        p.drawEllipse(rect());
        // The inset of 16 on each side leaves the icon 36 of the badge's 68 pixels.
        m_person.paint(&p, rect().adjusted(16, 16, -16, -16));
    }

private:
    QIcon m_person;
};

} // namespace

LoginPinForm::LoginPinForm(const QString &employeeId, QWidget *parent)
    : QWidget(parent), m_employeeId(employeeId)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(8);
    layout->addWidget(new Badge(this), 0, Qt::AlignHCenter);
    auto *employee = BrandLook::addHeader(layout, QStringLiteral("Employee #") + employeeId,
                                          BrandLook::condensedFont(24, QFont::DemiBold),
                                          QStringLiteral("Enter your 4-digit PIN to continue"), this);
    employee->setObjectName(QStringLiteral("employeeLabel"));

    m_field = new PinCodeField(LoginFormRules::pinLength,
                               QRegularExpression(QString::fromLatin1(LoginFormRules::pinCharacter)), this);
    m_field->setObjectName(QStringLiteral("pinField"));
    // The colours are set through followTheme so that the cells change with the theme while the
    // form is open.
    followTheme(m_field,
                [field = m_field](const AppTheme &) { field->setColors(BrandLook::pinFieldColors()); });
    layout->addWidget(m_field);
    m_error =
        BrandLook::label(QString(), BrandLook::textFont(13, QFont::DemiBold), &AppColorScheme::error, this);
    m_error->setObjectName(QStringLiteral("pinError"));
    m_error->setAlignment(Qt::AlignHCenter);
    // An empty label would still take up room in the layout, so it stays hidden until validate has
    // a message.
    m_error->hide();
    layout->addWidget(m_error);
    layout->addSpacing(8);

    m_clear = new QPushButton(QStringLiteral("Clear PIN"), this);
    BrandLook::setIcon(m_clear, QStringLiteral("backspace"), BrandLook::ink(&AppColorScheme::primary));
    m_clear->setObjectName(QStringLiteral("clearPinButton"));
    m_clear->setAutoDefault(true);
    m_clear->setMinimumHeight(44);
    m_clear->setProperty("role", "outlined");
    layout->addWidget(m_clear);
    setTabOrder(m_field, m_clear);

    connect(m_field, &PinCodeField::textChanged, this, &LoginPinForm::onPinChanged);
    // The check runs as a spawned task, so this handler returns at the first suspension and the
    // interface keeps running.
    connect(m_field, &PinCodeField::completed, this, [this](const QString &entered) {
        // The cells give up the focus once full; the validator moves it on.
        m_field->clearFocus();
        Zone::spawn(verify(entered));
    });
    connect(m_clear, &QPushButton::clicked, this, &LoginPinForm::clearPin);
    m_field->setFocus(Qt::OtherFocusReason);
}

// Puts the focus in the cells on the first show only; m_shown keeps a later show from taking it
// away from where the user left it.
void LoginPinForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    // The zero timer waits for the event loop, so the focus is set after the show has been
    // handled. With m_field as its context, the call is dropped if the field is destroyed first.
    QTimer::singleShot(0, m_field, [this] { m_field->setFocus(Qt::OtherFocusReason); });
}

QString LoginPinForm::pin() const
{
    return m_field->text();
}

bool LoginPinForm::validate()
{
    const QString entered = m_field->text();
    // A full PIN leaves nothing to type, so the focus goes to "Clear PIN", the next step after a
    // wrong one.
    if (entered.size() >= LoginFormRules::pinLength)
        m_clear->setFocus(Qt::OtherFocusReason);
    // The same four characters can pass or fail here, depending on what the last check left in
    // m_verified.
    const auto error = LoginFormRules::validatePin(entered, m_verified);
    m_error->setText(error.value_or(QString()));
    m_error->setVisible(error.has_value());
    m_field->setErrorLook(error.has_value());
    return !error;
}

void LoginPinForm::onPinChanged(const QString &entered)
{
    // A full PIN is left to verify: judged here, it would be measured against the previous check's
    // result before the new answer has come.
    if (entered.size() < LoginFormRules::pinLength)
        validate();
}

QCoro::Task<> LoginPinForm::verify(QString entered)
{
    // The navigator may remove the page during the wait, so members may be touched after it only
    // while self is set.
    QPointer<LoginPinForm> self(this);
    CCommon::showBusyOverlay(QStringLiteral("Verifying..."));
    const ApiResult result = co_await LoginAuthFacade().authenticatelogin(m_employeeId, entered);
    // Status 1 is the one value taken as success; any other counts as a failed check.
    const bool verified = result.BHGResposneBase.Status == 1;
    if (self) {
        m_verified = verified;
        if (verified)
            Q_EMIT signedIn();
    }
    // Stands before the check of self so that the overlay closes even when the form is gone. That
    // check is repeated because a slot of signedIn may have destroyed the form.
    CCommon::dismissBusyOverlay();
    if (!self)
        co_return;
    // Not the PIN's fault: the words name the problem, and the cells keep their plain look.
    if (result.BHGResposneBase.Code == LoginAuthFacade::cannotEncryptCode)
        CCNotifiers(this).alert(LoginAuthFacade::cannotEncryptTitle, result.BHGResposneBase.Message);
    else
        validate();
}

// Empties the cells and takes the focus back from the button, so that typing can start again at
// once.
void LoginPinForm::clearPin()
{
    m_field->setText(QString());
    m_field->setFocus(Qt::OtherFocusReason);
}

#include "moc_LoginPinForm.cpp"
