#pragma once

#include "roottable.h"
#include "strokecontacts.h"

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

// Whether an identification key letter agrees with the character's last
// stroke, given as its index into the stroke classes.
bool keyAgreesWith(const QByteArray &classes, int stroke, QChar key);

// One root found in the strokes.
struct RootPiece {
    QChar letter;
    std::vector<int> strokes;   // sorted
    std::vector<int> tail;      // a wrap's strokes after what it encloses
    std::vector<int> inside;    // and the strokes it encloses
    bool shouldTouch = true;    // its strokes are expected to hang together
    bool writtenAfter = false;  // 辶 or 廴: not what the key looks at
};

// The search over one reading of the code: either every letter but the
// last names a root and the roots cover every stroke (the last letter is
// the identification key), or there are four roots or more and the code
// names the first three and the last.
class RootSearch {
public:
    enum class Plan { KeyLast, FourRoots };

    RootSearch(const QByteArray &classes, const QString &code1, const RootTable &table, Plan plan,
               const StrokeContacts *contacts)
        : m_classes(classes), m_code(code1), m_table(table), m_plan(plan), m_contacts(contacts),
          m_fixed(plan == Plan::KeyLast ? int(code1.size()) - 1 : 3)
    {
    }

    // Searches the readings; whether any fits the code.
    bool run();
    Plan plan() const { return m_plan; }
    // Of the best reading: whether its key agrees with the last stroke, how
    // many of its roots lie apart, and its roots in code order (all of
    // them, or the first three and the last).
    bool keyAgrees() const { return m_bestReading.agrees; }
    int apart() const { return m_bestReading.apart; }
    // Of the best reading: how many strokes that cross an earlier root it
    // merged into a later one.
    int crossingMerges() const { return m_bestReading.crossingMerges; }
    std::vector<RootPiece> coded() const { return codedOf(m_best); }

    // How well a reading's roots fit the strokes, before the sizes of its
    // roots are looked at: a key that agrees, fewer roots lying apart, fewer
    // crossing strokes merged. Readings that fit alike are told apart only
    // by the larger roots first.
    struct Fit {
        bool agrees = false;
        int apart = 0;
        int crossingMerges = 0;
        bool operator==(const Fit &) const = default;
    };
    Fit bestFit() const { return {m_bestReading.agrees, m_bestReading.apart, m_bestReading.crossingMerges}; }
    // Every reading found that fits as well as the best, by the roots its
    // code names (letter and strokes, in code order), the best's own first;
    // each once.
    const std::vector<std::vector<RootPiece>> &equallyFitting() const { return m_equallyFitting; }

private:
    static constexpr int StepLimit = 100000;
    static constexpr int ReadingLimit = 64;

    // Strokes still to read: the current span, then the spans after the
    // tails of the wraps still open, innermost first.
    using Span = std::pair<int, int>;

    std::vector<RootPiece> codedOf(const std::vector<RootPiece> &pieces) const;
    bool matches(const QByteArray &sequence, int at) const;
    bool letterFits(int index, QChar letter) const;
    bool walk(int pos, int end, std::vector<Span> &after, std::vector<RootPiece> &pieces);
    bool complete(const std::vector<RootPiece> &pieces);
    int keyStroke(const std::vector<RootPiece> &pieces) const;
    int apartCount(const std::vector<RootPiece> &pieces) const;
    int crossingMergeCount(const std::vector<RootPiece> &pieces) const;
    bool offer(const std::vector<RootPiece> &pieces);

    struct Reading {
        bool agrees = false;
        int apart = 0;
        int crossingMerges = 0;
        std::vector<int> codedSizes; // largest first
        int lastSize = 0;

        bool betterThan(const Reading &other) const
        {
            if (agrees != other.agrees)
                return agrees;
            if (apart != other.apart)
                return apart < other.apart;
            if (crossingMerges != other.crossingMerges)
                return crossingMerges < other.crossingMerges;
            if (codedSizes != other.codedSizes)
                return codedSizes > other.codedSizes;
            return lastSize > other.lastSize;
        }
    };

    const QByteArray &m_classes;
    const QString &m_code;
    const RootTable &m_table;
    Plan m_plan;
    const StrokeContacts *m_contacts;
    int m_fixed;
    int m_steps = 0;
    int m_readings = 0;
    bool m_found = false;
    Reading m_bestReading;
    std::vector<RootPiece> m_best;
    std::vector<std::pair<Fit, std::vector<RootPiece>>> m_fitting; // every reading's coded roots, once each
    std::vector<std::vector<RootPiece>> m_equallyFitting;
};

