#pragma once

#include <QtGlobal>

#include <algorithm>

// The edits of a text since it was last written back, as one range: the characters from start to
// oldEnd of the text as written are now the characters from start to newEnd. Edits come in the
// order they were made, each in the positions of the text as it stood then (as an editor reports
// them); writing back just this range brings the written text up to date.
struct PendingChange {
    bool pending = false;
    qint64 start = 0;
    qint64 oldEnd = 0;
    qint64 newEnd = 0;

    // Takes in an edit of the present text: removed characters at position replaced by added
    // ones.
    void add(qint64 position, qint64 removed, qint64 added) {
        if (!pending) {
            *this = {true, position, position + removed, position + added};
            return;
        }
        // The union of what changed before and now, in the present text; what lies after it is
        // unchanged since the write, so its end maps back to the written text by the same shift.
        const qint64 end = std::max(newEnd, position + removed);
        oldEnd += end - newEnd;
        start = std::min(start, position);
        newEnd = end + added - removed;
    }
    void clear() { *this = {}; }
    qint64 removed() const { return oldEnd - start; }
    qint64 added() const { return newEnd - start; }
};
