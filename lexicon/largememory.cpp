/*
 * On Linux with MADV_HUGEPAGE, it asks for huge pages on the whole 2 MiB-aligned pages inside a
 * range; elsewhere it does nothing.
 */
#include "lexicon/largememory.h"

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

void adviseLargePages(void* data, qint64 bytes) {
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
    constexpr quintptr large = 2 * 1024 * 1024;
    if (bytes < static_cast<qint64>(large))
        return;
    // The start is rounded up and the end rounded down. 5 MiB at 0x1F0000 gives 0x200000 to
    // 0x600000, which is two pages.
    const quintptr start = (reinterpret_cast<quintptr>(data) + large - 1) & ~(large - 1);
    const quintptr end = (reinterpret_cast<quintptr>(data) + bytes) & ~(large - 1);
    if (end > start)
        madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
#else
    Q_UNUSED(data);
    Q_UNUSED(bytes);
#endif
}
