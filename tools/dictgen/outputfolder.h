#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

// Collects the generated files in a temporary folder beside the data
// folder and moves them in only on commit(); dropped uncommitted, it
// removes everything it wrote, so a failed run leaves the data folder as
// it was.
class OutputFolder
{
public:
    explicit OutputFolder(const QString &dataFolder);

    // The folder that stands for the data folder until the commit.
    QString path() const { return m_staging.path(); }

    // Saves bmp/<character>.bmp.
    void writeBitmap(const QString &character, const QImage &bitmap);
    void writeFile(const QString &name, const QByteArray &content);
    // Copies a licence text into licenses/ under its own file name.
    void copyLicence(const QString &path);

    // Replaces each generated file or folder in the data folder.
    void commit();

private:
    QString m_dataFolder;
    QTemporaryDir m_staging;
};
