/*
 * Fills the in-memory tables and then the pictures from one folder, stopping with an exception at
 * the first file it cannot open or parse.
 */
#include "SampleData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

void SampleData::load(const QString &dir)
{
    const QFileInfoList files = QDir(dir).entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    for (const QFileInfo &info : files) {
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " + info.filePath().toStdString());
        const auto value = JsonUtil::tryParse(file.readAll());
        if (!value)
            throw std::runtime_error(info.filePath().toStdString() + " is not valid JSON");
        // Only the last suffix is cut, so "a.b.json" becomes the table "a.b".
        m_tables.insert(info.completeBaseName(), *value);
    }
    // A missing "images" folder lists no files, so it means no pictures rather than an error.
    const QFileInfoList pictures = QDir(dir + QStringLiteral("/images")).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo &info : pictures) {
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " + info.filePath().toStdString());
        m_images.insert(info.fileName(), file.readAll());
    }
}
