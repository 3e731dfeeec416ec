#include <ui/fonts.h>

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

void installFontSubstitutions() {
    QFont::insertSubstitutions(u"ＭＳ ゴシック"_s,
                               {u"MS Gothic"_s, u"IPAGothic"_s, u"IPAゴシック"_s});
    QFont::insertSubstitutions(u"MS Gothic"_s, {u"IPAGothic"_s, u"IPAゴシック"_s});
    QFont::insertSubstitutions(u"Tahoma"_s, {u"DejaVu Sans"_s, u"IPAGothic"_s});
}

QFont fixedJapaneseFont(int pointSize) {
    QFont font(u"ＭＳ ゴシック"_s, pointSize);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

QFont windowFont() {
    QFont font(u"Tahoma"_s, 9);
    font.setStyleHint(QFont::SansSerif);
    return font;
}
