/*
 * Adds the rules for packs sold online on top of the base pack editor. Adding a plan first looks
 * for its id among the items, and validation combines the wrapper's own check with tests for a
 * name and for at least one plan. The clubs on offer are the intersection of the plans' club
 * lists, which AppendItem copies into the pack.
 */
#include "ViewModel.PackOnlineCRUD.h"

#include "DB.Schema.h"
#include "Sys.BindSource.h"

#include <QMap>

// Hides the base method of the same name, so calls through this class go through the duplicate
// test. A missing pack or plan returns true with nothing added.
bool TViewModelPackOnlineCRUD::AddPackItm(const TPerProd* aPerProd, QString& aErrorMsg) {
    if (!FPack || !aPerProd) return true;
    for (TPackItm* item : FPack->PackItmList())
        if (item->ProductId() && item->ProductId()->Id() == aPerProd->Id()) {
            aErrorMsg = QStringLiteral("Ocorreu um erro.");
            return false;
        }
    aErrorMsg.clear();
    AppendItem(aPerProd, true);
    return true;
}

bool TViewModelPackOnlineCRUD::ValidateRequiredColunms(QString& aErrorInfo) const {
    aErrorInfo.clear();
    bool ok = true;
    if (FPackDecor) ok = FPackDecor->ValidateRequiredColunms(FPack, aErrorInfo);
    // Tested only if the wrapper's check passed, so its message is not overwritten.
    if (FPack && FPack->Description().trimmed().isEmpty() && ok) {
        ok = false;
        aErrorInfo = QStringLiteral("Nome do pack");
    }
    if (!FPack || FPack->PackItmList().IsEmpty()) {
        ok = false;
        // Puts the two messages on separate lines: a blank name and no plans can give "Nome do
        // pack", a line break, then EmptyPlans.
        const bool newLine = !aErrorInfo.isEmpty() && !aErrorInfo.endsWith(QStringLiteral("\r\n"));
        aErrorInfo += (newLine ? QStringLiteral("\r\n") : QString()) + EmptyPlans;
    }
    return ok;
}

// With clubs {3, 7} on the first plan and {7, 9} on the second, only 7 remains. The map is keyed
// by club id, which also sets the order of the names. An item without a product has no clubs and
// so empties the result.
QString TViewModelPackOnlineCRUD::GetClubsInfo() {
    FClubAvailableList.clear();
    if (!FPack || FPack->PackItmList().IsEmpty()) return {};
    // The first plan's clubs, kept when every other plan has them too.
    QMap<qint64, QString> clubs;
    bool first = true;
    for (TPackItm* item : FPack->PackItmList()) {
        QMap<qint64, QString> own;
        if (const TProduct* p = item->ProductId())
            for (TProdClu* row : p->ProdCluList())
                if (row->ClubId()) own.insert(row->ClubId()->Id(), row->ClubId()->Name());
        if (first) {
            clubs = own;
            first = false;
            continue;
        }
        // erase returns the next position, so the iterator moves on once whether the club is kept
        // or dropped.
        for (auto it = clubs.begin(); it != clubs.end();)
            it = own.contains(it.key()) ? std::next(it) : clubs.erase(it);
    }
    QString answer;
    for (const QString& name : clubs) {
        FClubAvailableList << name;
        answer += name + QStringLiteral("\r\n");
    }
    return answer;
}

// The value is written while the binding is inactive; the change is reported once it is active
// again.
void TViewModelPackOnlineCRUD::SetHighLight(int aValue) {
    if (!FPackDecor) return;
    FBind->SetActive(false);
    FPackDecor->SetHighlight(aValue);
    FBind->SetActive(true);
    FPackDecor->EntityChanged();
}

void TViewModelPackOnlineCRUD::SetRequestIBAN(int aValue) {
    if (!FPackDecor) return;
    FBind->SetActive(false);
    FPackDecor->SetRequestIBAN(aValue);
    FBind->SetActive(true);
    FPackDecor->EntityChanged();
}
