#include "Frame.TeNotif.h"

#include "Enum.Translator.h"
#include "Frame.RecordPicker.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "TeNotifDecor.h"
#include "ViewModel.TeNotif.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

TFrameTemplatList::TLook TeNotifLook() {
    TFrameTemplatList::TLook look;
    look.EditorTitle = TViewModelTeNotif::EditorTitle;
    look.DialogSuffix = QStringLiteral("Notif");
    look.StretchField = QStringLiteral("NotifyMessage");
    look.EditorHeight = 360;
    return look;
}

}  // namespace

TFrameTeNotif::TFrameTeNotif(QWidget* aOwner)
    : TFrameTemplatList(aOwner, new TViewModelTeNotif(), TeNotifLook()), FVMTeNotif(static_cast<TViewModelTeNotif*>(TemplatViewModel())) {
    QVBoxLayout* rows = EditorRows();
    rows->addWidget(Caption(QStringLiteral("Título"), "lblTitle"));
    edTitle = RecordPicker::Edit(QStringLiteral("edTitle"), TViewModelTeNotif::TitleLength, EditorBody());
    edTitle->setMaximumWidth(QWIDGETSIZE_MAX);
    rows->addWidget(edTitle);
    rows->addWidget(Caption(QStringLiteral("Mensagem"), "lblMessage"));
    edMessage = RecordPicker::Edit(QStringLiteral("edMessage"), TViewModelTeNotif::MessageLength, EditorBody());
    edMessage->setMaximumWidth(QWIDGETSIZE_MAX);
    rows->addWidget(edMessage);
    rows->addWidget(Caption(QStringLiteral("Destinatário"), "lblTypeStaff"));
    const RecordPicker::TPicker picker = RecordPicker::MakePicker(EditorBody(), this, QStringLiteral("ffrmSmallSearchTypeStaff"),
                                                                  TViewModelTeNotif::RecipientList, QStringLiteral("Description"), 160, false);
    ffrmSmallSearchTypeStaff = picker.Button;
    ffrmSmallSearchTypeStaffOS = picker.List;
    rows->addWidget(ffrmSmallSearchTypeStaff);
    rows->addStretch(1);
    connect(ffrmSmallSearchTypeStaff->btnObjctId, &QAbstractButton::clicked, this, [this] {
        ffrmSmallSearchTypeStaff->StartSearch();
        ffrmSmallSearchTypeStaffOS->RefreshFrame(TSmallSearchType::ByEnum, true, TLookupId::None, TLookupId::None);
    });
    // The editor shows only with a template, so with its wrapper.
    TrackEdit(edTitle, [this](const QString& aText) { FVMTeNotif->Decor()->SetTitle(aText); });
    TrackEdit(edMessage, [this](const QString& aText) { FVMTeNotif->Decor()->SetNotifyMessage(aText); });
}

void TFrameTeNotif::ShowTemplat() {
    const TTeNotifDecor* d = FVMTeNotif->Decor();
    edTitle->setText(d->Title());
    edMessage->setText(d->NotifyMessage());
    ffrmSmallSearchTypeStaff->btnObjctId->setText(d->TypeStaffIdDescription());
    chkEnabled->setChecked(d->Enabled() != 0);
}

void TFrameTeNotif::SearchObject(TSearchedObject& aObject) {
    if (!aObject.Entry || aObject.Entry->EnumName() != TViewModelTeNotif::RecipientList) return;
    FVMTeNotif->SetTypeStaff(aObject.Entry->Id());
    ffrmSmallSearchTypeStaff->EndSearch();
    if (FVMTeNotif->Decor()) ffrmSmallSearchTypeStaff->btnObjctId->setText(FVMTeNotif->Decor()->TypeStaffIdDescription());
    MarkChanged();
}
