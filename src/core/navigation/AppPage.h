#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <typeindex>
#include <typeinfo>

// A page of the signed-in shell as a value: which screen (pages are told apart by this type alone) and
// the values it is opened with. Each screen has a small descriptor struct with a `pageName` and its
// constructor values, e.g. `struct EmRoomAddnew { static constexpr auto pageName = "EmRoomAddnew";
// std::optional<AppPage> returnPage; int value = 0; };`. The widget is made from it only when the shell
// shows the page (AppPageFactories), so a list of pages loads and shows nothing.
class AppPage {
public:
    AppPage() = default;

    template <typename P> static AppPage of(P values = {})
    {
        AppPage page;
        page.m_type = &typeid(P);
        page.m_name = QString::fromLatin1(P::pageName);
        page.m_values = std::make_shared<const P>(std::move(values));
        return page;
    }

    bool isValid() const { return m_type != nullptr; }
    // The screen's name, as in "EmRoomAddnew"; "" for no page.
    const QString &name() const { return m_name; }
    std::type_index type() const { return m_type ? std::type_index(*m_type) : std::type_index(typeid(void)); }
    bool sameType(const AppPage &other) const { return m_type && other.m_type && *m_type == *other.m_type; }
    template <typename P> bool is() const { return m_type && *m_type == typeid(P); }
    // The values it was made with; null when it is another page.
    template <typename P> const P *as() const
    {
        return is<P>() ? static_cast<const P *>(m_values.get()) : nullptr;
    }

    // The very same page value (copies of one value are the same page; two values made alike are not).
    bool isSameInstance(const AppPage &other) const { return m_values == other.m_values; }

private:
    const std::type_info *m_type = nullptr;
    QString m_name;
    std::shared_ptr<const void> m_values;
};

// The names of the pages, in order (for logs and tests).
QStringList pageNames(const QList<AppPage> &pages);

// The position of the first page of exactly the type of `page` in `pages`; -1 when none.
int indexOfType(const QList<AppPage> &pages, const AppPage &page);
