#pragma once
// What the communication side shows: the message boxes, the beep, the main window's status text
// and the communication dialog's panels. Called on the user-interface thread only.

#include "core/common/Message.h"

#include <string>

namespace dorva {

enum class CommPanel { Tiempo, Velocidad, Caracteres, Restan, Estado };

class CommView {
public:
    virtual ~CommView() = default;
    // Modal in the windows: the caller waits until it is closed.
    virtual void showMessage(const Message& message) = 0;
    virtual void beep() {}
    // Panel 1 of the main window's status bar ("Conectado a ...", "Desconectado ").
    virtual void setStatus(const std::string& /*text*/) {}
    virtual void setPanel(CommPanel /*panel*/, const std::string& /*text*/) {}
    // The progress panels are refreshed only while the dialog is visible.
    virtual bool panelsVisible() const { return true; }
};

} // namespace dorva
