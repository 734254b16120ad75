// "Clientes": the member search as a workspace screen. A picked row (or
// "Novo") opens its editor through the host; the record stays alive until
// the next pick. The top bar's client search opens it (or reuses it) with
// the typed text and the chosen column. A member changed elsewhere reloads
// the search shown; a member added, the whole list.

#include "DB.Schema.Views.h"
#include "Enum.Translator.h"
#include "Frame.MemberSearch.h"
#include "Screen.Factory.h"

#include <memory>

namespace {

void SearchTyped(TFrameMemberSearch& aFrame, const TScreenArgs& aArgs) {
    const QVariant text = aArgs.Value(QStringLiteral("SearchText"));
    if (!text.isValid()) return;
    const TEnumForBinding column(aArgs.Value(QStringLiteral("SearchColumn"), 0).toInt(), QString());
    aFrame.RefreshFrame(text.toString(), &column);
}

}  // namespace

VANTOR_SCREEN(
    QStringLiteral("TFrameMemberSearch"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        auto held = std::make_shared<std::shared_ptr<TCustomView>>();
        auto open = h.FrameShortcut;
        auto* frame = new TFrameMemberSearch(
            h.Container, h.DestroyFrame, a.Value(QStringLiteral("TableName"), QStringLiteral("TMemberView")).toString(),
            [held, open](std::shared_ptr<TCustomView> aRecord) {
                *held = std::move(aRecord);
                if (open && *held) open(held->get());
            },
            {}, a.Value(QStringLiteral("ConfigureForSmallSearch"), false).toBool(), a.Value(QStringLiteral("IncludeDisabled"), false).toBool());
        SearchTyped(*frame, a);
        return frame;
    },
    [](TfrFrame& f, const TScreenArgs& a) { SearchTyped(static_cast<TFrameMemberSearch&>(f), a); },
    [](TfrFrame& f, const TListRefresh& r) {
        auto& list = static_cast<TFrameMemberSearch&>(f);
        // A member changed elsewhere (a state): the rows the user searched,
        // read again. A member added: the list from the start.
        if (r.UpdateType == TSearchUpdateType::Update) {
            list.LoadData();
            return;
        }
        const TEnumForBinding column(r.SearchColumn, QString());
        list.RefreshFrame(QString(), &column);
    })
