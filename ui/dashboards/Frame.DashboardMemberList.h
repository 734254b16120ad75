#pragma once
// A dashboard list that chooses a member or a customer in a layer of its own
// (the program's member search), as the pending documents, the receipts and
// the class payments do.

#include "Frame.DashboardList.h"

class TFrameMemberSearch;

class TDashboardMemberListFrame : public TDashboardListFrame {
    Q_OBJECT
public:
    using TDashboardListFrame::TDashboardListFrame;

protected:
    // A hidden layer (aLayerName, aCaption) holding a small member search of
    // aTableName; aChosen gets the picked record. The search's "nothing
    // found" text goes to "Erro" (with aNothingAsInfo to "Informação"); with
    // aLayerOnError the layer shows as well.
    TFrameMemberSearch* AddMemberSearch(QFrame*& aLayer, const QString& aLayerName, const QString& aCaption, const QString& aTableName,
                                        const QString& aSearchName, std::function<void(const TDBObject*)> aChosen, bool aLayerOnError,
                                        bool aNothingAsInfo = false);
};
