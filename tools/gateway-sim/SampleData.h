#pragma once

// The stand-in's sample data: one JSON document per file of the data folder, named after the file
// ("equipment.json" is the table "equipment"), and the pictures of its "images" folder by file name.
// Handlers read and change the tables and pictures in memory; the files are never written.

#include "core/utils/Json.h"

#include <QMap>
#include <QString>

class SampleData {
public:
    // Loads every *.json file of `dir`. Throws std::runtime_error naming the file that does not parse.
    void load(const QString &dir);

    bool contains(const QString &table) const { return m_tables.contains(table); }
    // The table by name; a table not loaded is created as null, so a handler can start one.
    Json &table(const QString &name) { return m_tables[name]; }
    QStringList tableNames() const { return m_tables.keys(); }

    // A picture by file name (served by GET /images/<name>); empty when there is none.
    QByteArray image(const QString &name) const { return m_images.value(name); }
    // Keeps a picture a save brought, under `name` (replacing one of that name).
    void storeImage(const QString &name, QByteArray bytes) { m_images.insert(name, std::move(bytes)); }

private:
    QMap<QString, Json> m_tables;
    QMap<QString, QByteArray> m_images;
};
