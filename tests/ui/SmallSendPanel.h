#pragma once
// While it lives, every host's MakeSendMailingPanel gives the framework's
// small panel, which keeps what the host handed over (the kind, the
// recipients) for a test to read; the installed panel comes back after.

#include "Frame.SendMailing.h"

#include <utility>

class TSmallSendPanelScope {
public:
    TSmallSendPanelScope() : FSaved(ProgramSendMailingPanelMaker()) {
        ProgramSendMailingPanelMaker() = [](QWidget* aOwner, std::function<void()>, std::function<void()> aClose,
                                            std::function<void(int)>) -> iSendMailingPanel* {
            return new TSendMailingPanel(aOwner, std::move(aClose));
        };
    }
    ~TSmallSendPanelScope() { ProgramSendMailingPanelMaker() = std::move(FSaved); }
    TSmallSendPanelScope(const TSmallSendPanelScope&) = delete;
    TSmallSendPanelScope& operator=(const TSmallSendPanelScope&) = delete;

private:
    TSendMailingPanelMaker FSaved;
};
