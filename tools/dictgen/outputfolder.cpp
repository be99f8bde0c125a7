#include "outputfolder.h"

#include "inputerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

OutputFolder::OutputFolder(const QString &dataFolder)
    : m_dataFolder(QDir(dataFolder).absolutePath()),
      m_staging(QFileInfo(m_dataFolder).absolutePath() + QStringLiteral("/.dictgen-XXXXXX"))
{
    if (!QDir(m_dataFolder).exists())
        throw InputError(QStringLiteral("%1: the data folder does not exist").arg(m_dataFolder));
    if (!m_staging.isValid() || !QDir(m_staging.path()).mkpath(QStringLiteral("bmp")))
        throw InputError(QStringLiteral("%1: cannot make a temporary folder: %2").arg(m_staging.path(), m_staging.errorString()));
}

void OutputFolder::writeBitmap(const QString &character, const QImage &bitmap)
{
    const QString path = m_staging.filePath(QStringLiteral("bmp/") + character + QStringLiteral(".bmp"));
    if (!bitmap.save(path, "BMP"))
        throw InputError(QStringLiteral("%1: cannot write").arg(path));
}

void OutputFolder::writeFile(const QString &name, const QByteArray &content)
{
    QSaveFile file(m_staging.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        throw InputError(QStringLiteral("%1: cannot write: %2").arg(file.fileName(), file.errorString()));
}

void OutputFolder::copyLicence(const QString &path)
{
    QDir(m_staging.path()).mkpath(QStringLiteral("licenses"));
    const QString target = m_staging.filePath(QStringLiteral("licenses/") + QFileInfo(path).fileName());
    if (!QFile::copy(path, target))
        throw InputError(QStringLiteral("%1: cannot copy the licence text").arg(path));
}

void OutputFolder::commit()
{
    const QDir staging(m_staging.path());
    const QDir data(m_dataFolder);
    for (const QString &name : staging.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (name.startsWith(QLatin1String(".old-")))
            continue;
        const QString old = staging.filePath(QStringLiteral(".old-") + name);
        // Move the previous version aside first, so that it can be put back.
        if (data.exists(name) && !QDir().rename(data.filePath(name), old))
            throw InputError(QStringLiteral("%1: cannot replace").arg(data.filePath(name)));
        if (!QDir().rename(staging.filePath(name), data.filePath(name))) {
            QDir().rename(old, data.filePath(name));
            throw InputError(QStringLiteral("%1: cannot move into place").arg(data.filePath(name)));
        }
    }
}
