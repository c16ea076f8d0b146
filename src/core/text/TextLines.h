#pragma once
// The lines of a whole text held compactly: one buffer, each line ended by '\n', and a 32-bit start
// per line, so a file of millions of short or empty lines costs a few bytes per line instead of a
// string each. Lines are handed out as views into the buffer.

#include "core/text/Lines.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace dorva {

class TextLines {
public:
    TextLines() = default;
    // The given lines as they are (a line holding a line end stays one line). Implicit, so the
    // small texts built as Lines (the writer's, the tests') read through the same functions.
    TextLines(const Lines& lines);

    // Splits at CR LF, lone CR and lone LF, as splitLines does; the text is taken over and its line
    // ends rewritten in place, so no second copy of it is made. Texts of 4 GiB or more are refused
    // (std::length_error): callers bound what they read far below that.
    static TextLines split(std::string text);

    std::size_t size() const { return starts_.empty() ? 0 : starts_.size() - 1; }
    bool empty() const { return size() == 0; }
    std::string_view operator[](std::size_t i) const {
        return std::string_view(text_).substr(starts_[i], starts_[i + 1] - starts_[i] - 1);
    }

    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        const_iterator() = default;
        const_iterator(const TextLines* lines, std::size_t i) : lines_(lines), i_(i) {}
        std::string_view operator*() const { return (*lines_)[i_]; }
        std::string_view operator[](difference_type n) const { return (*lines_)[i_ + static_cast<std::size_t>(n)]; }
        const_iterator& operator++() { return ++i_, *this; }
        const_iterator operator++(int) { return {lines_, i_++}; }
        const_iterator& operator--() { return --i_, *this; }
        const_iterator operator--(int) { return {lines_, i_--}; }
        const_iterator& operator+=(difference_type n) { return i_ += static_cast<std::size_t>(n), *this; }
        const_iterator& operator-=(difference_type n) { return i_ -= static_cast<std::size_t>(n), *this; }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
            return static_cast<difference_type>(a.i_) - static_cast<difference_type>(b.i_);
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.i_ == b.i_; }
        friend auto operator<=>(const const_iterator& a, const const_iterator& b) { return a.i_ <=> b.i_; }

    private:
        const TextLines* lines_ = nullptr;
        std::size_t i_ = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    // A copy as one string per line, for the few users that edit lines.
    Lines toLines() const;

    friend bool operator==(const TextLines& a, const TextLines& b);

private:
    std::string text_;                  // every line followed by '\n'
    std::vector<std::uint32_t> starts_; // of each line, then the buffer's size
};

} // namespace dorva
