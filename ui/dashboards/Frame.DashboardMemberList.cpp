#include "Frame.DashboardMemberList.h"

#include "DB.Schema.Views.h"
#include "Frame.MemberSearch.h"

#include <QFrame>
#include <QLayout>

TFrameMemberSearch* TDashboardMemberListFrame::AddMemberSearch(QFrame*& aLayer, const QString& aLayerName, const QString& aCaption,
                                                               const QString& aTableName, const QString& aSearchName,
                                                               std::function<void(const TDBObject*)> aChosen, bool aLayerOnError,
                                                               bool aNothingAsInfo) {
    aLayer = MakeLayer(aLayerName, aCaption);
    QFrame* layer = aLayer;
    auto* search = new TFrameMemberSearch(
        layer, nullptr, aTableName, [aChosen](std::shared_ptr<TCustomView> aRecord) { aChosen(aRecord.get()); },
        [this, layer, aLayerOnError, aNothingAsInfo](const QString& aText) {
            if (aText.isEmpty() || aLayerOnError) ShowLayer(layer);
            if (aText.isEmpty()) return;
            if (aNothingAsInfo) ShowBaseInfoMessage(aText);
            else ShowBaseErrorMessage(aText, QStringLiteral("Erro"));
        },
        true, false);
    search->setObjectName(aSearchName);
    search->SetShowError([this](const QString& aTitle, const QString& aText) { ShowBaseErrorMessage(aText, aTitle); });
    layer->layout()->addWidget(search);
    return search;
}
