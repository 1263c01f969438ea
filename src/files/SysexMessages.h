#pragma once
#include <QByteArray>

#include <cstddef>
#include <iterator>
#include <vector>

// The SysEx messages of a content, in content order: each from an F0 through the first F7 after
// it. Bytes outside messages are skipped, and an F0 without an F7 after it is dropped with
// everything behind it. The content is shared, not copied, and a message is held as the offset
// of its F0 alone (4 bytes), so the messages of a content of n bytes take at most 2n bytes
// besides the content, however the content is made. A message is copied out when it is read.
class SysexMessages {
public:
    SysexMessages() = default;
    explicit SysexMessages(const QByteArray& content);

    qsizetype size() const { return qsizetype(starts_.size()); }
    bool isEmpty() const { return starts_.empty(); }
    // Message i (0-based), F0 through F7; empty for an index out of range.
    QByteArray at(qsizetype i) const;
    QByteArray operator[](qsizetype i) const { return at(i); }
    // The length of message i without copying it; 0 for an index out of range.
    qsizetype lengthAt(qsizetype i) const;
    // What the content ends in from an F0 that no F7 follows (a message cut short at the end of
    // the content), dropped from the messages; empty when there is none.
    QByteArray unterminated() const;

    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = QByteArray;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = QByteArray;

        const_iterator() = default;
        const_iterator(const SysexMessages* messages, qsizetype i) : messages_(messages), i_(i) {}
        QByteArray operator*() const { return messages_->at(i_); }
        const_iterator& operator++()
        {
            ++i_;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++i_;
            return before;
        }
        bool operator==(const const_iterator& other) const { return i_ == other.i_; }

    private:
        const SysexMessages* messages_ = nullptr;
        qsizetype i_ = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    QByteArray content_;
    std::vector<quint32> starts_;
    qsizetype unterminatedAt_ = -1;
};
