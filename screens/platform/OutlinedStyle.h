// The desktop's style with every button and text box outlined at full contrast.
#pragma once

#include <QProxyStyle>

namespace screens::platform {

// Draws over the desktop's style (Fusion draws outlines a shade darker than
// the window's ground, 2:1 on white): a button as its ground inside an
// outline in its caption's colour, two pixels wide while it has the focus
// and three while pressed, and a text box's frame in the text's colour; so
// that a greyed button, outlined and captioned in the palette's greyed
// colour, stands apart from an enabled one. For high contrast.
class OutlinedStyle : public QProxyStyle {
public:
    // Takes the style the application had, which it owns from then on.
    explicit OutlinedStyle(QStyle* desktopStyle);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

} // namespace screens::platform
