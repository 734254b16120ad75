#include "Frame.EventTp.CRUD.h"

#include "Enum.Translator.h"
#include "EventTpDecor.h"
#include "Frame.EventColorGrid.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "SmallSearch.Load.h"
#include "Sys.BindSource.h"
#include "ViewModel.EventTp.CRUD.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TFrameEventTpCRUD::TFrameEventTpCRUD(QWidget* aOwner, const TDBObject* aClass, iDestroyFrame* aDestroyFrame)
    : TFrameEventTpCRUD(aOwner, aClass, aDestroyFrame, new TViewModelEventTpCRUD()) {}

TFrameEventTpCRUD::TFrameEventTpCRUD(QWidget* aOwner, const TDBObject* aClass, iDestroyFrame* aDestroyFrame,
                                     TViewModelEventTpCRUD* aViewModel)
    : TFrameReferenceCRUD(aOwner, *TablesMembers::OfClass(QStringLiteral("TEventTp")), aViewModel, aDestroyFrame,
                          QStringLiteral("tiEventTp")),
      FVMEventTpCRUD(aViewModel) {
    rcDetailBackground->setObjectName(QStringLiteral("rcEventTpBackground"));
    lblTitle = AddCaption(QStringLiteral("Designação"), 0, 0, 2, true);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    edTitle = NewEdit(QStringLiteral("edTitle"), 30);
    AddField(edTitle, 1, 0, 2);
    // The category rows are hidden: the category is not changed here.
    lblEventCategoryId = AddCaption(QStringLiteral("Tipo de categoria"), 2, 0, 2);
    lblEventCategoryId->setObjectName(QStringLiteral("lblEventCategoryId"));
    lblEventCategoryId->hide();
    lytEventCategoryId = new QWidget(rcDetailBackground);
    lytEventCategoryId->setObjectName(QStringLiteral("lytEventCategoryId"));
    auto* catLay = new QVBoxLayout(lytEventCategoryId);
    catLay->setContentsMargins(0, 0, 0, 0);
    const RecordPicker::TPicker category = RecordPicker::MakePicker(lytEventCategoryId, this, QStringLiteral("ffrmSmallSearchEventCategory"),
                                                                    QStringLiteral("TEventCategoryForCrud"),
                                                                    QStringLiteral("Description"), 100, false);
    ffrmSmallSearchEventCategory = category.Button;
    ffrmSmallSearchEventCategoryOS = category.List;
    catLay->addWidget(ffrmSmallSearchEventCategory);
    gplDetail->addWidget(lytEventCategoryId, 3, 0, 1, 2);
    lytEventCategoryId->hide();

    lblEventColor = new QWidget(rcDetailBackground);
    lblEventColor->setObjectName(QStringLiteral("lblEventColor"));
    auto* colorLay = new QVBoxLayout(lblEventColor);
    colorLay->setContentsMargins(0, 8, 0, 8);
    colorLay->addWidget(RecordPicker::Caption(QStringLiteral("Cor visível na agenda"), lblEventColor));
    clpEventColor = new TEventColorGrid(lblEventColor, 3);
    clpEventColor->setObjectName(QStringLiteral("clpEventColor"));
    colorLay->addWidget(clpEventColor, 0, Qt::AlignLeft);
    gplDetail->addWidget(lblEventColor, 4, 0, 1, 2);
    chkEnabled = new QCheckBox(QStringLiteral("Ativo"), rcDetailBackground);
    chkEnabled->setObjectName(QStringLiteral("chkEnabled"));
    AddField(chkEnabled, 5, 0);
    EndFields(6);

    TBindSource* bind = FVMEventTpCRUD->BindSource();
    bind->Bind(edTitle, "Title");
    bind->Bind(chkEnabled, "EnabledChecked");
    bind->BindCustom(ffrmSmallSearchEventCategory->btnObjctId, "EventCategoryDesc",
                     RecordPicker::ButtonText(ffrmSmallSearchEventCategory->btnObjctId));
    // A colour chosen reaches the record when the editor saves; the choice
    // alone marks the editor changed.
    connect(clpEventColor, &TEventColorGrid::ColorSelected, this, [this] { Update(TStateObj::Modified); });
    connect(ffrmSmallSearchEventCategory->btnObjctId, &QAbstractButton::clicked, this, [this] {
        ffrmSmallSearchEventCategory->StartSearch();
        ffrmSmallSearchEventCategoryOS->RefreshFrame(TSmallSearchType::ByEnum, true, FVMEventTpCRUD->GetEventCategoryId(), TLookupId::None);
    });
    // The locks are those of the category as it was read; a save keeps them.
    connect(this, &TFrameRecordEditor::RecordLoaded, this, [this](bool aOk) {
        if (aOk) ApplyLocks();
    });
    Start(aClass);
}

void TFrameEventTpCRUD::ShowRecord() { clpEventColor->SetSelectedColor(FVMEventTpCRUD->EventColor()); }

void TFrameEventTpCRUD::ApplyLocks() {
    const bool editable = FVMEventTpCRUD->TitleAndColorEditable();
    lblTitle->setEnabled(editable);
    edTitle->setEnabled(editable);
    lblEventColor->setEnabled(editable);
    chkEnabled->setEnabled(FVMEventTpCRUD->EnabledEditable());
}

void TFrameEventTpCRUD::SaveRecord() {
    FVMEventTpCRUD->TakeColor(clpEventColor->SelectedColor());
    TFrameReferenceCRUD::SaveRecord();
}

void TFrameEventTpCRUD::SearchObject(TSearchedObject& aObject) {
    if (!aObject.Entry || aObject.Entry->EnumName() != QLatin1String("TEventCategoryForCrud")) return;
    FVMEventTpCRUD->SetEventCategory(aObject.Entry);
    ffrmSmallSearchEventCategory->EndSearch();
}

QWidget* TFrameEventTpCRUD::FirstEdit() const { return edTitle; }
