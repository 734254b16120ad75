#include "Frame.Warning.CRUD.h"

#include "ViewModel.Warning.CRUD.h"

TFrameWarningCRUD::TFrameWarningCRUD(QWidget* aOwner, const TDBObject* aClass, iDestroyFrame* aDestroyFrame)
    : TFrameWarningCRUD(aOwner, aClass, aDestroyFrame, new TViewModelWarningCRUD()) {}

TFrameWarningCRUD::TFrameWarningCRUD(QWidget* aOwner, const TDBObject* aClass, iDestroyFrame* aDestroyFrame,
                             TViewModelWarningCRUD* aViewModel)
    : TFrameDescriptionCRUD(
          aOwner, QStringLiteral("TWarning"), aViewModel, aDestroyFrame, 40,
          [aViewModel](const QString& aText) { aViewModel->SetDescription(aText); },
          [aViewModel] { return aViewModel->Description(); }),
      FVMCRUD(aViewModel) {
    Start(aClass);
}
