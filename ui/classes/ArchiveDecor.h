#pragma once
// The observer wrapper of a video: its two descriptions, address, date (the
// date part; today for none) and category, and the list's check box.

#include "Decor.h"

#include <QDateTime>

class TArchGrp;
class TArchive;

class TArchiveDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(int Id READ Id)
    Q_PROPERTY(QString Title READ Title WRITE SetTitle)
    Q_PROPERTY(QString Title2 READ Title2 WRITE SetTitle2)
    Q_PROPERTY(QDateTime Pubdate READ Pubdate WRITE SetPubdate)
    Q_PROPERTY(QString Link READ Link WRITE SetLink)
    Q_PROPERTY(qint64 ArchGrpId READ ArchGrpId WRITE SetArchGrpId)
    Q_PROPERTY(bool IsSelected READ IsSelected WRITE SetIsSelected)
    Q_PROPERTY(QString ArchGrpDesc READ ArchGrpDesc WRITE SetArchGrpDesc)
public:
    TArchiveDecor(TArchive* aArchive, iObserver* aiObserver);
    ~TArchiveDecor() override;

    TArchive* Archive() const { return FArchive; }
    int Id() const;
    QString Title() const;
    void SetTitle(const QString& aValue);
    QString Title2() const;
    void SetTitle2(const QString& aValue);
    // The date part; today when the video has none.
    QDateTime Pubdate() const;
    // An empty or zero value stores today.
    void SetPubdate(const QDateTime& aValue);
    QString Link() const;
    void SetLink(const QString& aValue);
    qint64 ArchGrpId() const;
    void SetArchGrpId(qint64 aValue);
    QString ArchGrpDesc() const;
    void SetArchGrpDesc(const QString& aValue);
    bool IsSelected() const { return FIsSelected; }
    void SetIsSelected(bool aValue) { FIsSelected = aValue; }

private:
    void EnsureArchGrp();
    iObserver* FiObserver;
    TArchive* FArchive;
    bool FIsSelected = false;
};
