// The root pictures of a found character.
#include "lookup/form11.h"

#include "lookup/picturestep.h"
#include "lookup/rootpicture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

// The picture step of a hit. Returns true when it ends the lookup early, at
// an identification key; the query field then keeps the query.
bool Form11::runPictureStep()
{
    PictureStepFields fields;
    fields.character = m_text11->text();
    fields.code1 = m_text12->text();
    fields.code3 = m_text14->text();
    fields.fill3 = m_text19->text();
    fields.fill4 = m_text20->text();
    // The points come from the record buffer, which holds the same record.
    fields.fillPoints = m_dictionary.bufferRecord().fill;

    IdentificationKeyPictures keys;
    for (int i = 0; i < kIdentificationKeyCount; ++i)
        keys[i] = m_image13[i]->pixmap().toImage();
    return ::runPictureStep(fields, m_services.programFolder, m_picture1, keys);
}

// The query label's change handler. Its click handler would do the same, but
// the label lies outside the window, where no click reaches it.
void Form11::QueryLabelChanged()
{
    eraseFourthRootForJue(m_label4->text(), *m_picture1[3]);
}

// The pictures the window carries (the identification-key pictures), loaded
// while the window is built.
void Form11::loadPictures()
{
    // Kept in their own one-bit format: they are never shown as they are,
    // only copied into the root pictures.
    for (int i = 0; i < kIdentificationKeyCount; ++i)
        m_image13[i]->setPixmap(QPixmap::fromImage(identificationKeyPicture(i), Qt::NoFormatConversion));
}
