#pragma once
// The copy of an earlier assessment's measures into a new assessment, shared
// by the physical (TFaMeasu) and the nutrition (TNutMeas) editors: the
// values are read first (the source may belong to a list that goes before
// the new record exists), then written into the new measures by field name.

#include <QString>

#include <vector>

class TDBObject;
struct TClassMeta;
struct TFieldMeta;

class TMeasureCopy {
public:
    // A target field and the source field it takes ("FFBMPercent" <- "FBodyFatMass").
    struct TPair {
        const char* To;
        const char* From;
    };

    // The measures both kinds of assessment keep under the same name.
    static const std::vector<const char*>& Common();

    // Reads from aSource (nullptr: nothing) the common measures and aExtra,
    // for a record of class aTarget; a name either class lacks is skipped.
    static TMeasureCopy Take(const TDBObject* aSource, const TClassMeta& aTarget, const std::vector<TPair>& aExtra);
    // Writes what was read (whole fields truncated).
    void Into(TDBObject* aTarget) const;
    int Count() const { return int(FValues.size()); }

private:
    struct TValue {
        const TFieldMeta* To;
        double Value;
    };
    std::vector<TValue> FValues;
};
