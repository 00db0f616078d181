#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <vector>

// The rows of a table at one moment: the table's blocks of bytes (shared, not copied) and where
// each row lies in them. Taken on the GUI thread in a few milliseconds even at a million rows,
// and read on any thread while the table goes on changing.
struct LexiconSnapshot {
    struct Row {
        quint32 block = 0;
        std::array<quint32, 4> length{};
        quint64 offset = 0;
    };
    std::vector<QByteArray> blocks;
    std::vector<Row> rows;

    qint64 count() const { return static_cast<qint64>(rows.size()); }
    QByteArrayView cellUtf8(qint64 row, int column) const {
        const Row& r = rows[static_cast<size_t>(row)];
        quint64 offset = r.offset;
        for (int c = 0; c < column; ++c)
            offset += r.length[c];
        return QByteArrayView(blocks[r.block].constData() + offset, r.length[column]);
    }
};
