// The messaging area as the program installs it: the bulk-sending panel
// behind every host's MakeSendMailingPanel, and the SMS credits screen that
// the menu, the shell's opener and the panels' balance box open.

#include "Frame.Mailing.Credits.h"
#include "Frame.SendMailingV2.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"

namespace {

const bool gMessagingPanelInstalled = [] {
    ProgramSendMailingPanelMaker() = [](QWidget* aOwner, std::function<void()> aAfterSend, std::function<void()> aClose,
                                        std::function<void(int)> aCredits) -> iSendMailingPanel* {
        return new TFrameSendMailingV2(aOwner, std::move(aAfterSend), std::move(aClose), std::move(aCredits));
    };
    return true;
}();

TfrFrame* MakeMailingCredits(const TScreenHost& aHost, const TScreenArgs& aArgs) {
    return new TFrameMailingCredits(aHost.Container, aArgs.Value(QStringLiteral("MessageType"), 1).toInt());
}

}  // namespace

VANTOR_SCREEN(QStringLiteral("TFrameMailingCredits"), &MakeMailingCredits)
