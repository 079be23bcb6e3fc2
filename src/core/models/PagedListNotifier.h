#pragma once

#include "ApiReply.h"
#include "core/models/ApiResult.h"
#include "lib/state/ProviderState.h"
#include "lib/zone/Zone.h"

#include <QCoroTask>
#include <QPointer>
#include <QTimer>

#include <exception>
#include <optional>

// The paged record lists (the registries, the product search): the first page of a filter
// (`loadInitial`), further pages (`loadMore`, published by the lists that have it). The search fields
// reload on every keystroke, so loads are numbered: only the latest first-page load publishes, and a further
// page begun before it is dropped.
template <typename State> class PagedListNotifier : public StateNotifier<State> {
public:
    using Item = typename decltype(State::items)::value_type;
    static constexpr int pageSize = 20;

    // The whole list unless a first page is asked for before the next turn: a screen asks for its own
    // (search, filters, sort) as it starts watching, so its later pages come in the order of the first.
    void onCreated() override
    {
        // Loading from the start: no further page is asked for before the first.
        this->setState(loadingState());
        QTimer::singleShot(0, this, [this] {
            if (m_generation == 0)
                Zone::spawn(loadInitial(QStringLiteral("{}")));
        });
    }

    // Page 1 again with the request of the list shown.
    QCoro::Task<> reload() { return loadInitial(m_request); }

    // Completes when the state is set; failures end in the state's `error`.
    QCoro::Task<> loadInitial(QString filter)
    {
        QPointer<PagedListNotifier> self(this);
        const RowReader read = m_readRows;
        const int generation = restart();
        m_request = filter;
        std::optional<State> loaded;
        QString error;
        try {
            const Json request = pageRequest(filter, 1);
            const QString text = JsonUtil::dump(request);
            ApiResult reply = co_await select(text);
            if (!self || generation != m_generation)
                co_return;
            QList<Item> items = co_await ApiReply::records(std::move(reply), ApiReply::Refusal::Raise, read);
            if (!self || generation != m_generation)
                co_return;
            loaded = firstPage(std::move(items), request);
        } catch (const std::exception &e) {
            error = ApiReply::failureText(e);
        }
        if (!self || generation != m_generation)
            co_return;
        if (loaded)
            this->setState(std::move(*loaded));
        else
            this->setState(this->state().copyWith({.isLoading = false, .error = error}));
    }

protected:
    // Makes the records of a reply's rows; a large reply's on a worker (ApiReply::records), so it is a plain
    // function: no object of the list is touched there.
    using RowReader = QList<Item> (*)(const Json &rows);
    explicit PagedListNotifier(RowReader readRows) : m_readRows(readRows) {}

    virtual QCoro::Task<ApiResult> select(QString request) = 0;
    // The request of one page: the filter's keys, then the paging keys.
    virtual Json pageRequest(const QString &filter, int page) const
    {
        return ApiReply::pagedRequest(filter, page, pageSize);
    }

    // The loaded first page; the equipment list also keeps the filter from `request`.
    virtual State firstPage(QList<Item> items, const Json &request) const
    {
        Q_UNUSED(request);
        const bool full = items.size() == pageSize;
        return this->state().copyWith(
            {.items = std::move(items), .isLoading = false, .hasMore = full, .page = 1});
    }

    // Publishes the fresh loading state and drops every reply still on its way.
    int restart()
    {
        this->setState(loadingState());
        return ++m_generation;
    }

    // Appends the next page; nothing while a load runs or after a short page. A failure keeps the items,
    // so the next call asks for the same page again.
    QCoro::Task<> loadNextPage(QString filter)
    {
        const State &current = this->state();
        if (current.isLoading || current.isLoadingMore || !current.hasMore)
            co_return;
        QPointer<PagedListNotifier> self(this);
        const RowReader read = m_readRows;
        const int generation = m_generation;
        const int page = current.page + 1;
        this->setState(current.copyWith({.isLoadingMore = true}));
        std::optional<QList<Item>> rows;
        try {
            const QString text = JsonUtil::dump(pageRequest(filter, page));
            ApiResult reply = co_await select(text);
            if (!self)
                co_return;
            rows = co_await ApiReply::records(std::move(reply), ApiReply::Refusal::Raise, read);
        } catch (const std::exception &) {
        }
        if (!self || generation != m_generation)
            co_return;
        if (!rows) {
            this->setState(this->state().copyWith({.isLoadingMore = false}));
            co_return;
        }
        const bool full = rows->size() == pageSize;
        this->updateState([&](State &state) {
            state.appendPage(std::move(*rows));
            state.isLoadingMore = false;
            state.hasMore = full;
            state.page = page;
        });
    }

private:
    RowReader m_readRows;

    static State loadingState()
    {
        State loading;
        loading.isLoading = true;
        return loading;
    }

    int m_generation = 0;
    QString m_request = QStringLiteral("{}");
};
