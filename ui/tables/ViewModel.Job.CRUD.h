#pragma once
// Professions, titles and predefined notes share one design; this is the profession (a member's job).

#include "DB.Client.Job.h"
#include "DB.Schema.h"
#include "ViewModel.Description.CRUD.h"

class TViewModelJobCRUD : public TViewModelDescriptionOf<TJob, TDBClientJob> {
public:
    explicit TViewModelJobCRUD(QObject* aParent = nullptr)
        : TViewModelDescriptionOf(aParent, QStringLiteral("O registo já não existe.")) {}
    TJob* Job() const { return Typed(); }
    void NewJob() { NewRecord(); }
    void SetJob(const TJob* aJob) { SetRecord(aJob); }
};
