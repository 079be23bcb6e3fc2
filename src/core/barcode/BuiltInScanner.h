#pragma once

#include "lib/state/ProviderContainer.h"
#include "lib/state/ProviderState.h"

#include <QCoroTask>
#include <QString>
#include <QVariant>

#include <variant>

// The built-in handheld scanner's native service: methods on one channel, and the events it emits below.
// The desktop has none (DesktopBuiltInScanner); tests install a double that emits events.
class BuiltInScanner : public ProviderState {
    Q_OBJECT
public:
    static inline const QString methodChannel = QStringLiteral("app.channel.method/barcodemanager");

    // The native side refused the call (its message); any other failure is a generic error text.
    struct PlatformError {
        QString message;
    };
    struct OtherError {
        QString text;
    };
    using Answer = std::variant<QVariant, PlatformError, OtherError>;

    // "checkCompatibility", "startTrigger" or "stopTrigger" on the method channel.
    virtual QCoro::Task<Answer> invokeMethod(QString method) = 0;

Q_SIGNALS:
    // One decoded code: JSON object text {"code": symbology, "text": Base64 of the UTF-8 content}.
    void barcodeEvent(const QString &payload);
    void triggerStarted();
    void triggerStopped();
};

// A desktop without the native service: every method fails as a missing plugin does.
class DesktopBuiltInScanner : public BuiltInScanner {
    Q_OBJECT
public:
    QCoro::Task<Answer> invokeMethod(QString method) override;
};

extern const Provider<BuiltInScanner> builtInScannerProvider;

namespace BuiltInScannerSupport {

// The answer of "checkCompatibility" ("SUPPORTED" on a usable device); never fails: an error gives
// "Error: " and its message.
QCoro::Task<QString> isDataLogicDevice(BuiltInScanner &scanner);

// Invokes a trigger method without awaiting it; a failure reaches the uncaught-error handler.
void fireTrigger(BuiltInScanner &scanner, const QString &method);

} // namespace BuiltInScannerSupport
