/*
 * Wraps a category record so that edits go straight into it and then mark the wrapper as Modified
 * through SetStateObj. The record is held by plain pointer and is not freed here; without one,
 * getters return zero or empty defaults and setters do nothing. The selection flag lives in the
 * wrapper alone and does not mark a change.
 */
#include "ArchGrpDecor.h"

#include "DB.Schema.h"
#include "Sys.VarSettingsVantor.h"
#include "Sys.WidgetLogic.h"

namespace {

constexpr int kColorColumn = 10;

}  // namespace

const QList<QRgb>& TArchGrpDecor::Palette() {
    // Built once on the first call, so the returned reference stays valid afterwards. Entries are
    // 0xAARRGGBB, all opaque.
    static const QList<QRgb> palette{0xFFC70039, 0xFFFC7511, 0xFFFDA801, 0xFFFFD100, 0xFFACE610, 0xFF36DB7E,
                                     0xFF2DD4C8, 0xFF48DAFD, 0xFF266BA6, 0xFF6457F9, 0xFF9F47E4, 0xFFFA78FF,
                                     0xFFFA4CA6, 0xFFFC93AF, 0xFF5A7896, 0xFF1D1C1D};
    return palette;
}

TArchGrpDecor::TArchGrpDecor(TArchGrp* aArchGrp, iObserver* aiObserver) : FiObserver(aiObserver), FArchGrp(aArchGrp) {
    RegisterObserver(aiObserver);
}

// Undoes the registration made in the constructor, so the observer must still be usable when the
// wrapper is destroyed.
TArchGrpDecor::~TArchGrpDecor() { RemoveObserver(FiObserver); }

int TArchGrpDecor::Id() const { return FArchGrp ? int(FArchGrp->Id()) : 0; }
void TArchGrpDecor::SetId(int aValue) {
    if (!FArchGrp) return;
    FArchGrp->SetId(aValue);
    SetStateObj(TStateObj::Modified);
}

int TArchGrpDecor::ArchGrpOrder() const { return FArchGrp ? FArchGrp->ArchGrpOrder() : 0; }
void TArchGrpDecor::SetArchGrpOrder(int aValue) {
    if (!FArchGrp) return;
    FArchGrp->SetArchGrpOrder(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TArchGrpDecor::ArchGrpOrderText() const { return ArchGrpOrder() ? QString::number(ArchGrpOrder()) : QString(); }
// Typing "1a2345" keeps "123". Text without digits gives 0, which ArchGrpOrderText shows as empty
// again.
void TArchGrpDecor::SetArchGrpOrderText(const QString& aValue) {
    QString digits;
    for (QChar c : aValue)
        if (c.isDigit() && digits.size() < 3) digits += c;
    SetArchGrpOrder(digits.toInt());
}

QString TArchGrpDecor::Title() const { return FArchGrp ? FArchGrp->Title() : QString(); }
void TArchGrpDecor::SetTitle(const QString& aValue) {
    if (!FArchGrp) return;
    FArchGrp->SetTitle(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TArchGrpDecor::ColorText() const { return FArchGrp ? FArchGrp->Color() : QString(); }

QColor TArchGrpDecor::Color() const {
    // Empty text is ruled out separately from text that does not parse; both fall through to the
    // colour derived from the title, which therefore changes when the title does.
    if (const auto c = TColorText::TextToColor(ColorText()); c && !ColorText().isEmpty()) return QColor::fromRgba(*c);
    return QColor::fromRgba(TSysVarSettingsVantor::GetColor(TSysVarSettingsVantor::GetFirstLastLetter(Title())));
}

void TArchGrpDecor::SetColor(const QColor& aValue) {
    if (!FArchGrp) return;
    FArchGrp->SetColor(TColorText::ColorToText(aValue.rgba(), kColorColumn));
    SetStateObj(TStateObj::Modified);
}
