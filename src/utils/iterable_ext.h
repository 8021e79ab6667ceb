#pragma once

#include <QList>
#include <optional>

// Collection tests that accept an absent collection.
struct IterableExt {
    IterableExt() = delete;

    template <typename Container>
    static bool isNullOrEmpty(const std::optional<Container>& items) {
        return !items || items->empty();
    }
    template <typename Container>
    static bool isNullOrEmpty(const Container* items) {
        return !items || items->empty();
    }

    template <typename Container>
    static bool notNullOrEmpty(const std::optional<Container>& items) {
        return !isNullOrEmpty(items);
    }
    template <typename Container>
    static bool notNullOrEmpty(const Container* items) {
        return !isNullOrEmpty(items);
    }
};

struct ListEx {
    ListEx() = delete;

    // Both present, of the same length, and equal element by element (two empty lists
    // are equal; an absent list equals nothing).
    template <typename T>
    static bool equal(const std::optional<QList<T>>& a, const std::optional<QList<T>>& b) {
        if (!a || !b || a->size() != b->size()) {
            return false;
        }
        for (qsizetype i = 0; i < a->size(); ++i) {
            if (!(a->at(i) == b->at(i))) {
                return false;
            }
        }
        return true;
    }
};

struct ListExtension {
    ListExtension() = delete;

    // A copy of `items` without any element that equals an element of `other`, in order.
    template <typename T>
    static QList<T> except(const QList<T>& items, const QList<T>& other) {
        QList<T> out;
        out.reserve(items.size());
        for (const T& item : items) {
            if (!other.contains(item)) {
                out.append(item);
            }
        }
        return out;
    }
};
