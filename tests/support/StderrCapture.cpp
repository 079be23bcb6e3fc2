/*
 * Points file descriptor 2 at a file of its own in the test's home and keeps a duplicate of the
 * old target, which the destructor puts back.
 */
#include "StderrCapture.h"

#include "TestUtils.h"

#include <QFile>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

StderrCapture::StderrCapture()
{
    static int counter = 0;
    m_path = (TestUtils::homeDir() + QStringLiteral("/stderr-%1.txt").arg(++counter)).toLocal8Bit();
    // Text still buffered belongs to the old target, so it leaves before the switch.
    std::fflush(stderr);
    m_savedFd = dup(STDERR_FILENO);
    const int fd = open(m_path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, STDERR_FILENO);
    close(fd);
}

StderrCapture::~StderrCapture()
{
    std::fflush(stderr);
    dup2(m_savedFd, STDERR_FILENO);
    close(m_savedFd);
}

QByteArray StderrCapture::text() const
{
    std::fflush(stderr);
    QFile file(QString::fromLocal8Bit(m_path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
