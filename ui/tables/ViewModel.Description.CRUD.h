#pragma once
// The view model of the three plain members (professions, titles,
// predefined notes): a record with one required description, bound without
// a wrapper; each typing writes it and reports Modified.

#include "ViewModel.Reference.CRUD.h"

template <typename T, typename TClient>
class TViewModelDescriptionOf : public TViewModelReferenceOf<T, TClient> {
public:
    TViewModelDescriptionOf(QObject* aParent, QString aMissing)
        : TViewModelReferenceOf<T, TClient>(aParent, std::move(aMissing), RecordJobs::GetById<T, TClient>(),
                                            TViewModelReferenceOf<T, TClient>::SendRecord()) {}

    void NewRecord() override {
        const T blank;
        this->Show(CopyRecord(&blank));
    }
    QString Description() const { return this->Typed() ? this->Typed()->Description() : QString(); }
    void SetDescription(const QString& aValue) {
        if (!this->Typed()) return;
        this->Typed()->SetDescription(aValue);
        this->Update(TStateObj::Modified);
    }
};
