// The two generic lists as the main window opens them: the reference tables
// (TFrameGenericSearchV2) and the kinds of person without a search of their
// own (TFrameGenericEntitySearch). The opener names the table and the search
// type; a reused tab is refreshed with them, and a saved record's notice goes
// to the list, which decides from the notice whether it is its table.

#include "EnumInfo.h"
#include "Frame.Generic.Entity.Search.h"
#include "Frame.Generic.SearchV2.h"
#include "Screen.Factory.h"

namespace {

// The search type an opening names ("Schedul", or its number); aDefault when none.
TSearchType GenericSearchTypeOf(const TScreenArgs& aArgs, TSearchType aDefault) {
    const QVariant v = aArgs.Value(QStringLiteral("SearchType"));
    if (!v.isValid()) return aDefault;
    if (v.typeId() == QMetaType::QString) {
        if (const auto type = EnumFromName<TSearchType>(v.toString())) return *type;
        return aDefault;
    }
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    return ok ? EnumFromOrdinal<TSearchType>(n).value_or(aDefault) : aDefault;
}

QString GenericTableOf(const TScreenArgs& aArgs) { return aArgs.Value(QStringLiteral("TableName")).toString(); }

// The tab's caption follows the table the list reports: "Pesquisa de Épocas".
std::function<void(const QString&)> GenericSearchTitle(const TScreenHost& aHost) {
    if (!aHost.SetTitle) return {};
    return [setTitle = aHost.SetTitle](const QString& aTitle) { setTitle(QStringLiteral("Pesquisa de ") + aTitle); };
}

}  // namespace

VANTOR_SCREEN(
    QStringLiteral("TFrameGenericSearchV2"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        return new TFrameGenericSearchV2(h.Container, h.DestroyFrame, GenericTableOf(a),
                                         GenericSearchTypeOf(a, TSearchType::Schedul), h.FrameShortcut,
                                         GenericSearchTitle(h), false, false,
                                         a.Value(QStringLiteral("LoadOnCreate"), true).toBool());
    },
    [](TfrFrame& f, const TScreenArgs& a) {
        auto& search = static_cast<TFrameGenericSearchV2&>(f);
        search.RefreshFrame(GenericTableOf(a), GenericSearchTypeOf(a, search.SearchType()));
    },
    [](TfrFrame& f, const TListRefresh& r) {
        static_cast<TFrameGenericSearchV2&>(f).RefreshGenericSearch(r.SearchType, r.Id, r.TableName, r.UpdateType);
    })

VANTOR_SCREEN(
    QStringLiteral("TFrameGenericEntitySearch"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        return new TFrameGenericEntitySearch(h.Container, h.DestroyFrame, GenericTableOf(a),
                                             GenericSearchTypeOf(a, TSearchType::Entity), h.FrameShortcut,
                                             GenericSearchTitle(h));
    },
    [](TfrFrame& f, const TScreenArgs& a) {
        auto& search = static_cast<TFrameGenericEntitySearch&>(f);
        search.RefreshFrame(GenericTableOf(a), GenericSearchTypeOf(a, search.SearchType()));
    },
    [](TfrFrame& f, const TListRefresh& r) {
        static_cast<TFrameGenericEntitySearch&>(f).RefreshGenericSearch(r.SearchType, r.Id, r.TableName, r.UpdateType);
    })
