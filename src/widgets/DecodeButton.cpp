/*
 * Turns a held press into start and stop commands for the built-in scanner and shows whether its
 * trigger is running. The mouse handlers only fire the trigger and leave the look alone. The
 * scanner's own signals set a shared flag, and watching that flag leads to applyLook. So the text
 * and colours change only once the scanner has reported back.
 */
#include "DecodeButton.h"

#include "BrandLook.h"
#include "core/barcode/BuiltInScanner.h"
#include "core/theme/ThemeNotifier.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

DecodeButton::DecodeButton(QWidget *parent) : QWidget(parent), m_label(new QLabel(this))
{
    setObjectName(QStringLiteral("decodeButton"));
    auto &run = ProviderContainer::current();
    m_scanner = &run.read(builtInScannerProvider);
    // applyLook reads m_pressed, so the watch has to be in place before the theme callback below
    // is registered.
    m_pressed = run.watch(isBarCodeButtonPressed, this, [this] { applyLook(); });
    auto *flag = m_pressed.get();
    connect(m_scanner, &BuiltInScanner::triggerStarted, this, [flag] { flag->set(true); });
    connect(m_scanner, &BuiltInScanner::triggerStopped, this, [flag] { flag->set(false); });

    m_label->setObjectName(QStringLiteral("decodeButtonText"));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setFont(BrandLook::textFont(28, QFont::Bold));
    m_label->setMinimumHeight(220);
    // Presses on the label go through to this widget, whose handlers fire the trigger.
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 0, 20, 0);
    layout->addWidget(m_label);
    followTheme(this, [this](const AppTheme &) { applyLook(); });
}

QString DecodeButton::text() const
{
    return m_label->text();
}

void DecodeButton::applyLook()
{
    const bool pressed = m_pressed->state();
    m_label->setText(pressed ? QStringLiteral("Scanning") : QStringLiteral("Scan"));
    const AppTheme &theme = currentTheme();
    const AppTone &tone = pressed ? theme.warning : theme.info;
    m_label->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border: 6px solid %3;"
                                          " border-radius: 24px; }")
                               .arg(AppThemeBuilder::css(tone.container),
                                    AppThemeBuilder::css(tone.onContainer),
                                    AppThemeBuilder::css(theme.neutral.color)));
}

void DecodeButton::mousePressEvent(QMouseEvent *event)
{
    // The QPointer turns null if the scanner is destroyed first; the press is then swallowed
    // without effect.
    if (m_scanner)
        BuiltInScannerSupport::fireTrigger(*m_scanner, QStringLiteral("startTrigger"));
    event->accept();
}

void DecodeButton::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt sends the release to the widget that took the press, so the stop is fired even when the
    // pointer has since left the button.
    if (m_scanner)
        BuiltInScannerSupport::fireTrigger(*m_scanner, QStringLiteral("stopTrigger"));
    event->accept();
}

#include "moc_DecodeButton.cpp"
