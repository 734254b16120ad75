#pragma once
// The rules of a club's contract templates: the list with the two system
// documents in front, the filter of inactive templates, the template being
// added or edited, the checks of a chosen file and the save.

#include "Grid.Model.h"
#include "ViewModel.Base.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class TAttachRowsModel;

class TViewModelAttach : public TViewModelBase {
    Q_OBJECT
public:
    static inline const QString SystemWarning = QStringLiteral("Este é um contrato de sistema.\r\nNão pode ser modificado.");
    static inline const QString LoadError = QStringLiteral("Ocorreu um erro ao carregar o ficheiro!");
    static inline const QString NameTooLong = QStringLiteral("Nome do ficheiro não pode ultrapassar 50 carateres.");
    static inline const QString BlankTitle = QStringLiteral("Preencha o \"Título do contrato\"");
    static constexpr int TitleMax = 30;
    static constexpr int FileNameMax = 50;

    // One template as the panel keeps it (a row, or the one being edited).
    struct TAttachRow {
        qint64 Id = 0;
        QString Description;
        QString FileName;
        qint32 Enabled = 1;
        qint32 Online = 0;
        QByteArray FileAttach;
        bool IsSystem() const { return Id < 0; }
    };

    explicit TViewModelAttach(QObject* aParent = nullptr);
    ~TViewModelAttach() override;

    TGridModel* Rows() const;
    int RowCount() const { return int(FAttachList.size()); }
    const TAttachRow* Row(int aRow) const;
    // The two system documents, in their order.
    static QList<TAttachRow> SystemRows();
    // The cells of the calculated fields.
    static QString IdLink(qint64 aId);
    static QString OnlineBadge(const TAttachRow& aRow);
    static QString EnabledDesc(qint32 aEnabled);

    // The club's templates (aEnabled: the active ones only) behind the two
    // system rows; aDone gets the mapped text of a failure (empty on success).
    void GetAllByClub(qint32 aClubId, bool aEnabled, std::function<void(const QString& aError)> aDone);

    // The template being added or edited.
    const TAttachRow& Attach() const { return FAttach; }
    void NewAttach();
    // False for a row out of range.
    bool EditRow(int aRow);
    // Reads the chosen file into the template: false with the text when it
    // is empty, unreadable, not a PDF or named with more than 50 characters.
    bool LoadAttach(const QString& aFilePath, QString& aErrorInfo);
    static bool IsPdf(const QByteArray& aBytes);

    // The save of the template with the layer's values; aDone(success,
    // message) with the server's message, aFailed with an exception's text.
    // False (nothing sent) for a blank title.
    bool SaveUpdate(qint32 aClubId, const QString& aTitle, bool aEnabled, bool aOnline,
                    std::function<void(bool aSuccess, const QString& aMessage)> aDone,
                    std::function<void(const QString& aError)> aFailed);

private:
    QList<TAttachRow> FAttachList;
    TAttachRow FAttach;
    std::unique_ptr<TAttachRowsModel> FRows;
};
