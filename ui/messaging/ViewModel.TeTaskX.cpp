/*
 * Plugs the task templates into the shared template list and edits their category and recipient
 * kind. Prepared makes a decorator for the current template, and both setters depend on it: they
 * do nothing while it is null. The decorator and any category made here belong to the collector.
 */
#include "ViewModel.TeTaskX.h"

#include "DB.Client.TeTaskX.h"
#include "TeTaskXDecor.h"
#include "ViewModel.Templat.Calls.h"

TViewModelTeTaskX::TViewModelTeTaskX(QObject* aParent)
    : TViewModelTemplat(QStringLiteral("TAR"),
                        {TGridField(QStringLiteral("Description"), QStringLiteral("Título"), 229),
                         TGridField(QStringLiteral("TaskTypeTranslate"), QStringLiteral("Categoria"), 160),
                         TGridField(QStringLiteral("TypeStaffTranslate"), QStringLiteral("Tipo de Colaborador"), 160),
                         TGridField(QStringLiteral("DeadLineTimeInDays"), QStringLiteral("Prazo Conclusão (dias)"), 190,
                                    Qt::AlignRight | Qt::AlignVCenter, TGridFieldKind::Integer)},
                        TemplatCallsOf<TTeTaskX, TDBClientTeTaskX>(
                            [](TDBClientTeTaskX& c) { return c.GetAll(); }, [](TDBClientTeTaskX& c, qint32 aId) { return c.Get(aId); },
                            [](const TTeTaskX& t) {
                                // The values follow the column order above. A template may have no
                                // category, so the pointer is tested and the cell left empty.
                                return QVariantList{t.Description().ValueOrDefault(), t.EventTpId() ? t.EventTpId()->Title() : QString(),
                                                    TTeTaskXDecor::TypeStaffText(t.TypeStaffId()), TTeTaskXDecor::DaysOf(t.DeadLineTime())};
                            }),
                        aParent) {}

TTeTaskX* TViewModelTeTaskX::TeTaskX() const { return static_cast<TTeTaskX*>(Current()); }

void TViewModelTeTaskX::SetTaskType(const TEventTp* aEventTp) {
    if (!TeTaskX() || !FDecor) return;
    // Choosing nothing keeps the present category; the decorator only announces a change so that
    // the view can redraw.
    if (!aEventTp) {
        FDecor->EntityChanged();
        return;
    }
    // The values are copied into the template's own category object, so the template never holds
    // the caller's pointer, and a later change to the picker's item does not reach it.
    TEventTp* category = TeTaskX()->EventTpId();
    if (!category) {
        category = GarbageCollector().Add(std::make_unique<TEventTp>());
        TeTaskX()->SetEventTpId(category);
    }
    category->SetId(aEventTp->Id());
    category->SetTitle(aEventTp->Title());
    category->SetEventColor(aEventTp->EventColor());
    category->SetEventCategoryId(aEventTp->EventCategoryId());
    // The copies change the nested category, not the template itself, so the modified state is set
    // explicitly, once all four values are in place.
    FDecor->SetStateObj(TStateObj::Modified);
}

void TViewModelTeTaskX::SetTypeStaff(int aTypeStaff) {
    if (FDecor) FDecor->SetTypeStaffId(aTypeStaff);
}

TDBObject* TViewModelTeTaskX::MakeNew() {
    auto* t = NewTemplatWithDefaults<TTeTaskX>(GarbageCollector());
    t->SetDeadLineTime(0);
    t->SetTaskStatusId(0);
    t->SetTaskTypeId(0);
    return t;
}

void TViewModelTeTaskX::Prepared() {
    FDecor = TeTaskX() ? GarbageCollector().Add(std::make_unique<TTeTaskXDecor>(TeTaskX(), this)) : nullptr;
}
