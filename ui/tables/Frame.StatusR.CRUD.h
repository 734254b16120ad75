#pragma once
// The status reason editor: one editor for the three lists (lead sources,
// cancellation and suspension reasons), its kind taken from the record that
// opens it: the title, "Ativo" and, for lead sources while online payments
// are on, "Disponível na inscrição online".

#include "Frame.Reference.CRUD.h"

class QCheckBox;
class QLineEdit;
class TViewModelStatusRCRUD;

class TFrameStatusRCRUD final : public TFrameReferenceCRUD {
    Q_OBJECT
public:
    // aStatusR: a TStatusR (id 0: a new reason of its kind); anything else
    // loads nothing.
    TFrameStatusRCRUD(QWidget* aOwner, const TDBObject* aStatusR, iDestroyFrame* aDestroyFrame);
    TViewModelStatusRCRUD* ViewModel() const { return FVMStatusRCRUD; }
    // The kind being edited (0 until a reason opened it).
    int MemberStatusReasonId() const { return FMemberStatusReasonId; }

    QLineEdit* edTitle = nullptr;
    QCheckBox* chkEnabled = nullptr;
    QCheckBox* chkOnline = nullptr;

protected:
    QWidget* FirstEdit() const override;
    void ShowRecord() override;

private:
    TFrameStatusRCRUD(QWidget* aOwner, const TDBObject* aStatusR, iDestroyFrame* aDestroyFrame, TViewModelStatusRCRUD* aViewModel,
                      int aKind);
    TViewModelStatusRCRUD* FVMStatusRCRUD;
    int FMemberStatusReasonId;
};
