// The screens of the prospect list and of the tag catalogue, as the main
// window opens them; and the tag chips as the record headers' tag strip.
// Registered when the library loads. The prospect editor, which hosts the
// members' personal-data frames, is registered in
// screens/Screens.ProspectEditor.cpp.

#include "Crm.Screens.h"

#include "DB.Schema.h"
#include "Frame.ProspecSearchV2.h"
#include "Frame.Tag.CRUD.h"
#include "Frame.Tag.Search.h"
#include "Frame.TagNames.h"
#include "Screen.Factory.h"
#include "ViewModel.Tag.CRUD.h"

#include <QApplication>

namespace {

// After a tag is saved every open window that lists tags reloads them.
void RefreshTagLists() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* lists = dynamic_cast<iRefreshTagSearch*>(w)) lists->RefreshTagSearch();
}

}  // namespace

void RegisterCrmListScreens() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    InstallTagStripFactory();

    TScreenFactory::Register(TScreenEntry{
        QStringLiteral("TFrameProspecSearchV2"),
        [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
            return new TFrameProspecSearchV2(h.Container, h.FrameShortcut, {}, a.Value(QStringLiteral("ConfigureForSmallSearch")).toBool(),
                                             {}, a.Value(QStringLiteral("ShowImportButton"), true).toBool());
        },
        [](TfrFrame& f, const TScreenArgs& a) {
            static_cast<TFrameProspecSearchV2&>(f).RefreshFrame(a.Value(QStringLiteral("Filter")).toString(), nullptr);
        },
        [](TfrFrame& f, const TListRefresh&) { static_cast<TFrameProspecSearchV2&>(f).RefreshFrame(QString(), nullptr); }});

    TScreenFactory::Register(TScreenEntry{
        QStringLiteral("TFrameTagSearch"),
        [](const TScreenHost& h, const TScreenArgs&) -> TfrFrame* { return new TFrameTagSearch(h.Container, h.FrameShortcut); }, {},
        [](TfrFrame& f, const TListRefresh&) { static_cast<TFrameTagSearch&>(f).LoadData(); }});

    TScreenFactory::Register(TScreenEntry{
        QStringLiteral("Editor.TTag"),
        [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
            return new TFrameTagCRUD(h.Container, dynamic_cast<TTag*>(a.Record()), h.DestroyFrame, &RefreshTagLists);
        },
        {}, {},
        [](const TfrFrame& f) -> qint64 {
            const auto* vm = static_cast<const TFrameTagCRUD&>(f).ViewModel();
            return vm && vm->Tag() ? vm->Tag()->Id() : 0;
        }});
}

namespace {
const bool gCrmScreens = [] {
    RegisterCrmListScreens();
    return true;
}();
}  // namespace
