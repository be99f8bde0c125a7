/*
 * Stages the generated data in a temporary folder and swaps it into the data folder only at the
 * end. The constructor checks the data folder and makes the staging folder with its bmp/
 * subfolder. writeBitmap, writeFile and copyLicence write into staging only. commit() renames each
 * top-level staged entry into the data folder, first moving any existing entry of that name into
 * staging, where it is removed along with the temporary folder.
 */
#include "outputfolder.h"

#include "inputerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

// The staging template is built from m_dataFolder, which works because m_dataFolder is declared
// first and so is initialised first. The staging folder shares the data folder's parent, so
// commit() moves entries by renaming them rather than copying.
OutputFolder::OutputFolder(const QString &dataFolder)
    : m_dataFolder(QDir(dataFolder).absolutePath()),
      m_staging(QFileInfo(m_dataFolder).absolutePath() + QStringLiteral("/.dictgen-XXXXXX"))
{
    if (!QDir(m_dataFolder).exists())
        throw InputError(m_dataFolder, 0, QStringLiteral("the data folder does not exist"));
    if (!m_staging.isValid() || !QDir(m_staging.path()).mkpath(QStringLiteral("bmp")))
        throw InputError(m_staging.path(), 0, QStringLiteral("cannot make a temporary folder: %1").arg(m_staging.errorString()));
}

void OutputFolder::writeBitmap(const QString &character, const QImage &bitmap)
{
    const QString path = m_staging.filePath(QStringLiteral("bmp/") + character + QStringLiteral(".bmp"));
    if (!bitmap.save(path, "BMP"))
        throw InputError(path, 0, QStringLiteral("cannot write"));
}

// QSaveFile writes to a temporary file and replaces the target only on commit(), so a failed or
// short write leaves no partial file under name.
void OutputFolder::writeFile(const QString &name, const QByteArray &content)
{
    QSaveFile file(m_staging.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        throw InputError(file.fileName(), 0, QStringLiteral("cannot write: %1").arg(file.errorString()));
}

void OutputFolder::copyLicence(const QString &path)
{
    QDir(m_staging.path()).mkpath(QStringLiteral("licenses"));
    const QString target = m_staging.filePath(QStringLiteral("licenses/") + QFileInfo(path).fileName());
    if (!QFile::copy(path, target))
        throw InputError(path, 0, QStringLiteral("cannot copy the licence text"));
}

void OutputFolder::commit()
{
    const QDir staging(m_staging.path());
    const QDir data(m_dataFolder);
    for (const QString &name : staging.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (name.startsWith(QLatin1String(".old-")))
            continue;
        // For example, an existing data/wwbb11.dat becomes staging/.old-wwbb11.dat. Names with
        // that prefix are skipped above, so set-aside versions are never moved into the data
        // folder.
        const QString old = staging.filePath(QStringLiteral(".old-") + name);
        // Move the previous version aside first, so that it can be put back.
        if (data.exists(name) && !QDir().rename(data.filePath(name), old))
            throw InputError(data.filePath(name), 0, QStringLiteral("cannot replace"));
        // If the new entry cannot be moved in, the set-aside version is renamed back before
        // throwing.
        if (!QDir().rename(staging.filePath(name), data.filePath(name))) {
            QDir().rename(old, data.filePath(name));
            throw InputError(data.filePath(name), 0, QStringLiteral("cannot move into place"));
        }
    }
}
