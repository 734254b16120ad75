// The settings of the other programs of the family, one section each, with
// values a user may change and values only support sees, and the company's
// five occupancy levels of classes (0 very high .. 4 very low, tiling 0 to 100).

#include "DB.Schema.h"
#include "Server.Seed.h"
#include "Server.Store.h"

VANTOR_SERVER_SEED(Shell2) {
    TObjectArena arena;
    struct TRow {
        const char* Section;
        const char* Field;
        const char* Value;
        int Type;
        int Editable;
        const char* Description;
    };
    const TRow rows[] = {
        {"SrcAPI", "MaxRequestsPerMinute", "120", 1, 1, "Pedidos por minuto"},
        {"SrcAPI", "ApiSecret", "demo-9f2c41b7", 0, 0, "Segredo da API"},
        {"TovuMember", "ShowClassOccupation", "1", 2, 1, "Mostrar ocupação das aulas"},
        {"TovuMember", "BookingDaysAhead", "7", 1, 1, "Dias de antecedência das reservas"},
        {"TovuTrainer", "ShowMemberPhone", "0", 2, 1, "Mostrar o telefone do cliente"},
        {"H4L", "SyncUrl", "https://h4l.demo.vantor/sync", 0, 0, "Endereço de sincronização"},
        {"SrcQuiv", "MachinePassword", "quiv-demo-77", 0, 1, "Senha da máquina de bebidas"},
        {"SrcQuiv", "CreditPerUse", "1", 1, 1, "Créditos por utilização"},
    };
    for (const TRow& r : rows) {
        auto* s = arena.Make<TSetting>();
        s->SetKeySection(QString::fromUtf8(r.Section));
        s->SetKeyField(QString::fromUtf8(r.Field));
        s->SetKeyValue(QString::fromUtf8(r.Value));
        s->SetKeyValueType(r.Type);
        s->SetEditableByUser(r.Editable);
        s->SetDescription(QString::fromUtf8(r.Description));
        s->SetRecVersion(aStore.Now());
        aStore.Save(s);
    }
    const struct {
        int Occupation;
        double Start, End;
    } levels[] = {{0, 80, 100}, {1, 60, 80}, {2, 40, 60}, {3, 20, 40}, {4, 0, 20}};
    qint64 id = 0;
    for (const auto& l : levels) {
        auto* o = arena.Make<TOccupat>();
        o->SetId(++id);  // the levels have no key sequence: five fixed rows
        o->SetOccupationId(l.Occupation);
        o->SetStartOccupationPerc(l.Start);
        o->SetEndOccupationPerc(l.End);
        o->SetRecVersion(aStore.Now());
        aStore.Save(o);
    }
}
