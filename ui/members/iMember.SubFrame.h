#pragma once
// A frame that the member editor hosts in one of its tabs. The editor owns the
// view model and the member; a sub-frame reads them through the view model and
// never keeps the member past the next ShowMember.

#include "Sys.DateTime.h"

#include "Screen.Unbuilt.h"

#include <QString>

#include <functional>

class TViewModelMemberCRUD;
class TEnt_Pro;
template <typename T>
class TDBList;

// One slot of an editor that hosts other areas' frames: the frame class, its
// caption, the tab it sits on and whether a real frame fills it (built here
// or installed by its area).
template <class TSlot>
struct TEditorSlotDescription {
    TSlot Slot;
    QString FrameClass;
    QString Caption;
    QString TabCaption;
    bool Built = false;
};

// Where a user meets a slot's placeholder: "<editor>: separador <tab> (<caption>)".
template <class TSlot>
TUnbuiltPlace EditorSlotPlace(const QString& aEditor, const TEditorSlotDescription<TSlot>& aSlot) {
    return TUnbuiltPlace{aSlot.FrameClass, QStringLiteral("%1: separador %2 (%3)").arg(aEditor, aSlot.TabCaption, aSlot.Caption)};
}

class iMemberSubFrame {
public:
    virtual ~iMemberSubFrame() = default;
    // The editor's view model (nullptr when the editor goes). Set once, before
    // the first ShowMember.
    virtual void SetMemberViewModel(TViewModelMemberCRUD* aViewModel) = 0;
    // Shows the view model's current member: after each load and reload of the
    // editor, or when a lazily loaded tab is first selected. A member of Id 0
    // is a new member.
    virtual void ShowMember() = 0;
};

// A hosted frame that follows the member's edit state: told whenever the
// member gets or loses unsaved edits, and when the editor opens a change of
// the member's status (the frame's own status choosers then close).
class iMemberEditState {
public:
    virtual ~iMemberEditState() = default;
    virtual void SetUnsavedMember(bool aUnsaved) = 0;
    virtual void CloseStatusChoosers() = 0;
};

// A hosted frame told each time the editor has read a member from the
// server, lazy tabs included (they load their lists only when shown).
class iMemberLoaded {
public:
    virtual ~iMemberLoaded() = default;
    virtual void MemberLoaded(qint32 aMemberId) = 0;
};

// What the editor reads from the first-registration frame when it
// subscribes a new member; a frame that gives neither leaves today and no
// reason.
class iMemberFirstRegistration {
public:
    virtual ~iMemberFirstRegistration() = default;
    virtual TDateTime SubscriptionDate() const = 0;
    virtual int GetStatusRId() const = 0;
    // The lead source copied from a prospect (0: none).
    virtual void SetStatusRId(int aId, const QString& aTitle) = 0;
};

// The plans a new member is given when first saved: the editor reads them
// from the frame of its new member's plan list and sends them with the
// member (nil: none).
class iMemberNewPlans {
public:
    virtual ~iMemberNewPlans() = default;
    virtual const TDBList<TEnt_Pro>* EntProListNewMember() const = 0;
};

// The access-data tab's login panel (built by the staff area): its server
// calls run inside the editor's load and save jobs. Each call, made on the
// GUI thread, gives the work for the job's worker (with the member's Id);
// what the work returns runs on the GUI thread once the member is shown and
// gives the text the editor shows ("" none).
class iMemberUserX {
public:
    using TShow = std::function<QString()>;
    using TWork = std::function<TShow(qint32 aMemberId)>;
    virtual ~iMemberUserX() = default;
    // Reads the member's logins (a load, the save of a member that had an Id).
    virtual TWork LoadDataWork() = 0;
    // After a new member's first save: its pending logins saved, then read.
    virtual TWork SaveForNewUserWork() = 0;
};
