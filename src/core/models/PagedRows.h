#pragma once

#include "core/utils/Worker.h"

#include <QList>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <utility>

// The rows of a paged list, kept as the pages they came in. Copies share the pages, and appending a page
// copies no row: a provider's list and the model that shows it hold the same rows, however large they are.
// Changing a row copies only its page. The last to hold a long list frees it on a worker (`Worker::release`),
// whether it goes or takes other rows: a page left or a new search would free every record on the loop.
template <typename T> class PagedRows {
public:
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = T;
        using difference_type = qsizetype;
        using pointer = const T *;
        using reference = const T &;

        const_iterator() = default;
        const_iterator(const PagedRows *rows, qsizetype at) : m_rows(rows), m_at(at) {}
        reference operator*() const { return (*m_rows)[m_at]; }
        pointer operator->() const { return &(*m_rows)[m_at]; }
        reference operator[](difference_type n) const { return (*m_rows)[m_at + n]; }
        const_iterator &operator++() { return ++m_at, *this; }
        const_iterator operator++(int) { return {m_rows, m_at++}; }
        const_iterator &operator--() { return --m_at, *this; }
        const_iterator operator--(int) { return {m_rows, m_at--}; }
        const_iterator &operator+=(difference_type n) { return m_at += n, *this; }
        const_iterator &operator-=(difference_type n) { return m_at -= n, *this; }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const const_iterator &a, const const_iterator &b)
        {
            return a.m_at - b.m_at;
        }
        friend bool operator==(const const_iterator &a, const const_iterator &b) { return a.m_at == b.m_at; }
        friend auto operator<=>(const const_iterator &a, const const_iterator &b)
        {
            return a.m_at <=> b.m_at;
        }

    private:
        const PagedRows *m_rows = nullptr;
        qsizetype m_at = 0;
    };
    using iterator = const_iterator;
    using value_type = T;
    using size_type = qsizetype;

    PagedRows() = default;
    PagedRows(QList<T> rows) { append(std::move(rows)); }
    PagedRows(std::initializer_list<T> rows) : PagedRows(QList<T>(rows)) {}
    PagedRows(const PagedRows &) = default;
    PagedRows(PagedRows &&other) noexcept
        : m_pages(std::move(other.m_pages)), m_starts(std::move(other.m_starts)),
          m_size(std::exchange(other.m_size, 0))
    {
    }
    PagedRows &operator=(const PagedRows &other) { return *this = PagedRows(other); }
    PagedRows &operator=(PagedRows &&other) noexcept
    {
        PagedRows dropped(std::move(*this));
        m_pages = std::move(other.m_pages);
        m_starts = std::move(other.m_starts);
        m_size = std::exchange(other.m_size, 0);
        return *this;
    }
    ~PagedRows()
    {
        // Only the pages' last holder frees them: a list some other one holds costs nothing to let go.
        if (m_size >= releasedAsideFrom && m_pages.isDetached())
            Worker::release(std::move(m_pages));
    }

    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    const T &operator[](qsizetype i) const
    {
        const qsizetype page = pageOf(i);
        return m_pages[page][i - m_starts[page]];
    }
    const T &at(qsizetype i) const { return (*this)[i]; }
    const T &first() const { return m_pages.first().first(); }
    const T &last() const { return m_pages.last().last(); }
    const T &front() const { return first(); }
    const T &back() const { return last(); }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, m_size}; }

    void append(QList<T> page)
    {
        if (page.isEmpty())
            return;
        m_starts.append(m_size);
        m_size += page.size();
        m_pages.append(std::move(page));
    }
    void append(const T &row)
    {
        if (m_pages.isEmpty())
            return append(QList<T>{row});
        m_pages.last().append(row);
        ++m_size;
    }
    PagedRows &operator<<(const T &row) { return append(row), *this; }
    void replace(qsizetype i, T row)
    {
        const qsizetype page = pageOf(i);
        m_pages[page][i - m_starts[page]] = std::move(row);
    }
    void removeAt(qsizetype i)
    {
        const qsizetype page = pageOf(i);
        m_pages[page].removeAt(i - m_starts[page]);
        --m_size;
        for (qsizetype later = page + 1; later < m_starts.size(); ++later)
            --m_starts[later];
        if (m_pages[page].isEmpty()) {
            m_pages.removeAt(page);
            m_starts.removeAt(page);
        }
    }

    QList<T> toList() const
    {
        QList<T> rows;
        rows.reserve(m_size);
        for (const QList<T> &page : m_pages)
            rows.append(page);
        return rows;
    }

    friend bool operator==(const PagedRows &a, const PagedRows &b)
    {
        // Pages split alike compare page by page, which shared pages answer at once.
        if (a.m_starts == b.m_starts)
            return a.m_pages == b.m_pages;
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
    friend bool operator==(const PagedRows &a, const QList<T> &b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    static constexpr qsizetype releasedAsideFrom = 1000;

    qsizetype pageOf(qsizetype i) const
    {
        Q_ASSERT(i >= 0 && i < m_size);
        return std::upper_bound(m_starts.cbegin(), m_starts.cend(), i) - m_starts.cbegin() - 1;
    }

    QList<QList<T>> m_pages;
    QList<qsizetype> m_starts; // the row each page starts at
    qsizetype m_size = 0;
};
