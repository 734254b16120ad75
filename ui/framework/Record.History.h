#pragma once
// A member's records as the history strip of an embedded editor shows them
// (questionnaires, food diaries): the list the server sent, newest first
// (the server lists oldest first), the one shown, and the unsaved new one at
// the front. The fetched list and the data client that owns it are kept
// together; a new fetch replaces them only once it has arrived, so a failed
// one leaves the history as it was. Not thread-bound: a worker makes the
// fetch (TRecordHistory::Fetch), the GUI thread applies it.

#include "DB.Object.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

template <typename T>
class TRecordHistory {
public:
    // What a worker brings back: the list and whatever owns its objects.
    struct TFetched {
        std::shared_ptr<void> Owner;
        TDBList<T>* List = nullptr;
    };

    // Reads the member's records with a data client of its own (on the
    // calling thread): aRead(client, memberId) gives the owned list.
    template <typename TClient>
    static std::shared_ptr<TFetched> Fetch(qint32 aMemberId,
                                           std::function<std::unique_ptr<TDBList<T>>(TClient&, qint32)> aRead) {
        struct THeld {
            TClient Client;
            std::unique_ptr<TDBList<T>> List;
        };
        auto held = std::make_shared<THeld>();
        held->List = aRead(held->Client, aMemberId);
        auto f = std::make_shared<TFetched>();
        f->List = held->List.get();
        f->Owner = std::move(held);
        return f;
    }

    // The fetched records, newest first; the first becomes current.
    void Apply(std::shared_ptr<TFetched> aFetched) {
        std::vector<T*> list;
        if (aFetched && aFetched->List)
            for (T* r : *aFetched->List)
                if (r) list.push_back(r);
        std::reverse(list.begin(), list.end());
        FList = std::move(list);
        FFetched = std::move(aFetched);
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
    // Takes the unsaved records (Id 0) out; the first record becomes current.
    // True when one was taken out.
    bool DropUnsaved() {
        const auto before = FList.size();
        FList.erase(std::remove_if(FList.begin(), FList.end(), [](T* r) { return r->Id() == 0; }), FList.end());
        FCurrent = FList.empty() ? -1 : 0;
        return FList.size() != before;
    }

private:
    std::shared_ptr<TFetched> FFetched;
    std::vector<T*> FList;
    int FCurrent = -1;
};
