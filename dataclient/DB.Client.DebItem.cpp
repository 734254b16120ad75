/*
 * Binds five typed methods to calls on the server class named TSMDebItem. A method passes its
 * arguments with an op constant to CallObject or CallList; the constant carries the name, the
 * parameter names and kinds, and the class of the result. ClientClass gathers the constants and a
 * factory into one descriptor.
 */
#include "DB.Client.DebItem.h"

namespace DebItemOps {

const TDBClientOp kGet{"Get", {{"aId", TDBArgKind::Int32}, {"aDetailed", TDBArgKind::Boolean}}, TDBResultKind::Object, &TDebItem::StaticMeta};
const TDBClientOp kGetAllBy{"GetAllBy", {{"aDebitId", TDBArgKind::Int32}, {"aDetailed", TDBArgKind::Boolean}}, TDBResultKind::List, &TDebItem::StaticMeta};
// The client name and ServerMethod differ: GetAllDebitem is bound to GetAllByItemState on the
// server, so renaming one side must leave the other alone. Designated initialisers must follow the
// member order of TDBClientOp.
const TDBClientOp kGetAllDebitem{.Name = "GetAllDebitem",
                                 .Params = {{"aDebitId", TDBArgKind::Int32}, {"aItemStateID", TDBArgKind::Int32},
                                            {"aDetailed", TDBArgKind::Boolean}},
                                 .Result = TDBResultKind::List, .ResultClass = &TDebItem::StaticMeta,
                                 .ServerMethod = "GetAllByItemState"};
const TDBClientOp kGetAllDebitemV2{.Name = "GetAllDebitemV2",
                                   .Params = {{"aDebitId", TDBArgKind::Int32}, {"aItemStateID", TDBArgKind::Int32}},
                                   .Result = TDBResultKind::List, .ResultClass = &TDebItemView::StaticMeta,
                                   .ServerMethod = "GetAllByItemStateV2"};
const TDBClientOp kGetBetween{"GetBetween",
                              {{"aCustomId", TDBArgKind::Int32}, {"aBeginProcessing", TDBArgKind::DateTime},
                               {"aEndProcessing", TDBArgKind::DateTime}},
                              TDBResultKind::List, &TDebItem::StaticMeta};

}  // namespace DebItemOps

const TDBClientClass& TDBClientDebItem::ClientClass() {
    // Built once, on the first call, and kept until the program ends. The ops have static storage,
    // so the stored addresses stay valid.
    static const TDBClientClass cls{"TDBClientDebItem", "TSMDebItem", {&DebItemOps::kGet, &DebItemOps::kGetAllBy, &DebItemOps::kGetAllDebitem, &DebItemOps::kGetAllDebitemV2, &DebItemOps::kGetBetween},
                                    [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientDebItem>()); }};
    return cls;
}

TDebItem* TDBClientDebItem::Get(qint32 aId, bool aDetailed) { return CallObject<TDebItem>(DebItemOps::kGet, {aId, aDetailed}); }

std::unique_ptr<TDBList<TDebItem>> TDBClientDebItem::GetAllBy(qint32 aDebitId, bool aDetailed) {
    return CallList<TDebItem>(DebItemOps::kGetAllBy, {aDebitId, aDetailed});
}

std::unique_ptr<TDBList<TDebItem>> TDBClientDebItem::GetAllDebitem(qint32 aDebitId, qint32 aItemStateID, bool aDetailed) {
    // Values carry no names and are matched to Params by position: (7, 2, true) means aDebitId 7,
    // aItemStateID 2, aDetailed true.
    return CallList<TDebItem>(DebItemOps::kGetAllDebitem, {aDebitId, aItemStateID, aDetailed});
}

std::unique_ptr<TDBList<TDebItemView>> TDBClientDebItem::GetAllDebitemV2(qint32 aDebitId, qint32 aItemStateID) {
    return CallList<TDebItemView>(DebItemOps::kGetAllDebitemV2, {aDebitId, aItemStateID});
}

std::unique_ptr<TDBList<TDebItem>> TDBClientDebItem::GetBetween(qint32 aCustomId, TDateTime aBeginProcessing,
                                                                TDateTime aEndProcessing) {
    return CallList<TDebItem>(DebItemOps::kGetBetween, {aCustomId, aBeginProcessing, aEndProcessing});
}
