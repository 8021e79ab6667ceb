#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <type_traits>

#include "models/base/json_reader.h"
#include "models/base/shared_record.h"

// Declarative field tables for plain records. A record lists its members once, as
//
//   #define MY_RECORD_FIELDS(F)
//       F(Text, name, "name", Null)
//       F(Int, count, "count", Skip)
//
// (codec, member, JSON key, write rule) and gets its members, reader, writer and hash
// from the table; equality is the defaulted operator== over the same members.
// Write rules: Null writes an unset value as JSON null, Skip leaves its key out.
namespace field_codec {

struct Text {
    using type = std::optional<QString>;
    static type read(const QJsonObject& o, const QString& k) { return json_read::text(o, k); }
    static QJsonValue write(const type& v) { return json_write::value(v); }
};

// Any JSON number, cut toward zero to a 32-bit whole number.
struct Int {
    using type = std::optional<int>;
    static type read(const QJsonObject& o, const QString& k) { return json_read::int32(o, k); }
    static QJsonValue write(const type& v) { return json_write::value(v); }
};

struct Real {
    using type = std::optional<double>;
    static type read(const QJsonObject& o, const QString& k) { return json_read::real(o, k); }
    static QJsonValue write(const type& v) { return json_write::value(v); }
};

struct Bool {
    using type = std::optional<bool>;
    static type read(const QJsonObject& o, const QString& k) { return json_read::boolean(o, k); }
    static QJsonValue write(const type& v) { return json_write::value(v); }
};

// A list whose every element must be a text.
struct TextList {
    using type = std::optional<QStringList>;
    static type read(const QJsonObject& o, const QString& k) { return json_read::textList(o, k); }
    static QJsonValue write(const type& v) {
        return v ? QJsonValue(QJsonArray::fromStringList(*v)) : QJsonValue();
    }
};

// A list kept exactly as it was decoded.
struct JsonList {
    using type = std::optional<QJsonArray>;
    static type read(const QJsonObject& o, const QString& k) { return json_read::array(o, k); }
    static QJsonValue write(const type& v) { return v ? QJsonValue(*v) : QJsonValue(); }
};

// Any JSON value kept as its text form (7 gives "7", true gives "true"); null or absent
// gives none. Never fails.
struct LooseText {
    using type = std::optional<QString>;
    static type read(const QJsonObject& o, const QString& k) { return json_read::looseText(o, k); }
    static QJsonValue write(const type& v) { return json_write::value(v); }
};

// A nested record with its own fromJson / toJson, held in `Holder` (an optional, or a
// SharedRecord stored once for all copies of the record that holds it).
template <typename T, typename Holder = std::optional<T>>
struct RecordIn {
    using type = Holder;
    static type read(const QJsonObject& o, const QString& k) {
        const auto obj = json_read::object(o, k);
        if (!obj) {
            return std::nullopt;
        }
        return T::fromJson(*obj);
    }
    static QJsonValue write(const type& v) { return v ? QJsonValue(v->toJson()) : QJsonValue(); }
};

template <typename T>
using Record = RecordIn<T>;

template <typename T>
using SharedRecordOf = RecordIn<T, SharedRecord<T>>;

// A list of nested records; every element must be an object.
template <typename T>
struct RecordList {
    using type = std::optional<QList<T>>;
    static type read(const QJsonObject& o, const QString& k) {
        return json_read::list<T>(o, k, [](const QJsonObject& e) { return T::fromJson(e); });
    }
    static QJsonValue write(const type& v) {
        if (!v) {
            return QJsonValue();
        }
        QJsonArray out;
        for (const T& item : *v) {
            out.append(item.toJson());
        }
        return out;
    }
};

// A date-time as strict ISO-8601 text, written back as ISO-8601 text with milliseconds.
struct DateTime {
    using type = std::optional<QDateTime>;
    static type read(const QJsonObject& o, const QString& k) { return json_read::dateTime(o, k); }
    static QJsonValue write(const type& v) {
        return v ? QJsonValue(v->toString(Qt::ISODateWithMs)) : QJsonValue();
    }
};

}  // namespace field_codec

namespace field_hash {

// A fixed hash for an unset member, so that none hashes alike everywhere.
inline constexpr size_t kUnset = 0x9e3779b9u;

template <typename T>
size_t of(const std::optional<T>& v) {
    if (!v) {
        return kUnset;
    }
    if constexpr (std::is_enum_v<T>) {
        return qHash(static_cast<std::underlying_type_t<T>>(*v), 0);
    } else {
        return qHash(*v, 0);
    }
}

// Lists hash by content, as they compare.
template <typename T>
size_t of(const std::optional<QList<T>>& v) {
    return v ? qHashRange(v->begin(), v->end(), 0) : kUnset;
}

template <typename T>
size_t of(const SharedRecord<T>& v) {
    return v ? qHash(*v, 0) : kUnset;
}

template <typename T>
bool equal(const T& a, const T& b) {
    return a == b;
}

// Element-wise list equality that does not need QList's operator== (which cannot see
// the element's operator== while a self-nesting record is still being declared).
template <typename T>
bool listEqual(const std::optional<QList<T>>& a, const std::optional<QList<T>>& b) {
    if (a.has_value() != b.has_value()) {
        return false;
    }
    if (!a) {
        return true;
    }
    // Copies of one list share their storage: equal without looking at the elements.
    if (a->size() == b->size() && a->constData() == b->constData()) {
        return true;
    }
    return std::equal(a->begin(), a->end(), b->begin(), b->end());
}

template <typename T>
bool equal(const std::optional<QList<T>>& a, const std::optional<QList<T>>& b) {
    return listEqual(a, b);
}

}  // namespace field_hash

// The member declaration of one table line.
#define PLUMEO_FIELD_MEMBER(codec, member, key, rule) field_codec::codec::type member;

// Reads one table line from `json` into `out`.
#define PLUMEO_FIELD_READ(codec, member, key, rule) \
    out.member = field_codec::codec::read(json, QStringLiteral(key));

#define PLUMEO_FIELD_WRITE_Null(codec, member, key) \
    out.insert(QStringLiteral(key), field_codec::codec::write(member));
#define PLUMEO_FIELD_WRITE_Skip(codec, member, key)                         \
    if (member) {                                                           \
        out.insert(QStringLiteral(key), field_codec::codec::write(member)); \
    }
#define PLUMEO_FIELD_WRITE_Never(codec, member, key)
// Writes every set member, whatever its wire rule (for what the application stores).
#define PLUMEO_FIELD_WRITE_ALL(codec, member, key, rule) PLUMEO_FIELD_WRITE_Skip(codec, member, key)
// Writes one table line of `*this` into `out`.
#define PLUMEO_FIELD_WRITE(codec, member, key, rule) PLUMEO_FIELD_WRITE_##rule(codec, member, key)

// One "&& a.member == b.member" term (lists element by element).
#define PLUMEO_FIELD_EQUAL(codec, member, key, rule) &&field_hash::equal(a.member, b.member)

// Folds one table line of `r` into `h` (exclusive-or: independent of member order).
#define PLUMEO_FIELD_HASH(codec, member, key, rule) h ^= field_hash::of(r.member);

#define PLUMEO_DEFINE_FROM_JSON(T, TABLE)    \
    T T::fromJson(const QJsonObject& json) { \
        T out;                               \
        TABLE(PLUMEO_FIELD_READ)             \
        return out;                          \
    }
#define PLUMEO_DEFINE_TO_JSON(T, TABLE) \
    QJsonObject T::toJson() const {     \
        QJsonObject out;                \
        TABLE(PLUMEO_FIELD_WRITE)       \
        return out;                     \
    }
#define PLUMEO_DEFINE_HASH(T, TABLE)        \
    size_t qHash(const T& r, size_t seed) { \
        size_t h = 0;                       \
        TABLE(PLUMEO_FIELD_HASH)            \
        return h ^ seed;                    \
    }
// Defines `T::fromJson`, `T::toJson` and `qHash(T)` from the table macro `TABLE`.
#define PLUMEO_DEFINE_RECORD(T, TABLE) \
    PLUMEO_DEFINE_FROM_JSON(T, TABLE)  \
    PLUMEO_DEFINE_TO_JSON(T, TABLE)    \
    PLUMEO_DEFINE_HASH(T, TABLE)

// A copy with the changes that `edit` makes to it: record.copyWith([](T& t) { ... }).
#define PLUMEO_COPY_WITH(T)              \
    template <typename Edit>             \
    T copyWith(Edit&& edit) const {      \
        T copy = *this;                  \
        static_cast<Edit&&>(edit)(copy); \
        return copy;                     \
    }

// Out-of-line special members, for records that nest lists of a record that is not
// complete where they are declared.
#define PLUMEO_OUT_OF_LINE_VALUE(T) \
    T();                            \
    T(const T&);                    \
    T(T&&) noexcept;                \
    T& operator=(const T&);         \
    T& operator=(T&&) noexcept;     \
    ~T();
#define PLUMEO_DEFINE_OUT_OF_LINE_VALUE(T)   \
    T::T() = default;                        \
    T::T(const T&) = default;                \
    T::T(T&&) noexcept = default;            \
    T& T::operator=(const T&) = default;     \
    T& T::operator=(T&&) noexcept = default; \
    T::~T() = default;
