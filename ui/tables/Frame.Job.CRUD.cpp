#include "Frame.Job.CRUD.h"

#include "ViewModel.Job.CRUD.h"

TFrameJobCRUD::TFrameJobCRUD(QWidget* aOwner, const TDBObject* aClass, iDestroyFrame* aDestroyFrame)
    : TFrameJobCRUD(aOwner, aClass, aDestroyFrame, new TViewModelJobCRUD()) {}

TFrameJobCRUD::TFrameJobCRUD(QWidget* aOwner, const TDBObject* aClass, iDestroyFrame* aDestroyFrame,
                             TViewModelJobCRUD* aViewModel)
    : TFrameDescriptionCRUD(
          aOwner, QStringLiteral("TJob"), aViewModel, aDestroyFrame, 30,
          [aViewModel](const QString& aText) { aViewModel->SetDescription(aText); },
          [aViewModel] { return aViewModel->Description(); }),
      FVMCRUD(aViewModel) {
    Start(aClass);
}
