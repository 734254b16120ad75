#include "DB.Client.ProdGrp.h"

namespace {

const TDBClientOp kSaveUpdate{"SaveUpdate", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kDelete{"Delete", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kGet{"Get", {{"Id", TDBArgKind::Int32}, {"Detailed", TDBArgKind::Boolean}}, TDBResultKind::Object, &TProdGrp::StaticMeta};
const TDBClientOp kGetAll{"GetAll", {{"Detailed", TDBArgKind::Boolean}}, TDBResultKind::List, &TProdGrp::StaticMeta};
const TDBClientOp kGetByDescription{"GetByDescription", {{"aDescription", TDBArgKind::String, true}}, TDBResultKind::List, &TProdGrp::StaticMeta};

// The server's list with the "all" rows the filters start with.
const TDBClientOp kGetAllForFilter{.Name = "GetAllForFilter", .Params = {{"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TProdGrp::StaticMeta,
                                   .Body = [](TDBClient& c, const std::vector<TDBClientValue>& a) { return DBResultOf(DBClientAs<TDBClientProdGrp>(c).GetAllForFilter(DBArg<bool>(a, 0))); }};

}  // namespace

const TDBClientClass& TDBClientProdGrp::ClientClass() {
    static const TDBClientClass cls{"TDBClientProdGrp", "TSMProdGrp",
                                    {&kSaveUpdate, &kDelete, &kGet, &kGetAll, &kGetByDescription},
                                    [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientProdGrp>()); },
                                 {&kGetAllForFilter}};
    return cls;
}

std::unique_ptr<TSysResponseTest> TDBClientProdGrp::SaveUpdate(const TProdGrp* DBObject) {
    return CallResponse(kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientProdGrp::Delete(const TProdGrp* DBObject) {
    return CallResponse(kDelete, {static_cast<const TDBObject*>(DBObject)});
}

TProdGrp* TDBClientProdGrp::Get(qint32 Id, bool Detailed) {
    return CallObject<TProdGrp>(kGet, {Id, Detailed});
}

std::unique_ptr<TDBList<TProdGrp>> TDBClientProdGrp::GetAll(bool Detailed) {
    return CallList<TProdGrp>(kGetAll, {Detailed});
}

std::unique_ptr<TDBList<TProdGrp>> TDBClientProdGrp::GetByDescription(const QString& aDescription) {
    return CallList<TProdGrp>(kGetByDescription, {aDescription});
}

namespace {

struct TFamily {
    qint64 Id = 0;
    QString Description;
};

// A group's family; one the server sent only as a reference is known by its
// key alone, and one sent without any family gets the id 0.
TFamily FamilyOf(const TProdGrp* aGroup) {
    if (const TProdGT* family = aGroup->ProdGTId()) return {family->Id(), family->Description()};
    TFamily none;
    if (const TFieldMeta* field = TProdGrp::StaticMeta.FindField("FProdGTId")) {
        const QVariant key = field->Link(const_cast<TProdGrp*>(aGroup)).DescriptorKey();
        if (key.isValid() && !key.isNull()) none.Id = key.toLongLong();
    }
    return none;
}

}  // namespace

TProdGrp* TDBClientProdGrp::NewFilterRow(qint64 aId, const QString& aDescription, qint64 aFamilyId,
                                         const QString& aFamilyDescription) {
    TProdGT* family = GarbageCollector().Add(std::make_unique<TProdGT>());
    family->SetId(aFamilyId);
    family->SetDescription(aFamilyDescription);
    TProdGrp* row = GarbageCollector().Add(std::make_unique<TProdGrp>());
    row->SetId(aId);
    row->SetDescription(aDescription);
    row->SetProdGTId(family);
    return row;
}

std::unique_ptr<TDBList<TProdGrp>> TDBClientProdGrp::GetAllForFilter(bool Detailed) {
    const std::unique_ptr<TDBList<TProdGrp>> server = GetAll(Detailed);
    auto result = std::make_unique<TDBList<TProdGrp>>();
    const QString all = QStringLiteral("Todas");
    result->Add(NewFilterRow(kAllRowsId, all, kAllRowsId, all));
    if (!server) return result;
    // Rows keep the server's order: a family seen again after another one
    // gets a second family row.
    qint64 lastFamily = kAllRowsId;
    for (const TProdGrp* group : *server) {
        const TFamily family = FamilyOf(group);
        if (family.Id != lastFamily) {
            lastFamily = family.Id;
            result->Add(NewFilterRow(kAllOfFamilyId, all, family.Id, family.Description));
        }
        result->Add(NewFilterRow(group->Id(), group->Description(), family.Id, family.Description));
    }
    return result;
}
