#pragma once
// The small interfaces through which frames, view models and the main window
// talk back to their owners. An owner passes itself when it builds a frame;
// nullptr means that nobody is to be told, and the call is skipped. A frame
// calls what it was given only while the frame lives. Implementers are
// widgets or view models freed by their owners: nothing here owns anything.
// A control is asked for one of them with dynamic_cast.

#include "Enum.Helper.Client.h"
#include "Sys.Validation.State.h"

#include <QByteArray>
#include <QPointF>
#include <QString>

class QObject;
class QWidget;
class TDBObject;
class TEnumForBinding;

// What a lookup hands to its owner: a record of the model, or an entry of an
// enumeration (lookups of enumerations), or neither for the clear row. The
// owner may take the record and reset the slot; an enumeration entry lives
// only during the call.
struct TSearchedObject {
    TDBObject* Object = nullptr;
    const TEnumForBinding* Entry = nullptr;
    bool IsEmpty() const { return !Object && !Entry; }
};

class iObserver {
public:
    virtual ~iObserver() = default;
    virtual void Update(TStateObj aStateObj) = 0;
};

class iSubject {
public:
    virtual ~iSubject() = default;
    virtual void RegisterObserver(iObserver* aObserver) = 0;
    virtual void RemoveObserver(iObserver* aObserver) = 0;
    virtual void NotifyObservers() = 0;
};

// Close the popups that are open (error, information, saved notices).
class iAutoHideDialog {
public:
    virtual ~iAutoHideDialog() = default;
    virtual void AutoHideDialog() = 0;
};

// The window that drives the on-screen keyboard for the frames it shows.
class iEventKeyboardFrame {
public:
    virtual ~iEventKeyboardFrame() = default;
    virtual void editTap(QObject* Sender, const QPointF& Point) = 0;
    virtual void editExit(QObject* Sender) = 0;
};

// Close and free the container (workspace page or separate window) that
// holds a frame. The caller returns at once and touches nothing of itself.
class iDestroyFrame {
public:
    virtual ~iDestroyFrame() = default;
    virtual void DestroyFrame(QWidget* aContainer) = 0;
};

class iSearchObject {
public:
    virtual ~iSearchObject() = default;
    virtual void SearchObject(TSearchedObject& aObject) = 0;
    virtual void CancelSearchObject() = 0;
};

class iSearchEntity {
public:
    virtual ~iSearchEntity() = default;
    virtual void SearchEntity(TDBObject* aEntity) = 0;
};

class iCancelSearchEntity {
public:
    virtual ~iCancelSearchEntity() = default;
    virtual void CancelSearchEntity() = 0;
};

class iAddSelectedItem {
public:
    virtual ~iAddSelectedItem() = default;
    virtual void AddSelectedItem(TDBObject* aObject) = 0;
    virtual void IsItemAlreadyAdded(TDBObject* aObject, bool& aIsAdded) = 0;
};

class iRemoveSelectedItem {
public:
    virtual ~iRemoveSelectedItem() = default;
    virtual void RemoveSelectedItem(TDBObject* aObject) = 0;
};

class iEditSelectedItem {
public:
    virtual ~iEditSelectedItem() = default;
    virtual void EditSelectedItem(TDBObject* aObject) = 0;
};

// One operation per button and state of an editor's option bar.
class iMenuOptions {
public:
    virtual ~iMenuOptions() = default;
    virtual void NewOption() = 0;
    virtual void NextOption() = 0;
    virtual void BackOption() = 0;
    virtual void CancelNewOption() = 0;
    virtual void CancelEditOption() = 0;
    virtual void CancelDeleteOption() = 0;
    virtual void EditOption() = 0;
    virtual void SaveOption() = 0;
    virtual void DeleteOption() = 0;
    virtual void CloseOption() = 0;
};

class iNavigation {
public:
    virtual ~iNavigation() = default;
    virtual void NavigationClick(int aIndex) = 0;
};

// The new picture's bytes.
class iPhotoUpdate {
public:
    virtual ~iPhotoUpdate() = default;
    virtual void UpdatePhoto(const QByteArray& aStream) = 0;
};

class iColorUpdate {
public:
    virtual ~iColorUpdate() = default;
    // The colour chosen, as colour text.
    virtual void UpdateColor(const QString& aColor) = 0;
    // The picker closed without a choice.
    virtual void CloseColor() = 0;
};

class iRefreshGenericSearch {
public:
    virtual ~iRefreshGenericSearch() = default;
    virtual void RefreshGenericSearch(TSearchType aSearchType, int aId, const QString& aTableName,
                                      TSearchUpdateType aSearchUpdateType) = 0;
};

class iRefreshTagSearch {
public:
    virtual ~iRefreshTagSearch() = default;
    virtual void RefreshTagSearch() = 0;
};

class iRefreshArchGrpSearch {
public:
    virtual ~iRefreshArchGrpSearch() = default;
    virtual void RefreshArchGrpSearch() = 0;
};

class iRefreshArchiveSearch {
public:
    virtual ~iRefreshArchiveSearch() = default;
    virtual void RefreshArchiveSearch() = 0;
};

class iRefreshProspec {
public:
    virtual ~iRefreshProspec() = default;
    virtual void RefreshProspec(int aProspecId) = 0;
};

class iRefreshClubId {
public:
    virtual ~iRefreshClubId() = default;
    virtual void RefreshClubId() = 0;
};

class iCloseApplication {
public:
    virtual ~iCloseApplication() = default;
    virtual void CloseApplication() = 0;
};

class iReportPreview {
public:
    virtual ~iReportPreview() = default;
    virtual void CloseReportPreview() = 0;
    virtual void HideBrowser() = 0;
    virtual void UnHideBrowser() = 0;
};
