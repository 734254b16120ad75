#pragma once
// The frame every reference-table editor stands on: the record editor's
// cycle with one "Detalhe" tab holding a white detail panel and its field
// grid (three equal columns, a 32 px caption row above each 42 px field
// row), the Save-only option bar, and what the member table says: the
// broadcast's search type and table, the check before the save and where
// its refusal shows, where a refused save shows, the header of a new record
// and the answer to "Editar".

#include "Frame.RecordEditor.h"
#include "Tables.Members.h"

#include <functional>

class QGridLayout;
class QLabel;
class QLineEdit;
class TViewModelReferenceCRUD;

class TFrameReferenceCRUD : public TFrameRecordEditor, public iSearchObject {
    Q_OBJECT
public:
    TDBObject* Record() const override;
    const TReferenceMember& Member() const { return FMember; }
    TViewModelReferenceCRUD* ReferenceViewModel() const { return FVM; }

    // iSearchObject: the members with pickers answer; the rest ignore it.
    void SearchObject(TSearchedObject&) override {}
    void CancelSearchObject() override {}

    void NewOption() override;
    void EditOption() override;
    // A refused save: the server's text, the fixed text when it is blank,
    // in the member's popup.
    void ShowSaveRefusal(const QString& aMessage) override { TFrameRecordEditor::ShowSaveRefusal(aMessage); }

    QWidget* rcDetailBackground = nullptr;
    QGridLayout* gplDetail = nullptr;

protected:
    // aViewModel: made by the member, owned by the frame from here on.
    TFrameReferenceCRUD(QWidget* aOwner, TReferenceMember aMember, TViewModelReferenceCRUD* aViewModel,
                        iDestroyFrame* aDestroyFrame, const QString& aTabName = QStringLiteral("tiDetail"));

    // A caption in the field grid (rows count caption and field rows alike).
    QLabel* AddCaption(const QString& aText, int aRow, int aColumn, int aSpan = 1, bool aRequired = false);
    // A field in the grid.
    void AddField(QWidget* aField, int aRow, int aColumn, int aSpan = 1);
    // An edit of the grid, with its length.
    QLineEdit* NewEdit(const QString& aName, int aMaxLength);
    // Closes the grid: the rows left stretch.
    void EndFields(int aRows);

    void NewRecord() override;
    void LoadRecord(qint64 aId) override;
    void SaveRecord() override;
    void ConfirmSave(std::function<void()> aGo) override;

    // The widgets show the record (the plain members; the wrapped ones
    // are refreshed by the bind source).
    virtual void ShowRecord() {}
    // True while ShowRecord fills the widgets: their edits are not the user's.
    bool Showing() const { return FShowing; }

private:
    TReferenceMember FMember;
    TViewModelReferenceCRUD* FVM;
    bool FShowing = false;
};
