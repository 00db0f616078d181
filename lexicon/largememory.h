#pragma once

#include <QtGlobal>

#include <vector>

// Memory of many megabytes in 2 MB pages where the system offers them (Linux). Fresh memory is
// faulted in one page at a time, and in 4 kB pages that costs more than a pass over it (more
// still in a virtual machine); rows visited all over a large block also miss the address cache
// at nearly every row in small pages. Called before the memory is first touched; only whole large
// pages within the range are advised.
void adviseLargePages(void* data, qint64 bytes);

// Asks for the memory at address ahead of its use, so that passes over rows that lie all over
// their blocks overlap their waits for memory instead of waiting at every row.
inline void prefetchMemory(const void* address) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address);
#else
    Q_UNUSED(address);
#endif
}

// How many rows a pass over rows that lie all over their blocks takes at once: their memory,
// read by readTogether, fits in the cache.
inline constexpr qint64 readTogetherRows = 512;

// Reads byteOf(i) for every i below count in a loop that does nothing else, so that the
// processor waits for all their memory at once; the work that follows on a batch of rows then
// finds it in the cache. Over a block of several GB, where nearly every row also costs a page
// lookup, this overlaps the waits where prefetchMemory from a loop with more work per row does
// not (measured in a virtual machine: 2 to 3 times faster on rows all over 4.5 GB).
template <class ByteOf> void readTogether(qint64 count, ByteOf byteOf) {
    unsigned char read = 0;
    for (qint64 i = 0; i < count; ++i)
        read |= static_cast<unsigned char>(byteOf(i));
    // Keeps the reads from being left out as unused.
    [[maybe_unused]] volatile unsigned char kept = read;
}

// Room for n elements, in large pages where offered: to be filled by resize or push_back.
template <class T> void reserveLarge(std::vector<T>& v, size_t n) {
    if (v.capacity() >= n)
        return;
    std::vector<T>().swap(v);
    v.reserve(n);
    adviseLargePages(v.data(), static_cast<qint64>(v.capacity() * sizeof(T)));
}

// A vector of n value-initialised elements in large pages where offered.
template <class T> std::vector<T> largeVector(size_t n, const T& value = T()) {
    std::vector<T> v;
    reserveLarge(v, n);
    v.resize(n, value);
    return v;
}
