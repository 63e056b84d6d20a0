#pragma once

#include <QHash>

// The caches keep what draws repeat in tables of bounded size: a draw of all
// different items starts a full table again rather than growing it without
// end.
namespace boundedcache {

// Makes room in table for one more entry; true when it had to be cleared.
template <typename Table>
bool makeRoom(Table &table, typename Table::size_type bound)
{
    if (table.size() < bound)
        return false;
    table.clear();
    return true;
}

// The entry for key when the key was seen before, or null on its first
// sight, which leaves a default value to mark it: what a draw uses only once
// is cheaper not built at all. cleared is called when the mark needed a full
// table cleared.
template <typename Key, typename Value, typename Cleared>
Value *seenBefore(QHash<Key, Value> &table, qsizetype bound, const Key &key, const Cleared &cleared)
{
    const auto found = table.find(key);
    if (found != table.end())
        return &*found;
    if (makeRoom(table, bound))
        cleared();
    table.insert(key, Value());
    return nullptr;
}

template <typename Key, typename Value>
Value *seenBefore(QHash<Key, Value> &table, qsizetype bound, const Key &key)
{
    return seenBefore(table, bound, key, [] {});
}

} // namespace boundedcache
