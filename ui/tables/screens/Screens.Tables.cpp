// The company editor and the nine reference-table editors, as the main
// window opens them from the settings menu's lists and the record links.
// One install function registers them all.

#include "Frame.Bank.CRUD.h"
#include "Frame.Club.CRUD.h"
#include "Frame.Company.CRUD.h"
#include "Frame.Country.CRUD.h"
#include "Frame.Currenc.CRUD.h"
#include "Frame.EventTp.CRUD.h"
#include "Frame.Job.CRUD.h"
#include "Frame.StatusR.CRUD.h"
#include "Frame.Tax.CRUD.h"
#include "Frame.Title.CRUD.h"
#include "Frame.Warning.CRUD.h"
#include "Screen.Factory.h"
#include "Screen.Unbuilt.h"
#include "iClubContractsTab.h"

namespace {

// An editor made with the record it was opened with; the shell selects an
// open one by the record it shows now.
template <typename TFrame>
void RegisterTablesEditor(const QString& aScreen) {
    TScreenFactory::Register(TScreenEntry{
        aScreen,
        [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* { return new TFrame(h.Container, a.Record(), h.DestroyFrame); },
        {},
        {},
        [](const TfrFrame& f) -> qint64 { return static_cast<const TFrame&>(f).RecordId(); }});
}

void InstallTablesScreens() {
    RegisterTablesEditor<TFrameCompanyCRUD>(QStringLiteral("TFrameCompanyCRUD"));
    RegisterTablesEditor<TFrameJobCRUD>(QStringLiteral("TFrameJobCRUD"));
    RegisterTablesEditor<TFrameTitleCRUD>(QStringLiteral("TFrameTitleCRUD"));
    RegisterTablesEditor<TFrameWarningCRUD>(QStringLiteral("TFrameWarningCRUD"));
    RegisterTablesEditor<TFrameBankCRUD>(QStringLiteral("TFrameBankCRUD"));
    RegisterTablesEditor<TFrameCountryCRUD>(QStringLiteral("TFrameCountryCRUD"));
    RegisterTablesEditor<TFrameCurrencCRUD>(QStringLiteral("TFrameCurrencCRUD"));
    RegisterTablesEditor<TFrameTaxCRUD>(QStringLiteral("TFrameTaxCRUD"));
    RegisterTablesEditor<TFrameEventTpCRUD>(QStringLiteral("TFrameEventTpCRUD"));
    RegisterTablesEditor<TFrameStatusRCRUD>(QStringLiteral("TFrameStatusRCRUD"));
    RegisterTablesEditor<TFrameClubCRUD>(QStringLiteral("TFrameClubCRUD"));
    // The club editor's contracts tab is the files area's panel.
    TUnbuilt::AddReporter(QStringLiteral("tables.club"), [] {
        QList<TUnbuiltPlace> places;
        if (!ClubContractsTab::HasMaker())
            places << TUnbuiltPlace{ClubContractsTab::PlaceholderName, QStringLiteral("Ficha do clube: separador Contratos")};
        return places;
    });
}

const bool gTablesScreensInstalled = [] {
    InstallTablesScreens();
    return true;
}();

}  // namespace
