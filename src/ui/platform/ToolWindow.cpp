#include "ui/platform/ToolWindow.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace dorva::ui {
namespace {

// Qt makes a window with a parent transient for the parent's window when it creates the native
// window; by the time it is shown the native window exists, and is not yet on the screen.
class NotTransient : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (QWindow* handle = static_cast<QWidget*>(watched)->windowHandle()) handle->setTransientParent(nullptr);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void makeToolWindow(QWidget* window) {
    // A dialog without an owner is still kept above the program's other windows by some window
    // systems; an ordinary window is not.
    window->setWindowFlags(Qt::Window);
    window->installEventFilter(new NotTransient(window));
}

void placeBeside(QWidget* window, const QWidget* owner) {
    const QWidget* main = owner->window();
    QScreen* screen = main->screen();
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    const QRect taken = main->frameGeometry();
    // The tool's frame is taken to be as wide as the main window's.
    const QSize frame = taken.size() - main->size();
    const QSize size = window->sizeHint().expandedTo(window->minimumSizeHint()).boundedTo(available.size() - frame);
    QRect placed(QPoint(), size + frame);
    const int roomRight = available.right() - taken.right();
    const int roomLeft = taken.left() - available.left();
    if (roomRight >= placed.width())
        placed.moveLeft(taken.right() + 1);
    else if (roomLeft >= placed.width())
        placed.moveRight(taken.left() - 1);
    else if (roomRight >= roomLeft)
        placed.moveRight(available.right());
    else
        placed.moveLeft(available.left());
    placed.moveTop(std::clamp(taken.top(), available.top(), std::max(available.top(), available.bottom() + 1 - placed.height())));
    window->resize(size);
    window->move(placed.topLeft());
}

} // namespace dorva::ui
