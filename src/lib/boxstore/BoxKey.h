#pragma once

#include <QString>

#include <compare>

// A box key: an unsigned 32-bit integer or a text of at most 255 UTF-8 bytes. Keys sort integers first
// (numerically), then texts by UTF-16 code units.
class BoxKey {
public:
    BoxKey(int key) : BoxKey(static_cast<qint64>(key)) {}
    BoxKey(qint64 key);
    BoxKey(const QString &key) : m_isInt(false), m_text(key) {}
    BoxKey(const char *key) : BoxKey(QString::fromUtf8(key)) {}

    bool isInt() const { return m_isInt; }
    quint32 intKey() const { return m_int; }
    const QString &textKey() const { return m_text; }
    QString toString() const { return m_isInt ? QString::number(m_int) : m_text; }

    friend bool operator==(const BoxKey &a, const BoxKey &b)
    {
        return a.m_isInt == b.m_isInt && (a.m_isInt ? a.m_int == b.m_int : a.m_text == b.m_text);
    }
    friend bool operator<(const BoxKey &a, const BoxKey &b)
    {
        if (a.m_isInt != b.m_isInt)
            return a.m_isInt;
        return a.m_isInt ? a.m_int < b.m_int : a.m_text < b.m_text;
    }

private:
    bool m_isInt = true;
    quint32 m_int = 0;
    QString m_text;
};
