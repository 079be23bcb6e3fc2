#pragma once

#include <QList>
#include <QString>

#include <array>

// One value of an enumeration whose values carry the integer ids the server stores.
template <typename V> struct IdEnumEntry {
    V value;
    qint64 id;
    const char *name;       // as the text form prints it
    const char *label = ""; // as screens show it, where the enumeration has labels
};

// The shared behaviour of those enumerations. `Self` brings its values in (`using enum`) and declares
// `typeName` and `entries`, every value once, in declaration order.
template <typename Self, typename V> class IdEnum {
public:
    using Value = V;

    constexpr IdEnum(V value) : m_value(value) {}

    constexpr V value() const { return m_value; }
    // The position in declaration order; labels are chosen by it.
    int index() const { return int(&entry() - Self::entries.data()); }
    qint64 id() const { return entry().id; }
    QString name() const { return QString::fromLatin1(entry().name); }
    QString label() const { return QString::fromUtf8(entry().label); }
    // The enumeration's name, a point and the value's name: "BhgOrderShipMethodType.pickup".
    QString toString() const { return QString::fromLatin1(Self::typeName) + QLatin1Char('.') + name(); }

    static QList<Self> values()
    {
        QList<Self> all;
        for (const IdEnumEntry<V> &e : Self::entries)
            all.append(Self(e.value));
        return all;
    }

    constexpr bool operator==(const IdEnum &) const = default;

protected:
    // The first value in declaration order with that id, else `fallback`.
    static Self firstWithId(qint64 id, V fallback)
    {
        for (const IdEnumEntry<V> &e : Self::entries) {
            if (e.id == id)
                return Self(e.value);
        }
        return Self(fallback);
    }

private:
    const IdEnumEntry<V> &entry() const
    {
        for (const IdEnumEntry<V> &e : Self::entries) {
            if (e.value == m_value)
                return e;
        }
        return Self::entries.front(); // unreachable: every value has its entry
    }

    V m_value;
};
