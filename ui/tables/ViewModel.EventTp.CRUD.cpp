#include "ViewModel.EventTp.CRUD.h"

#include "Enum.Translator.h"
#include "EventTpDecor.h"
#include "EventColors.h"
#include "SmallSearch.Load.h"
#include "Sys.WidgetLogic.h"

TViewModelEventTpCRUD::TViewModelEventTpCRUD(QObject* aParent)
    : TViewModelReferenceOf(aParent, QStringLiteral("A categoria já não existe."), RecordJobs::GetById<TEventTp, TDBClientEventTp>(), SendRecord()) {}

TEventTpDecor* TViewModelEventTpCRUD::EventTpDecor() const { return static_cast<TEventTpDecor*>(Decor()); }

void TViewModelEventTpCRUD::NewRecord() {
    TEventTp blank;
    blank.SetEventCategoryId(0);
    blank.SetEventColor(ColorText(QColor::fromRgba(EventColors::Default)));
    blank.SetEnabled(0);
    Show(CopyRecord(&blank));
}

QString TViewModelEventTpCRUD::ColorText(const QColor& aColor) { return TColorText::ArgbText(aColor.rgba()); }

QColor TViewModelEventTpCRUD::EventColor() const {
    const std::optional<QRgb> rgb = EventTp() ? TColorText::TextToColor(EventTp()->EventColor()) : std::nullopt;
    return QColor::fromRgba(rgb ? *rgb : EventColors::Default);
}

void TViewModelEventTpCRUD::TakeColor(const QColor& aColor) {
    TEventTpDecor* d = EventTpDecor();
    if (!d) return;
    // A readable text of the same colour stays as it is stored (a system
    // category's text is not the editor's to rewrite); anything else is
    // written in the "#AARRGGBB" form.
    const std::optional<QRgb> stored = TColorText::TextToColor(d->EventColor());
    if (stored && *stored == aColor.rgba()) {
        Update(TStateObj::Modified);
        return;
    }
    d->SetEventColor(ColorText(aColor));
}

qint64 TViewModelEventTpCRUD::GetEventCategoryId() const { return EventTpDecor() ? EventTpDecor()->EventCategoryId() : TLookupId::None; }

void TViewModelEventTpCRUD::SetEventCategory(const TEnumForBinding* aEventCategory) {
    TEventTpDecor* d = EventTpDecor();
    if (!d) return;
    d->SetEventCategoryId(aEventCategory ? int(aEventCategory->Id()) : 0);
}

bool TViewModelEventTpCRUD::TitleAndColorEditable() const { return EventTp() && EventTp()->Id() > 0; }

bool TViewModelEventTpCRUD::EnabledEditable() const {
    return EventTp() && EventTp()->EventCategoryId().ValueOrDefault() != AvailableCategory;
}

std::unique_ptr<TDecor> TViewModelEventTpCRUD::MakeDecor(TEventTp* aEventTp) {
    return std::make_unique<TEventTpDecor>(aEventTp, Observer());
}
