#pragma once
// The automations lists, QtCore only. The first version lists every
// automation as the server returns it (running ones first, each group by
// title); the second lists those users may edit, or the others for the
// support login (by title, the running one first among equal titles), with
// ticks, and stops one by removing every action. An automation runs while
// it has actions.

#include "Grid.Model.h"
#include "ViewModel.Base.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

class TCron;

// One row of the second version.
struct TObjCron {
    QString Title;
    QString Description;
    qint64 Id = 0;
    bool IsSelected = false;
    int NrOfDays = 0;
    QString CronStatusTag;
    int CronActCount = 0;
    int Enabled = 0;
};

// What both lists sort and show of an automation.
struct TCronListItem {
    qint64 Id = 0;
    QString Title;
    QString Description;
    int NrOfDays = 0;
    int Enabled = 0;
    int CronActCount = 0;
};

namespace CronList {
inline const QString IdPrefix = QStringLiteral("AUT");
inline const QString Active = QStringLiteral("Ativo");
inline const QString Inactive = QStringLiteral("Inativo");
// Titles compared with only A to Z lower-cased, code unit by code unit.
QString SortKey(const QString& aTitle);
// Running first, each group by title (first version).
void SortFirstVersion(QList<TCronListItem>& aItems);
// By title, the running one first among equal titles (second version).
void SortSecondVersion(QList<TCronListItem>& aItems);
// "Ativo" / "Inativo"; aEnabledPrefix: the support login sees the Enabled number first.
QString StatusText(int aActions, int aEnabled, bool aEnabledPrefix);
// The status cell: the state's picture and its text.
QString StatusTag(int aActions, int aEnabled, bool aEnabledPrefix);
// "<a href="7"><font color="...">AUT7</font></a>"
QString IdLink(qint64 aId, const QString& aColor);
// The id of a link's anchor; false when it is not a number.
bool AnchorId(const QString& aHref, qint64* aId);
TCronListItem ItemOf(const TCron& aCron);
}  // namespace CronList

// The rows of either list; with ticks (the second version) the first column is the tick.
class TCronRowsModel : public TGridModel {
    Q_OBJECT
public:
    static inline const QString SelectedField = QStringLiteral("IsSelected");
    static inline const QString LinkField = QStringLiteral("IdLink");

    TCronRowsModel(bool aSecondVersion, QObject* aParent = nullptr);
    int RowCount() const override { return int(FRows.size()); }
    QVariant Value(int aRow, int aField) const override;
    bool SetChecked(int aRow, int aField, bool aChecked) override;
    void SetRows(std::vector<TObjCron> aRows);
    const std::vector<TObjCron>& Rows() const { return FRows; }
    bool SecondVersion() const { return FSecondVersion; }

private:
    bool FSecondVersion;
    QString FLinkColor;
    std::vector<TObjCron> FRows;
};

class TViewModelCronSearchBase : public TViewModelBase {
    Q_OBJECT
public:
    static inline const QString Title = QStringLiteral("Lista de Automatismos");
    static inline const QString ErrorTitle = QStringLiteral("Erro");
    static inline const QString InfoTitle = QStringLiteral("Informação");

    TCronRowsModel* Rows() const { return FRows; }

signals:
    // aError: the mapped text of a failed load (the list is then empty).
    void Loaded(bool aOk, const QString& aError);

protected:
    TViewModelCronSearchBase(bool aSecondVersion, QObject* aParent);
    // The rows of items already in order; aEnabledPrefix for the support login.
    void Show(const QList<TCronListItem>& aItems, bool aEnabledPrefix);
    TCronRowsModel* FRows;
};

class TViewModelCronSearch : public TViewModelCronSearchBase {
    Q_OBJECT
public:
    explicit TViewModelCronSearch(QObject* aParent = nullptr);
    // TDBClientCron.GetAll, sorted, in a job (Loaded).
    void GetAll();
};

class TViewModelCronSearchV2 : public TViewModelCronSearchBase {
    Q_OBJECT
public:
    static inline const QString StartOneOnly = QStringLiteral("Para iniciar/adicionar ação, selecione apenas um registo.");
    static inline const QString StopOneOnly = QStringLiteral("Para parar a execução, selecione apenas um registo.");
    static inline const QString AlreadyStopped = QStringLiteral("O automatismo selecionado já se encontra parado.");
    static inline const QString SaveError = QStringLiteral("Ocorreu um erro na gravação!");
    static inline const QString Stopped = QStringLiteral("Automatismo parado com sucesso.");
    static inline const QString StopTitle = QStringLiteral("Parar automatismo?");
    static inline const QString StopText =
        QStringLiteral("Quer mesmo parar este automatismo?\r\nAtenção! Esta operação irá remover todas as ações associadas ao automatismo.");
    static inline const QString StopYes = QStringLiteral("Sim, parar automatismo");
    static inline const QString StopNo = QStringLiteral("Não, voltar à lista");
    static inline const QString StartItem = QStringLiteral("Iniciar/Adicionar ação");
    static inline const QString StopItem = QStringLiteral("Parar execução");
    static inline const QString EditableCaption = QStringLiteral("Editáveis pelo utilizador");

    // aShowEnable: the signed-in user has the support role.
    explicit TViewModelCronSearchV2(bool aShowEnable, QObject* aParent = nullptr);
    ~TViewModelCronSearchV2() override;
    bool ShowEnable() const { return FShowEnable; }
    // TDBClientCron.GetAllBy (1 or 0), sorted, in a job (Loaded).
    void GetAll(bool aEditableByUser);
    int GetCountSelected() const;
    // "(0) Selecionados".
    static QString SelectedCaption(int aCount);

    // What a menu entry does with the ticks.
    enum class TCheck { NotExactlyOne, NoRows, AlreadyStopped, Go };
    TCheck CheckStart(qint64* aId) const;
    TCheck CheckStop(qint64* aId) const;
    // The stop of a listed automation: every action removed, in a job (StopDone).
    void StopCron(qint64 aId);

signals:
    void StopDone(bool aOk, const QString& aMessage);

private:
    const TObjCron* FirstSelected() const;
    bool FShowEnable;
    // The server's list of the last load, for the stop.
    std::shared_ptr<void> FCronOwner;
    QList<TCron*> FCronList;
};
