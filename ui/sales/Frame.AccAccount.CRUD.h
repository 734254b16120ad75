#pragma once
// The account editors ("Conta banco", "Conta caixa") on the record editor:
// one tab "Detalhe" whose fields stand on a grid in a scrolling page, the
// name and the active flag first; a new account (none given, or one of id 0)
// starts active with Save enabled; never a wizard; a load that fails leaves
// nothing to edit or save and says why in the information popup. Each
// editor places the fields, adds its own and binds them.

#include "Frame.RecordEditor.h"
#include "Frame.RecordPicker.h"
#include "iView.Refresh.h"

#include <QList>

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QScrollArea;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;
class TTaskRunner;
class iAccountViewModel;

class TFrameAccAccountCRUD : public TFrameRecordEditor, public iSearchObject {
    Q_OBJECT
public:
    ~TFrameAccAccountCRUD() override;

    TDBObject* Record() const override;
    // A pick of a picker; the picked series or club goes to the account.
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override;
    void NewOption() override;
    // Never a wizard: the record in the header (a new one keeps the title
    // for a new account), the tab enabled, Save as the edits say.
    void RefreshFrame() override;

    // The editor's background and tabs, by the names the form gives them.
    QWidget* gplBackground = nullptr;
    QTabWidget* tcAcc = nullptr;
    QLineEdit* edDescription = nullptr;
    QCheckBox* chkEnabled = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchDocScSt = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchClub = nullptr;
    TFrameSmallSearchForPopup* ffrmSmallSearchDocScStOS = nullptr;
    TFrameSmallSearchForPopup* ffrmSmallSearchClubOS = nullptr;

protected:
    // aClassName: the account's class; aHeaderSearch: the header picks
    // another account by its name (the editor's SearchObject answers);
    // aSaveFailure: the popup of a save that failed.
    TFrameAccAccountCRUD(QWidget* aOwner, const QString& aClassName, const QString& aNewTitle, bool aHeaderSearch,
                         TRecordEditorSetup::TRefusal aSaveFailure, iDestroyFrame* aDestroyFrame);

    // The editor's view model and its jobs. Call once, in the derived constructor.
    void SetAccountViewModel(iAccountViewModel& aViewModel, TTaskRunner& aTasks);
    // The page of the fields and its grid.
    QWidget* Page() const { return FPage; }
    QGridLayout* Grid() const { return FGrid; }
    // A picker on the page (aEmptyRow: a first row that picks nothing); its
    // button and list also go to aButton and aList.
    RecordPicker::TPicker AddPicker(const QString& aName, const QString& aClassName, const QString& aColumn, int aPopupHeight,
                                    bool aEmptyRow, TFrameSearchWithButtonAndPopup*& aButton, TFrameSmallSearchForPopup*& aList);
    // The series' and the club's pickers.
    RecordPicker::TPicker AddSeriesPicker(int aPopupHeight);
    RecordPicker::TPicker AddClubPicker();
    // Every open picker list closes.
    void ClosePickers();
    // A pick of one of the editor's pickers, passed to the account; false
    // when it is none of theirs.
    virtual bool Pick(const TSearchedObject& aObject);
    // Puts the page into its tab and loads: aGiven of the editor's class is
    // read again by its id, anything else (none, id 0) is a new account.
    void StartAccount(const TDBObject* aGiven, const TDBObject& aBlank);

    void NewRecord() override;
    void LoadRecord(qint64 aId) override;
    void SaveRecord() override;
    bool ValidateFrame(QString& aErrorInfo) override;
    void ShowLoadFailure(const QString& aErrorText) override;
    // After a save that succeeded.
    virtual void AccountSaved() {}

private:
    iAccountViewModel* FViewModel = nullptr;
    QList<TFrameSearchWithButtonAndPopup*> FPickers;
    QScrollArea* FScroll = nullptr;
    QWidget* FPage = nullptr;
    QGridLayout* FGrid = nullptr;
};
