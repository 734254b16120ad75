#pragma once
// The observer wrapper of a tip or recipe: title, text, video link (empty
// text for none), publication date, and the list's check box.

#include "Decor.h"

#include <QDateTime>

class TNutFeed;

class TNutFeedDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(int Id READ Id WRITE SetId)
    Q_PROPERTY(QString Title READ Title WRITE SetTitle)
    Q_PROPERTY(QString Description READ Description WRITE SetDescription)
    Q_PROPERTY(QString Link READ Link WRITE SetLink)
    Q_PROPERTY(QDateTime PubDate READ PubDate WRITE SetPubDate)
    Q_PROPERTY(bool IsSelected READ IsSelected WRITE SetIsSelected)
public:
    TNutFeedDecor(TNutFeed* aNutFeed, iObserver* aiObserver);
    ~TNutFeedDecor() override;

    TNutFeed* NutFeed() const { return FNutFeed; }
    int Id() const;
    // No notice: the id is the server's.
    void SetId(int aValue);
    QString Title() const;
    void SetTitle(const QString& aValue);
    QString Description() const;
    void SetDescription(const QString& aValue);
    // Empty for none; a written value is kept as given, an empty one too.
    QString Link() const;
    void SetLink(const QString& aValue);
    QDateTime PubDate() const;
    void SetPubDate(const QDateTime& aValue);
    bool IsSelected() const { return FIsSelected; }
    void SetIsSelected(bool aValue) { FIsSelected = aValue; }

private:
    bool FIsSelected = false;
    TNutFeed* FNutFeed;
    iObserver* FiObserver;
};
