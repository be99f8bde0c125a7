// The root pictures of a found character.
#include "lookup/form11.h"

// The picture step of a hit. Returns true when it ends the lookup early, at
// an identification key; the query field then keeps the query.
bool Form11::runPictureStep()
{
    return false;
}

// The query label's change handler.
void Form11::QueryLabelChanged()
{
}

// The pictures the window carries (the identification-key pictures), loaded
// while the window is built.
void Form11::loadPictures()
{
}
