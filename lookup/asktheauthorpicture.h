#pragma once

#include <QPixmap>

// The picture of the ask-the-author panel: the words 暂无此汉字的编码和拆分图！
// in brown on white, 386 x 33 pixels. Drawn when the resources do not carry it.
QPixmap askTheAuthorPicture();
