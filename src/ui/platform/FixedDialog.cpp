#include "ui/platform/FixedDialog.h"

#include "ui/platform/DialogButtons.h"

#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QScreen>

namespace dorva::ui {
namespace {

// Places the dialog each time it is shown, once its size for this showing is known and before the
// window system maps it. The window's inner rectangle is centred, so the place does not depend on
// whether the window system has told the frame's size yet.
class CentreOnShow : public QObject {
public:
    explicit CentreOnShow(QDialog* dialog) : QObject(dialog), dialog_(dialog) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == dialog_ && event->type() == QEvent::Show) centre();
        return QObject::eventFilter(watched, event);
    }

private:
    void centre() {
        const QWidget* owner = dialog_->parentWidget() ? dialog_->parentWidget()->window() : dialog_;
        QScreen* screen = owner->screen();
        if (!screen) return;
        QRect placed(QPoint(), dialog_->size());
        placed.moveCenter(screen->availableGeometry().center());
        dialog_->setGeometry(placed);
    }

    QDialog* dialog_;
};

} // namespace

void openCentredOnScreen(QDialog* dialog) { dialog->installEventFilter(new CentreOnShow(dialog)); }

void makeFixedDialog(QDialog* dialog) {
    dialog->setWindowFlags(dialog->windowFlags() | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint);
    if (QLayout* layout = dialog->layout()) layout->setSizeConstraint(QLayout::SetFixedSize);
    fitWidthToTitle(dialog);
    openCentredOnScreen(dialog);
}

} // namespace dorva::ui
