// The messaging area as the program installs it: the bulk-sending panel
// behind every host's MakeSendMailingPanel, and the SMS credits screen that
// the menu, the shell's opener and the panels' balance box open.

#include "Frame.Mailing.Credits.h"
#include "Frame.MessageCenter.AccReq.Absence.h"
#include "Frame.MessageCenter.h"
#include "Frame.SendMailingV2.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "Screen.Unbuilt.h"

namespace {

const bool gMessagingPanelInstalled = [] {
    ProgramSendMailingPanelMaker() = [](QWidget* aOwner, std::function<void()> aAfterSend, std::function<void()> aClose,
                                        std::function<void(int)> aCredits) -> iSendMailingPanel* {
        return new TFrameSendMailingV2(aOwner, std::move(aAfterSend), std::move(aClose), std::move(aCredits));
    };
    // The message centre's absents.
    ProgramAbsentListMaker() = [](QWidget* aOwner, std::function<void(TDBObject*)> aMemberShortcut, std::function<void(int)> aCredits) -> TfrFrame* {
        return new TFrameMessageCenterAccReqAbsence(aOwner, std::move(aMemberShortcut), std::move(aCredits));
    };
    // The message centre's absents tab stands in until its list is installed.
    TUnbuilt::AddReporter(QStringLiteral("Lista de Contactos"), [] {
        QList<TUnbuiltPlace> out;
        if (!ProgramAbsentListMaker()) out << TFrameMessageCenter::AbsentPlace();
        return out;
    });
    return true;
}();

TfrFrame* MakeMailingCredits(const TScreenHost& aHost, const TScreenArgs& aArgs) {
    return new TFrameMailingCredits(aHost.Container, aArgs.Value(QStringLiteral("MessageType"), 1).toInt());
}

TfrFrame* MakeMessageCenter(const TScreenHost& aHost, const TScreenArgs&) {
    return new TFrameMessageCenter(aHost.Container, aHost.FrameShortcut, aHost.DestroyFrame, aHost.FrameShortcut, aHost.CreditsShortcut);
}

void RefreshMessageCenter(TfrFrame& aFrame, const TListRefresh&) { static_cast<TFrameMessageCenter&>(aFrame).RefreshFrame(); }

}  // namespace

VANTOR_SCREEN(QStringLiteral("TFrameMailingCredits"), &MakeMailingCredits)
VANTOR_SCREEN(QStringLiteral("TFrameMessageCenter"), &MakeMessageCenter, {}, &RefreshMessageCenter)
