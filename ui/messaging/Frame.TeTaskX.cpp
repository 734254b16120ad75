/*
 * Fills the shared list-and-editor frame with a task template's fields and ties them to the
 * wrapper that FVMTeTaskX->Decor() returns. The title and the deadline go into the wrapper as they
 * are edited. The category and the recipient are chosen in pick lists, whose choice comes back
 * through SearchObject. ShowTemplat goes the other way, from wrapper to controls, while the base's
 * filling flag keeps the resulting signals from being stored as user changes.
 */
#include "Frame.TeTaskX.h"

#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Frame.RecordPicker.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "TeTaskXDecor.h"
#include "ViewModel.TeTaskX.h"
#include "Ui.NumberBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// EditorTitle heads the panel and DialogSuffix ends the question dialogs' object names, so the
// lost-changes question here is "ffrmLostChangesMyDialogTaskX".
TFrameTemplatList::TLook TeTaskXLook() {
    TFrameTemplatList::TLook look;
    look.EditorTitle = TViewModelTeTaskX::EditorTitle;
    look.DialogSuffix = QStringLiteral("TaskX");
    look.StretchField = QStringLiteral("Description");
    look.EditorHeight = 440;
    return look;
}

}  // namespace

// The base constructor has already built the panel and holds the view model, so EditorRows() and
// EditorBody() are ready here. The cast gets back the concrete type of the object created in this
// same initializer list.
TFrameTeTaskX::TFrameTeTaskX(QWidget* aOwner)
    : TFrameTemplatList(aOwner, new TViewModelTeTaskX(), TeTaskXLook()), FVMTeTaskX(static_cast<TViewModelTeTaskX*>(TemplatViewModel())) {
    QVBoxLayout* rows = EditorRows();
    rows->addWidget(Caption(QStringLiteral("Título"), "lblDescription"));
    edDescription = RecordPicker::Edit(QStringLiteral("edDescription"), TViewModelTeTaskX::TitleLength, EditorBody());
    edDescription->setMaximumWidth(QWIDGETSIZE_MAX);
    rows->addWidget(edDescription);
    rows->addWidget(Caption(QStringLiteral("Categoria"), "lblTaskType"));
    // MakePicker gives two parts: the button that sits in the form and the list it opens. Only the
    // button goes into the layout.
    const RecordPicker::TPicker category = RecordPicker::MakePicker(EditorBody(), this, QStringLiteral("ffrmSmallSearchTaskType"),
                                                                    TViewModelTeTaskX::CategoryList, QStringLiteral("Title"), 200, false);
    ffrmSmallSearchTaskType = category.Button;
    ffrmSmallSearchTaskTypeOS = category.List;
    rows->addWidget(ffrmSmallSearchTaskType);
    rows->addWidget(Caption(QStringLiteral("Destinatário"), "lblTypeStaff"));
    const RecordPicker::TPicker staff = RecordPicker::MakePicker(EditorBody(), this, QStringLiteral("ffrmSmallSearchTypeStaff"),
                                                                 TViewModelTeTaskX::RecipientList, QStringLiteral("Description"), 160, false);
    ffrmSmallSearchTypeStaff = staff.Button;
    ffrmSmallSearchTypeStaffOS = staff.List;
    rows->addWidget(ffrmSmallSearchTypeStaff);
    rows->addWidget(Caption(QStringLiteral("Prazo para conclusão (dias)"), "lblDeadLineTime"));
    nmbDeadLineTime = new TIntegerBox(EditorBody());
    nmbDeadLineTime->setObjectName(QStringLiteral("nmbDeadLineTime"));
    // A spin box clamps its value to its range, so the range must be in place before ShowTemplat
    // sets a stored deadline.
    nmbDeadLineTime->setRange(0, TViewModelTeTaskX::MaxDays);
    nmbDeadLineTime->setMinimumHeight(34);
    nmbDeadLineTime->setMaximumWidth(160);
    rows->addWidget(nmbDeadLineTime);
    rows->addStretch(1);

    // StartSearch begins the search that SearchObject ends with EndSearch once a category is
    // chosen. This list is filled by method, the recipients' list by enum.
    connect(ffrmSmallSearchTaskType->btnObjctId, &QAbstractButton::clicked, this, [this] {
        ffrmSmallSearchTaskType->StartSearch();
        ffrmSmallSearchTaskTypeOS->RefreshFrame(TSmallSearchType::ByMethod, true, TLookupId::None, TLookupId::None);
    });
    connect(ffrmSmallSearchTypeStaff->btnObjctId, &QAbstractButton::clicked, this, [this] {
        ffrmSmallSearchTypeStaff->StartSearch();
        ffrmSmallSearchTypeStaffOS->RefreshFrame(TSmallSearchType::ByEnum, true, TLookupId::None, TLookupId::None);
    });
    // The editor shows only with a template, so with its wrapper.
    TrackEdit(edDescription, [this](const QString& aText) { FVMTeTaskX->Decor()->SetDescription(aText); });
    // TrackEdit takes only text boxes, so the number box repeats its steps by hand: ignore the
    // value set while filling, store, then mark the change. The wrapper is null-checked because
    // the signal can come with no template open.
    connect(nmbDeadLineTime, &QSpinBox::valueChanged, this, [this](int aDays) {
        if (IsFilling() || !FVMTeTaskX->Decor()) return;
        FVMTeTaskX->Decor()->SetDeadLineTimeInDays(aDays);
        MarkChanged();
    });
}

// The captions are read back from the wrapper, not from the chosen object, so the buttons show
// what the template now holds. With no template open they stay as they are.
void TFrameTeTaskX::ShowPickers() {
    const TTeTaskXDecor* d = FVMTeTaskX->Decor();
    if (!d) return;
    ffrmSmallSearchTaskType->btnObjctId->setText(d->TaskTypeIdDescription());
    ffrmSmallSearchTypeStaff->btnObjctId->setText(d->TypeStaffIdDescription());
}

void TFrameTeTaskX::ShowTemplat() {
    const TTeTaskXDecor* d = FVMTeTaskX->Decor();
    edDescription->setText(d->Description());
    nmbDeadLineTime->setValue(d->DeadLineTimeInDays());
    chkEnabled->setChecked(d->Enabled() != 0);
    ShowPickers();
}

// A recipient is recognised by its entry's enum name, a category by the type of its object.
// Anything else, a null object included, leaves through the last branch with the template and the
// open search untouched.
void TFrameTeTaskX::SearchObject(TSearchedObject& aObject) {
    if (aObject.Entry && aObject.Entry->EnumName() == TViewModelTeTaskX::RecipientList) {
        FVMTeTaskX->SetTypeStaff(aObject.Entry->Id());
        ffrmSmallSearchTypeStaff->EndSearch();
    } else if (const auto* category = dynamic_cast<const TEventTp*>(aObject.Object)) {
        FVMTeTaskX->SetTaskType(category);
        ffrmSmallSearchTaskType->EndSearch();
    } else {
        return;
    }
    ShowPickers();
    // Setting a button's text emits no edit signal, so the change has to be marked explicitly.
    MarkChanged();
}
