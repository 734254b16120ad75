#include "Frame.Description.CRUD.h"

#include <QLabel>
#include <QLineEdit>

TFrameDescriptionCRUD::TFrameDescriptionCRUD(QWidget* aOwner, const QString& aClassName, TViewModelReferenceCRUD* aViewModel,
                                             iDestroyFrame* aDestroyFrame, int aMaxLength,
                                             std::function<void(const QString&)> aSetDescription,
                                             std::function<QString()> aDescription)
    : TFrameReferenceCRUD(aOwner, *TablesMembers::OfClass(aClassName), aViewModel, aDestroyFrame),
      FDescription(std::move(aDescription)) {
    AddCaption(QStringLiteral("Designação"), 0, 0, 2, true)->setObjectName(QStringLiteral("lblDescription"));
    edDescription = NewEdit(QStringLiteral("edDescription"), aMaxLength);
    AddField(edDescription, 1, 0, 2);
    EndFields(2);
    connect(edDescription, &QLineEdit::textEdited, this, [this, set = std::move(aSetDescription)](const QString& aText) {
        if (!Showing()) set(aText);
    });
}

QWidget* TFrameDescriptionCRUD::FirstEdit() const { return edDescription; }

void TFrameDescriptionCRUD::ShowRecord() { edDescription->setText(FDescription()); }
