// A push button whose caption wraps at spaces onto further centred lines.
#pragma once

#include <QPushButton>

namespace screens {

// Like QPushButton, but a caption wider than the button breaks at its
// spaces into centred lines instead of being cut off. Never a default
// button: Enter (Return or the keypad's), like Space, presses it only while
// it has the focus.
class WrapButton : public QPushButton {
    Q_OBJECT
public:
    WrapButton(const QString& text, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace screens
