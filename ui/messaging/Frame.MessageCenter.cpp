/*
 * Hosts the contact lists in four tabs and builds each list when its tab is first visited, so
 * opening the centre loads just the first one. Each tab has a background widget of its own;
 * LoadTab deletes the list that stood in it and puts a new one there. FFirstLoad tells for each
 * tab whether a visit still has to build it: TabClicked checks it and LoadTab clears it.
 * RefreshFrame skips that check and rebuilds the current tab.
 */
#include "Frame.MessageCenter.h"

#include "Frame.MessageCenter.BirthdayMember.h"
#include "Frame.MessageCenter.Members.h"
#include "Frame.MessageCenter.Prospec.h"
#include "Screen.Unbuilt.h"
#include "Sys.Style.Vantor.h"

#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <exception>

TUnbuiltPlace TFrameMessageCenter::AbsentPlace() {
    return {QStringLiteral("TFrameMessageCenterAccReqAbsence"), QStringLiteral("Lista de Contactos: separador Ausentes")};
}

// The shortcuts are kept as members because LoadTab passes them to each list it makes, on later
// rebuilds too.
TFrameMessageCenter::TFrameMessageCenter(QWidget* aOwner, TShortcut aFrameMemberShortcut, iDestroyFrame* aDestroyFrame,
                                         TShortcut aFrameShortcutProspec, std::function<void(int)> aFrameShortcutCredits)
    : TfrFrame(aOwner),
      FFrameMemberShortcut(std::move(aFrameMemberShortcut)),
      FDestroyFrame(aDestroyFrame),
      FFrameShortcutProspec(std::move(aFrameShortcutProspec)),
      FFrameShortcutCredits(std::move(aFrameShortcutCredits)) {
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    tcMenu = new QTabWidget(this);
    tcMenu->setObjectName(QStringLiteral("tcMenu"));
    box->addWidget(tcMenu);
    auto tab = [&](const char* aName, const QString& aCaption) {
        auto* w = new QWidget(tcMenu);
        w->setObjectName(QString::fromLatin1(aName));
        // LoadTab adds the list through background->layout() without a null check, so each
        // background needs its layout from the start.
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        tcMenu->addTab(w, aCaption);
        return w;
    };
    // The tabs have to be added in the order of the tb constants, since an index from tcMenu goes
    // unchanged to Background and LoadTab.
    rcBackgroundClients = tab("rcBackgroundClients", QStringLiteral("Clientes"));
    rcBackgroundProspec = tab("rcBackgroundProspec", QStringLiteral("Prospects"));
    rcBackgroundBirthday = tab("rcBackgroundBirthday", QStringLiteral("Aniversariantes"));
    rcBackgroundAbsentCustomer = tab("rcBackgroundAbsentCustomer", QStringLiteral("Ausentes"));
    TSysStyleVantor::TabPaintSimple(tcMenu, 49, false);
    // Set before the signals are connected, so the first tab is loaded once, by the explicit
    // LoadTab below.
    tcMenu->setCurrentIndex(tbClients);
    connect(tcMenu, &QTabWidget::currentChanged, this, &TFrameMessageCenter::TabClicked);
    // One click can raise both signals; the second finds FFirstLoad already cleared and does
    // nothing.
    connect(tcMenu, &QTabWidget::tabBarClicked, this, &TFrameMessageCenter::TabClicked);
    LoadTab(tbClients);
}

TFrameMessageCenter::~TFrameMessageCenter() = default;

QWidget* TFrameMessageCenter::Background(int aTab) const {
    switch (aTab) {
    case tbProspec: return rcBackgroundProspec;
    case tbBirthday: return rcBackgroundBirthday;
    case tbAbsentCustomer: return rcBackgroundAbsentCustomer;
    default: return rcBackgroundClients;
    }
}

void TFrameMessageCenter::TabClicked(int aTab) {
    // tabBarClicked gives -1 for a click beside the tabs, so the range is tested before the index
    // reaches FFirstLoad.
    if (aTab < 0 || aTab > tbAbsentCustomer || !FFirstLoad[aTab]) return;
    LoadTab(aTab);
}

void TFrameMessageCenter::RefreshFrame() { LoadTab(tcMenu->currentIndex()); }

void TFrameMessageCenter::LoadTab(int aTab) {
    QWidget* background = Background(aTab);
    background->setEnabled(false);
    StartCursor();
    try {
        // The replaced list goes with its pending load (its task runner drops the answer).
        QWidget* old = aTab == tbClients    ? static_cast<QWidget*>(frmClients)
                       : aTab == tbProspec  ? static_cast<QWidget*>(frmProspec)
                       : aTab == tbBirthday ? static_cast<QWidget*>(frmBithdayMember)
                                            : frmAccReqAbsence;
        // Destroying the widget also takes it out of the background and its layout, so the new
        // list does not end up beside the old one.
        if (old) delete old;
        QWidget* made = nullptr;
        switch (aTab) {
        case tbClients:
            // Cleared before the new list is made: if its constructor throws, the member would
            // still point to the deleted list, and the next LoadTab would delete it again. The
            // other cases do the same.
            frmClients = nullptr;
            made = frmClients = new TFrameMessageCenterMembers(background, FFrameMemberShortcut, FFrameShortcutCredits);
            made->setObjectName(QStringLiteral("frmClients"));
            break;
        case tbProspec:
            frmProspec = nullptr;
            made = frmProspec = new TFrameMessageCenterProspec(background, FFrameShortcutProspec, FFrameShortcutCredits);
            made->setObjectName(QStringLiteral("frmProspec"));
            break;
        case tbBirthday: {
            frmBithdayMember = nullptr;
            TFrameFilterParams params;
            // The list opens on a period of a single day, today, with AllId as the club.
            params.StartDate = TDateTime::Now();
            params.EndDate = TDateTime::Now();
            params.ClubId = TFrameFilterParams::AllId;
            made = frmBithdayMember = new TFrameMessageCenterBirthdayMember(background, FFrameMemberShortcut, params, FFrameShortcutCredits);
            made->setObjectName(QStringLiteral("frmBithdayMember"));
            break;
        }
        default:
            frmAccReqAbsence = nullptr;
            // The tab shows the list of the program's maker if there is one, and otherwise a
            // placeholder described by AbsentPlace.
            if (const TAbsentListMaker& maker = ProgramAbsentListMaker()) made = maker(background, FFrameMemberShortcut, FFrameShortcutCredits);
            else made = TUnbuilt::MakePlaceholder(background, AbsentPlace(), QStringLiteral("Os clientes ausentes, para envio."));
            frmAccReqAbsence = made;
            made->setObjectName(QStringLiteral("frmAbsenceCustomer"));
            break;
        }
        background->layout()->addWidget(made);
    } catch (const std::exception& e) {
        ShowBaseErrorMessage(QString::fromUtf8(e.what()), QStringLiteral("Erro"));
    }
    // Also reached after a caught exception, so the cursor and the tab come back. The flag is
    // cleared then as well: a click does not try again, but RefreshFrame does.
    StopCursor();
    background->setEnabled(true);
    FFirstLoad[aTab] = false;
}

void TFrameMessageCenter::DestroyFrame(QWidget* aContainer) {
    Q_UNUSED(aContainer);
    // What gets removed is the parent this frame sits in, whichever container the caller names.
    // Without an FDestroyFrame the call does nothing.
    if (FDestroyFrame) FDestroyFrame->DestroyFrame(parentWidget());
}
