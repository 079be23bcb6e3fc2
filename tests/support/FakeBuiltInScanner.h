#pragma once

// A built-in scanner for tests: answers methods from a table, records the calls, and emits the native
// events on demand.

#include "core/barcode/BuiltInScanner.h"

#include <QHash>
#include <QStringList>

class FakeBuiltInScanner : public BuiltInScanner {
    Q_OBJECT
public:
    QCoro::Task<Answer> invokeMethod(QString method) override
    {
        calls << method;
        co_return answers.value(method, Answer{QVariant()});
    }

    // A decoded code as the native service sends it.
    void scan(const QString &code, const QString &content)
    {
        Q_EMIT barcodeEvent(QStringLiteral(R"({"code":"%1","text":"%2"})")
                                .arg(code, QString::fromLatin1(content.toUtf8().toBase64())));
    }
    void pressTrigger() { Q_EMIT triggerStarted(); }
    void releaseTrigger() { Q_EMIT triggerStopped(); }

    QHash<QString, Answer> answers;
    QStringList calls;
};

// Installs a fake scanner as the run's built-in scanner and returns it.
inline FakeBuiltInScanner &installFakeScanner(ProviderContainer &run)
{
    run.overrideProvider(builtInScannerProvider,
                         [](ProviderContainer &) { return std::make_unique<FakeBuiltInScanner>(); });
    return static_cast<FakeBuiltInScanner &>(run.read(builtInScannerProvider));
}
