#pragma once

#include <QWidget>

namespace dorva::ui {

// The picture shown while the tree's root is selected.
class CoverPage : public QWidget {
    Q_OBJECT
public:
    explicit CoverPage(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace dorva::ui
