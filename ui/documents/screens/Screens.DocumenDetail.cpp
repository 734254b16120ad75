// A document in a tab of its own: the record links of the lists and the
// main window's openers ("Documento ", permission 500) send the record and
// "ForSale", "ConvertToCreditNote", "PermissionCancel",
// "PermissionCreditNote". A reused tab shows the new document.

#include "Frame.DocumenDetail.h"
#include "Frame.EntityDocumen.h"
#include "Screen.Factory.h"
#include "Screen.Unbuilt.h"

namespace {

TDocumenDetailOptions DocumenDetailOptionsOf(const TScreenArgs& a) {
    TDocumenDetailOptions o;
    o.ConfigForSale = a.Value(QStringLiteral("ForSale"), false).toBool();
    o.ConvertToCreditNote = a.Value(QStringLiteral("ConvertToCreditNote"), false).toBool();
    o.DeniedRoleUI = quint16(a.Value(QStringLiteral("Permission"), 500).toInt());
    o.DeniedRoleUICanDeleteSalesDocuments = quint16(a.Value(QStringLiteral("PermissionCancel"), 515).toInt());
    o.DeniedRoleUICanCreateCreditNotes = quint16(a.Value(QStringLiteral("PermissionCreditNote"), 516).toInt());
    return o;
}

// The documents tab of an entity's editor shows the same detail over
// itself, with its back button.
const bool gDocumenDetailInEntityTab = [] {
    TFrameEntityDocumen::SetDetailMaker([](QWidget* aParent, TDBObject* aDocument, quint16 aDeniedRoleUI, bool,
                                           std::function<void()> aClose, std::function<void()> aChanged) -> TfrFrame* {
        TDocumenDetailOptions o;
        o.ConfigForSale = true;
        o.DeniedRoleUI = aDeniedRoleUI;
        auto* detail = new TFrameDocumenDetail(aParent, aDocument, nullptr, std::move(aClose), o);
        QObject::connect(detail, &TFrameDocumenDetail::DocumentsChanged, detail, std::move(aChanged));
        return detail;
    });
    return true;
}();

const bool gDocumenDetailUnbuilt = [] {
    TUnbuilt::AddReporter(QStringLiteral("documents.detail"), [] {
        QList<TUnbuiltPlace> places;
        if (!TFrameEntityDocumen::HasDetailMaker()) places << TFrameEntityDocumen::DetailPlace();
        return places;
    });
    return true;
}();

}  // namespace

VANTOR_SCREEN(QStringLiteral("TFrameDocumenDetail"),
              [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
                  return new TFrameDocumenDetail(h.Container, a.Record(), h.DestroyFrame, {}, DocumenDetailOptionsOf(a));
              },
              [](TfrFrame& f, const TScreenArgs& a) {
                  static_cast<TFrameDocumenDetail&>(f).RefreshFrame(a.Record(), a.Value(QStringLiteral("ConvertToCreditNote"), false).toBool());
              })
