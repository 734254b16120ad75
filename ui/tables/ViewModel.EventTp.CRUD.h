#pragma once
// One agenda category in its editor: a new one (the palette's default
// colour, inactive, "Sem Categoria") or one read again, wrapped; the colour
// rules and the locks of a saved category.

#include "DB.Client.EventTp.h"
#include "DB.Schema.h"
#include "ViewModel.Reference.CRUD.h"

#include <QColor>

class TEnumForBinding;
class TEventTpDecor;

class TViewModelEventTpCRUD : public TViewModelReferenceOf<TEventTp, TDBClientEventTp> {
public:
    // The kind whose categories stay enabled.
    static constexpr int AvailableCategory = 16;

    explicit TViewModelEventTpCRUD(QObject* aParent = nullptr);
    TEventTp* EventTp() const { return Typed(); }
    TEventTpDecor* EventTpDecor() const;
    void NewRecord() override;
    void NewEventTp() { NewRecord(); }
    void SetEventTp(const TEventTp* aEventTp) { SetRecord(aEventTp); }

    // The category's colour as the palette shows it: the stored text read
    // back, the default colour when it cannot be read.
    QColor EventColor() const;
    // The colour chosen on the palette goes into the record ("#AARRGGBB");
    // reports Modified.
    void TakeColor(const QColor& aColor);
    static QString ColorText(const QColor& aColor);

    // The category the hidden picker marks: the record's (0 when null),
    // -9999997 before there is a record.
    qint64 GetEventCategoryId() const;
    void SetEventCategory(const TEnumForBinding* aEventCategory);

    // The locks of a saved category: a system category (negative id) keeps
    // its title and colour; a category of the available kind stays enabled.
    bool TitleAndColorEditable() const;
    bool EnabledEditable() const;

protected:
    std::unique_ptr<TDecor> MakeDecor(TEventTp* aEventTp) override;
};
