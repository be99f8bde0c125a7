#pragma once

#include <QApplication>
#include <QFont>

// While it lives, the application's font is the given one; then the font
// before it is back. A line edit lays its empty text out in the
// application's font when it is made, before it takes its own font: making
// a window's line edits under the window's font spares loading a face
// (and its fallbacks) that the window never shows.
class ApplicationFontScope
{
public:
    explicit ApplicationFontScope(const QFont &font) : m_previous(QApplication::font())
    {
        QApplication::setFont(font);
    }
    ~ApplicationFontScope() { QApplication::setFont(m_previous); }

    ApplicationFontScope(const ApplicationFontScope &) = delete;
    ApplicationFontScope &operator=(const ApplicationFontScope &) = delete;

private:
    const QFont m_previous;
};
