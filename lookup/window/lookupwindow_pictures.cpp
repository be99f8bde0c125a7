// The root pictures of a found character.
#include "lookup/window/lookupwindow.h"

#include "lookup/picturestep.h"
#include "lookup/rootpicture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

// The picture step of a hit. Returns true when it ends the lookup early, at
// an identification key; the query field then keeps the query.
bool LookupWindow::runPictureStep()
{
    PictureStepFields fields;
    fields.character = m_recordCharacter->text();
    fields.code1 = m_recordFullCode->text();
    fields.code3 = m_recordThirdCode->text();
    fields.fill3 = m_recordFills[2]->text();
    fields.fill4 = m_recordFills[3]->text();
    // The points come from the record buffer, which holds the same record.
    fields.fillPoints = m_dictionary.bufferRecord().fill;

    IdentificationKeyPictures keys;
    for (int i = 0; i < kIdentificationKeyCount; ++i)
        keys[i] = m_identificationKeyPictures[i]->pixmap().toImage();
    return ::runPictureStep(fields, m_services.programFolder, m_rootPictures, keys);
}

// The query label's change handler. Its click handler would do the same, but
// the label lies outside the window, where no click reaches it.
void LookupWindow::onQueryLabelChanged()
{
    eraseFourthRootForJue(m_queryLabel->text(), *m_rootPictures[3]);
}

// The pictures the window carries (the identification-key pictures), loaded
// while the window is built.
void LookupWindow::loadPictures()
{
    // Kept in their own one-bit format: they are never shown as they are,
    // only copied into the root pictures.
    for (int i = 0; i < kIdentificationKeyCount; ++i)
        m_identificationKeyPictures[i]->setPixmap(
            QPixmap::fromImage(identificationKeyPicture(i), Qt::NoFormatConversion));
}
