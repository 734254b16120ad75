// The class catalogue's screens, as the main window opens them: the record
// editors of modalities, schedule types, class groups and seasons (from
// their lists, a record link or "Novo"), the absence rules from the
// settings menu's list, and the class rules text in the menu's layer
// (read again at each opening).

#include "DB.Schema.h"
#include "Frame.BlockClassSetting.h"
#include "Frame.ClassDtCRUD.h"
#include "Frame.ClassTpCRUD.h"
#include "Frame.ClassXCRUD.h"
#include "Frame.ClassXRulesSetting.h"
#include "Frame.SeasonCRUD.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"

namespace {
qint64 CatalogueRecordIdOf(const TfrFrame& aFrame) { return static_cast<const TFrameRecordEditor&>(aFrame).RecordId(); }
}  // namespace

VANTOR_SCREEN(
    QStringLiteral("TFrameClassXCRUD"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* { return new TFrameClassXCRUD(h.Container, a.Record(), h.DestroyFrame); },
    {}, {}, &CatalogueRecordIdOf)

VANTOR_SCREEN(
    QStringLiteral("TFrameClassTpCRUD"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* { return new TFrameClassTpCRUD(h.Container, a.Record(), h.DestroyFrame); },
    {}, {}, &CatalogueRecordIdOf)

VANTOR_SCREEN(
    QStringLiteral("TFrameClassDtCRUD"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* { return new TFrameClassDtCRUD(h.Container, a.Record(), h.DestroyFrame); },
    {}, {}, &CatalogueRecordIdOf)

// The season an editor holds is its record id: the shell selects an open
// editor of the same season instead of opening another.
VANTOR_SCREEN(
    QStringLiteral("TFrameSeasonCRUD"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* { return new TFrameSeasonCRUD(h.Container, a.Record(), h.DestroyFrame); },
    {}, {}, [](const TfrFrame& f) -> qint64 { return static_cast<const TFrameSeasonCRUD&>(f).SeasonId(); })

VANTOR_SCREEN(
    QStringLiteral("TFrameBlockClassSetting"),
    [](const TScreenHost& h, const TScreenArgs&) -> TfrFrame* { return new TFrameBlockClassSetting(h.Container); },
    [](TfrFrame& f, const TScreenArgs&) { static_cast<TFrameBlockClassSetting&>(f).Refresh(); })

VANTOR_SCREEN(
    QStringLiteral("TFrameClassXRulesSetting"),
    [](const TScreenHost& h, const TScreenArgs&) -> TfrFrame* { return new TFrameClassXRulesSetting(h.Container, h.DestroyFrame); },
    [](TfrFrame& f, const TScreenArgs&) { static_cast<TFrameClassXRulesSetting&>(f).Refresh(); })
