#pragma once
// The online pack editor's data: the pack view model with a duplicate
// check on adding plans, the check before a save (a name, and at least one
// plan), the clubs where the pack can be sold (those common to all its
// plans) and the two yes/no choices.

#include "ViewModel.PackCRUD.h"

#include <QStringList>

class TViewModelPackOnlineCRUD : public TViewModelPackCRUD {
    Q_OBJECT
public:
    static inline const QString EmptyPlans = QStringLiteral("Lista de planos não pode estar vazia");
    using TViewModelPackCRUD::TViewModelPackCRUD;

    // False with "Ocorreu um erro." when the plan is already in the pack.
    bool AddPackItm(const TPerProd* aPerProd, QString& aErrorMsg);
    bool ValidateRequiredColunms(QString& aErrorInfo) const;
    // The names of the clubs where every plan of the pack is sold, each
    // followed by CR LF; also kept in ClubAvailableList().
    QString GetClubsInfo();
    const QStringList& ClubAvailableList() const { return FClubAvailableList; }
    // "Sim" (1) or "Não" (0): written to the pack and reported as a change.
    void SetHighLight(int aValue);
    void SetRequestIBAN(int aValue);

protected:
    int SavedOnlineSelling() const override { return 1; }

private:
    QStringList FClubAvailableList;
};
