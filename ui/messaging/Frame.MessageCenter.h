#pragma once
// "Lista de Contactos": the tab host of the recipient lists (members,
// prospects, birthdays, absents). Each tab's list is made at the tab's
// first click (the members' at once); a refresh replaces the active tab's
// list with a new one whose filters are back at their defaults.

#include "Frame.ContactList.h"
#include "Frame.h"
#include "iView.Refresh.h"

#include <functional>

class QTabWidget;
class QWidget;
class TFrameMessageCenterBirthdayMember;
class TFrameMessageCenterMembers;
class TFrameMessageCenterProspec;
struct TUnbuiltPlace;

class TFrameMessageCenter : public TfrFrame, public iDestroyFrame {
    Q_OBJECT
public:
    using TShortcut = std::function<void(TDBObject*)>;
    enum TTab { tbClients, tbProspec, tbBirthday, tbAbsentCustomer };

    TFrameMessageCenter(QWidget* aOwner, TShortcut aFrameMemberShortcut, iDestroyFrame* aDestroyFrame, TShortcut aFrameShortcutProspec,
                        std::function<void(int)> aFrameShortcutCredits);
    ~TFrameMessageCenter() override;

    void RefreshFrame();
    void DestroyFrame(QWidget* aContainer) override;

    // Where `Vantor --unbuilt` lists the absents tab while it stands in.
    static TUnbuiltPlace AbsentPlace();

    QTabWidget* tcMenu = nullptr;
    QWidget* rcBackgroundClients = nullptr;
    QWidget* rcBackgroundProspec = nullptr;
    QWidget* rcBackgroundBirthday = nullptr;
    QWidget* rcBackgroundAbsentCustomer = nullptr;
    TFrameMessageCenterMembers* frmClients = nullptr;
    TFrameMessageCenterProspec* frmProspec = nullptr;
    TFrameMessageCenterBirthdayMember* frmBithdayMember = nullptr;
    QWidget* frmAccReqAbsence = nullptr;

    bool FirstLoad(int aTab) const { return FFirstLoad[aTab]; }

private:
    void TabClicked(int aTab);
    void LoadTab(int aTab);
    QWidget* Background(int aTab) const;

    TShortcut FFrameMemberShortcut;
    iDestroyFrame* FDestroyFrame;
    TShortcut FFrameShortcutProspec;
    std::function<void(int)> FFrameShortcutCredits;
    bool FFirstLoad[4] = {true, true, true, true};
};
