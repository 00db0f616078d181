#include "files/blockwriter.h"

#include <QString>

BlockWriter::BlockWriter(QIODevice& sink) : m_sink(sink) {
    m_block.reserve(blockSize);
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

BlockWriter::~BlockWriter() = default;

bool BlockWriter::finish() {
    if (!m_failed && !m_block.isEmpty()) {
        writeToSink(m_block.constData(), m_block.size());
        m_block.resize(0);
    }
    return !m_failed;
}

qint64 BlockWriter::readData(char*, qint64) {
    return -1;
}

qint64 BlockWriter::writeData(const char* data, qint64 size) {
    if (m_failed)
        return -1;
    if (m_block.size() + size < blockSize) {
        m_block.append(data, size);
        return size;
    }
    // What is held goes first; a piece of a block or more then goes on without a copy.
    if (!m_block.isEmpty()) {
        if (!writeToSink(m_block.constData(), m_block.size()))
            return -1;
        m_block.resize(0);
    }
    if (size >= blockSize) {
        if (!writeToSink(data, size))
            return -1;
    } else {
        m_block.append(data, size);
    }
    return size;
}

bool BlockWriter::writeToSink(const char* data, qint64 size) {
    // A device may take fewer bytes than given; only refusing any at all is a failure.
    while (size > 0) {
        const qint64 written = m_sink.write(data, size);
        if (written <= 0) {
            m_failed = true;
            setErrorString(m_sink.errorString());
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}
