#pragma once
// The look of both programs: the platform's style, with the frame of a focused list, table or tree
// drawn in the highlight colour, as the style already marks a focused edit field, so the control
// the keyboard acts on can always be seen.

#include <QProxyStyle>

namespace dorva::ui {

class ProgramStyle : public QProxyStyle {
    Q_OBJECT
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};

// Makes ProgramStyle the application's style; the application owns it.
void installProgramStyle();

} // namespace dorva::ui
