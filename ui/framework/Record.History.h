#pragma once
// A member's records as the history strip of an embedded editor shows them
// (assessments, questionnaires, food diaries): the list the server sent, newest first
// (the server lists oldest first), the one shown, and the unsaved new one at
// the front. The set read (the list and the data client that owns it) is
// kept while shown; a new one replaces it only once it has arrived, so a
// failed read leaves the history as it was. GUI thread only; the reads are
// Record.MemberJobs.h's.

#include "DB.Object.h"

#include <algorithm>
#include <memory>
#include <vector>

template <typename T>
class TRecordHistory {
public:
    // The set a worker read (anything with a List of T, such as
    // MemberJobs::TRecords): kept while its records are shown, newest first;
    // the first becomes current.
    template <typename TLoaded>
    void Apply(std::shared_ptr<TLoaded> aLoaded) {
        std::vector<T*> list;
        if (aLoaded && aLoaded->List)
            for (T* r : *aLoaded->List)
                if (r) list.push_back(r);
        std::reverse(list.begin(), list.end());
        FList = std::move(list);
        FLoaded = std::move(aLoaded);
        FCurrent = FList.empty() ? -1 : 0;
    }

    int Count() const { return int(FList.size()); }
    T* At(int aIndex) const { return aIndex >= 0 && aIndex < Count() ? FList[size_t(aIndex)] : nullptr; }
    int CurrentIndex() const { return FCurrent; }
    T* Current() const { return At(FCurrent); }
    bool Select(int aIndex) {
        if (!At(aIndex)) return false;
        FCurrent = aIndex;
        return true;
    }

    // A new record at the front, made current; an earlier unsaved one goes.
    void InsertNew(T* aRecord) {
        DropUnsaved();
        FList.insert(FList.begin(), aRecord);
        FCurrent = 0;
    }
    // Takes the record at aIndex out (none there: nothing goes); the first
    // record becomes current.
    void RemoveAt(int aIndex) {
        if (At(aIndex)) FList.erase(FList.begin() + aIndex);
        FCurrent = FList.empty() ? -1 : 0;
    }
    // Takes the unsaved records (Id 0) out; the first record becomes current.
    // True when one was taken out.
    bool DropUnsaved() {
        const auto before = FList.size();
        FList.erase(std::remove_if(FList.begin(), FList.end(), [](T* r) { return r->Id() == 0; }), FList.end());
        FCurrent = FList.empty() ? -1 : 0;
        return FList.size() != before;
    }

private:
    std::shared_ptr<void> FLoaded;
    std::vector<T*> FList;
    int FCurrent = -1;
};
