#pragma once

#include "data/AppBoxes.h"
#include "lib/boxstore/BoxStore.h"

#include "TestUtils.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QtEndian>

#include <gtest/gtest.h>

#include <optional>

#include <zlib.h>

// A store in a private folder with the application's adapters, and the console lines the store prints.
class BoxStoreFixture : public ::testing::Test {
protected:
    // The general settings' box, by its name on disk.
    static inline const QString settingsBox = QStringLiteral("PrefGeneralSettings");

    void SetUp() override
    {
        s_console.clear();
        m_previousHandler = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &msg) { s_console.append(msg); });
        dir = TestUtils::homeDir() + QStringLiteral("/boxes");
        QDir(dir).removeRecursively();
        QDir().mkpath(dir);
        store = makeStore();
    }
    void TearDown() override
    {
        store.reset();
        qInstallMessageHandler(m_previousHandler);
    }

    std::unique_ptr<BoxStore> makeStore() const
    {
        auto s = std::make_unique<BoxStore>(dir);
        AppBoxes::registerAdapters(*s);
        return s;
    }
    // Closes every box by dropping the store, then opens `name` in a fresh one.
    Box &reopen(const QString &name)
    {
        store.reset();
        store = makeStore();
        return *TestUtils::await(store->openBox(name));
    }
    Box &open(const QString &name) { return *TestUtils::await(store->openBox(name)); }

    QString dataPath(const QString &box) const { return BoxFiles::dataPath(dir, box.toLower()); }
    QByteArray fileBytes(const QString &box) const
    {
        QFile f(dataPath(box));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void writeFile(const QString &path, const QByteArray &bytes) const
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    QStringList damagedCopies() const
    {
        return QDir(dir).entryList({QStringLiteral("*.damaged-*")}, QDir::Files);
    }

    // The bytes cut off at a damaged frame, kept aside: the only such file's content, or none.
    std::optional<QByteArray> cutTail() const
    {
        const QStringList tails = QDir(dir).entryList({QStringLiteral("*.cut-*")}, QDir::Files);
        EXPECT_LE(tails.size(), 1);
        QFile f(dir + QLatin1Char('/') + tails.value(0));
        if (tails.isEmpty() || !f.open(QIODevice::ReadOnly))
            return std::nullopt;
        return f.readAll();
    }

    QString dir;
    std::unique_ptr<BoxStore> store;
    static inline QStringList s_console;

private:
    QtMessageHandler m_previousHandler = nullptr;
};

// A frame with a sound checksum around any content (key and value bytes).
inline QByteArray frameAround(const QByteArray &content)
{
    QByteArray frame(4, '\0');
    frame += content;
    qToLittleEndian(static_cast<quint32>(frame.size() + 4), frame.data());
    const quint32 crc = crc32(0L, reinterpret_cast<const Bytef *>(frame.constData()), frame.size());
    char crcBytes[4];
    qToLittleEndian(crc, crcBytes);
    return frame + QByteArray(crcBytes, 4);
}

// The two reference frames (text key "endpointPath" with a text; "timeoutInSeconds" with the integer 900).
inline QByteArray endpointPathFrame()
{
    return QByteArray::fromHex(
        "29000000010c656e64706f696e7450617468040e0000002f4d6f62696c654170692f617069bf3b676d");
}
inline QByteArray timeoutFrame()
{
    return QByteArray::fromHex("23000000011074696d656f7574496e5365636f6e6473010000000000208c40b5f25f9e");
}
