/*
 * Declares two editor blocks that show the same series record from different sides. A record
 * reaches either one through RefreshBlock as a plain TDBObject, while RefreshFrame takes it as a
 * TDocSct. What the user picks in a lookup comes back through SearchObject, and the observer given
 * to each constructor is the series editor that makes both blocks.
 */
#pragma once
// The two tabs of a document series: its fields ("Detalhe", TFrameDocSct)
// and the document types it offers ("Documentos", TFrameDocScSt: the list
// with each entry's switch, and the panel that adds a type).

#include "Documents.EditorSkeleton.h"
#include "Frame.h"
#include "iView.Refresh.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class TDocSct;
class TViewModelDocScSt;
class TViewModelDocSct;

class TFrameDocSct : public TfrFrame, public iSearchObject, public iDocEditorBlock {
    Q_OBJECT
public:
    TFrameDocSct(QWidget* aOwner, iObserver* aObserver);
    TViewModelDocSct* ViewModel() const { return FViewModel; }
    void RefreshFrame(TDocSct* aDocSct);
    bool ValidateFrame(QString& aErrorInfo) override;
    QString BlockName() const override { return QStringLiteral("DocSct"); }
    void RefreshBlock(TDBObject* aRecord) override;
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}

private:
    TViewModelDocSct* FViewModel;
    // A picker joins the button that shows the choice with the lookup list behind it.
    DocEditorParts::TDocPicker FClub;
    DocEditorParts::TDocPicker FWHouse;
    DocEditorParts::TDocPicker FSourceBilling;
};

class TFrameDocScSt : public TfrFrame, public iSearchObject, public iDocEditorBlock {
    Q_OBJECT
public:
    TFrameDocScSt(QWidget* aOwner, iObserver* aObserver);
    TViewModelDocScSt* ViewModel() const { return FViewModel; }
    // Takes the series itself, the same class TFrameDocSct takes, so one record refreshes both
    // tabs.
    void RefreshFrame(TDocSct* aDocSct);
    // This block never refuses: it answers true and leaves the error text untouched.
    bool ValidateFrame(QString&) override { return true; }
    QString BlockName() const override { return QStringLiteral("DocScSt"); }
    void RefreshBlock(TDBObject* aRecord) override;
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}
    bool IsAddPanelShown() const;

private:
    void ShowAddPanel();
    void Confirm();
    void RebuildItems();
    TViewModelDocScSt* FViewModel;
    QWidget* lbDocScSt;
    QVBoxLayout* FItems;
    QWidget* lytAddPanel;
    QPushButton* btnConfirm;
    DocEditorParts::TDocPicker FDocSett;
};
