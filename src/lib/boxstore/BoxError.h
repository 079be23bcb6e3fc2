#pragma once

#include <QString>

#include <stdexcept>

// A failure of the box store. Opening tells apart a lock held by another process, a path that cannot be
// created or opened, and everything else, because start-up reacts differently to each.
class BoxError : public std::runtime_error {
public:
    enum class Kind { LockHeld, PathAccess, Other };

    BoxError(Kind kind, const QString &message) : std::runtime_error(message.toStdString()), m_kind(kind) {}
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

// Frame content that cannot be read (or a value that cannot be written): unknown key or value type, a value
// running past its frame, a record missing a required field.
class BoxFormatError : public std::runtime_error {
public:
    explicit BoxFormatError(const QString &message) : std::runtime_error(message.toStdString()) {}
};
