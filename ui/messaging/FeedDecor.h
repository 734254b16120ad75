#pragma once
// The observer wrapper of a news item of the member app. The edits of the
// id, position, title, description and link mark it modified; the author
// and the publication date are set, not edited. A null link reads as an
// empty text; once written the link holds the text typed, an empty one
// included.

#include "Decor.h"

#include "Sys.DateTime.h"

class TFeed;

class TFeedDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(qint64 Id READ Id WRITE SetId)
    Q_PROPERTY(int FeedOrder READ FeedOrder WRITE SetFeedOrder)
    Q_PROPERTY(QString Title READ Title WRITE SetTitle)
    Q_PROPERTY(QString Description READ Description WRITE SetDescription)
    Q_PROPERTY(QString Link READ Link WRITE SetLink)
    Q_PROPERTY(QString Author READ Author WRITE SetAuthor)
public:
    TFeedDecor(TFeed* aFeed, iObserver* aiObserver);
    ~TFeedDecor() override;

    TFeed* Feed() const { return FFeed; }
    qint64 Id() const;
    void SetId(qint64 aValue);
    int FeedOrder() const;
    void SetFeedOrder(int aValue);
    QString Title() const;
    void SetTitle(const QString& aValue);
    QString Description() const;
    void SetDescription(const QString& aValue);
    QString Link() const;
    void SetLink(const QString& aValue);
    QString Author() const;
    void SetAuthor(const QString& aValue);
    TDateTime PubDate() const;
    void SetPubDate(const TDateTime& aValue);

private:
    TFeed* FFeed;
    iObserver* FiObserver;
};
