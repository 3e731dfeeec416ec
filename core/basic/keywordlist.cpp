#include <core/basic/keywordlist.h>

namespace {

// The device words both highlighters know (the workbench's and the manual viewer's), in the
// candidates' order.
constexpr char16_t kDeviceWords[] =
    u"ABS,ADC,AESKEY,ALOAD,ASAVE,ATAN2,AUTO,BAUD,BME,BRKCH,BSWAP16,BSWAP32,BUP1,BUP2,BW,CAD,CATCH,"
    u"CAUSE,CH,CHR,CLOCK,COMM,CR,CTRL,DATA,DATETIME,DEEP,DEFAULT,DELAY,DELETE,DEVID,DISTANCE,DST,"
    u"ECHO,EDIT,ERROR,FALSE,FORM,FRQ,FWDCONF,GETS,GID,HOP,I2CD,I2CR,I2CW,INKEY,INP,INPUT,INT16,"
    u"INT8,ISFREE,LCLR,LCONT,LIST,LPOS,LPRINT,MODEM,NULL,OUTP,OWN,PLOAD,POW,PRINT,PSAVE,PWM,PWR,"
    u"RANDOMIZE,READ,RECV,RENUM,RESET,RESTORE,RND,RSSI,RUN,RXD,RXDL,RXDW,RXSTOP,SEND,SF,SLEEP,"
    u"SLOAD,SN,SPIBAUD,SPITRX,SQRT,SSAVE,STAT,STOP,SWAP,TICK,TIMEVAL,TRUE,TXD,TXDL,TXDW,TXLEN,"
    u"TXWAVE,UBAUD,UGETS,UGPS,UINKEY,UPRINT,UTRANS,VER,WCHR,XTAL32K";

// The newer device words, at the end of the candidates: the manual viewer's highlighter does not
// know them.
constexpr char16_t kNewerDeviceWords[] = u"MILISEC,INT24,LCHR,MCHR,TXDM,RXDM,BCC,SUM";

QStringList storedForms(const char16_t* words) {
    QStringList list;
    for (const QString& word : QString::fromUtf16(words).split(u','))
        list << keywordStoredForm(word);
    return list;
}

} // namespace

QString keywordStoredForm(const QString& word) {
    if (word.isEmpty())
        return word;
    return word.left(1) + word.mid(1).toLower();
}

const QStringList& keywordList() {
    static const QStringList list = storedForms(kDeviceWords) + newerKeywordList();
    return list;
}

const QStringList& newerKeywordList() {
    static const QStringList list = storedForms(kNewerDeviceWords);
    return list;
}
