#pragma once
// The choice of a document series and a document type (sales or purchase
// types). It keeps nothing: its host reads the ids once the user confirms.
// The series and types of the company are read once per session into the
// settings' shared lists; every picker after the first finds them there.

#include "Enum.Translator.h"
#include "ViewModel.Base.h"

#include <QString>

#include <functional>

class TDBObject;

class TViewModelChooseDocSettAndDocSct : public TViewModelBase {
    Q_OBJECT
public:
    static constexpr int NoChoice = -9999997;
    static inline const QString NoDocSctText = QStringLiteral("Selecione uma série");
    static inline const QString NoDocSettText = QStringLiteral("Selecione um documento");
    static inline const QString NotChosenText = QStringLiteral("...");
    // The type proposed when a series is picked.
    static constexpr int StandardSalesType = -1;
    static constexpr int StandardSupplieType = -20;

    struct TChoice {
        TEnumForBinding DocSct{NoChoice, NoDocSctText};
        TEnumForBinding DocSett{NoChoice, NoDocSettText};
    };

    explicit TViewModelChooseDocSettAndDocSct(bool aConfigForSale, QObject* aParent = nullptr);

    bool ConfigForSale() const { return FConfigForSale; }
    // The lookup kind of the types: "TDocSettSales" or "TDocSettSupplie".
    QString ClassName() const { return FClassName; }

    // Fills the shared lists when missing (a server call; any thread) and
    // gives the choice the ids name; an id not found stays unchosen.
    static TChoice FindChoice(int aDocSctId, int aDocSettId);
    // The sale proposed when this computer has none set: the first enabled
    // series of the signed-in club with the standard sales type (the
    // invoice-receipt) when that type is enabled; a part not found stays
    // unchosen. Fills the shared lists like FindChoice.
    static TChoice DefaultSalesChoice();
    // Drops the shared lists under their lock (after a series or a type was
    // saved): the next picker reads them again.
    static void ClearCache();
    // FindChoice on a worker; then the choice is shown and aDone(error or empty).
    void LoadDocSctAndDocSett(int aDocSctId, int aDocSettId, std::function<void(const QString&)> aDone);
    void SetChoice(const TChoice& aChoice);

    int GetDocSctId() const { return FChoice.DocSct.Id(); }
    int GetDocSettId() const { return FChoice.DocSett.Id(); }
    // What the lookup buttons show.
    QString DocSctText() const { return FChoice.DocSct.Description(); }
    QString DocSettText() const { return FChoice.DocSett.Description(); }
    // "..." for a part not chosen.
    QString GetDocSctDesc() const;
    QString GetDocSettDesc() const;
    QString GetSctAndSettDesc() const { return GetDocSctDesc() + QStringLiteral(" - ") + GetDocSettDesc(); }
    bool CanApplySettings() const { return GetDocSctId() != NoChoice && GetDocSettId() != NoChoice; }

    // A picked series (a TDocSct) proposes the standard type of the mode when
    // the shared list has it enabled; a picked type (a TDocSett). Anything
    // else is ignored.
    void SetDocSctId(TDBObject* aObject);
    void SetDocSettId(TDBObject* aObject);

signals:
    void ChoiceChanged();

private:
    bool FConfigForSale;
    QString FClassName;
    TChoice FChoice;
};
