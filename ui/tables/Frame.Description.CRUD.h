#pragma once
// The frame of the three plain members: "Designação" (required) over one
// edit across two columns, every keystroke written into the record.

#include "Frame.Reference.CRUD.h"

class QLineEdit;

class TFrameDescriptionCRUD : public TFrameReferenceCRUD {
    Q_OBJECT
public:
    QLineEdit* edDescription = nullptr;

protected:
    // aSetDescription: the view model's setter; aDescription: its getter.
    TFrameDescriptionCRUD(QWidget* aOwner, const QString& aClassName, TViewModelReferenceCRUD* aViewModel,
                          iDestroyFrame* aDestroyFrame, int aMaxLength, std::function<void(const QString&)> aSetDescription,
                          std::function<QString()> aDescription);
    QWidget* FirstEdit() const override;
    void ShowRecord() override;

private:
    std::function<QString()> FDescription;
};
