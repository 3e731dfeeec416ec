#include <ui/appicons.h>

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The theme's SVG is a document a desktop can read, its paths made of the commands it knows; the
// PNGs and the windows' icon show the drawing on a transparent square with rounded corners.
TEST(AppIcons, TheSvgIsWellFormedAndThePicturesFillTheirSquare) {
    for (const AppIcon icon : {AppIcon::Workbench, AppIcon::Viewer}) {
        SCOPED_TRACE(appIconName(icon).toStdString());
        QXmlStreamReader svg(appIconSvg(icon));
        int paths = 0;
        static const QRegularExpression pathData(u"^M [-0-9. ]+( [LCZ][-0-9. ]*)*$"_s);
        while (!svg.atEnd()) {
            if (svg.readNext() == QXmlStreamReader::StartElement && svg.name() == u"path") {
                ++paths;
                const QString d = svg.attributes().value(u"d"_s).toString();
                EXPECT_TRUE(pathData.match(d).hasMatch()) << d.toStdString();
            }
        }
        EXPECT_FALSE(svg.hasError()) << svg.errorString().toStdString();
        EXPECT_GT(paths, 2);

        for (const int size : appIconSizes()) {
            const QImage image = appIconImage(icon, size);
            ASSERT_EQ(image.size(), QSize(size, size));
            EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << size;
            EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255) << size;
        }
        EXPECT_EQ(appIcon(icon).pixmap(48).size(), QSize(48, 48));
    }
}

} // namespace
