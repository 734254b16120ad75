// What the member and company editors still show as a placeholder: the tab
// frames nobody installed a maker for (read from the editors' own slot
// tables), the screens their callbacks and layers ask for that the factory
// cannot build, and the callbacks the program leaves unset.

#include "DB.Schema.h"
#include "Frame.Enterpr.CRUD.h"
#include "Frame.Member.CRUD.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "Screen.Unbuilt.h"

#include "MemberEditor.Callbacks.h"

namespace {

const QString kMemberEditor = TFrameMemberCRUD::UnbuiltEditor;

// Takes down what the callbacks ask for, opens nothing.
class TMemberTabsRecordingOpener : public iScreenOpener {
public:
    TfrFrame* OpenScreen(const TScreenRequest& aRequest) override {
        Requests << aRequest;
        return nullptr;
    }
    void OpenRecord(TDBObject*, bool) override {}
    void ShowInfo(const QString&) override {}
    QList<TScreenRequest> Requests;
};

void AddUnbuiltScreens(QList<TUnbuiltPlace>& aPlaces, const QList<TScreenRequest>& aRequests, const QString& aFrom) {
    for (const TScreenRequest& r : aRequests)
        if (!TScreenFactory::Find(r.Screen)) aPlaces << TUnbuiltPlace{r.Screen, aFrom};
}

QList<TUnbuiltPlace> MemberEditorPlaces() {
    QList<TUnbuiltPlace> places;
    for (const TFrameMemberCRUD::TSlotDescription& d : TFrameMemberCRUD::SlotTable())
        if (!d.Built)
            places << EditorSlotPlace(kMemberEditor, d);
    for (const TFrameEnterprCRUD::TSlotDescription& d : TFrameEnterprCRUD::SlotTable())
        if (!d.Built)
            places << EditorSlotPlace(TFrameEnterprCRUD::UnbuiltEditor, d);

    // The callbacks as the factory hands them, run against a recorder.
    TMemberTabsRecordingOpener opener;
    TScreenHost host;
    host.Opener = &opener;
    const TMemberEditorCallbacks c = MemberEditorCallbacks(host);
    TMember member;
    member.SetId(1);
    const TDateTime now = TDateTime::Now();
    auto callback = [&](const QString& aName, bool aSet, const QString& aWhere, const std::function<void()>& aRun) {
        const QString from = QStringLiteral("%1: %2").arg(kMemberEditor, aWhere);
        if (!aSet) {
            places << TUnbuiltPlace{QStringLiteral("TFrameMemberCRUD.") + aName, from};
            return;
        }
        opener.Requests.clear();
        aRun();
        AddUnbuiltScreens(places, opener.Requests, from + QStringLiteral(" (") + aName + QLatin1Char(')'));
    };
    callback(QStringLiteral("aFrameSales"), bool(c.Sales), QStringLiteral("separador Quotas, vender quotas"),
             [&] { c.Sales(&member, now, now, {1}); });
    callback(QStringLiteral("aFrameSalesPendProd"), bool(c.SalesPendProd), QStringLiteral("separador Pendentes, vender produtos"),
             [&] { c.SalesPendProd(&member, {1}); });
    callback(QStringLiteral("aOpenDashboarDetail"), bool(c.OpenDashboarDetail), QStringLiteral("separador Atividade, detalhes"), [&] {
        for (int type = 0; type <= 8; ++type) c.OpenDashboarDetail(&member, now, now, type);
    });

    for (const TFrameMemberCRUD::TLayerDescription& l : TFrameMemberCRUD::PlaceholderLayers())
        places << TFrameMemberCRUD::LayerPlace(l);
    // The layers the editor fills with another area's screen.
    if (!TScreenFactory::Find(TFrameMemberCRUD::SurveyResponseScreen))
        places << TFrameMemberCRUD::UnbuiltPlace(TFrameMemberCRUD::SurveyResponseScreen, QStringLiteral("respostas NPS"));
    if (!TFrameMemberCRUD::HasProspectPickerFactory())
        places << TUnbuiltPlace{QStringLiteral("TFrameProspecSearchV2"), kMemberEditor + QStringLiteral(": Importar Prospect Ganho")};
    return places;
}

const bool gMemberTabsReporter = [] {
    TUnbuilt::AddReporter(QStringLiteral("members"), &MemberEditorPlaces);
    return true;
}();

}  // namespace
