#pragma once

#include <QByteArray>
#include <QString>

// The folder the program's executable lies in, where its dictionary, its
// bitmaps and its run counter are found. It is taken from the executable's
// own path as bytes, so any name the file system allows works, UTF-8 or not.
//
// The folder is kept open for as long as this object lives, and files beside
// the program are always reached through that open descriptor, as
// /proc/self/fd/N: a text (QString) that every file path is joined to
// (path() + "/wwbb11.dat"), whatever bytes the folder's own name holds, and
// one that still leads to the folder when it is moved or renamed while the
// program runs.
class ProgramFolder
{
public:
    // The folder of the running executable (/proc/self/exe).
    static ProgramFolder ofThisProcess();
    // The folder of the executable at executablePath, a path of bytes.
    static ProgramFolder ofExecutable(const QByteArray &executablePath);

    ProgramFolder() = default;
    ~ProgramFolder();
    ProgramFolder(ProgramFolder &&other) noexcept;
    ProgramFolder &operator=(ProgramFolder &&other) noexcept;
    ProgramFolder(const ProgramFolder &) = delete;
    ProgramFolder &operator=(const ProgramFolder &) = delete;

    bool isFound() const { return m_fd >= 0; }

    // A path for the folder that files beside the program can be joined to
    // with "/": /proc/self/fd/N, N the open descriptor. Empty when the folder
    // was not found: never the file system's root nor the current folder.
    QString path() const;

private:
    explicit ProgramFolder(int fd, const QString &path);

    int m_fd = -1;
    QString m_path;
};
