#pragma once
// The one list-and-editor of the message templates (SMS, app notifications,
// e-mail, automatic notifications, tasks), QtCore only: the rows of the last
// list answer with their ticks, the template open in the editor, the jobs
// that list, open, save and delete, and the rules and texts they share. Each
// editor's view model gives its columns, its link prefix, how a template
// becomes a row, its new template and its server calls (TTemplatCalls, run
// on a worker: they capture nothing of the view model).

#include "Grid.Model.h"
#include "Sys.DateTime.h"
#include "ViewModel.Base.h"

#include <QByteArray>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>
#include <vector>

class TDBObject;

// One row: the template's id, the kind's own cells in field order (after the
// tick and the link), and the tick.
struct TTemplatRow {
    qint32 Id = 0;
    QVariantList Cells;
    bool IsSelected = false;
};

// The rows as the grid shows them: the tick (" ", 40), the link ("ID", 96)
// and the kind's fields.
class TTemplatRowsModel : public TGridModel {
    Q_OBJECT
public:
    static inline const QString SelectedField = QStringLiteral("IsSelected");
    static inline const QString LinkField = QStringLiteral("IdLink");

    TTemplatRowsModel(const QString& aLinkPrefix, const QList<TGridField>& aFields, QObject* aParent = nullptr);
    int RowCount() const override { return int(FRows.size()); }
    QVariant Value(int aRow, int aField) const override;
    bool SetChecked(int aRow, int aField, bool aChecked) override;

    void SetRows(std::vector<TTemplatRow> aRows);
    const std::vector<TTemplatRow>& Rows() const { return FRows; }
    // "<a href="7"><font color="#...">SMS7</font></a>"
    static QString IdLink(qint32 aId, const QString& aColor, const QString& aPrefix);

private:
    QString FLinkPrefix;
    QString FLinkColor;
    std::vector<TTemplatRow> FRows;
};

// A template read by a job and what keeps it alive (its data client).
struct TTemplatFetched {
    std::shared_ptr<void> Owner;
    TDBObject* Object = nullptr;
};

// The server's answer to a save or a delete.
struct TTemplatAnswer {
    bool Success = false;
    QString Message;
};

struct TTemplatCalls {
    std::function<std::vector<TTemplatRow>()> List;
    std::function<TTemplatFetched(qint32 aId)> Get;
    // The template as JSON (a copy made on the GUI thread).
    std::function<TTemplatAnswer(const QByteArray& aSnapshot)> Save;
    std::function<TTemplatAnswer(qint32 aId)> Delete;
};

class TViewModelTemplat : public TViewModelBase {
    Q_OBJECT
public:
    // The texts every editor shows.
    static inline const QString InfoTitle = QStringLiteral("Informação");
    static inline const QString ErrorTitle = QStringLiteral("Erro");
    static inline const QString DetailError = QStringLiteral("Ocorreu um erro ao carregar o detalhe");
    static inline const QString DeleteOneOnly = QStringLiteral("Para remover deverá selecionar apenas um registo.");
    static inline const QString Deleted = QStringLiteral("Registo eliminado com sucesso.");
    static inline const QString SaveError = QStringLiteral("Ocorreu um erro na gravação!");
    static inline const QString LostChangesTitle = QStringLiteral("Cancelar alterações?");
    static inline const QString LostChangesText =
        QStringLiteral("Foram feitas alterações. Ao fechar o formulário estas alterações serão perdidas. Continuar?");
    static inline const QString LostChangesYes = QStringLiteral("Sim, cancelar alterações");
    static inline const QString LostChangesNo = QStringLiteral("Não, voltar ao formulário");
    static inline const QString DeleteTitle = QStringLiteral("Remover modelo?");
    static inline const QString DeleteText = QStringLiteral("Quer mesmo remover o modelo selecionado?\nAtenção! Esta operação é irreversível.");
    static inline const QString DeleteYes = QStringLiteral("Sim, remover modelo");
    static inline const QString DeleteNo = QStringLiteral("Não, voltar à lista");
    static inline const QString DeleteItem = QStringLiteral("Eliminar modelo");
    static inline const QString NewItem = QStringLiteral("Novo Modelo");
    static inline const QString SaveCaption = QStringLiteral("Guardar");

    ~TViewModelTemplat() override;

    TTemplatRowsModel* Rows() const { return FRows; }
    int GetCountSelected() const;
    // "(0) Selecionados", "(2) Selecionados".
    static QString SelectedCaption(int aCount);
    // What "Eliminar modelo" does with the ticks: refuse, nothing, or ask
    // about the first ticked row (its id in aId).
    enum class TDeleteCheck { NotExactlyOne, NoRows, Ask };
    TDeleteCheck CheckDelete(qint32* aId) const;
    // The text a refused save shows: the server's, or the generic one when blank.
    static QString RefusalText(const QString& aMessage);

    // The list was loaded (a failed load leaves it not loaded: the next
    // activation tries again).
    bool IsLoaded() const { return FIsLoaded; }
    bool IsBusy() const;
    // The template in the editor (null before the first opening).
    TDBObject* Current() const { return FCurrent; }

    // The jobs; each answers with its signal on the GUI thread.
    void LoadData();
    // 0: a new template.
    void OpenTemplat(qint32 aId);
    void SaveCurrent();
    void DeleteTemplat(qint32 aId);

    enum class TSaveOutcome { Saved, Refused, Failed };

signals:
    // aError: the mapped text of a failed load (empty on success).
    void Loaded(bool aOk, const QString& aError);
    // aError empty and !aOk: no template came back.
    void Opened(bool aOk, const QString& aError);
    void Saved(TViewModelTemplat::TSaveOutcome aOutcome, const QString& aText);
    void DeleteDone(bool aOk, const QString& aText);
    // The template in the editor was replaced.
    void CurrentChanged();

protected:
    TViewModelTemplat(const QString& aLinkPrefix, const QList<TGridField>& aFields, TTemplatCalls aCalls, QObject* aParent);
    // A new template with the kind's defaults, registered in the garbage collector.
    virtual TDBObject* MakeNew() = 0;
    // Runs on the GUI thread once a template is open (before CurrentChanged).
    virtual void Prepared() {}

private:
    void SetCurrent(TDBObject* aObject, std::shared_ptr<void> aOwner);

    TTemplatRowsModel* FRows;
    TTemplatCalls FCalls;
    TDBObject* FCurrent = nullptr;
    std::shared_ptr<void> FCurrentOwner;
    bool FIsLoaded = false;
};

// Today at a time of day, for the new templates' sending window.
TDateTime TemplatToday(int aHour, int aMinute, int aSecond, int aMs);
