#include <core/link/linkmessage.h>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArrayView payloadOf(const QByteArray& frame) {
    return QByteArrayView(frame).sliced(4);
}

} // namespace

TEST(LinkMessage, RequestsSurviveTheirFrame) {
    const LinkRequest requests[] = {
        linkRequest(LinkRequestKind::Find),   linkRequest(LinkRequestKind::IsMinimized),
        setTextRequest(u"PRINT 文"_s),        setTextRequest(QString()),
        placeRequest(-8, 0, 960, 1040),       linkRequest(LinkRequestKind::Close),
        showKeywordRequest(u"PRINT"_s, true), showKeywordRequest(u"表示"_s, false),
        showKeywordRequest(QString(), true),
    };
    for (const LinkRequest& request : requests) {
        const QByteArray frame = encodeLinkRequest(request);
        EXPECT_EQ(linkFrameLength(frame), frame.size());
        EXPECT_EQ(linkFrameLength(QByteArrayView(frame).first(frame.size() - 1)), 0);
        EXPECT_EQ(decodeLinkRequest(payloadOf(frame)), request);
    }
    // A text longer than a window holds goes out cut, never as an oversized frame.
    const QByteArray frame = encodeLinkRequest(setTextRequest(QString(300, u'x')));
    EXPECT_EQ(decodeLinkRequest(payloadOf(frame))->text.size(), kLinkTextLimit);
    const QByteArray keyword = encodeLinkRequest(showKeywordRequest(QString(300, u'x'), true));
    EXPECT_EQ(decodeLinkRequest(payloadOf(keyword))->text.size(), kLinkTextLimit);
    EXPECT_EQ(decodeLinkAnswer(payloadOf(encodeLinkAnswer({true, true}))),
              (LinkAnswer{true, true}));
}

TEST(LinkMessage, AnythingMalformedIsRefused) {
    const QByteArray payloads[] = {
        QByteArray(),
        QByteArray("\x00", 1),                         // no such kind
        QByteArray("\x09", 1),                         // no such kind
        QByteArray("\x01\x00", 2),                     // Find with trailing bytes
        QByteArray("\x05\x00\x00\x00\x02\x00\x41", 7), // two units promised, one given
        QByteArray("\x05\x00\x00\x01\x00", 5),         // 256 units: more than a window holds
        QByteArray("\x05\xFF\xFF\xFF\xFF", 5),         // a negative count
        QByteArray("\x07\x00\x00\x00\x01", 5),         // Place short of its four numbers
        QByteArray("\x08", 1),                         // ShowKeyword without its flag
        QByteArray("\x08\x01", 2),                     // nor its text
        QByteArray("\x08\x02\x00\x00\x00\x00", 6),     // a flag that is neither
        QByteArray("\x08\x00\x00\x00\x00\x01\x00", 7), // one unit promised, half given
    };
    for (const QByteArray& payload : payloads)
        EXPECT_FALSE(decodeLinkRequest(payload)) << payload.toHex().toStdString();
    EXPECT_EQ(linkFrameLength(QByteArray("\x00\x00\x10\x00", 4)), -1) << "4096 bytes is no frame";
    EXPECT_EQ(linkFrameLength(QByteArray("\x00\x00\x00\x00", 4)), -1) << "nor is nothing";
    EXPECT_FALSE(decodeLinkAnswer(QByteArray("\x02\x00", 2)));
}
