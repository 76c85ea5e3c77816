#pragma once

// The engine's tables: contiguous values with the index range a run sizes them to, the lower
// bound included (boundary tables start at -1). An index outside the range raises run-time
// error 9, so a fault in a later step shows in the run's error box instead of touching memory
// that belongs to something else. Element type bool is not supported (use char flags).

#include "platform/vb/Error.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

namespace engine {

// The entries of a table as a plain array indexed like the table, without checks: for an inner
// loop that has made sure once that the table holds all the indexes it uses (Table::indexed).
// Valid until the table is sized anew.
template <class T> class Indexed {
public:
    Indexed() = default;
    Indexed(T* data, int first) : data_(data), first_(first) {}

    T& operator()(int i) const { return data_[i - first_]; }

private:
    T* data_ = nullptr;
    int first_ = 0;
};

template <class T> class Table {
    static_assert(!std::is_same_v<T, bool>, "use char for flags");

public:
    Table() = default;
    // Indexes first ... last, every entry `value`; empty when last < first.
    Table(int first, int last, const T& value = T{}) { resize(first, last, value); }

    // Sizes anew; every entry becomes `value`.
    void resize(int first, int last, const T& value = T{}) {
        first_ = first;
        values_.assign(last >= first ? std::size_t(last - first + 1) : 0, value);
    }
    // Moves the upper bound and keeps the entries that stay.
    void resizeKeeping(int last, const T& value = T{}) {
        values_.resize(last >= first_ ? std::size_t(last - first_ + 1) : 0, value);
    }

    int first() const { return first_; }
    int last() const { return first_ + int(values_.size()) - 1; }
    int size() const { return int(values_.size()); }
    bool empty() const { return values_.empty(); }
    bool contains(int i) const { return i >= first_ && i <= last(); }

    T& operator()(int i) { return values_[offset(i)]; }
    const T& operator()(int i) const { return values_[offset(i)]; }

    const std::vector<T>& values() const { return values_; }

    // The entries for the indexes first ... last as an Indexed view; error 9 unless the table
    // holds them all.
    Indexed<T> indexed(int first, int last) {
        require(first, last);
        return {values_.data(), first_};
    }
    Indexed<const T> indexed(int first, int last) const {
        require(first, last);
        return {values_.data(), first_};
    }

private:
    void require(int first, int last) const {
        if (first <= last && (!contains(first) || !contains(last))) {
            vb::raise(vb::SubscriptOutOfRange);
        }
    }

    std::size_t offset(int i) const {
        // One comparison: an index below the range wraps to beyond it.
        const auto k = std::size_t(std::int64_t(i) - std::int64_t(first_));
        if (k >= values_.size()) {
            vb::raise(vb::SubscriptOutOfRange);
        }
        return k;
    }

    int first_ = 0;
    std::vector<T> values_;
};

// A table of two indexes, stored row by row (the first index outermost).
template <class T> class Table2 {
    static_assert(!std::is_same_v<T, bool>, "use char for flags");

public:
    Table2() = default;
    Table2(int first1, int last1, int first2, int last2, const T& value = T{}) {
        resize(first1, last1, first2, last2, value);
    }

    void resize(int first1, int last1, int first2, int last2, const T& value = T{}) {
        first1_ = first1;
        first2_ = first2;
        rows_ = last1 >= first1 ? last1 - first1 + 1 : 0;
        columns_ = last2 >= first2 ? last2 - first2 + 1 : 0;
        values_.assign(std::size_t(rows_) * std::size_t(columns_), value);
    }
    // Moves the upper bound of the second index and keeps the entries that stay.
    void resizeKeeping2(int last2, const T& value = T{}) {
        const int columns = last2 >= first2_ ? last2 - first2_ + 1 : 0;
        std::vector<T> values(std::size_t(rows_) * std::size_t(columns), value);
        for (int r = 0; r < rows_; ++r) {
            for (int c = 0; c < columns && c < columns_; ++c) {
                values[std::size_t(r) * std::size_t(columns) + std::size_t(c)] =
                    values_[std::size_t(r) * std::size_t(columns_) + std::size_t(c)];
            }
        }
        values_ = std::move(values);
        columns_ = columns;
    }

    int first1() const { return first1_; }
    int last1() const { return first1_ + rows_ - 1; }
    int first2() const { return first2_; }
    int last2() const { return first2_ + columns_ - 1; }
    bool contains(int i, int j) const {
        return i >= first1_ && i <= last1() && j >= first2_ && j <= last2();
    }

    T& operator()(int i, int j) { return values_[offset(i, j)]; }
    const T& operator()(int i, int j) const { return values_[offset(i, j)]; }

    // The entries of row i, second index first2() ... last2() at 0 ... columns - 1; error 9 for
    // a row outside the table. For inner loops that have checked their second index once.
    std::span<const T> row(int i) const {
        if (i < first1_ || i > last1()) {
            vb::raise(vb::SubscriptOutOfRange);
        }
        return std::span<const T>(values_).subspan(std::size_t(i - first1_) * std::size_t(columns_),
                                                   std::size_t(columns_));
    }

private:
    std::size_t offset(int i, int j) const {
        const auto r = std::size_t(std::int64_t(i) - std::int64_t(first1_));
        const auto c = std::size_t(std::int64_t(j) - std::int64_t(first2_));
        if (r >= std::size_t(rows_) || c >= std::size_t(columns_)) {
            vb::raise(vb::SubscriptOutOfRange);
        }
        return r * std::size_t(columns_) + c;
    }

    int first1_ = 0;
    int first2_ = 0;
    int rows_ = 0;
    int columns_ = 0;
    std::vector<T> values_;
};

} // namespace engine
