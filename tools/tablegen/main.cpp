#include "tools/common/gb2312.h"
#include "tools/common/strokeshape.h"
#include "tools/tablegen/hanziwriter.h"
#include "tools/tablegen/inputerror.h"
#include "tools/tablegen/rimestrokes.h"
#include "tools/tablegen/strokechoice.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

void strokeshapeDebug(const QList<QPointF> &median);
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    try {
        QSet<QString> wanted;
        for (QChar c : gb2312::characters()) wanted.insert(QString(c));
        const auto rime = readRimeStrokes(args.value(1), wanted);
        const QString hw = args.value(2);
        QSaveFile out(args.value(3));
        out.open(QIODevice::WriteOnly);
        int bad = 0, other = 0, none = 0;
        for (QChar c : gb2312::characters()) {
            const QString ch(c);
            const auto medians = readMedians(hw, ch);
            QList<strokeshape::Reading> shapes;
            for (const auto &m : medians)
                shapes.append(strokeshape::read(m));
            if (qEnvironmentVariable("DEBUGCHARS").contains(c)) for (const auto &m : medians) strokeshapeDebug(m);
            const StrokeChoice choice = chooseStrokes(rime.value(ch), shapes);
            if (choice.variant < 0) ++none;
            if (choice.variant > 0) ++other;
            if (!choice.disagreements.isEmpty()) {
                ++bad;
                QString d;
                for (int s : choice.disagreements) d += QString::number(s) + QLatin1Char(' ');
                err << "disagree " << ch << " " << rime.value(ch).join(QLatin1Char(',')) << " -> " << choice.digits << " at " << d << "\n";
            }
            out.write((ch + QLatin1Char('\t') + choice.digits + QLatin1Char('\n')).toUtf8());
        }
        out.commit();
        err << "disagreeing " << bad << " other variant " << other << " none " << none << "\n";
    } catch (const InputError &e) {
        err << "tablegen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
