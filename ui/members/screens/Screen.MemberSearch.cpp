// "Clientes": the member search as a workspace screen. A picked row (or
// "Novo") opens its editor through the host; the record stays alive until
// the next pick.

#include "DB.Schema.Views.h"
#include "Enum.Translator.h"
#include "Frame.MemberSearch.h"
#include "Screen.Factory.h"

#include <memory>

VANTOR_SCREEN(
    QStringLiteral("TFrameMemberSearch"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        auto held = std::make_shared<std::shared_ptr<TCustomView>>();
        auto open = h.FrameShortcut;
        return new TFrameMemberSearch(
            h.Container, h.DestroyFrame, a.Value(QStringLiteral("TableName"), QStringLiteral("TMemberView")).toString(),
            [held, open](std::shared_ptr<TCustomView> aRecord) {
                *held = std::move(aRecord);
                if (open && *held) open(held->get());
            },
            {}, a.Value(QStringLiteral("ConfigureForSmallSearch"), false).toBool(), a.Value(QStringLiteral("IncludeDisabled"), false).toBool());
    },
    {},
    [](TfrFrame& f, const TListRefresh& r) {
        const TEnumForBinding column(r.SearchColumn, QString());
        static_cast<TFrameMemberSearch&>(f).RefreshFrame(QString(), &column);
    })
