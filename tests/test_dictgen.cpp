// The dictionary generator: reading its inputs, choosing the codes for the
// code line, drawing the bitmaps so that fills stay inside their root, the
// self-check, and the promise to leave the data folder alone on bad input.

#include "characterpicture.h"
#include "characterrecord.h"
#include "codechoice.h"
#include "decompositiontable.h"
#include "tools/common/inputerror.h"
#include "outputfolder.h"
#include "selfcheck.h"
#include "strokeoutlines.h"
#include "lookup/fillpointlist.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds a closed rectangle from its left, top, right and bottom edges, in the same 1024-unit,
// y-down space that the parsed outlines use, so made-up strokes can stand in for outline paths.
QPainterPath box(double left, double top, double right, double bottom)
{
    QPainterPath path;
    path.addRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
    return path;
}

// A made-up character in the 1024-unit box: a horizontal and a vertical bar
// crossing (roots 1 and 2), a block that belongs to no root, and a lower bar
// that roots 3 and 4 share.
const QList<QPainterPath> kStrokes{box(100, 380, 920, 470), box(470, 100, 560, 920), box(120, 640, 330, 900),
                                   box(600, 760, 900, 850)};

// Parses a single table line for kStrokes: roots a and b take strokes 0 and 1, and roots c and d
// both take stroke 3, so stroke 2, the block, belongs to no root; front() takes the only parsed
// entry.
CharacterDecomposition crossingBars()
{
    return parseDecomposition(QStringLiteral("啊\tabcd\ta,ab\tfour\ta=0;b=1;c=3;d=3\trule\n"), QStringLiteral("t"))
        .front();
}

// Returns the path on success and an empty string if the file cannot be opened, so a caller such
// as generatorRun can use the result as the path it hands on.
QString writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(content);
    return path;
}

// Points at the real outline JSON of a character under tests/data/outlines, as read by
// rootsFilledWhole and crossedRootNeedsAPointPerArea.
QString outlinePath(const QString &character)
{
    return QStringLiteral(LORVANE_SOURCE_DIR "/tests/data/outlines/") + character + QStringLiteral(".json");
}

// Builds outline JSON with the given SVG paths in "strokes", inserted verbatim and comma
// separated, and an empty "medians" array. For one path P it yields {"strokes": ["P"], "medians":
// []}.
QByteArray outlineJson(const QStringList &paths)
{
    QByteArray json = "{\"strokes\": [";
    for (qsizetype i = 0; i < paths.size(); ++i)
        json += (i ? ", \"" : "\"") + paths[i].toUtf8() + "\"";
    return json + "], \"medians\": []}";
}

} // namespace

class DictgenTest : public QObject
{
    Q_OBJECT
    QTemporaryDir m_folder; // stands for the program's folder
    // The same replay object is handed to every showRecord call made through show().
    PictureStepReplay m_replay;

    // The record as the window shows it, with the made-up bitmap in place.
    RecordOnScreen show(const CharacterData &data, const CodeRecord &record)
    {
        // showRecord is given only the folder, so the bitmap must be saved as bmp/<character>.bmp
        // there before the record is shown.
        QDir(m_folder.path()).mkpath(QStringLiteral("bmp"));
        data.picture.bitmap().save(m_folder.filePath(QStringLiteral("bmp/") + record.character + QStringLiteral(".bmp")));
        return showRecord(m_replay, record, m_folder.path());
    }

private slots:
    // Each row follows a good 好 line, so the faulty text is the second line and every message
    // starts with "t:2:". The "twice" row repeats 好, and the "columns" row has five tab-separated
    // columns where six are expected.
    void decompositionFaultsNameTheLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("message");
        QTest::newRow("columns") << "字\tpbf\tpb\ttwo_key\tp=0,1,2;b=3,4,5;f=key" << "t:2: expected 6";
        QTest::newRow("type") << "字\tpbf\tpb\tthree\tp=0,1,2;b=3,4,5;f=key\trule" << "t:2: unknown code type";
        QTest::newRow("code length") << "字\tpbfg\tpb\ttwo_key\tp=0,1,2;b=3,4,5;f=key\trule" << "t:2: full code";
        QTest::newRow("upper case") << "字\tPBF\tpb\ttwo_key\tp=0,1,2;b=3,4,5;f=key\trule" << "t:2: full code";
        QTest::newRow("short code too long") << "字\tpbf\tpbf\ttwo_key\tp=0,1,2;b=3,4,5;f=key\trule" << "t:2: short code";
        QTest::newRow("letter") << "字\tpbf\tpb\ttwo_key\tp=0,1,2;q=3,4,5;f=key\trule" << "t:2: element 2 has letter q";
        QTest::newRow("not a key letter") << "区\taqa\taq\ttwo_key\ta=0,3;q=1,2;a=key\trule" << "t:2: element 3: a is not";
        QTest::newRow("key where a root is") << "字\tpbf\tpb\ttwo_key\tp=0,1,2;b=key;f=key\trule" << "t:2: element 2 must be a root";
        QTest::newRow("stroke number") << "字\tpbf\tpb\ttwo_key\tp=0,x;b=3;f=key\trule" << "t:2: elements \"p=0,x;b=3;f=key\"";
        QTest::newRow("not gb2312") << "丟\tpbf\tpb\ttwo_key\tp=0;b=3;f=key\trule" << "t:2: \"丟\" is not";
        QTest::newRow("twice") << "好\tvbg\tvb\ttwo_key\tv=0,1,2;b=3,4,5;g=key\trule" << "t:2: 好 is listed twice";
        QTest::newRow("source") << "字\tpbf\tpb\ttwo_key\tp=0,1,2;b=3,4,5;f=key\tguess" << "t:2: unknown source";
    }
    void decompositionFaultsNameTheLine()
    {
        QFETCH(QString, line);
        QFETCH(QString, message);
        // The leading 好 line puts the row's line second and gives the "twice" row an earlier entry
        // to clash with.
        const QString text = QStringLiteral("好\tvbg\tvb\ttwo_key\tv=0,1,2;b=3,4,5;g=key\trule\n") + line + u'\n';
        try {
            parseDecomposition(text, QStringLiteral("t"));
            QFAIL("accepted");
        } catch (const InputError &error) {
            QVERIFY2(QString::fromUtf8(error.what()).startsWith(message), error.what());
        }
    }

    void sampleTableReads()
    {
        const std::vector<CharacterDecomposition> entries =
            readDecomposition(QStringLiteral(LORVANE_SOURCE_DIR "/tests/data/decomposition-sample.tsv"));
        // The sample table holds twelve entries; 一 is checked against the single-stroke form
        // g=0;g=0;l=key;l=, that is, root, key and empty element.
        QCOMPARE(entries.size(), 12);
        const auto one = std::find_if(entries.begin(), entries.end(),
                                      [](const CharacterDecomposition &e) { return e.character == QStringLiteral("一"); });
        QVERIFY(one != entries.end());
        QCOMPARE(one->type, DecompositionType::Single);
        QCOMPARE(one->elements[1].strokes, std::vector<int>{0});
        QVERIFY(one->elements[2].isKey);
        QVERIFY(one->elements[3].isEmpty);
        // A table that cannot be read is an InputError, not an empty list.
        QVERIFY_THROWS_EXCEPTION(InputError, readDecomposition(QStringLiteral("/nonexistent/table.tsv")));
    }

    void outlines()
    {
        const QList<QPainterPath> paths = parseStrokeOutlines(
            outlineJson({QStringLiteral("M 10 900 L 110 900 Q 110 800 10 800 C 0 850 0 870 10 900 Z")}), QStringLiteral("o"));
        QCOMPARE(paths.size(), 1);
        // Outline y runs up and is turned into y down as 900 - y, so the path's y range 800..900
        // becomes 0..100.
        QCOMPARE(paths[0].boundingRect().top(), 0.0); // y up becomes y down from 900
        QCOMPARE(paths[0].boundingRect().bottom(), 100.0);
        // A path missing a coordinate, one with no opening move, one with an A command, a file
        // with no strokes and cut-off JSON are all rejected, each with a message that starts with
        // the file name.
        for (const QByteArray &bad : {outlineJson({QStringLiteral("M 1 2 L 3")}), outlineJson({QStringLiteral("L 1 2")}),
                                      outlineJson({QStringLiteral("M 1 2 A 3 4")}), QByteArray("{\"strokes\": []}"),
                                      QByteArray("{\"strokes\": [")}) {
            try {
                parseStrokeOutlines(bad, QStringLiteral("o.json"));
                QFAIL(bad.constData());
            } catch (const InputError &error) {
                QVERIFY(QString::fromUtf8(error.what()).startsWith(QStringLiteral("o.json")));
            }
        }
    }

    void codeChoice_data()
    {
        QTest::addColumn<DecompositionType>("shape");
        QTest::addColumn<QString>("code1");
        QTest::addColumn<QStringList>("shortCodes");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("hidden");
        QTest::newRow("two roots and key") << DecompositionType::TwoKey << "pbf" << QStringList{"pb"} << "pb  pbf" << QStringList{};
        QTest::newRow("two roots, level-1 code") << DecompositionType::TwoKey << "ypi" << QStringList{"p"} << "p  ypi" << QStringList{};
        QTest::newRow("two roots, no short code") << DecompositionType::TwoKey << "mhe" << QStringList{} << "mhe" << QStringList{};
        QTest::newRow("three roots, levels 1 and 3") << DecompositionType::ThreeKey << "lgyi" << QStringList{"l", "lgy"}
                                                     << "l  lgy  lgyi" << QStringList{};
        QTest::newRow("three roots, level 2") << DecompositionType::ThreeKey << "abci" << QStringList{"ab"} << "ab  abci" << QStringList{};
        QTest::newRow("four roots, none") << DecompositionType::Four << "qvfp" << QStringList{} << "qvfp" << QStringList{};
        QTest::newRow("four roots, level 3") << DecompositionType::Four << "abcd" << QStringList{"abc"} << "abc  abcd" << QStringList{};
        // With all three short codes, the line shows a and ab and the full code; abc is left off
        // the line and reported as hidden.
        QTest::newRow("four roots, all three levels") << DecompositionType::Four << "abcd" << QStringList{"a", "ab", "abc"}
                                                      << "a  ab  abcd" << QStringList{"abc"};
        QTest::newRow("character root") << DecompositionType::Root2 << "sgh" << QStringList{} << "sgh" << QStringList{};
        // For a single stroke, ggl appears between the short code and the full code although only
        // g is given as a short code.
        QTest::newRow("single stroke") << DecompositionType::Single << "ggll" << QStringList{"g"} << "g  ggl  ggll" << QStringList{};
        QTest::newRow("single stroke, level 3") << DecompositionType::Single << "hhll" << QStringList{"h", "hhl"} << "h  hhl  hhll"
                                                << QStringList{};
    }
    void codeChoice()
    {
        QFETCH(DecompositionType, shape);
        QFETCH(QString, code1);
        QFETCH(QStringList, shortCodes);
        QFETCH(QString, line);
        QFETCH(QStringList, hidden);
        const CodeChoice choice = chooseCodes(shape, code1, shortCodes);
        QCOMPARE(choice.line, line);
        // The line rebuilt from code1, code2 and code3 must match the chosen line, so the window
        // and the generator agree.
        QCOMPARE(codeLineShown(code1, choice.code2, choice.code3), std::optional<QString>(line));
        QCOMPARE(choice.hiddenShortCodes, hidden);
        // Code3's length decides which pictures the window clears.
        const qsizetype length = choice.code3.size();
        // Four-root codes must not have a Code3 of length 2 or 3, three-root codes must not have
        // one of length 2, and the other shapes need length 2 or 3.
        switch (shape) {
        case DecompositionType::Four: QVERIFY(length != 2 && length != 3); break;
        case DecompositionType::ThreeKey: QVERIFY(length != 2); break;
        case DecompositionType::TwoKey: case DecompositionType::Root2: case DecompositionType::Single: QVERIFY(length == 2 || length == 3); break;
        }
    }

    void areasKeepFillsApart()
    {
        const CharacterData data = buildCharacter(crossingBars(), kStrokes, QStringLiteral("t"));
        const CharacterPicture &picture = data.picture;
        const QImage bitmap = picture.bitmap();
        // The bitmap is 108 by 109 pixels at one bit per pixel.
        QCOMPARE(bitmap.size(), QSize(108, 109));
        QCOMPARE(bitmap.depth(), 1);
        // The crossing belongs to both bars; the block to no root.
        const QPoint crossing = characterBoxTransform().map(QPointF(515, 425)).toPoint();
        QCOMPARE(picture.signatureAt(crossing.x(), crossing.y()), quint8(0b0011));
        const QPoint block = characterBoxTransform().map(QPointF(225, 770)).toPoint();
        QCOMPARE(picture.signatureAt(block.x(), block.y()), CharacterPicture::kUnassigned);

        // No white pixel touches a white pixel of another area or the ground,
        // so a 4-connected fill cannot leak.
        for (int y = 0; y + 1 < 109; ++y) {
            for (int x = 0; x + 1 < 108; ++x) {
                for (const QPoint &n : {QPoint(x + 1, y), QPoint(x, y + 1)}) {
                    if (picture.isBlack(x, y) || picture.isBlack(n.x(), n.y()))
                        continue;
                    QVERIFY2(picture.signatureAt(x, y) == picture.signatureAt(n.x(), n.y()),
                             qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
                }
            }
        }

        // Each root's fill blackens its own strokes, and those only.
        const RecordOnScreen shown = show(data, data.record);
        QList<RootFillMeasure> measures;
        // Both checks return their faults as a list, so an empty list means no fault.
        // checkAgainstStrokes also fills one measure per root.
        QCOMPARE(checkAgainstStrokes(data, shown, &measures), QStringList());
        QCOMPARE(checkRecord(shown), QStringList());
        QCOMPARE(measures.size(), 4);
        for (const RootFillMeasure &m : measures) {
            QVERIFY(m.inside > 0);
            // covered equal to inside means the root's strokes are fully blackened, and a zero
            // outside and background sum means nothing beyond them is.
            QCOMPARE(m.covered, m.inside);
            QCOMPARE(m.outside + m.background, 0);
        }
        // The bar that roots 3 and 4 share is one area, one point each.
        QCOMPARE(data.record.fill[2], data.record.fill[3]);
        QCOMPARE(data.record.fill[2].size(), 8);
    }

    // Real characters as the window shows them: every root's fills reach
    // all of its strokes and nothing else (吟 and 稔 read as their family
    // reads 今, 睡 ending on 土 with the long 丨).
    void rootsFilledWhole_data()
    {
        // Each row is a full six-column table line; 吟 and 稔 have no short codes, and 睡 has ht and
        // htg.
        QTest::addColumn<QString>("line");
        QTest::newRow("吟") << "吟\tkwyn\t\tfour\tk=0,1,2;w=3,4;y=5;n=6\tfamily";
        QTest::newRow("稔") << "稔\ttwyn\t\tfour\tt=0,1,2,3,4;w=5,6;y=7;n=9,10,11,12\tfamily";
        QTest::newRow("睡") << "睡\thtgf\tht,htg\tfour\th=0,1,2,3,4;t=5;g=6;f=7,11,12\trule";
    }
    void rootsFilledWhole()
    {
        QFETCH(QString, line);
        const CharacterDecomposition entry = parseDecomposition(line + u'\n', QStringLiteral("t")).front();
        // Builds from the real outlines of the character named in the parsed line.
        const CharacterData data = buildCharacter(entry, readStrokeOutlines(outlinePath(entry.character)), QStringLiteral("t"));
        QList<RootFillMeasure> measures;
        const RecordOnScreen shown = show(data, data.record);
        QCOMPARE(checkAgainstStrokes(data, shown, &measures) + checkRecord(shown), QStringList());
        QCOMPARE(measures.size(), 4);
        for (const RootFillMeasure &m : std::as_const(measures)) {
            QVERIFY(m.inside > 0);
            // whole() must hold for each of the four roots, not only a share above the threshold.
            QVERIFY(m.whole());
        }
    }

    // Crossings cut 睡's 土 into several areas, each with its point, so the
    // stretch of the long 丨 between the last two strokes is filled with
    // them. Without the points of its smaller areas the root falls below
    // the threshold.
    void crossedRootNeedsAPointPerArea()
    {
        const QString path = outlinePath(QStringLiteral("睡"));
        const CharacterDecomposition entry =
            parseDecomposition(QStringLiteral("睡\thtgf\tht,htg\tfour\th=0,1,2,3,4;t=5;g=6;f=7,11,12\trule\n"), QStringLiteral("t"))
                .front();
        CharacterData data = buildCharacter(entry, readStrokeOutlines(path), QStringLiteral("t"));
        // 睡's fourth root, f=7,11,12, must get at least two fill points because crossings split it
        // into several areas.
        QVERIFY(readFillPoints(data.record.fill[3]).size() >= 2);

        // Halfway between the last two strokes, on the long 丨 (medians run
        // in a 1024-unit box with y up from the baseline at 900 down).
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonArray medians = QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("medians")).toArray();
        // Averages the y values of one stroke's median points, still in outline y-up units.
        const auto meanY = [&](int stroke) {
            double sum = 0;
            const QJsonArray points = medians.at(stroke).toArray();
            for (const QJsonValue &point : points)
                sum += point.toArray().at(1).toDouble();
            return sum / points.size();
        };
        // The x comes from the last median point of stroke 7, the long 丨, and the y is halfway
        // between strokes 11 and 12, turned to y down as 900 - y.
        const double x = medians.at(7).toArray().last().toArray().at(0).toDouble();
        const QPoint stretch = characterBoxTransform().map(QPointF(x, 900 - (meanY(11) + meanY(12)) / 2)).toPoint();
        // The pixel must belong to root 4's area (bit 3), be white in the bitmap, and turn black
        // in picture 4 once the record's fills are applied.
        QVERIFY(data.picture.signatureAt(stretch.x(), stretch.y()) & (1u << 3));
        QVERIFY(!data.picture.isBlack(stretch.x(), stretch.y()));
        const RecordOnScreen shown = show(data, data.record);
        QCOMPARE(shown.pictures[3].image.pixel(stretch) & 0xFFFFFF, 0u);

        // readFillPoints gives coordinates fifteen times the pixel, so dividing by 15 and writing
        // back keeps only root 4's first point.
        data.record.fill[3] = formatFillPoints({readFillPoints(data.record.fill[3]).first() / 15});
        QList<RootFillMeasure> measures;
        const QStringList faults = checkAgainstStrokes(data, show(data, data.record), &measures);
        QVERIFY2(faults.join(u'|').contains(QStringLiteral("root 4 blackens")), qPrintable(faults.join(u'|')));
        // With one point, root 4's measure is no longer whole and its covered share drops below 1.
        QVERIFY(measures.size() == 4 && !measures[3].whole() && measures[3].share() < 1.0);
    }

    // Ten bars of root 2 cross the bar of root 1 and cut both into more
    // areas than a picture has points: the smallest are drawn black, so
    // that both roots still show whole.
    void areasBeyondNinePointsDrawnBlack()
    {
        // Stroke 0, a vertical bar, is root 1. Strokes 1 to 10 are horizontal bars at y 130+75i to
        // 170+75i that each cross it; i = 9 gives 805 to 845. Strokes 11 and 12 are separate boxes
        // for roots 3 and 4.
        QList<QPainterPath> strokes{box(470, 100, 560, 920)};
        QString bars;
        for (int i = 0; i < 10; ++i) {
            strokes.append(box(300, 130 + 75 * i, 730, 170 + 75 * i));
            bars += QStringLiteral(",%1").arg(i + 1);
        }
        strokes << box(100, 100, 200, 300) << box(800, 700, 950, 900);
        // bars is built as ",1,...,10", and mid(1) drops the leading comma, giving b=1,2,...,10.
        const CharacterDecomposition entry =
            parseDecomposition(QStringLiteral("啊\tabcd\t\tfour\ta=0;b=%1;c=11;d=12\trule\n").arg(bars.mid(1)), QStringLiteral("t"))
                .front();
        const CharacterData data = buildCharacter(entry, strokes, QStringLiteral("t"));
        // Only roots 1 and 2 are reported as cut, and some areas are listed as closed.
        QCOMPARE(data.rootsCut, (QList<int>{0, 1}));
        QVERIFY(!data.closedAreas.isEmpty());
        for (int e = 0; e < 2; ++e)
            QCOMPARE(readFillPoints(data.record.fill[e]).size(), 9);
        QList<RootFillMeasure> measures;
        const RecordOnScreen shown = show(data, data.record);
        QCOMPARE(checkAgainstStrokes(data, shown, &measures) + checkRecord(shown), QStringList());
        for (const RootFillMeasure &m : std::as_const(measures))
            QVERIFY(m.whole());
    }

    void fillPointFormat()
    {
        // Each coordinate is multiplied by 15 and right-aligned in four characters: (7, 100)
        // becomes " 105" and "1500", and (0, 3) becomes "   0" and "  45".
        QCOMPARE(formatFillPoints({QPoint(7, 100), QPoint(0, 3)}), QStringLiteral(" 1051500   0  45"));
        const QList<QPoint> read = readFillPoints(formatFillPoints({QPoint(107, 108), QPoint(1, 2)}));
        // Reading back returns the times-15 values, (107, 108) giving (1605, 1620), so a read
        // point divided by 15 is a pixel.
        QCOMPARE(read, (QList<QPoint>{QPoint(1605, 1620), QPoint(15, 30)}));
    }

    void selfCheckFindsFaults_data()
    {
        QTest::addColumn<int>("field"); // 0-3 Fill1-Fill4, 4 Code3
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("fault");
        // "  15  15" reads as (15, 15), which is pixel (1, 1), a background corner of kStrokes.
        QTest::newRow("point on the ground") << 1 << "  15  15" << "picture 2: point (15, 15) is not on the character";
        // 1650 divided by 15 is 110, beyond the 108-pixel width.
        QTest::newRow("point off the picture") << 0 << "16501650" << "picture 1: point (1650, 1650)";
        // A two-letter Code3 on a four-root character is the length codeChoice rules out; the
        // window then clears picture 3 before its fill is drawn.
        QTest::newRow("Code3 clears pictures still to fill") << 4 << "ab" << "picture 3 is filled without the bitmap";
        QTest::newRow("empty field keeps the old picture") << 3 << "" << "picture 4 keeps the previous character's picture";
        // "0" is the field that a key element carries, as in generatorRun's 一, but root c here has
        // strokes, so picture 3 is left as it was.
        QTest::newRow("key letter without a picture") << 2 << "0" << "picture 3 keeps the previous character's picture";
    }
    void selfCheckFindsFaults()
    {
        QFETCH(int, field);
        QFETCH(QString, value);
        QFETCH(QString, fault);
        CharacterData data = buildCharacter(crossingBars(), kStrokes, QStringLiteral("t"));
        if (field == 4)
            data.record.code3 = value;
        else
            data.record.fill[field] = value;
        const QStringList faults = checkRecord(show(data, data.record));
        QVERIFY2(faults.join(u'|').contains(fault), qPrintable(faults.join(u'|')));
    }

    void selfCheckFindsAPointInAnotherRoot()
    {
        CharacterData data = buildCharacter(crossingBars(), kStrokes, QStringLiteral("t"));
        // Root 1's field now holds root 3's point, so its fill lands on the lower bar instead of
        // its own strokes.
        data.record.fill[0] = data.record.fill[2]; // root 1 filled where root 3 lies
        QList<RootFillMeasure> measures;
        const QStringList faults = checkAgainstStrokes(data, show(data, data.record), &measures);
        QVERIFY2(faults.join(u'|').contains(QStringLiteral("root 1 blackens")), qPrintable(faults.join(u'|')));
    }

    // An OutputFolder that goes out of scope without commit() leaves the data folder as it was:
    // .keep stays, no dat file appears, and nothing is left beside data.
    void uncommittedOutputLeavesTheFolderAlone()
    {
        QTemporaryDir root;
        const QString data = root.filePath(QStringLiteral("data"));
        QDir().mkpath(data + QStringLiteral("/bmp"));
        writeFile(data + QStringLiteral("/bmp/.keep"), "");
        {
            OutputFolder output(data);
            output.writeFile(QStringLiteral("wwbb11.dat"), "x");
        }
        QVERIFY(QFile::exists(data + QStringLiteral("/bmp/.keep")));
        QVERIFY(!QFile::exists(data + QStringLiteral("/wwbb11.dat")));
        QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"data"});
        {
            OutputFolder output(data);
            output.writeFile(QStringLiteral("wwbb11.dat"), "x");
            output.writeBitmap(QStringLiteral("字"), CharacterPicture().bitmap());
            // After commit() the bmp folder holds only what was written, so .keep is gone, and
            // again nothing but data remains in the parent.
            output.commit();
        }
        QVERIFY(!QFile::exists(data + QStringLiteral("/bmp/.keep")));
        QVERIFY(QFile::exists(data + QStringLiteral("/bmp/字.bmp")));
        QCOMPARE(QFileInfo(data + QStringLiteral("/bmp/字.bmp")).size(), 1806);
        QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"data"});
    }

    void generatorRun_data()
    {
        // 丁 (two strokes) and 一 (one stroke), with made-up outlines.
        const QString good = QStringLiteral("# table\n一\tggll\tg\tsingle\tg=0;g=0;l=key;l=\trule\n"
                                            "丁\tsgh\t\troot2\ts=0,1;g=0;h=1\trule\n");
        // The comment line at the top makes 一 the second line and 丁 the third, which is where the
        // messages point.
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("withOutlines");
        QTest::addColumn<QString>("message"); // empty: the run succeeds
        QTest::newRow("good") << good << true << QString();
        QTest::newRow("malformed line") << QString(good).replace(QStringLiteral("root2"), QStringLiteral("root3")) << true
                                        << "table.tsv:3: unknown code type";
        // 丁's outline file has two strokes, numbered 0 and 1, so s=0,2 names one it does not have.
        QTest::newRow("stroke beyond the outlines") << QString(good).replace(QStringLiteral("s=0,1"), QStringLiteral("s=0,2"))
                                                    << true << "table.tsv:3: element 1 names stroke 2";
        QTest::newRow("missing outlines") << good << false << "丁.json: cannot read";
    }
    void generatorRun()
    {
        QFETCH(QString, table);
        QFETCH(bool, withOutlines);
        QFETCH(QString, message);
        QTemporaryDir root;
        const QString data = root.filePath(QStringLiteral("data"));
        QDir().mkpath(data + QStringLiteral("/bmp"));
        writeFile(data + QStringLiteral("/bmp/.keep"), "");
        QDir().mkpath(root.filePath(QStringLiteral("outlines")));
        // The version in package.json is expected to show up in the NOTICE file written by a
        // successful run.
        writeFile(root.filePath(QStringLiteral("outlines/package.json")), "{\"version\": \"9.9.9\"}");
        writeFile(root.filePath(QStringLiteral("outlines/一.json")), outlineJson({"M 100 420 L 900 420 L 900 340 L 100 340 Z"}));
        if (withOutlines)
            writeFile(root.filePath(QStringLiteral("outlines/丁.json")),
                      outlineJson({"M 100 700 L 900 700 L 900 620 L 100 620 Z", "M 460 700 L 540 700 L 540 0 L 460 0 Z"}));
        const QString tablePath = writeFile(root.filePath(QStringLiteral("table.tsv")), table.toUtf8());

        QProcess generator;
        generator.start(QStringLiteral(DICTGEN_PATH),
                        {"--decomposition", tablePath, "--outlines", root.filePath(QStringLiteral("outlines")), "--data", data,
                         "--wubi-version", "1.0", "--stroke-version", "1.0", "--date", "2000-01-01", "--partial"});
        // The generator runs as a separate process and gets up to sixty seconds.
        QVERIFY(generator.waitForFinished(60000));
        const QString errors = QString::fromUtf8(generator.readAllStandardError());
        if (!message.isEmpty()) {
            // Every failure must exit with code 1 and leave the data folder holding only bmp with
            // its .keep.
            QCOMPARE(generator.exitCode(), 1);
            QVERIFY2(errors.contains(message), qPrintable(errors));
            QVERIFY(QFile::exists(data + QStringLiteral("/bmp/.keep")));
            QCOMPARE(QDir(data).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"bmp"});
            return;
        }
        QVERIFY2(generator.exitCode() == 0, qPrintable(errors));
        QFile records(data + QStringLiteral("/wwbb11.dat"));
        QVERIFY(records.open(QIODevice::ReadOnly));
        const QByteArray bytes = records.readAll();
        // The output holds one fixed-size record for each of the two characters.
        QCOMPARE(bytes.size(), 2 * CodeRecord::kSize);
        QCOMPARE(CodeRecord::fromBytes(bytes.left(CodeRecord::kSize)).character, QStringLiteral("丁")); // B6A1 before D2BB
        const CodeRecord one = CodeRecord::fromBytes(bytes.mid(CodeRecord::kSize));
        // Record fields are padded, so they are trimmed before comparing. 一's Code3 is ggl, and
        // its third element, the key, has the fill "0".
        QCOMPARE(one.code3.trimmed(), QStringLiteral("ggl"));
        QCOMPARE(one.fill[2].trimmed(), QStringLiteral("0"));
        QVERIFY(QFile::exists(data + QStringLiteral("/bmp/一.bmp")));
        QVERIFY(!QFile::exists(data + QStringLiteral("/bmp/.keep")));
        QFile notice(data + QStringLiteral("/NOTICE"));
        QVERIFY(notice.open(QIODevice::ReadOnly));
        QVERIFY(notice.readAll().contains("hanzi-writer-data 9.9.9"));
    }
};

QTEST_MAIN(DictgenTest)
#include "test_dictgen.moc"
