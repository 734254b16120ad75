#pragma once
// The picker of a document series and a document type, embedded in the
// screens that propose them (this computer's options, a sale, a purchase).
// Its host places it, writes its information texts, handles its close and
// confirm buttons and reads the chosen ids; the confirm button is enabled
// only while both are chosen.

#include "Frame.h"
#include "iView.Refresh.h"

#include <QString>

#include <functional>

class QLabel;
class QToolButton;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;
class TViewModelChooseDocSettAndDocSct;

class TFrameChooseDocSettAndDocSct : public TfrFrame, public iSearchObject {
    Q_OBJECT
public:
    // aUpdateSctAndSett (may be empty) gets the description once the first
    // load has ended, failed or not.
    TFrameChooseDocSettAndDocSct(QWidget* aParent, int aDocSctId, int aDocSett, bool aConfigForSale,
                                 std::function<void(const QString&)> aUpdateSctAndSett);

    int GetDocSctId() const;
    int GetDocSettId() const;
    // Series " - " type; "..." for a part not chosen.
    QString GetSctAndSettDesc() const;
    bool Loaded() const { return FLoaded; }

    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}

    // Opens a lookup as its button does.
    void OpenDocSctSearch();
    void OpenDocSettSearch();

    TViewModelChooseDocSettAndDocSct* ViewModel() const { return FVM; }
    QLabel* htmlInfo() const { return FInfo; }
    QLabel* htmlInfo2() const { return FInfo2; }
    QToolButton* btnClose() const { return FClose; }
    QToolButton* btnSelect() const { return FSelect; }
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchDocSct() const { return FDocSct; }
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchDocSett() const { return FDocSett; }
    TFrameSmallSearchForPopup* DocSctLookup() const { return FDocSctList; }
    TFrameSmallSearchForPopup* DocSettLookup() const { return FDocSettList; }

private:
    void ShowChoice();
    TViewModelChooseDocSettAndDocSct* FVM;
    std::function<void(const QString&)> FUpdateSctAndSett;
    bool FLoaded = false;
    QLabel* FInfo;
    QLabel* FInfo2;
    QToolButton* FClose;
    QToolButton* FSelect;
    TFrameSearchWithButtonAndPopup* FDocSct;
    TFrameSearchWithButtonAndPopup* FDocSett;
    TFrameSmallSearchForPopup* FDocSctList;
    TFrameSmallSearchForPopup* FDocSettList;
};
