#pragma once
// The editor of one Warning record (new or read again): its description.

#include "Frame.Description.CRUD.h"

class TViewModelWarningCRUD;

class TFrameWarningCRUD final : public TFrameDescriptionCRUD {
    Q_OBJECT
public:
    // aClass: a TWarning (id 0: a new one); anything else loads nothing.
    TFrameWarningCRUD(QWidget* aOwner, const TDBObject* aClass, iDestroyFrame* aDestroyFrame);
    TViewModelWarningCRUD* ViewModel() const { return FVMCRUD; }

private:
    TFrameWarningCRUD(QWidget* aOwner, const TDBObject* aClass, iDestroyFrame* aDestroyFrame, TViewModelWarningCRUD* aViewModel);
    TViewModelWarningCRUD* FVMCRUD;
};
