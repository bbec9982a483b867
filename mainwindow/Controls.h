#pragma once
// The widgets that stand in for the main window's picture boxes, lines and graphical
// buttons, and one event filter that turns mouse presses and releases on any control into
// the press, release and click events the window's handlers take.
#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QToolButton>
#include <QWidget>

#include "grid/PictureBoxes.h"

class QLabel;

// A line control: a one-pixel wide (or high) stroke in its colour.
class LineControl : public QWidget {
    Q_OBJECT
public:
    explicit LineControl(QWidget* parent = nullptr);
    void setColor(const QColor& color);
    QColor color() const { return color_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
};

// A graphical command button: a picture (and a caption below it when it has one) that
// shows its second picture while it is held down.
class GraphicButton : public QToolButton {
    Q_OBJECT
public:
    explicit GraphicButton(QWidget* parent = nullptr);
    void setPictures(const QPixmap& up, const QPixmap& down);
    const QPixmap& upPicture() const { return up_; }
    const QPixmap& downPicture() const { return down_; }

private:
    QPixmap up_, down_;
};

// A label's text colour and back colour; an invalid text colour keeps the label's, an
// invalid back colour leaves it transparent.
void SetLabelColours(QLabel* label, const QColor& fore, const QColor& back);

// The mouse presses, releases and clicks of one control that a MouseNotifier watches.
class ControlMouse : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void pressed(Qt::MouseButton button);
    void released(Qt::MouseButton button);
    void clicked();                            // the left button only
    void clickedBy(Qt::MouseButton button);  // any button
};

// Reports mouse presses, releases and clicks (a release over the control that the same
// button pressed) on every widget it is installed on: for all of them through its own
// signals, and for one control through that control's ControlMouse.
class MouseNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    void watch(QWidget* widget);
    // The events of one watched control (made on the first call).
    ControlMouse* of(QWidget* control);

signals:
    void pressed(QWidget* control, Qt::MouseButton button);
    void released(QWidget* control, Qt::MouseButton button);
    void clicked(QWidget* control);                            // the left button only
    void clickedBy(QWidget* control, Qt::MouseButton button);  // any button

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHash<QWidget*, ControlMouse*> controls_;
};
