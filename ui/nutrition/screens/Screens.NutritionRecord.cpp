// The member's nutrition record as the program opens it, and the editors of
// this area that it hosts in its tabs (the meal plan and the
// recommendations).

#include "DB.Schema.h"
#include "Frame.NutPMbr.CRUD.h"
#include "Frame.NutTMbr.CRUD.h"
#include "Frame.Nutrition.CRUD.h"
#include "Frame.Nutrition.Profile.h"
#include "NutritionRecord.Tabs.h"
#include "Screen.Factory.h"
#include "Screen.Unbuilt.h"
#include "Shell.Menu.h"
#include "Shell.Openers.h"

namespace {

TNutritionTabEditor MakeNutPMbrTab(const TNutritionTabContext& aContext) {
    auto* f = new TFrameNutPMbrCRUD(aContext.Page, aContext.Observer, aContext.ParentForSearch, aContext.ParentRefresh,
                                    aContext.ReportPreview);
    f->setObjectName(QStringLiteral("frmNutPMbrCRUD"));
    TNutritionTabEditor e;
    e.Frame = f;
    e.RefreshFrame = [f](const TMember* aMember) { f->RefreshFrame(aMember); };
    e.HasMemberSet = [f] { return f->HasMemberSet(); };
    e.Save = [f](bool aSendNotify) { f->SaveNutPMbr(aSendNotify); };
    e.CancelChanges = [f] { f->CancelChanges(); };
    return e;
}

TNutritionTabEditor MakeNutTMbrTab(const TNutritionTabContext& aContext) {
    auto* f = new TFrameNutTMbrCRUD(aContext.Page, aContext.Observer, aContext.ReportPreview);
    f->setObjectName(QStringLiteral("frmNutTMbrCRUD"));
    TNutritionTabEditor e;
    e.Frame = f;
    e.RefreshFrame = [f](const TMember* aMember) { f->RefreshFrame(aMember); };
    e.HasMemberSet = [f] { return f->HasMemberSet(); };
    e.Save = [f](bool) { f->SaveNutTMbr(); };
    e.CancelChanges = [f] { f->CancelChanges(); };
    return e;
}

const bool gNutritionRecordInstalled = [] {
    NutritionRecordTabs::SetTabMaker(TNutritionRecordTab::MealPlan, &MakeNutPMbrTab);
    NutritionRecordTabs::SetTabMaker(TNutritionRecordTab::Recommendations, &MakeNutTMbrTab);
    return true;
}();

}  // namespace

// ---------------------------------------------------------------- the record

namespace {

const QString kNutritionRecordPlace = QStringLiteral("Ficha nutricional");

TFrameNutritionCRUD::TOpenDashboarDetail NutritionRecordDashboardDetail(iScreenOpener* aOpener) {
    if (!aOpener) return {};
    return [aOpener](TMember* aMember, TDateTime aStart, TDateTime aEnd, int aOpenType) {
        if (!aMember) return;
        TDetailMember member;
        member.Id = aMember->Id();
        member.Name = aMember->Name();
        member.CustomCod = aMember->CustomCod();
        const TOpenerResult r = TShellOpeners::MemberDashboardDetail(member, aStart, aEnd, aOpenType, TShellMenu::SettingsContext());
        if (r.Request) aOpener->OpenScreen(*r.Request);
        else if (!r.Info.isEmpty()) aOpener->ShowInfo(r.Info);
    };
}

TfrFrame* MakeNutritionRecord(const TScreenHost& aHost, const TScreenArgs& aArgs) {
    auto setTitle = aHost.SetTitle;
    return new TFrameNutritionCRUD(
        aHost.Container, aArgs.Record(), aHost.DestroyFrame,
        [setTitle](const QString& aCustomCod) {
            if (setTitle) setTitle(QStringLiteral("N-Cliente: ") + aCustomCod);
        },
        NutritionRecordDashboardDetail(aHost.Opener), aHost.CreditsShortcut);
}

// What the record still shows as a placeholder: tabs whose editor nobody
// installed, the notes, and the frames of the areas not built yet that its
// shortcuts open.
QList<TUnbuiltPlace> NutritionRecordPlaces() {
    QList<TUnbuiltPlace> places;
    for (int i = 0; i < NutritionRecordTabCount; ++i) {
        const auto tab = TNutritionRecordTab(i);
        if (!NutritionRecordTabs::HasTabMaker(tab))
            places << TUnbuiltPlace{NutritionRecordTabs::FrameClass(tab),
                                    QStringLiteral("%1: separador %2").arg(kNutritionRecordPlace, NutritionRecordTabs::Caption(tab))};
    }
    if (!TFrameNutritionCRUD::HasNotesMaker())
        places << TUnbuiltPlace{QStringLiteral("TFrameNutritionCRUD.TFrameNotAccCRUD"), kNutritionRecordPlace + QStringLiteral(": separador Notas")};
    for (const TFrameNutritionProfile::TLayerDescription& l : TFrameNutritionProfile::PlaceholderLayers())
        places << TUnbuiltPlace{QStringLiteral("TFrameNutritionCRUD.") + l.FrameClass, QStringLiteral("%1: %2").arg(kNutritionRecordPlace, l.Action)};
    return places;
}

}  // namespace

VANTOR_SCREEN(
    QStringLiteral("TFrameNutritionCRUD"), &MakeNutritionRecord, {}, {},
    [](const TfrFrame& f) -> qint64 { return static_cast<const TFrameNutritionCRUD&>(f).MemberId(); })

namespace {
const bool gNutritionRecordReporter = [] {
    TUnbuilt::AddReporter(QStringLiteral("nutrition.record"), &NutritionRecordPlaces);
    return true;
}();
}  // namespace
