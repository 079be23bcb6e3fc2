#pragma once

#include "BoxError.h"

#include <QMetaType>
#include <QVarLengthArray>
#include <QVariant>

#include <bitset>

#include <utility>

// The fields of one record as read from a frame, by field index. A missing index reads as none.
class BoxFields {
public:
    void set(int index, QVariant value);
    QVariant value(int index) const;
    // The field as text; a missing field or one of another type makes the record unreadable.
    QString requireText(int index) const;

private:
    QVarLengthArray<std::pair<int, QVariant>, 16> m_fields;
};

// The value type byte of each field of a record, for checking a frame without reading its values.
class BoxFieldTypes {
public:
    // Unchecked indexing: a quint8 is always inside; this runs for every field of every record at opening.
    void set(quint8 index, quint8 type) { m_text[index] = type == textType; }
    // Throws BoxFormatError unless the field is present and a text.
    void requireText(quint8 index) const
    {
        if (!m_text[index]) [[unlikely]]
            notText(index);
    }

private:
    [[noreturn]] static void notText(quint8 index);

    static constexpr quint8 textType = 4;
    std::bitset<256> m_text; // the fields holding a text
};

// Writes and reads one application record type (0 to 223) as its list of fields. The store owns the
// byte layout; an adapter only maps its C++ type to fields and back.
class BoxAdapter {
public:
    virtual ~BoxAdapter() = default;
    virtual int typeId() const = 0;
    virtual QMetaType metaType() const = 0;
    // The record's fields; the list position is the field index.
    virtual QVariantList writeFields(const QVariant &record) const = 0;
    // Throws BoxFormatError when a field the record needs is missing or of another type. Opening checks
    // every frame this way; a record that passes must then be readable by readFields.
    virtual void checkFields(const BoxFieldTypes &types) const = 0;
    virtual QVariant readFields(const BoxFields &fields) const = 0;
};

template <typename T> class BoxRecordAdapter : public BoxAdapter {
public:
    QMetaType metaType() const override { return QMetaType::fromType<T>(); }
    QVariantList writeFields(const QVariant &record) const override { return toFields(record.value<T>()); }
    QVariant readFields(const BoxFields &fields) const override
    {
        return QVariant::fromValue(fromFields(fields));
    }

protected:
    virtual QVariantList toFields(const T &record) const = 0;
    virtual T fromFields(const BoxFields &fields) const = 0;
};
