#pragma once
// The photos of a catalogue exercise, read on a worker for a plan editor's
// exercise row. One channel per exercise: fetches for different rows do not
// replace each other.

#include "Sys.TaskRunner.h"

#include <QtGlobal>

#include <functional>
#include <memory>

class TWktPhot;
template <typename T>
class TDBList;

namespace WorkoutPhotos {

// aKeep gets what owns the photos (the editor keeps it while the plan lives),
// then aDone the list; a failure gives aDone nullptr (no photos).
void Fetch(TTaskRunner& aTasks, qint64 aWktId, std::function<void(std::shared_ptr<void>)> aKeep,
           std::function<void(const TDBList<TWktPhot>*)> aDone);

}  // namespace WorkoutPhotos
