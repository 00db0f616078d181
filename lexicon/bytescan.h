#pragma once

#include <QtGlobal>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// The first position from `from` on (below n) where one of the bytes Cs stands, or n. Sixteen
// bytes at a time: the import and the export of a million rows spend most of their time looking
// for the few bytes that need care between long runs of plain text.
template <char... Cs> qsizetype findAnyOf(const char* text, qsizetype from, qsizetype n) {
    qsizetype i = from;
#ifdef __SSE2__
    while (i + 16 <= n) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        __m128i hit = _mm_setzero_si128();
        ((hit = _mm_or_si128(hit, _mm_cmpeq_epi8(chunk, _mm_set1_epi8(Cs)))), ...);
        const auto mask = static_cast<unsigned>(_mm_movemask_epi8(hit));
        if (mask)
            return i + __builtin_ctz(mask);
        i += 16;
    }
#endif
    for (; i < n; ++i)
        if (((text[i] == Cs) || ...))
            return i;
    return n;
}
