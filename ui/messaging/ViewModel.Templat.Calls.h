#pragma once
// The server calls of one kind of template, for the editors' view models:
// the list (each template a row of the kind's cells), the read, the save of
// a snapshot and the delete of an id. Everything runs on a worker with its
// own data client.

#include "ViewModel.Templat.List.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "Sys.Exceptions.h"

#include <functional>
#include <memory>

template <class T, class TClient>
TTemplatCalls TemplatCallsOf(std::function<std::unique_ptr<TDBList<T>>(TClient&)> aList, std::function<T*(TClient&, qint32)> aGet,
                             std::function<QVariantList(const T&)> aCells) {
    TTemplatCalls c;
    c.List = [aList, aCells] {
        TClient client;
        const std::unique_ptr<TDBList<T>> list = aList(client);
        std::vector<TTemplatRow> rows;
        if (list)
            for (const T* t : *list) {
                if (!t) continue;
                TTemplatRow r;
                r.Id = qint32(t->Id());
                r.Cells = aCells(*t);
                rows.push_back(std::move(r));
            }
        return rows;
    };
    c.Get = [aGet](qint32 aId) {
        auto client = std::make_shared<TClient>();
        T* t = aGet(*client, aId);
        return TTemplatFetched{client, t};
    };
    c.Save = [](const QByteArray& aSnapshot) {
        TDBJsonSerializer reader;
        const T* copy = reader.FromJson<T>(TJSONValue(aSnapshot));
        if (!copy) throw ESysError(QStringLiteral("Não foi possível preparar o modelo para gravar."));
        const auto r = TClient().SaveUpdate(copy);
        return TTemplatAnswer{r && r->Success(), r ? r->MessageX() : QString()};
    };
    c.Delete = [](qint32 aId) {
        T t;
        t.SetId(aId);
        const auto r = TClient().Delete(&t);
        return TTemplatAnswer{r && r->Success(), r ? r->MessageX() : QString()};
    };
    return c;
}

// The defaults every new template shares: id 0, enabled, no advance, no
// recipient kind, no template type.
template <class T>
T* NewTemplatWithDefaults(TGarbageCollector& aCollector) {
    auto* t = aCollector.Add(std::make_unique<T>());
    t->SetId(0);
    t->SetEnabled(1);
    t->SetAdvance(0);
    t->SetTypeStaffId(0);
    t->SetTemplatTypeId(0);
    return t;
}
