// Values found by a text key through a table sorted once: the lookups by name that the rules make
// at every blow and every menu step stay cheap, and give what a search in table order would give.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vk2 {

template <typename T> class KeyIndex {
  public:
    using Entry = std::pair<std::string, T>;

    // Where a key is listed twice, the first entry counts.
    explicit KeyIndex(std::vector<Entry> entries) : entries_(std::move(entries)) {
        std::stable_sort(entries_.begin(), entries_.end(),
                         [](const Entry& a, const Entry& b) { return a.first < b.first; });
        entries_.erase(std::unique(entries_.begin(), entries_.end(),
                                   [](const Entry& a, const Entry& b) { return a.first == b.first; }),
                       entries_.end());
        for (const Entry& e : entries_) heads_.push_back(Head(e.first));
    }

    // The value of key; nullptr when the key is not listed.
    const T* find(std::string_view key) const {
        // The search runs over whole numbers. A key of eight bytes or fewer is all in its number, so
        // an entry of the same number and length is the key; longer keys are compared as text.
        const std::uint64_t head = Head(key);
        for (auto it = std::lower_bound(heads_.begin(), heads_.end(), head);
             it != heads_.end() && *it == head; ++it) {
            const Entry& entry = entries_[static_cast<std::size_t>(it - heads_.begin())];
            if (entry.first.size() == key.size() && (key.size() <= kHeadBytes || entry.first == key))
                return &entry.second;
        }
        return nullptr;
    }

  private:
    static constexpr std::size_t kHeadBytes = 8;

    // The first eight bytes as one number, the first byte highest, padded with zeros: the numbers
    // of keys in text order never go down, so a search among them finds where a key must stand.
    static std::uint64_t Head(std::string_view key) {
        std::uint64_t head = 0;
        if (!key.empty()) std::memcpy(&head, key.data(), std::min(key.size(), kHeadBytes));
        if constexpr (std::endian::native == std::endian::little) head = __builtin_bswap64(head);
        return head;
    }

    std::vector<Entry> entries_;
    std::vector<std::uint64_t> heads_;
};

// The last few answers of a lookup that depends on the key alone: the same handful of weapon,
// accessory and command names is asked for again and again within a battle. It changes as it
// answers, so each thread keeps its own (`static thread_local`): a league plays battles on many.
template <typename T, std::size_t N = 8> class RecentAnswers {
  public:
    template <typename Lookup> T get(std::string_view key, Lookup lookup) {
        for (std::size_t i = 0; i < filled_; ++i)
            if (keys_[i] == key) return values_[i];
        const T value = lookup(key);
        keys_[next_] = key;
        values_[next_] = value;
        next_ = (next_ + 1) % N;
        filled_ = std::min(filled_ + 1, N);
        return value;
    }

  private:
    std::array<std::string, N> keys_{};
    std::array<T, N> values_{};
    std::size_t filled_ = 0;
    std::size_t next_ = 0;
};

} // namespace vk2
