// Writes the programs' icons into an icon theme folder: vessik-icons OUTDIR makes
// OUTDIR/hicolor/scalable/apps/NAME.svg and OUTDIR/hicolor/SIZExSIZE/apps/NAME.png.
#include <ui/appicons.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The tool takes exactly one argument after the program name. Anything else prints the usage
    // and exits with 2, which keeps it apart from 1 for a failed write.
    if (app.arguments().size() != 2) {
        std::fputs("usage: vessik-icons OUTDIR\n", stderr);
        return 2;
    }
    const QDir theme(QDir(app.arguments().at(1)).filePath(QStringLiteral("hicolor")));
    for (const AppIcon icon : {AppIcon::Workbench, AppIcon::Viewer}) {
        const QString name = appIconName(icon);
        const QString scalable = QStringLiteral("scalable/apps");
        QFile svg(theme.filePath(scalable + u'/' + name + QStringLiteral(".svg")));
        // mkpath makes scalable/apps under hicolor along with any missing parents, OUTDIR
        // included. A failed folder, open or write stops the tool at once with 1, and files
        // already written stay.
        if (!theme.mkpath(scalable) || !svg.open(QIODevice::WriteOnly) ||
            svg.write(appIconSvg(icon)) < 0) {
            std::fprintf(stderr, "vessik-icons: cannot write %s\n", qPrintable(svg.fileName()));
            return 1;
        }
        for (const int size : appIconSizes()) {
            const QString folder = QStringLiteral("%1x%1/apps").arg(size);
            const QString png = theme.filePath(folder + u'/' + name + QStringLiteral(".png"));
            // Each size gets its own folder, so 48 gives 48x48/apps/NAME.png; save picks the image
            // format from the .png extension.
            if (!theme.mkpath(folder) || !appIconImage(icon, size).save(png)) {
                std::fprintf(stderr, "vessik-icons: cannot write %s\n", qPrintable(png));
                return 1;
            }
        }
    }
    return 0;
}
