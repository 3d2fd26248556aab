#pragma once

#include <QHashFunctions>

#include <cstddef>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

// A map that iterates in insertion order. The order of nodes, bars and loads decides the
// default pivot, the order of the solution text, of the list and of the file, so every
// collection of the structure is one of these.
// std::hash where the standard has one, Qt's qHash otherwise (QString).
struct OrderedMapHash {
    template <class T>
    std::size_t operator()(const T& key) const {
        if constexpr (requires { std::hash<T>{}(key); })
            return std::hash<T>{}(key);
        else
            return static_cast<std::size_t>(qHash(key));
    }
};

template <class K, class V>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    bool contains(const K& key) const { return index_.count(key) != 0; }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }

    V* find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &items_[it->second].second;
    }
    const V* find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &items_[it->second].second;
    }
    V& at(const K& key) {
        V* v = find(key);
        if (!v) throw std::out_of_range("OrderedMap: Schlüssel fehlt");
        return *v;
    }
    const V& at(const K& key) const {
        const V* v = find(key);
        if (!v) throw std::out_of_range("OrderedMap: Schlüssel fehlt");
        return *v;
    }
    // A new key goes to the end; an existing key keeps its place.
    V& operator[](const K& key) {
        if (V* v = find(key)) return *v;
        index_.emplace(key, items_.size());
        items_.emplace_back(key, V{});
        return items_.back().second;
    }
    void insert_or_assign(const K& key, V value) { (*this)[key] = std::move(value); }
    // Room for n entries, so that filling the map grows neither the list nor the index.
    void reserve(std::size_t n) {
        items_.reserve(n);
        index_.reserve(n);
    }

    bool erase(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        const std::size_t pos = it->second;
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(pos));
        index_.erase(it);
        for (auto& [k, i] : index_)
            if (i > pos) --i;
        return true;
    }
    void clear() {
        items_.clear();
        index_.clear();
    }

    std::vector<K> keys() const {
        std::vector<K> out;
        out.reserve(items_.size());
        for (const auto& item : items_) out.push_back(item.first);
        return out;
    }

    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.items_ == b.items_; }

private:
    std::vector<value_type> items_;
    std::unordered_map<K, std::size_t, OrderedMapHash> index_;
};
