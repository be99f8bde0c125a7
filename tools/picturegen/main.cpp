// Draws the program's pictures into a folder:
//   picturegen <output folder>
// Deterministic for a given set of installed fonts; rerunning overwrites.

#include "drawing.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

#include <cstdio>

namespace {

bool save(const QImage &image, const QDir &folder, const QString &name, const char *format)
{
    const QString path = folder.filePath(name);
    if (image.save(path, format))
        return true;
    QTextStream(stderr) << "picturegen: cannot write " << path << "\n";
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: picturegen <output folder>\n";
        return 2;
    }
    const QDir folder(arguments.at(1));
    if (!folder.exists()) {
        QTextStream(stderr) << "picturegen: no such folder: " << arguments.at(1) << "\n";
        return 1;
    }
    if (const QString missing = picturegen::missingFonts(); !missing.isEmpty()) {
        QTextStream(stderr) << "picturegen: fonts not installed: " << missing << "\n";
        return 1;
    }

    bool ok = save(drawBackground(), folder, QStringLiteral("background.bmp"), "BMP")
              && save(drawProgramIcon(), folder, QStringLiteral("icon.png"), "PNG")
              && save(drawHandPointer(), folder, QStringLiteral("handpointer.png"), "PNG")
              && save(drawAskTheAuthor(), folder, QStringLiteral("asktheauthor.bmp"), "BMP")
              && save(drawAboutBanner(), folder, QStringLiteral("banner.bmp"), "BMP");
    for (int i = 0; ok && i < 16; ++i) {
        const QString path =
            folder.filePath(QStringLiteral("idkey-%1.bmp").arg(i, 2, 10, QLatin1Char('0')));
        ok = picturegen::saveOneBitBmp(drawIdentificationKey(i), path);
        if (!ok)
            QTextStream(stderr) << "picturegen: cannot write " << path << "\n";
    }
    return ok ? 0 : 1;
}
