/*
 * Loads an exercise's photos in a task and passes them to the caller's callbacks. The task returns
 * client and list together, so both reach aKeep before aDone sees the plain list pointer.
 */
#include "Workout.Photos.h"

#include "DB.Client.Wkt.h"
#include "DB.Schema.h"
#include "Record.Copy.h"

namespace WorkoutPhotos {

void Fetch(TTaskRunner& aTasks, qint64 aWktId, std::function<void(std::shared_ptr<void>)> aKeep,
           std::function<void(const TDBList<TWktPhot>*)> aDone) {
    struct TPhotos {
        std::shared_ptr<TDBClientWkt> Client;
        std::shared_ptr<TDBList<TWktPhot>> List;
    };
    const qint32 id = IdArgument32(aWktId);
    aTasks.Run(
        QStringLiteral("photos-%1").arg(id),
        [id] {
            TPhotos p;
            p.Client = std::make_shared<TDBClientWkt>();
            p.List = std::shared_ptr<TDBList<TWktPhot>>(p.Client->GetWktPhotBy(id, true).release());
            return p;
        },
        [aKeep, aDone](TPhotos&& aPhotos) {
            if (aKeep) {
                // Ownership is handed over first, so photo pointers that aDone stores can outlive
                // this callback. Without aKeep nothing here prolongs the list's life.
                aKeep(aPhotos.Client);
                aKeep(aPhotos.List);
            }
            if (aDone) aDone(aPhotos.List.get());
        },
        [aDone](const QString&) {
            // A failure leaves the exercise without photos.
            if (aDone) aDone(nullptr);
        });
}

}  // namespace WorkoutPhotos
