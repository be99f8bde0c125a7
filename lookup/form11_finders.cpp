// The pinyin and stroke finders.
#include "lookup/form11.h"

// The search key field's change handler.
void Form11::SearchKeyChanged()
{
}

// Fills the pinyin picker with the syllable list at start-up; runs no handler.
void Form11::fillPinyinPicker()
{
}

// Connects the pickers, the help button and the stroke key field to their
// handlers, once the window has loaded.
void Form11::connectFinders()
{
}
