#pragma once
// The absence rules of group classes: what follows a member's first, second
// and third absence (a TClassMemberAbsent kept as its ordinal in the rows
// "FirstTimeAbsent", "SecondTimeAbsent" and "ThirdTimeAbsent" of "SrcAPI").
// A choice at a position whose row the server lacks is refused with the
// row's key before anything is sent; a value that is not a number fails the
// read.

#include "ViewModel.Base.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>

class TSetting;

class TViewModelBlockClassSetting : public TViewModelBase {
    Q_OBJECT
public:
    static inline const QString Section = QStringLiteral("SrcAPI");
    static constexpr int Positions = 3;
    // The key of a position (1 to 3).
    static QString KeyOf(int aPosition);
    // The text of a value ("Não definido" for 0 and for one out of range).
    static QString TextOf(int aValue);
    // The refusal of a choice whose row is missing, naming its key.
    static QString MissingRowText(const QString& aKey);

    explicit TViewModelBlockClassSetting(QObject* aParent = nullptr);
    ~TViewModelBlockClassSetting() override;

    struct TPosition {
        int Id = 0;            // the chosen value
        QString Description;   // its text
        bool HasRow = false;   // the server has the position's row
        bool Chosen = false;   // picked since the last read
    };
    const TPosition& Position(int aPosition) const;

    // Reads the three rows; aDone(ok, error text) after the positions show them.
    void GetSettings(std::function<void(bool, const QString&)> aDone);
    // A value picked at a position (1 to 3).
    void SetClassMemberAbsent(int aValue, int aPosition);
    // Saves every held row in order; a refusal stops there. aDone(ok, message).
    void SaveSettings(std::function<void(bool, const QString&)> aDone);

signals:
    // A position's value changed (a read, a pick).
    void PositionsChanged();

private:
    struct TRows;
    std::array<TPosition, Positions> FPositions;
    std::shared_ptr<TRows> FRows;
};
