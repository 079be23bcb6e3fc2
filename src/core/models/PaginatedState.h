#pragma once

#include "core/models/ListRevision.h"
#include "core/models/PagedRows.h"
#include "core/utils/Json.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

// The state of one paged list. T offers `toJson()` (its map form) when `toMap` is used.
template <typename T> struct PaginatedState {
    PagedRows<T> items;
    bool isLoading = false;
    bool isLoadingMore = false;
    bool hasMore = true;
    int page = 1;
    std::optional<QString> error{};
    int totalCount = 0;
    // Names one content of `items`: `copyWith` with items starts a new one, `appendPage` names the grown
    // list. Items changed any other way must be given through `copyWith`.
    ListRevision revision;

    // Adds a further page, naming the grown list as only an extension of this one. No row is copied.
    void appendPage(QList<T> rows)
    {
        items.append(std::move(rows));
        revision = revision.appended();
    }

    // Fields to change; `copyWith({.isLoading = false})`.
    struct Changes {
        std::optional<QList<T>> items{};
        std::optional<bool> isLoading{};
        std::optional<bool> isLoadingMore{};
        std::optional<bool> hasMore{};
        std::optional<int> page{};
        std::optional<QString> error{};
        std::optional<int> totalCount{};
    };

    // Every field not given keeps its value, except `error`: an update that names no error clears it. New
    // items start a new line of revisions.
    PaginatedState copyWith(Changes changes) const
    {
        PaginatedState next = *this;
        if (changes.items) {
            next.items = std::move(*changes.items);
            next.revision = {};
        }
        if (changes.isLoading)
            next.isLoading = *changes.isLoading;
        if (changes.isLoadingMore)
            next.isLoadingMore = *changes.isLoadingMore;
        if (changes.hasMore)
            next.hasMore = *changes.hasMore;
        if (changes.page)
            next.page = *changes.page;
        next.error = std::move(changes.error);
        if (changes.totalCount)
            next.totalCount = *changes.totalCount;
        return next;
    }

    Json toMap() const
    {
        Json list = Json::array();
        for (const T &item : items)
            list.push_back(item.toJson());
        Json map = Json::object();
        map["items"] = std::move(list);
        map["isLoading"] = isLoading;
        map["isLoadingMore"] = isLoadingMore;
        map["hasMore"] = hasMore;
        map["page"] = page;
        map["error"] = error ? Json(JsonUtil::toStd(*error)) : Json(nullptr);
        map["totalCount"] = totalCount;
        return map;
    }
};
