#pragma once

#include <QByteArray>
#include <QIODevice>

// The body of a write, readable once. Qt's HTTP layer sends a request again by itself when
// its connection closes before the answer (up to a few times, a stale keep-alive connection
// being the usual cause); before it does, it rewinds the body with reset(). Refusing the
// rewind makes that resend fail (ContentReSendError), so a write whose connection dropped is
// reported as a failure of unknown outcome and never reaches the server a second time.
//
// The device is random access so that Qt sends it as it is, without copying it into a
// buffer of its own that it could rewind.
class OneShotBody : public QIODevice {
    Q_OBJECT
public:
    explicit OneShotBody(QByteArray data, QObject* parent = nullptr);

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_data.size(); }
    // Always refused: the body is sent once.
    bool reset() override { return false; }
    // Only forwards: going back would send bytes again.
    bool seek(qint64 pos) override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    QByteArray m_data;
};
