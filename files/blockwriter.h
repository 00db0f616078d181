#pragma once

#include <QByteArray>
#include <QIODevice>

// A write-only device in front of another that hands its bytes on in large blocks of its own and
// checks every write: the first failure is kept, every later write fails too, and finish() (which
// writes the last block) says whether every byte went out. Writers that put out many small
// pieces (a PDF) cost few system calls, and a failure of the last block is never missed, as it
// is by a buffered QSaveFile (Qt 6.4) on commit.
class BlockWriter : public QIODevice {
public:
    static constexpr qint64 blockSize = qint64(1) << 20;

    // The sink must be open for writing and outlive this device.
    explicit BlockWriter(QIODevice& sink);
    ~BlockWriter() override;

    // Writes what is still held; false when this or any earlier write to the sink failed.
    bool finish();
    bool failed() const { return m_failed; }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool writeToSink(const char* data, qint64 size);

    QIODevice& m_sink;
    QByteArray m_block;
    bool m_failed = false;
};
