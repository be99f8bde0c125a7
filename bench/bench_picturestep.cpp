// Times one whole picture step: loading a character's bitmap, up to 36 fills
// over the four root pictures, and repainting the four boxes. Prints the
// median and the slowest tenth over many runs.

#include "lookup/picturestep.h"
#include "lookup/rootpicture.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

// A character drawn in grey strokes on white, at the size of a real bitmap.
QImage characterBitmap()
{
    QImage image(108, 109, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(96);
    painter.setFont(font);
    painter.setPen(QColor(160, 160, 160));
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("藏"));
    return image;
}

// Up to nine points of one fill list, in twips: grey pixels picked row by
// row across the picture, so each fill takes one stroke.
QString fillList(const QImage &bitmap, int band)
{
    QString list;
    int found = 0;
    for (int y = 6 + band * 25; y < bitmap.height() && found < 9; y += 3) {
        for (int x = 4; x < bitmap.width() && found < 9; x += 11) {
            if (qGray(bitmap.pixel(x, y)) < 200) {
                list += QStringLiteral("%1%2").arg(x * 15, 4).arg(y * 15, 4);
                ++found;
            }
        }
    }
    return list;
}

struct Figures
{
    double median;
    double slowTenth;
};

Figures measure(const PictureStepFields &fields, const QString &folder, const RootPictures &roots,
                const IdentificationKeyPictures &keys)
{
    constexpr int kRuns = 400;
    std::vector<double> times;
    times.reserve(kRuns);
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        runPictureStep(fields, folder, roots, keys);
        for (RootPicture *root : roots)
            root->repaint();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times[times.size() * 9 / 10]};
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir folder;
    if (!folder.isValid() || !QDir(folder.path()).mkdir(QStringLiteral("bmp")))
        return 1;
    const QImage bitmap = characterBitmap();
    if (!bitmap.save(folder.filePath(QStringLiteral("bmp/藏.bmp")), "BMP"))
        return 1;

    QWidget window;
    window.resize(480, 120);
    RootPictures roots{};
    for (int i = 0; i < 4; ++i) {
        roots[i] = new RootPicture(&window);
        roots[i]->move(i * 112, 0);
    }
    window.show();
    const IdentificationKeyPictures keys = identificationKeyPictures();

    PictureStepFields fields;
    fields.character = QStringLiteral("藏");
    fields.code1 = QStringLiteral("adnt");
    fields.code3 = QStringLiteral("adnt");
    int points = 0;
    for (int i = 0; i < 4; ++i) {
        fields.fillPoints[i] = fillList(bitmap, i);
        points += fields.fillPoints[i].size() / 8;
    }
    fields.fill3 = fields.fillPoints[2];
    fields.fill4 = fields.fillPoints[3];

    QTextStream out(stdout);
    const Figures strokes = measure(fields, folder.path(), roots, keys);
    out << "picture step, " << points << " fills on strokes: median " << strokes.median
        << " ms, slowest tenth from " << strokes.slowTenth << " ms (target: median under 2 ms)\n";

    // Every seed on the white ground: each box's first fill floods nearly
    // the whole box.
    for (QString &list : fields.fillPoints)
        list = QStringLiteral("  15  15").repeated(9);
    fields.fill3 = fields.fillPoints[2];
    fields.fill4 = fields.fillPoints[3];
    const Figures white = measure(fields, folder.path(), roots, keys);
    out << "picture step, 36 fills on the white ground: median " << white.median
        << " ms, slowest tenth from " << white.slowTenth << " ms\n";
    return 0;
}
