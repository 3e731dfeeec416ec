#include <core/device/receiveassembler.h>

#include <core/device/errorline.h>
#include <core/device/transfertexts.h>
#include <core/text/moduletext.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// The first CR or LF in [begin, end), or end. A listing arrives in blocks of up to 64 KiB, so the
// scan looks at eight bytes at a time and only walks the bytes of a word that holds a line end.
const char* findLineEnd(const char* begin, const char* end) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kHighs = 0x8080808080808080ull;
    const auto hasZeroByte = [](std::uint64_t v) {
        return (v - kOnes) & ~v & kHighs;
    };
    const char* p = begin;
    for (; end - p >= 8; p += 8) {
        std::uint64_t word;
        std::memcpy(&word, p, sizeof word);
        if (hasZeroByte(word ^ (kOnes * '\r')) | hasZeroByte(word ^ (kOnes * '\n')))
            break;
    }
    for (; p < end; ++p) {
        if (*p == '\r' || *p == '\n')
            return p;
    }
    return end;
}

} // namespace

ReceiveAssembler::ReceiveAssembler(Clock clock)
    : clock_(clock ? std::move(clock) : Clock(&QDateTime::currentDateTime)) {}

qsizetype ReceiveAssembler::feed(const char* data, qsizetype size,
                                 std::optional<ReceivedLine>* finished) {
    finished->reset();
    const char* p = data;
    const char* const end = data + size;
    while (p < end) {
        const qsizetype room = kRawCapacity - count_;
        const char* const spanEnd = end - p > room ? p + room : end;
        const char* const lineEnd = findLineEnd(p, spanEnd);
        std::memcpy(bytes_.data() + count_, p, size_t(lineEnd - p));
        count_ += lineEnd - p;
        p = lineEnd;
        if (p < spanEnd) {
            ++p; // the CR or LF itself is never stored
            if (count_ > 0) {
                *finished = finishLine();
                break;
            }
        } else if (count_ == kRawCapacity) {
            *finished = finishLine();
            break;
        }
    }
    return p - data;
}

ReceivedLine ReceiveAssembler::finishLine() {
    ReceivedLine line;
    const auto* apostrophe =
        static_cast<const char*>(std::memchr(bytes_.data(), '\'', size_t(count_)));
    line.text = moduleLineText(QByteArrayView(bytes_.data(), count_));
    if (!apostrophe) {
        if (isErrorLine(line.text, ErrorLineRule::Report))
            line.text += errorStamp(clock_());
        line.stopsWork = isErrorLine(line.text, ErrorLineRule::StopsWork);
    }
    count_ = 0;
    return line;
}

std::optional<QString> ReceiveAssembler::takePrompt(bool sendFlag) {
    const bool prompt = count_ == 1 && bytes_[0] == '>';
    // While program lines go out, the module's edit prompt answers each of them and is no news.
    const bool editPrompt = count_ == 2 && bytes_[0] == '>' && bytes_[1] == '>' && !sendFlag;
    if (!prompt && !editPrompt)
        return std::nullopt;
    QString text = QString::fromLatin1(bytes_.data(), count_);
    count_ = 0;
    return text;
}

void ReceiveAssembler::clear() {
    bytes_.fill(0);
    count_ = 0;
}

QString ReceiveAssembler::rxLine() const {
    return QString::fromLatin1(bytes_.data(), count_);
}

QByteArray ReceiveAssembler::rxBytes() const {
    return QByteArray(bytes_.data(), count_);
}

bool isShownPrompt(const QString& line) {
    return line == u">"_s || line == u">>"_s;
}

QString errorStamp(const QDateTime& when) {
    return u" ("_s + when.toString(u"yyyy/MM/dd HH:mm:ss.zzz"_s) + u')';
}

QString errorStopMessage(const QString& line, bool sendFlag) {
    return sendFlag ? line + u'\r' + TransferTexts::kSendStopped : line;
}
