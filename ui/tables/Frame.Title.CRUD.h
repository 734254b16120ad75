#pragma once
// The editor of one Title record (new or read again): its description.

#include "Frame.Description.CRUD.h"

class TViewModelTitleCRUD;

class TFrameTitleCRUD final : public TFrameDescriptionCRUD {
    Q_OBJECT
public:
    // aClass: a TTitle (id 0: a new one); anything else loads nothing.
    TFrameTitleCRUD(QWidget* aOwner, const TDBObject* aClass, iDestroyFrame* aDestroyFrame);
    TViewModelTitleCRUD* ViewModel() const { return FVMCRUD; }

private:
    TFrameTitleCRUD(QWidget* aOwner, const TDBObject* aClass, iDestroyFrame* aDestroyFrame, TViewModelTitleCRUD* aViewModel);
    TViewModelTitleCRUD* FVMCRUD;
};
