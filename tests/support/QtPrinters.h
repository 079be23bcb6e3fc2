#pragma once

// How a failed check shows Qt's texts and bytes: as text, not as a dump of their bytes. In the tests'
// precompiled header, so every test unit sees the same printers: one declared in a header that some units
// never include is picked or not by the order of linking.

#include <QByteArray>
#include <QLatin1String>
#include <QString>

#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QLatin1String &text, std::ostream *out)
{
    PrintTo(QString(text), out);
}

// Printable ASCII as it is, any other byte as \xNN.
inline void PrintTo(const QByteArray &bytes, std::ostream *out)
{
    static constexpr char hex[] = "0123456789abcdef";
    *out << '"';
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && byte != '\\' && byte != '"')
            *out << c;
        else
            *out << "\\x" << hex[byte >> 4] << hex[byte & 0xf];
    }
    *out << '"';
}
