#pragma once

#include <QByteArray>
#include <QString>

// The folder the program's executable lies in, where its dictionary, its
// bitmaps and its run counter are found. It is taken from the executable's
// own path as bytes, so any name the file system allows works, UTF-8 or not.
//
// A text (QString) cannot hold every name of bytes, and files beside the
// program are reached through texts (path() + "/wwbb11.dat"). So the folder
// is kept open for as long as this object lives, and a folder whose name
// does not survive the trip through a text is reached through that open
// descriptor, as /proc/self/fd/N.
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
    // with "/": the folder's own path, or /proc/self/fd/N. Empty when the
    // folder was not found: never the file system's root nor the current
    // folder.
    QString path() const;

private:
    explicit ProgramFolder(int fd, const QString &path);

    int m_fd = -1;
    QString m_path;
};
