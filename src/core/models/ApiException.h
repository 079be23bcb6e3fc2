#pragma once

#include <QString>

#include <stdexcept>

// Raised by a list or form provider for a result whose status is not 1; its text is the server's message.
class ApiException : public std::runtime_error {
public:
    explicit ApiException(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    const QString &message() const { return m_message; }
    QString toString() const { return m_message; }

private:
    QString m_message;
};
