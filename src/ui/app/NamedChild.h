#pragma once
// The page widgets that the editing classes reach by their object names. A name that finds no widget
// is a fault of the program: a debug build stops at once, any build says which name it was.

#include <QWidget>
#include <QtGlobal>

namespace dorva::ui {

template <class T> T* namedChild(const QWidget& window, const char* name) {
    T* child = window.findChild<T*>(QString::fromLatin1(name));
    if (!child) qCritical("No widget is named %s", name);
    Q_ASSERT_X(child, "namedChild", name);
    return child;
}

} // namespace dorva::ui
