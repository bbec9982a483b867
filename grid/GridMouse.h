#pragma once
// The mouse on a window's grid: a filter that turns presses and releases on picGrid into
// its MouseDown and MouseUp handlers, and the list row a press or a release falls on,
// measured on the grid as the window shows it.
#include <QObject>
#include <functional>

class GridHost;

// Turns presses and releases of a mouse button on a grid into its MouseDown and MouseUp
// handlers: the button as 1 (left), 2 (right) or 4 (middle), the position in twips.
class GridMouseFilter : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(bool down, int button, double x, double y)>;
    GridMouseFilter(Handler handler, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handler handler_;
};

namespace grid {

// Installs on the window's grid surface a filter that calls its picGrid_MouseDown and
// picGrid_MouseUp (with Shift 0).
template <class Window>
void ForwardGridMouse(QObject* surface, Window& window) {
    surface->installEventFilter(new GridMouseFilter(
        [&window](bool down, int button, double x, double y) {
            if (down)
                window.picGrid_MouseDown(button, 0, x, y);
            else
                window.picGrid_MouseUp(button, 0, x, y);
        },
        surface));
}

// grid::ListPressRow and grid::ListReleaseRow on the host's grid: header 0's height and
// picGrid's size as they are now, the row height from its grid state.
int ListPressRowOn(GridHost& host, double x, double y);
int ListReleaseRowOn(GridHost& host, double y);

}  // namespace grid
