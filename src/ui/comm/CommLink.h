#pragma once
// The one serial link of the program and its transfers: the link's state shared with its threads,
// the supervisor, and the tick that drives them on the user-interface thread about every
// millisecond while the port is open or closing. The main window's 200 ms timer runs while
// counting() holds. What the link shows goes to the message service, the main window's status
// panel and the communication dialog's panels; its opening and closing, to connectionChanged.

#include "core/comm/ReadBackVerification.h"
#include "core/comm/ReceptionVerification.h"
#include "core/comm/SerialLink.h"
#include "core/comm/TransferSupervisor.h"
#include "ui/comm/QtUiDispatcher.h"

#include <QLoggingCategory>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

Q_DECLARE_LOGGING_CATEGORY(dorvaComm)

namespace dorva::ui {

class MessageService;

class CommLink : public QObject, private CommView {
    Q_OBJECT
public:
    CommLink(const Variant& variant, MessageService& messages, char decimalSeparator, QObject* parent = nullptr);
    ~CommLink() override;

    SerialLink& link() { return link_; }
    TransferSupervisor& supervisor() { return supervisor_; }
    bool connected() const { return link_.connected(); }
    bool closed() const { return link_.state() == LinkState::Closed; }

    // The port settings the next open applies (the serial settings dialog's confirmed choice).
    void setPortSettings(const PortSettings& port);
    const PortSettings& portSettings() const { return supervisor_.settings().port; }

    // "Conectar": false when the port did not open (its message was shown).
    bool startReception(ReceptionKind kind, const std::string& fileName);
    bool startTransmission(const Lines& deviceSubset, const RemoteAccess& access);
    // The same, then the configuration read back from the unit and compared with what was sent;
    // verificationEnded tells the outcome once the link has closed for good.
    bool startVerifiedTransmission(Lines deviceSubset, const RemoteAccess& access);
    // A configuration read until two readings agree, then stored in `fileName`; transferEnded
    // tells the last reading's outcome once the link has closed for good, after the message of a
    // reception that stored nothing for its differing readings.
    bool startVerifiedReception(const std::string& fileName);
    // "Parar", "Cancelar" and closing the configuration file while connected.
    void stop();
    void fileClosed();

    // The main window's 200 ms timer.
    void timerTick();
    // Whether the 200 ms timer is needed: the link ticks (its port open or closing) or one of the
    // transfer's counters is still above 0.
    bool counting() const { return ticker_.isActive() || supervisor_.counting(); }
    // A view of the progress panels; they are refreshed only while one of the views is shown.
    void addPanelsView(std::function<bool()> shown) { panelsViews_.push_back(std::move(shown)); }

signals:
    // The port opened (true) or closed (false), delivered on the user-interface thread.
    void connectionChanged(bool connected);
    void statusChanged(const QString& text);
    void panelChanged(dorva::CommPanel panel, const QString& text);
    // The main window's progress bar: shown while the port is open; a maximum of 0 means busy.
    void progressChanged(bool shown, int value, int maximum);
    void verificationEnded(const dorva::VerificationOutcome& outcome);
    // A reception, or a transmission without verification, has ended and the link is closed.
    void transferEnded(const dorva::TransferOutcome& outcome);

private:
    void showMessage(const Message& message) override;
    void beep() override;
    void setStatus(const std::string& text) override;
    void setPanel(CommPanel panel, const std::string& text) override;
    bool panelsVisible() const override;

    // Runs a started sequence of transfers; `announceEnd` speaks once its last link has closed.
    bool runSequence(std::unique_ptr<TransferSequence> sequence, bool started, const std::optional<Message>& refusal,
                     std::function<void()> announceEnd);
    // A stop under a sequence: no further transfer starts after it.
    void abandonSequence();
    // Runs the supervisor while the port is open or closing, then stops.
    void startTicking(bool started);
    void tick();

    const Variant& variant_;
    MessageService& messages_;
    QtUiDispatcher ui_;
    SerialLink link_;
    TransferSupervisor supervisor_;
    QTimer ticker_;
    std::unique_ptr<TransferSequence> sequence_; // while a verified transmission or reception runs
    std::function<void()> announceSequenceEnd_;
    bool advancingSequence_ = false;
    std::vector<std::function<bool()>> panelsViews_;
};

} // namespace dorva::ui
