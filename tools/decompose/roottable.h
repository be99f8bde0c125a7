#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// One written form of a Wubi 86 root: the letter it is coded by and the
// stroke classes ('1' to '5') it is written with.
struct Root {
    enum class Kind { Plain, Name, Char, Wrap, After };
    QChar letter;
    QString glyph;
    QByteArray head; // the classes, or for a wrap the part written first
    QByteArray tail; // a wrap's part written as the character's last strokes
    Kind kind = Kind::Plain;
    bool apart = false; // its strokes need not touch one another

    int strokeCount() const { return int(head.size() + tail.size()); }
};

// A component whose roots interleave or leave strokes out (非, 成, 我):
// its stroke classes and, in code order, each root's letter and strokes
// (offsets into the component).
struct Compound {
    QString glyph;
    QByteArray classes;
    std::vector<std::pair<QChar, std::vector<int>>> pieces;
};

class RootTable {
public:
    // The letter indexes point into the table's own list, so it moves but
    // never copies.
    RootTable() = default;
    RootTable(const RootTable &) = delete;
    RootTable &operator=(const RootTable &) = delete;
    RootTable(RootTable &&) = default;
    RootTable &operator=(RootTable &&) = default;

    // Reads the table text; throws InputError naming fileName and the line.
    static RootTable parse(const QByteArray &text, const QString &fileName);
    static RootTable load(const QString &path);

    // The roots of a letter, most strokes first (取大优先 tries them in
    // this order).
    const std::vector<const Root *> &rootsOf(QChar letter) const;
    // Every plain root, most strokes first, for roots that no letter binds.
    const std::vector<const Root *> &allContiguous() const { return m_contiguous; }
    // Every enclosing root, for roots that no letter binds.
    const std::vector<const Root *> &allWraps() const { return m_wraps; }
    // Components read whole, most strokes first.
    const std::vector<Compound> &compounds() const { return m_compounds; }

    // The key-name character of a letter, or the character root that a
    // character is on that letter.
    bool isKeyName(const QString &character, QChar letter) const;
    bool isCharacterRoot(const QString &character, QChar letter) const;

private:
    void index();

    std::vector<Root> m_roots;
    std::vector<Compound> m_compounds;
    std::vector<std::vector<const Root *>> m_byLetter = std::vector<std::vector<const Root *>>(26);
    std::vector<const Root *> m_contiguous;
    std::vector<const Root *> m_wraps;
};
