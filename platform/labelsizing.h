#pragma once

class QLabel;

// Sizes a label to its text. A label with no text takes no room: measuring
// an empty text would load the label's font (a millisecond at start, where
// the code and pinyin lines are empty) only to size nothing the user sees.
void sizeToText(QLabel *label);
