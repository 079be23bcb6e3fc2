#pragma once

#include <QByteArray>

// Captures what this process writes to stderr (file descriptor 2) while the object lives.
class StderrCapture {
public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture &) = delete;
    StderrCapture &operator=(const StderrCapture &) = delete;

    // What was written so far.
    QByteArray text() const;

private:
    int m_savedFd = -1;
    QByteArray m_path;
};
