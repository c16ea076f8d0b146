/*
 * Builds the About dialog from the variant's product line and version text, with the maker's name
 * and a clickable web address, and opens that address in the desktop's browser when the link is
 * followed. The link label is kept as a member so its click handler can redraw it after a
 * successful open.
 */
#include "ui/app/TDialogAcercaDe.h"

#include "ui/platform/DialogButtons.h"
#include "ui/platform/HelpTopics.h"
#include "ui/platform/QtText.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

namespace dorva::ui {

// Returns whatever QDesktopServices::openUrl reports, so the caller learns whether a browser could
// be started.
bool openMakerAddress() { return QDesktopServices::openUrl(QUrl(kMakerAddress)); }

TDialogAcercaDe::TDialogAcercaDe(const Variant& variant, QWidget* parent) : QDialog(parent), link_(new QLabel) {
    setObjectName("TDialogAcercaDe");
    setHelpTopic(this, 15000);
    setWindowTitle("Acerca de...");
    auto* layout = new QVBoxLayout(this);
    auto* icon = new QLabel;
    icon->setPixmap(QApplication::style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(48, 48));
    layout->addWidget(icon, 0, Qt::AlignHCenter);
    auto* product = new QLabel(toQ(variant.aboutFirstLine));
    product->setObjectName("LabelProducto");
    auto* version = new QLabel(toQ(variant.versionText));
    version->setObjectName("LabelVersion");
    auto* maker = new QLabel(QStringLiteral("Arveleq Electrónica"));
    link_->setObjectName("LabelWeb");
    link_->setText(QStringLiteral("<a href=\"%1\" style=\"color:#0000ee\">%1</a>").arg(kMakerAddress));
    link_->setCursor(Qt::PointingHandCursor);
    // The four labels stack centred under the icon, in this order.
    for (QLabel* label : {product, version, maker, link_})
        layout->addWidget(label, 0, Qt::AlignHCenter);
    addDialogButtons(this, layout, {});
    connect(link_, &QLabel::linkActivated, this, &TDialogAcercaDe::LabelWebClick);
}

// Redraws the link in its second colour only when the open succeeded, so a followed link looks
// different and a failed one stays as it was.
void TDialogAcercaDe::LabelWebClick() {
    if (openMakerAddress())
        link_->setText(QStringLiteral("<a href=\"%1\" style=\"color:#800080\">%1</a>").arg(kMakerAddress));
}

} // namespace dorva::ui
