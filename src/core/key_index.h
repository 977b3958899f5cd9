// Values found by a text key through a table sorted once: the lookups by name that the rules make
// at every blow and every menu step stay cheap, and give what a search in table order would give.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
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
    }

    // The value of key; nullptr when the key is not listed.
    const T* find(std::string_view key) const {
        const auto it =
            std::lower_bound(entries_.begin(), entries_.end(), key, [](const Entry& e, std::string_view k) {
                return std::string_view(e.first) < k;
            });
        return it != entries_.end() && it->first == key ? &it->second : nullptr;
    }

  private:
    std::vector<Entry> entries_;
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
