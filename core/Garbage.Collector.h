#pragma once
// An owning list of helper objects of any class: whoever makes serializers,
// decoded results or lists registers them here and frees them all at once by
// freeing (or emptying) the collector.

#include <memory>
#include <vector>

class TGarbageCollector {
public:
    TGarbageCollector() = default;
    ~TGarbageCollector() { Empty(); }
    TGarbageCollector(const TGarbageCollector&) = delete;
    TGarbageCollector& operator=(const TGarbageCollector&) = delete;

    // From now on the collector owns the object; gives it back for further use.
    template <typename T>
    T* Add(std::unique_ptr<T> aObject) {
        T* raw = aObject.get();
        if (raw) FGarbageCollector.push_back(std::shared_ptr<T>(std::move(aObject)));
        return raw;
    }

    // Frees every registered object; the collector stays usable.
    void Empty() {
        // Newest first: later objects may point into earlier ones.
        while (!FGarbageCollector.empty()) FGarbageCollector.pop_back();
    }

    int Count() const { return int(FGarbageCollector.size()); }

private:
    std::vector<std::shared_ptr<void>> FGarbageCollector;
};
