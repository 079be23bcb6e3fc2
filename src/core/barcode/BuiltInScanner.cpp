/*
 * Provides the desktop scanner, which answers each method with a platform error, and two helpers
 * that interpret a scanner's answers. An answer is a value or one of two error kinds. The
 * compatibility check turns either error into text for its caller, while a trigger call turns it
 * into an exception inside a spawned task.
 */
#include "BuiltInScanner.h"

#include "lib/zone/Zone.h"

#include <QPointer>

#include <stdexcept>

const Provider<BuiltInScanner> builtInScannerProvider{
    "builtInScanner", [](ProviderContainer &) { return std::make_unique<DesktopBuiltInScanner>(); },
    ProviderLifetime::KeepAlive};

QCoro::Task<BuiltInScanner::Answer> DesktopBuiltInScanner::invokeMethod(QString method)
{
    // The failure is returned as an answer, not thrown, so isDataLogicDevice on the desktop yields
    // "Error: No implementation found for method checkCompatibility" followed by the channel name.
    co_return PlatformError{
        QStringLiteral("No implementation found for method %1 on channel %2").arg(method, methodChannel)};
}

namespace BuiltInScannerSupport {

QCoro::Task<QString> isDataLogicDevice(BuiltInScanner &scanner)
{
    const QString method = QStringLiteral("checkCompatibility");
    const BuiltInScanner::Answer answer = co_await scanner.invokeMethod(method);
    if (const auto *platform = std::get_if<BuiltInScanner::PlatformError>(&answer))
        co_return QStringLiteral("Error: ") + platform->message;
    if (const auto *other = std::get_if<BuiltInScanner::OtherError>(&answer))
        co_return QStringLiteral("Error: ") + other->text;
    // Both error kinds have returned above, so this std::get cannot throw.
    const QVariant &value = std::get<QVariant>(answer);
    // The type is checked first because QVariant would convert silently: a number 1 would pass as
    // the text "1".
    if (value.typeId() != QMetaType::QString)
        co_return QStringLiteral("Error: the answer of checkCompatibility is not a text");
    co_return value.toString();
}

namespace {

// Takes a QPointer and a copy of the name because the task can outlive the arguments of
// fireTrigger.
QCoro::Task<> trigger(QPointer<BuiltInScanner> scanner, QString method)
{
    if (!scanner)
        co_return;
    const BuiltInScanner::Answer answer = co_await scanner->invokeMethod(method);
    // Nobody awaits this task for a result, so throwing is how a refused trigger becomes known; a
    // successful answer is dropped.
    if (const auto *platform = std::get_if<BuiltInScanner::PlatformError>(&answer))
        throw std::runtime_error((method + QStringLiteral(": ") + platform->message).toStdString());
    if (const auto *other = std::get_if<BuiltInScanner::OtherError>(&answer))
        throw std::runtime_error((method + QStringLiteral(": ") + other->text).toStdString());
}

} // namespace

void fireTrigger(BuiltInScanner &scanner, const QString &method)
{
    Zone::spawn(trigger(&scanner, method));
}

} // namespace BuiltInScannerSupport

#include "moc_BuiltInScanner.cpp"
