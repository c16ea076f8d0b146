#pragma once
// The help: HTML pages from the program's resources, opened at a topic's anchor.

#include <QWidget>

class QTextBrowser;

namespace dorva::ui {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);
    void showTopic(int topic);
    void showContents();
    QUrl currentAddress() const;

private:
    void open(const QUrl& address);
    QTextBrowser* browser_;
};

} // namespace dorva::ui
