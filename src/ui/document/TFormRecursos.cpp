/*
 * Lays out one tick list per board kind on two tabs, digital and analog, and keeps ticks_ as the
 * board state the lists mirror. ask loads the boards into ticks_, runs the dialog and returns
 * ticks_ only when it is accepted. Each user tick goes through clickSlot, whose result replaces
 * ticks_ and is painted back onto every list, so the lists show only ticks the slot rules allowed.
 * Repainting blocks each list's signals so that it does not re-enter the click handler.
 */
#include "ui/document/TFormRecursos.h"

#include "core/logic/SlotRules.h"
#include "ui/platform/DialogButtons.h"
#include "ui/platform/FixedDialog.h"
#include "ui/platform/HelpTopics.h"
#include "ui/platform/MessageService.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace dorva::ui {
namespace {

// Indexed by the numeric value of BoardKind, so this order must follow the kinds' order.
constexpr std::array<const char*, 5> kListNames{"CheckListBoxKNT", "CheckListBoxKNS", "CheckListBoxKNP",
                                                "CheckListBoxKNA", "CheckListBoxKNCI"};

} // namespace

TFormRecursos::TFormRecursos(const Variant& variant, MessageService& messages, QWidget* parent)
    : QDialog(parent), variant_(variant), messages_(messages), pages_(new QTabWidget) {
    setObjectName("TFormRecursos");
    setWindowTitle("Recursos de Hardware");
    setHelpTopic(this, 10200);
    auto* layout = new QVBoxLayout(this);
    pages_->setObjectName("PageControlRecursos");
    layout->addWidget(pages_);
    auto* digital = new QWidget;
    digital->setObjectName("TabSheetModDig");
    auto* analog = new QWidget;
    analog->setObjectName("TabSheetModAna");
    auto* digitalRow = new QHBoxLayout(digital);
    auto* analogRow = new QHBoxLayout(analog);
    pages_->addTab(digital, QStringLiteral("Módulos Digitales"));
    pages_->addTab(analog, QStringLiteral("Módulos Analógicos"));

    // Each kind's group goes to the digital or the analog tab by isDigital, and each row of its
    // list is one slot, labelled with that slot's letter.
    for (BoardKind kind : kBoardKinds) {
        auto* group =
            new QGroupBox(QString::fromUtf8(boardName(kind).data(), static_cast<qsizetype>(boardName(kind).size())));
        auto* groupLayout = new QVBoxLayout(group);
        auto* list = new QListWidget(group);
        list->setObjectName(kListNames[static_cast<std::size_t>(kind)]);
        for (int slot = 0; slot < slotCount(kind); ++slot) {
            auto* item = new QListWidgetItem(QString(QChar(slotLetter(slot))), list);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
        list->setFixedWidth(90);
        // Seven rows plus 8 pixels: with rows 18 pixels high, the list is at least 18 * 7 + 8 =
        // 134 pixels tall.
        list->setMinimumHeight(list->sizeHintForRow(0) * 7 + 8);
        // Routes the list's focus-out to eventFilter, which clears the highlight.
        list->installEventFilter(this);
        groupLayout->addWidget(list);
        (isDigital(kind) ? digitalRow : analogRow)->addWidget(group);
        lists_[static_cast<std::size_t>(kind)] = list;
        connect(list, &QListWidget::itemChanged, this,
                [this, kind](QListWidgetItem* item) { CheckListBoxClickCheck(kind, item); });
    }
    analogRow->addStretch(1);
    addDialogButtons(this, layout, "&Cancelar");
    makeFixedDialog(this);
}

std::optional<FittedBoards> TFormRecursos::ask(const FittedBoards& boards) {
    // Only the dialog's copy changes while it is shown, so the caller's boards stay as they were
    // when ask returns nothing.
    ticks_ = boards;
    showTicks();
    pages_->setCurrentIndex(0);
    list(BoardKind::Knt21)->setFocus();
    // Cancelar and the close box alike give nothing.
    if (exec() != QDialog::Accepted) return std::nullopt;
    return ticks_;
}

void TFormRecursos::showTicks() {
    for (BoardKind kind : kBoardKinds) {
        QListWidget* l = list(kind);
        // Without the blocker each setCheckState would emit itemChanged and call
        // CheckListBoxClickCheck again in the middle of the repaint.
        const QSignalBlocker blocker(l);
        for (int slot = 0; slot < l->count(); ++slot)
            l->item(slot)->setCheckState(ticks_.fitted(kind, slot) ? Qt::Checked : Qt::Unchecked);
    }
}

void TFormRecursos::CheckListBoxClickCheck(BoardKind kind, QListWidgetItem* item) {
    const int slot = list(kind)->row(item);
    // itemChanged fires for any change to an item's data, not only its tick; a tick that already
    // agrees with ticks_ needs no decision, and this also stops a repaint from looping.
    if ((item->checkState() == Qt::Checked) == ticks_.fitted(kind, slot)) return;
    list(kind)->setCurrentRow(slot);
    // clickSlot decides the whole new state and its messages; repainting from that state undoes a
    // refused tick on screen before the messages appear.
    const SlotClick click = clickSlot(variant_, ticks_, kind, slot);
    ticks_ = click.ticks;
    showTicks();
    messages_.showAll(click.messages);
}

bool TFormRecursos::eventFilter(QObject* watched, QEvent* event) {
    // Leaving a list leaves no item highlighted in it.
    if (event->type() == QEvent::FocusOut)
        if (auto* l = qobject_cast<QListWidget*>(watched)) {
            l->setCurrentRow(-1);
            l->clearSelection();
        }
    // The focus-out is still passed on, so the list handles it as usual.
    return QDialog::eventFilter(watched, event);
}

} // namespace dorva::ui
