// A document in a tab of its own: the record links of the lists and the
// main window's openers ("Documento ", permission 500) send the record and
// "ForSale", "ConvertToCreditNote", "PermissionCancel",
// "PermissionCreditNote". A reused tab shows the new document.

#include "Frame.DocumenDetail.h"
#include "Screen.Factory.h"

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

}  // namespace

VANTOR_SCREEN(QStringLiteral("TFrameDocumenDetail"),
              [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
                  return new TFrameDocumenDetail(h.Container, a.Record(), h.DestroyFrame, {}, DocumenDetailOptionsOf(a));
              },
              [](TfrFrame& f, const TScreenArgs& a) {
                  static_cast<TFrameDocumenDetail&>(f).RefreshFrame(a.Record(), a.Value(QStringLiteral("ConvertToCreditNote"), false).toBool());
              })
