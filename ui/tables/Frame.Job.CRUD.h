#pragma once
// The editor of one Job record (new or read again): its description.

#include "Frame.Description.CRUD.h"

class TViewModelJobCRUD;

class TFrameJobCRUD final : public TFrameDescriptionCRUD {
    Q_OBJECT
public:
    // aClass: a TJob (id 0: a new one); anything else loads nothing.
    TFrameJobCRUD(QWidget* aOwner, const TDBObject* aClass, iDestroyFrame* aDestroyFrame);
    TViewModelJobCRUD* ViewModel() const { return FVMCRUD; }

private:
    TFrameJobCRUD(QWidget* aOwner, const TDBObject* aClass, iDestroyFrame* aDestroyFrame, TViewModelJobCRUD* aViewModel);
    TViewModelJobCRUD* FVMCRUD;
};
