/*
 * Writes the entity to JSON and reads it back with a second serializer, which is returned too
 * because the copy must not outlive it.
 */
#include "Crm.Copy.h"

#include "DB.JsonSerializer.h"
#include "DB.Object.h"
#include "Sys.Exceptions.h"

TWorkerCopy CopyForWorker(const TDBObject& aObject) {
    TDBJsonSerializer encoder(true);
    const TJSONValue json = encoder.ToJson(&aObject);
    TWorkerCopy copy;
    copy.Owner = std::make_shared<TDBJsonSerializer>(true);
    copy.Object = copy.Owner->FromJson(json, aObject.ClassMeta());
    if (!copy.Object) throw ESysError(QStringLiteral("Não foi possível preparar o registo para gravar."));
    return copy;
}
