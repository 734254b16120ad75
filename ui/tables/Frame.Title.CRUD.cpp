#include "Frame.Title.CRUD.h"

#include "ViewModel.Title.CRUD.h"

TFrameTitleCRUD::TFrameTitleCRUD(QWidget* aOwner, const TDBObject* aClass, iDestroyFrame* aDestroyFrame)
    : TFrameTitleCRUD(aOwner, aClass, aDestroyFrame, new TViewModelTitleCRUD()) {}

TFrameTitleCRUD::TFrameTitleCRUD(QWidget* aOwner, const TDBObject* aClass, iDestroyFrame* aDestroyFrame,
                             TViewModelTitleCRUD* aViewModel)
    : TFrameDescriptionCRUD(
          aOwner, QStringLiteral("TTitle"), aViewModel, aDestroyFrame, 20,
          [aViewModel](const QString& aText) { aViewModel->SetDescription(aText); },
          [aViewModel] { return aViewModel->Description(); }),
      FVMCRUD(aViewModel) {
    Start(aClass);
}
