#pragma once
// The cards the drink machine accepts, kept as the server setting
// "SrcQuiv"/"AuthorizedUser" (a ";" delimited list). Additions and removals
// stay here until the save; numbers are trimmed, at most 20 characters, and
// a number already listed (in any letter case) is not added again.

#include "ViewModel.Base.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TSetting;

class TViewModelAuthorizedUserQuiv : public TViewModelBase {
    Q_OBJECT
public:
    static constexpr int CardLength = 20;
    static inline const QString Notice =
        QString::fromUtf8("Este módulo é destinado a quem tem integração com máquina de bebidas vitaminadas");

    explicit TViewModelAuthorizedUserQuiv(QObject* aParent = nullptr);
    ~TViewModelAuthorizedUserQuiv() override;

    static QString CountText(int aCount);
    // "Adicionar" counts: the trimmed text is not empty and fits.
    static bool CanAdd(const QString& aText);

    const QStringList& Cards() const { return FCards; }
    // False (nothing changes) for a number that cannot be added or is listed.
    bool Add(const QString& aText);
    // The remembered number at the remembered row; false when it is gone.
    bool Remove(int aIndex, const QString& aText);
    bool IsModified() const { return FModified; }
    // The value the save sends.
    QString KeyValue() const;

    using TDone = std::function<void(bool aOk, const QString& aText)>;
    void Load(TDone aDone);
    // aDone(false, text) for a refusal; aFailed for an error.
    void Save(TDone aDone, std::function<void(const QString&)> aFailed);

private:
    std::shared_ptr<TSetting> FSetting;
    QStringList FCards;
    bool FModified = false;
};
