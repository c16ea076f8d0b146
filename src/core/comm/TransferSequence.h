#pragma once
// Transfers that follow one another on the link, each opened once the previous one has closed (a
// transmission and its read-back, a configuration read more than once). The steps follow the
// link's closings, so a window drives them from its tick and the command line from its drive loop
// (driveSequence).

namespace dorva {

class TransferSupervisor;

class TransferSequence {
public:
    virtual ~TransferSequence() = default;
    // Call each time the link has closed. True when the next transfer has started (call again at
    // the next closing); false when the sequence has ended and its outcome is final.
    virtual bool linkClosed(TransferSupervisor& supervisor) = 0;
    // The user stopped: no further transfer starts.
    virtual void abandon(TransferSupervisor& supervisor) = 0;
};

} // namespace dorva
