// Full-contrast outlines over the desktop's style.
#include "OutlinedStyle.h"

#include <QPainter>
#include <QStyleOption>

namespace screens::platform {

namespace {

// Draws a frame of the given width inside the rectangle, in one colour.
void outline(QPainter* painter, QRect rect, int width, const QColor& colour) {
    // Each pass draws a ring one pixel thick and takes a pixel off each side, so a small rectangle
    // ends the loop early: 4 by 4 with width 3 gets two rings and is then empty.
    for (int i = 0; i < width && rect.isValid(); ++i) {
        painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), colour);
        painter->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), colour);
        painter->fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), colour);
        painter->fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), colour);
        rect.adjust(1, 1, -1, -1);
    }
}

// Enabled is tested before active, so a greyed control keeps the greyed colours whether or not its
// window is active.
QPalette::ColorGroup groupOf(const QStyleOption& option) {
    if (!(option.state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
}

} // namespace

OutlinedStyle::OutlinedStyle(QStyle* desktopStyle) : QProxyStyle(desktopStyle) {}

void OutlinedStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
    const QPalette::ColorGroup group = groupOf(*option);
    switch (element) {
    case PE_PanelButtonCommand: {
        // The ground goes first: it fills the whole rectangle, edges included, and would cover the
        // outline.
        painter->fillRect(option->rect, option->palette.color(group, QPalette::Button));
        // Pressed or checked wins over focus: a checked button that has the focus gets 3, not 2.
        const int width = option->state & (State_Sunken | State_On) ? 3
                          : option->state & State_HasFocus          ? 2
                                                                    : 1;
        outline(painter, option->rect, width, option->palette.color(group, QPalette::ButtonText));
        return;
    }
    case PE_FrameFocusRect:
        // The button's wider outline tells its focus.
        return;
    case PE_Frame:
    case PE_FrameLineEdit:
        outline(painter, option->rect, 1, option->palette.color(group, QPalette::Text));
        return;
    default:
        // Other elements keep the desktop's look, drawn through the style given to the
        // constructor.
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

} // namespace screens::platform
