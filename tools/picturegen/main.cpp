// Draws the program's pictures:
//   picturegen <pictures folder> <background picture> <background source>
// The embedded pictures go into the folder; the window background, which the
// program draws from its rectangles, goes to the source file that lists
// them, and as a picture to the given file, for the test that compares the
// two. Deterministic for a given set of installed fonts; rerunning
// overwrites.

#include "drawing.h"
#include "flatpicturesource.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

#include <cstdio>

namespace {

bool save(const QImage &image, const QString &path, const char *format)
{
    if (image.save(path, format))
        return true;
    QTextStream(stderr) << "picturegen: cannot write " << path << "\n";
    return false;
}

bool write(const QByteArray &text, const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size() && file.flush())
        return true;
    QTextStream(stderr) << "picturegen: cannot write " << path << "\n";
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 4) {
        QTextStream(stderr) << "usage: picturegen <pictures folder> <background picture> <background source>\n";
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

    const QImage background = drawBackground();
    const QByteArray backgroundSource = picturegen::flatPictureSource(background, "backgroundPicture");
    if (backgroundSource.isEmpty()) {
        QTextStream(stderr) << "picturegen: the background's rectangles do not draw it back\n";
        return 1;
    }

    bool ok = save(background, arguments.at(2), "BMP") && write(backgroundSource, arguments.at(3))
              && save(drawProgramIcon(), folder.filePath(QStringLiteral("icon.png")), "PNG")
              && save(drawHandPointer(), folder.filePath(QStringLiteral("handpointer.png")), "PNG")
              && save(drawAskTheAuthor(), folder.filePath(QStringLiteral("asktheauthor.bmp")), "BMP")
              && save(drawAboutBanner(), folder.filePath(QStringLiteral("banner.bmp")), "BMP");
    for (int i = 0; ok && i < 16; ++i) {
        const QString path =
            folder.filePath(QStringLiteral("idkey-%1.bmp").arg(i, 2, 10, QLatin1Char('0')));
        ok = picturegen::saveOneBitBmp(drawIdentificationKey(i), path);
        if (!ok)
            QTextStream(stderr) << "picturegen: cannot write " << path << "\n";
    }
    return ok ? 0 : 1;
}
